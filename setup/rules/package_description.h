// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace setup {

// What "Setup.ini" says about the package, with the defaults that stand for lines
// it does not have.
struct PackageDescription {
    QString programmName = "Quendrix Setup";
    QString programmExe;
    QString programmOrdner = "Quendrix";
    QString version = "1.0";
    QString parameter;
    QString symbol;
    QString beschreibung;
    int groesse = 0;
    bool autostart = false;
    // DATEI and LINK values in file order; an entry with ">" is a shortcut.
    QStringList fileList;
};

// One line of "Setup.ini": the key is the text before the first "=", compared in
// upper case (a to z only) and otherwise exactly; the value is cut at 255
// characters and loses its trailing blanks. Lines without a known key change
// nothing.
void readSetupLine(PackageDescription& package, const QString& line);

PackageDescription readSetupLines(const QStringList& lines);

// Empty when the file cannot be opened.
std::optional<PackageDescription> readSetupIni(const QString& path);

} // namespace setup
