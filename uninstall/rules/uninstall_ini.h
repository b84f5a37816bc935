// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/key_line.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace uninstall {

// Lines of "Uninstall.ini" are read like those of "Setup.ini".
using UninstallIniLine = KeyLine;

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

} // namespace uninstall
