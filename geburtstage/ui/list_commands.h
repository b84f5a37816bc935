// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/vcard_reader.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace geburtstage {

// What the command-line imports and exports share, wherever their vCards and
// calendars come from or go to.

// "1 Eintrag" / "2 Einträge".
QString counted(qsizetype count, const char* one, const char* many);
// A path or address in German quotes.
QString quoted(const QString& path);
// Writes "Geburtstage: " and why to err; gives exit code 1.
int failed(QTextStream& err, const QString& why);

// Takes the cards' lines into the list: handed to the running copy when there is
// one, else merged into the list file under its lock. Writes the summary to out and
// gives the exit code.
int importCards(const VCardImport& cards, QTextStream& out, QTextStream& err);

// The entries of the list file, read under its lock; failure says in German why
// there are none (no list yet, unreadable).
struct ListEntries {
    QStringList mainList;
    QString failure;
};
ListEntries readListEntries();

} // namespace geburtstage
