// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "list_commands.h"

#include "about_box.h"
#include "base/file_lock.h"
#include "base/line_file.h"
#include "base/read_file.h"
#include "base/system_error_text.h"
#include "desktop/single_instance.h"
#include "event_list_document.h"
#include "import_inbox.h"
#include "panel_text.h"
#include "rules/event_list.h"
#include "rules/list_import.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include <algorithm>
#include <cerrno>

namespace geburtstage {

// Runs the command line's import and reads the list for its exports. importCards has two routes:
// when a running copy's window is found, handOver sends it the lines and turns its answer into a
// message and an exit code; otherwise the lines are merged into the list file here. Success is
// reported on out with 0, failure through failed() on err with 1. readListEntries returns its
// failure as text instead and leaves the reporting to its caller.
QString counted(qsizetype count, const char* one, const char* many) {
    return QString::number(count) + " " + QString::fromUtf8(count == 1 ? one : many);
}

QString quoted(const QString& path) {
    return QString::fromUtf8("„") + path + QString::fromUtf8("“");
}

int failed(QTextStream& err, const QString& why) {
    err << "Geburtstage: " << why << Qt::endl;
    return 1;
}

namespace {

// A running copy that has taken the lines writes them at once, unless a dialog is open.
constexpr int answerWaitMs = 30000;

// An installed program keeps its sample list beside it.
QString programFolder() {
    return QCoreApplication::applicationDirPath() + "/";
}

// The days in calendar order, each once.
QString noRoomText(const QStringList& noRoom) {
    // A copy, since noRoom itself keeps its repeats for the count below: 03.02., 10.01. and 03.02.
    // again give three entries and the days "10.01., 03.02.".
    QStringList days = QStringList(noRoom);
    days.removeDuplicates();
    std::sort(days.begin(), days.end(), [](const QString& a, const QString& b) {
        // Month before day, compared as text: 10.01. becomes "0110" and sorts before 03.02. with
        // "0203". This needs day and month written with two digits.
        return a.mid(3, 2) + a.left(2) < b.mid(3, 2) + b.left(2);
    });
    return counted(noRoom.size(), "Eintrag passt nicht mehr in die Zeile seines Tages",
                   "Einträge passen nicht mehr in die Zeilen ihrer Tage") +
           " (" + days.join(", ") + ")";
}

// The text has no end mark, because the callers add their own endings.
QString summary(const VCardImport& cards, int added, int alreadyThere, const QStringList& noRoom) {
    QString text = "Import: " + counted(added, "Eintrag neu", "Einträge neu") + ", " +
                   QString::number(alreadyThere) + " schon in der Liste, " +
                   counted(cards.withoutDate, "Kontakt ohne Datum", "Kontakte ohne Datum") + ", " +
                   counted(cards.unreadable, "Zeile nicht lesbar", "Zeilen nicht lesbar");
    if (!noRoom.isEmpty())
        text += ", " + noRoomText(noRoom);
    return text;
}

// The running copy holds the list and writes it; it answers once the lines are in
// the file, or says why not.
int handOver(const VCardImport& cards, QTextStream& out, QTextStream& err) {
    const WindowAnswer delivery = askWindow(infoJubelboteTitle, importLinesMessage,
                                            importLinesData(cards.lines), answerWaitMs);
    // Stays empty both when no answer came and when one came that cannot be read, which is why the
    // delivery outcomes are looked at before it.
    const std::optional<ImportAnswer> answer = delivery.outcome == WindowAnswer::Outcome::Answered
                                                   ? importAnswerFromData(delivery.answer)
                                                   : std::nullopt;
    if (delivery.outcome == WindowAnswer::Outcome::NotDelivered)
        return failed(err, "Das laufende Geburtstage nimmt nichts an; die Einträge sind nicht "
                           "übergeben.");
    // The lines have already been sent to the other copy, so the list may still change although
    // this exits with 1.
    if (delivery.outcome == WindowAnswer::Outcome::NotTaken)
        return failed(err, QString::fromUtf8("Das laufende Geburtstage antwortet nicht. Die "
                                             "Einträge sind ihm geschickt; ob es sie aufnimmt, "
                                             "ist nicht bekannt."));
    if (!answer)
        return failed(err, QString::fromUtf8("Das laufende Geburtstage hat die Einträge "
                                             "erhalten, aber nicht bestätigt, dass sie in der "
                                             "Liste stehen."));
    switch (answer->kind) {
    case ImportAnswer::Kind::Failed:
        return failed(err, QString::fromUtf8("Das laufende Geburtstage hat die Einträge nicht "
                                             "aufgenommen: ") +
                               answer->failure + ".");
    case ImportAnswer::Kind::Waiting:
        // No summary here: how many entries are new is settled only when the dialog has closed, so
        // the count is of the lines handed over. The import still counts as a success.
        out << "Import: "
            << counted(cards.lines.size(), "Eintrag an das laufende Geburtstage übergeben",
                       "Einträge an das laufende Geburtstage übergeben")
            << ", " << counted(cards.withoutDate, "Kontakt ohne Datum", "Kontakte ohne Datum")
            << ", " << counted(cards.unreadable, "Zeile nicht lesbar", "Zeilen nicht lesbar")
            << QString::fromUtf8("; dort ist ein Dialog offen, sie kommen in die Liste, "
                                 "sobald er geschlossen ist.")
            << Qt::endl;
        return 0;
    case ImportAnswer::Kind::Written:
        break;
    }
    out << summary(cards, answer->added, answer->alreadyThere, answer->noRoom)
        << QString::fromUtf8(", an das laufende Geburtstage übergeben.") << Qt::endl;
    return 0;
}

} // namespace

int importCards(const VCardImport& cards, QTextStream& out, QTextStream& err) {
    // Cards that gave no line are not handed over; they take the route below, which has nothing to
    // merge but still writes the summary with the contacts left out.
    if (!cards.lines.isEmpty() && findWindow(infoJubelboteTitle))
        return handOver(cards, out, err);

    const EventListDocument document(programFolder());
    // A seeding failure is only reported; the import goes on and the exit code does not show it.
    if (!document.seedingFailure().isEmpty())
        err << "Geburtstage: " << document.seedingFailure() << Qt::endl;
    // The year matters because a panel shows the age in place of the birth year, "Anna #1990" as
    // "Anna 35" in 2025, and the room that text takes decides whether the entry fits.
    const ListImport imported = importIntoList(document.IniDatei(), cards.lines,
                                               panelLineFits(QDate::currentDate().year()));
    if (imported.outcome == ListImport::Outcome::Unreadable)
        return failed(err, quoted(document.IniDatei()) + " kann nicht gelesen werden: " +
                               imported.why + ". Es wurde nichts geschrieben.");
    if (imported.outcome == ListImport::Outcome::Unwritable)
        return failed(err, quoted(document.IniDatei()) +
                               " kann nicht geschrieben werden: " + imported.why + ".");
    // A copy started meanwhile may have read the list before it was written; the
    // lines make it read the list again and add nothing twice.
    if (imported.merge.added > 0 && findWindow(infoJubelboteTitle))
        postWindowData(infoJubelboteTitle, importLinesMessage, importLinesData(cards.lines));
    // These are the counts of the merge done here; no answer is awaited for lines posted to a copy
    // started meanwhile.
    out << summary(cards, imported.merge.added, imported.merge.alreadyThere, imported.merge.noRoom)
        << "." << Qt::endl;
    return 0;
}

ListEntries readListEntries() {
    const QString iniDatei = EventListDocument::listFile();
    // Declared outside the block so that the bytes outlive the lock, which is let go before they
    // are decoded.
    ReadFile list;
    {
        const FileLock lock(iniDatei, FileLock::Kind::Shared);
        if (!lock.held())
            return {{},
                    quoted(iniDatei) +
                        " kann nicht gelesen werden: " + germanSystemError(lock.error()) + "."};
        list = readWholeFile(iniDatei);
    }
    // Tested before the general error, so that a list not yet created gets its own message instead
    // of a read error.
    if (!list.ok && list.error == ENOENT)
        return {{},
                "Es gibt noch keine Liste " + quoted(iniDatei) + "; es wurde nichts geschrieben."};
    if (!list.ok)
        return {{},
                quoted(iniDatei) + " kann nicht gelesen werden: " + germanSystemError(list.error) +
                    "."};
    EventList entries;
    readEventLines(entries, decodeLines(list.bytes));
    // An empty failure marks success, even when the list has no entries.
    return {entries.mainList, {}};
}

} // namespace geburtstage
