#include "weck_settings.h"

#include "platform/registry.h"

namespace {

const QString settingsKey = "Software\\Quendrix\\Wecker";
const QString runKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const QString autostartName = "PemosWecker";
const QString topValue = "Top";
const QString leftValue = "Left";
const QString loggingValue = "Logging";
const QString datumValue = "Datum";
const QString homePageValue = "Homepage";
const QString defaultHomePageHost = "www.quendrix.example";

std::optional<int> readSigned(const RegistryKey& key, const QString& name) {
    const std::optional<quint32> value = key.readDWord(name);
    if (!value)
        return std::nullopt;
    return static_cast<qint32>(*value);
}

std::optional<QUrl> homePageOf(const QString& host) {
    QUrl url;
    url.setScheme("https");
    url.setHost(host, QUrl::StrictMode);
    url.setPath("/index.htm");
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

WeckSettings readWeckSettings() {
    WeckSettings settings;
    const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey);
    if (!key)
        return settings;
    settings.top = readSigned(*key, topValue);
    settings.left = readSigned(*key, leftValue);
    settings.logging = key->readDWord(loggingValue).value_or(0) != 0;
    return settings;
}

void writeWeckSettings(const QString& datum, int top, int left, bool logging) {
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, settingsKey, true);
    if (!key)
        return;
    key->writeString(datumValue, datum);
    key->writeDWord(topValue, static_cast<quint32>(top));
    key->writeDWord(leftValue, static_cast<quint32>(left));
    key->writeDWord(loggingValue, logging ? 1 : 0);
}

bool autostartOn() {
    const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, runKey);
    return key && key->valueType(autostartName) == ValueType::String;
}

void setAutostart(bool on, const QString& command) {
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, runKey, false);
    if (!key)
        return;
    if (on)
        key->writeString(autostartName, command);
    else
        key->deleteValue(autostartName);
}

QUrl homePage() {
    if (const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey)) {
        if (const std::optional<QString> host = key->readString(homePageValue)) {
            if (const std::optional<QUrl> url = homePageOf(*host))
                return *url;
        }
    }
    return *homePageOf(defaultHomePageHost);
}
