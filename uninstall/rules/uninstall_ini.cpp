// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uninstall_ini.h"

#include "base/key_line.h"
#include "base/line_file.h"

namespace uninstall {

// Turns the lines of an ini file into key lines, and splits one value into registry key and value
// name. readUninstallIni loads the file and passes its lines on to readUninstallIniLines, while
// regkeyValue is called separately on a value.
QList<UninstallIniLine> readUninstallIniLines(const QStringList& lines) {
    QList<UninstallIniLine> read;
    for (const QString& line : lines) {
        if (const std::optional<KeyLine> keyLine = readKeyLine(line))
            read.append(*keyLine);
    }
    return read;
}

std::optional<QList<UninstallIniLine>> readUninstallIni(const QString& path) {
    const std::optional<QStringList> lines = readLineFile(path);
    if (!lines)
        return std::nullopt;
    return readUninstallIniLines(*lines);
}

std::optional<RegistryValueName> regkeyValue(const QString& value) {
    // The value name passes through a field of 255 characters of its own.
    constexpr qsizetype fieldLength = 255;
    const qsizetype colon = value.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    // "A:B:C" gives key "A" and value "B:C". The length limit cuts the value name and leaves the
    // key whole.
    return RegistryValueName{value.left(colon), value.mid(colon + 1, fieldLength)};
}

} // namespace uninstall
