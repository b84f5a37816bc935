#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One line of "Uninstall.ini", read like a line of "Setup.ini": the key is the
// text before the first "=" in upper case (a to z only), the value at most 255
// characters after it without trailing blanks.
struct UninstallIniLine {
    QString key;
    QString value;
};

// Lines without "=" are left out.
QList<UninstallIniLine> readUninstallIniLines(const QStringList& lines);

// Empty when the file cannot be opened.
std::optional<QList<UninstallIniLine>> readUninstallIni(const QString& path);

// A REGKEY value: the key path below HKEY_CURRENT_USER and the value name.
struct RegistryValueName {
    QString key;
    QString value;
};

// Split at the first ":"; empty when there is none.
std::optional<RegistryValueName> regkeyValue(const QString& value);
