// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "package_description.h"

#include "base/key_line.h"
#include "base/line_file.h"
#include "base/whole_number.h"

namespace setup {

// Builds a package description from key and value lines. A file is read into lines, and these are
// applied in order to one description that starts with the defaults. A later line therefore
// replaces an earlier value, while DATEI and LINK values add up in one shared list.
void readSetupLine(PackageDescription& package, const QString& line) {
    const std::optional<KeyLine> read = readKeyLine(line);
    if (!read)
        return;
    const QString& key = read->key;
    const QString& value = read->value;

    if (key == "PROGRAMMNAME")
        package.programmName = value;
    else if (key == "PROGRAMMEXE")
        package.programmExe = value;
    else if (key == "PROGRAMMORDNER")
        package.programmOrdner = value;
    else if (key == "VERSION")
        package.version = value;
    else if (key == "PARAMETER")
        package.parameter = value;
    else if (key == "SYMBOL")
        package.symbol = value;
    else if (key == "BESCHREIBUNG")
        package.beschreibung = value;
    else if (key == "GROESSE")
        package.groesse = readWholeNumber(value).value;
    else if (key == "AUTOSTART")
        package.autostart = upperAsciiLetters(value) == "EIN";
    else if (key == "DATEI" || key == "LINK")
        package.fileList.append(value);
}

PackageDescription readSetupLines(const QStringList& lines) {
    PackageDescription package;
    for (const QString& line : lines)
        readSetupLine(package, line);
    return package;
}

// A file that opens but holds no known key still gives a description, made of defaults; only a
// failed read gives nullopt, which TSetupForm answers by closing itself.
std::optional<PackageDescription> readSetupIni(const QString& path) {
    const std::optional<QStringList> lines = readLineFile(path);
    if (!lines)
        return std::nullopt;
    return readSetupLines(*lines);
}

} // namespace setup
