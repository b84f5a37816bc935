#include "gt_settings.h"

#include "platform/registry.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

namespace {

const QString settingsKey = "Software\\Quendrix\\Geburtstage";
const QString runKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const QString shellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const QString personalValue = "Personal";
const QString autostartName = "Geburtstage";
const QString topValue = "Top";
const QString leftValue = "Left";
const QString edittagValue = "Edittag";
const QString datumValue = "Datum";
const QString homePageHostName = "www.quendrix.example";
const QString homePagePath = "/index.htm";

std::optional<int> readSigned(const RegistryKey& key, const QString& name) {
    const auto value = key.readDWord(name);
    if (!value)
        return std::nullopt;
    return static_cast<qint32>(*value);
}

} // namespace

std::optional<QString> readPersonalFolder() {
    const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, shellFoldersKey);
    if (!key)
        return std::nullopt;
    return key->readString(personalValue);
}

QString fallbackPersonalFolder() {
    return QDir::homePath();
}

bool autostartValueExists() {
    const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, runKey);
    return key && key->valueType(autostartName) == ValueType::String;
}

void setAutostartValue(bool on, const QString& command) {
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, runKey, false);
    if (!key)
        return;
    if (on)
        key->writeString(autostartName, command);
    else
        key->deleteValue(autostartName);
}

QString homePageAddress() {
    return "https://" + homePageHostName + homePagePath;
}

QString homePageHost() {
    return homePageHostName;
}

StoredSettings readStoredSettings() {
    StoredSettings settings;
    const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey);
    if (!key)
        return settings;
    settings.top = readSigned(*key, topValue);
    settings.left = readSigned(*key, leftValue);
    settings.edittag = key->readString(edittagValue);
    return settings;
}

void writeStoredSettings(int top, int left, const QString& edittag, const QString& datum) {
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, settingsKey, true);
    if (!key)
        return;
    key->writeString(datumValue, datum);
    key->writeString(edittagValue, edittag);
    key->writeDWord(topValue, static_cast<quint32>(top));
    key->writeDWord(leftValue, static_cast<quint32>(left));
}

void deleteAutostartValues(const QStringList& names) {
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, runKey, false);
    if (!key)
        return;
    for (const QString& name : names)
        key->deleteValue(name);
}

QString closingMomentText(DateTimeValue now) {
    const CalendarDate d = decodeDate(now);
    const ClockTime t = decodeTime(now);
    const QLocale locale = QLocale::system();
    return locale.toString(QDate(d.year, d.month, d.day), QLocale::ShortFormat) + " " +
           locale.toString(QTime(t.hour, t.minute, t.second), QLocale::LongFormat);
}
