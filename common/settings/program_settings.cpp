// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/program_settings.h"

#include "settings/store_keys.h"

namespace {

// Reads and writes registry values that lie outside a program's ordinary settings: entries of the
// user's Run key and the host of the home page link. The autostart and home page functions open
// the key they need for the length of one call, so none depends on an earlier call. A key that
// cannot be opened is no error to them: the readers answer false or fall back to the built-in
// host, and the writers do nothing.
const QString homePageValue = "Homepage";
const QString defaultHomePageHost = "www.quendrix.example";

// Only a host name: a stored value must not turn the link into another path or scheme.
std::optional<QUrl> homePageOf(const QString& host) {
    QUrl url;
    url.setScheme("https");
    // StrictMode refuses characters that no host can hold, so "a.example/x" fails the check below
    // and does not add a path.
    url.setHost(host, QUrl::StrictMode);
    url.setPath("/index.htm");
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

std::optional<int> readSignedValue(const RegistryKey& key, const QString& name) {
    const std::optional<quint32> value = key.readDWord(name);
    if (!value)
        return std::nullopt;
    // The store keeps the 32 bits unsigned: 4294967286 (0xFFFFFFF6) comes back as -10.
    return static_cast<qint32>(*value);
}

bool autostartValueExists(const QString& name) {
    const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, store_keys::run);
    return key && key->valueType(name) == ValueType::String;
}

void setAutostartValue(const QString& name, bool on, const QString& command) {
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, store_keys::run, false);
    if (!key)
        return;
    if (on)
        key->writeString(name, command);
    else
        key->deleteValue(name);
}

void deleteAutostartValues(const QStringList& names) {
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, store_keys::run, false);
    if (!key)
        return;
    for (const QString& name : names)
        key->deleteValue(name);
}

QUrl makerHomePage(const QString& settingsKey) {
    if (const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey)) {
        if (const std::optional<QString> host = key->readString(homePageValue)) {
            if (const std::optional<QUrl> url = homePageOf(*host))
                return *url;
        }
    }
    // The dereference relies on defaultHomePageHost being a valid host name; for another text
    // homePageOf() would return nullopt.
    return *homePageOf(defaultHomePageHost);
}
