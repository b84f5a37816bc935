// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gt_settings.h"

#include "settings/program_settings.h"
#include "settings/registry.h"
#include "settings/store_keys.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

namespace geburtstage {

namespace {

const QString settingsKey = store_keys::program("Geburtstage");
const QString personalValue = "Personal";
const QString autostartName = "Geburtstage";
const QString topValue = "Top";
const QString leftValue = "Left";
const QString edittagValue = "Edittag";
const QString datumValue = "Datum";
const QString notifiedDayValue = "Benachrichtigt";

} // namespace

std::optional<QString> readPersonalFolder() {
    const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, store_keys::userShellFolders);
    if (!key)
        return std::nullopt;
    return key->readString(personalValue);
}

QString fallbackPersonalFolder() {
    return QDir::homePath();
}

bool autostartValueExists() {
    // The leading :: names the platform function of the same name, which takes the value name as
    // an argument.
    return ::autostartValueExists(autostartName);
}

void setAutostartValue(bool on, const QString& command) {
    ::setAutostartValue(autostartName, on, command);
}

QUrl homePage() {
    return makerHomePage(settingsKey);
}

StoredSettings readStoredSettings() {
    StoredSettings settings;
    const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey);
    if (!key)
        return settings;
    // Each value stands alone: a key holding just Top fills top and leaves left and edittag empty.
    settings.top = readSignedValue(*key, topValue);
    settings.left = readSignedValue(*key, leftValue);
    settings.edittag = key->readString(edittagValue);
    return settings;
}

void writeStoredSettings(int top, int left, const QString& edittag, const QString& datum) {
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, settingsKey, true);
    if (!key)
        return;
    key->writeString(datumValue, datum);
    key->writeString(edittagValue, edittag);
    // A DWORD is unsigned, so a negative position is stored as its two's complement: -8 becomes
    // 4294967288. Reading therefore goes through readSignedValue.
    key->writeDWord(topValue, static_cast<quint32>(top));
    key->writeDWord(leftValue, static_cast<quint32>(left));
}

std::optional<QString> readNotifiedDay() {
    const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey);
    if (!key)
        return std::nullopt;
    return key->readString(notifiedDayValue);
}

void writeNotifiedDay(const QString& day) {
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, settingsKey, true);
    if (key)
        key->writeString(notifiedDayValue, day);
}

QString closingMomentText(DateTimeValue now) {
    const CalendarDate d = decodeDate(now);
    const ClockTime t = decodeTime(now);
    const QLocale locale = QLocale::system();
    return locale.toString(QDate(d.year, d.month, d.day), QLocale::ShortFormat) + " " +
           locale.toString(QTime(t.hour, t.minute, t.second), QLocale::LongFormat);
}

} // namespace geburtstage
