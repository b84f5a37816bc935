#include "command_line.h"

#include "about_box.h"
#include "base/atomic_file.h"
#include "base/file_lock.h"
#include "base/line_file.h"
#include "base/read_file.h"
#include "base/system_error_text.h"
#include "event_list_document.h"
#include "import_inbox.h"
#include "platform/single_instance.h"
#include "rules/calendar_export.h"
#include "rules/event_list.h"
#include "rules/list_import.h"
#include "rules/vcard_reader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace geburtstage {

namespace {

const QString helpText =
    "Aufruf: Geburtstage [Option]\n"
    "Ohne Option startet Geburtstage wie gewohnt.\n"
    "\n"
    "  --import DATEI.vcf   nimmt Geburtstage und Hochzeitstage aus einem Adressbuch\n"
    "                       (vCard) in die Liste auf; läuft Geburtstage schon, nimmt\n"
    "                       es sie selbst auf\n"
    "  --export DATEI.ics   schreibt jeden Eintrag mit Datum als jährlichen Termin in\n"
    "                       eine Kalenderdatei (iCalendar); „-“ schreibt ihn auf die\n"
    "                       Standardausgabe\n"
    "  -h, --help           zeigt diese Hilfe\n";

const QString toStandardOutput = "-";
// A running copy that has taken the lines writes them at once, unless a dialog is open.
constexpr int answerWaitMs = 30000;

QString counted(qsizetype count, const char* one, const char* many) {
    return QString::number(count) + " " + QString::fromUtf8(count == 1 ? one : many);
}

QString quoted(const QString& path) {
    return QString::fromUtf8("„") + path + QString::fromUtf8("“");
}

// An installed program keeps its sample list beside it.
QString programFolder() {
    return QCoreApplication::applicationDirPath() + "/";
}

int failed(QTextStream& err, const QString& why) {
    err << "Geburtstage: " << why << Qt::endl;
    return 1;
}

// The days in calendar order, each once.
QString noRoomText(const QStringList& noRoom) {
    QStringList days = QStringList(noRoom);
    days.removeDuplicates();
    std::sort(days.begin(), days.end(), [](const QString& a, const QString& b) {
        return a.mid(3, 2) + a.left(2) < b.mid(3, 2) + b.left(2);
    });
    return counted(noRoom.size(), "Eintrag passt nicht mehr in die Zeile seines Tages",
                   "Einträge passen nicht mehr in die Zeilen ihrer Tage") +
           " (" + days.join(", ") + ")";
}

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
    const std::optional<ImportAnswer> answer = delivery.outcome == WindowAnswer::Outcome::Answered
                                                   ? importAnswerFromData(delivery.answer)
                                                   : std::nullopt;
    if (delivery.outcome == WindowAnswer::Outcome::NotDelivered)
        return failed(err, "Das laufende Geburtstage nimmt nichts an; die Einträge sind nicht "
                           "übergeben.");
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

int importFile(const QString& path, QTextStream& out, QTextStream& err) {
    const ReadFile file = readWholeFile(path);
    if (!file.ok)
        return failed(err, quoted(path) + " kann nicht gelesen werden: " +
                               germanSystemError(file.error) + ".");
    const VCardImport cards =
        readVCards(file.bytes, {QDate::currentDate(), QTimeZone::systemTimeZone()});
    if (!cards.isVCard)
        return failed(err, quoted(path) + " ist keine vCard-Datei.");
    if (!cards.lines.isEmpty() && findWindow(infoJubelboteTitle))
        return handOver(cards, out, err);

    const EventListDocument document(programFolder());
    if (!document.seedingFailure().isEmpty())
        err << "Geburtstage: " << document.seedingFailure() << Qt::endl;
    const ListImport imported = importIntoList(document.IniDatei(), cards.lines);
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
    out << summary(cards, imported.merge.added, imported.merge.alreadyThere, imported.merge.noRoom)
        << "." << Qt::endl;
    return 0;
}

// The same file, however it is reached: a link or another name of it.
bool isSameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

int exportFile(const QString& path, QTextStream& out, QTextStream& err) {
    const QString iniDatei = EventListDocument::listFile();
    if (path != toStandardOutput && isSameFile(path, iniDatei))
        return failed(err, quoted(path) +
                               " ist die Liste selbst; der Kalender muss in eine andere Datei.");
    ReadFile list;
    {
        const FileLock lock(iniDatei, FileLock::Kind::Shared);
        if (!lock.held())
            return failed(err, quoted(iniDatei) + " kann nicht gelesen werden: " +
                                   germanSystemError(lock.error()) + ".");
        list = readWholeFile(iniDatei);
    }
    if (!list.ok && list.error == ENOENT)
        return failed(err, "Es gibt noch keine Liste " + quoted(iniDatei) +
                               "; es wurde nichts geschrieben.");
    if (!list.ok)
        return failed(err, quoted(iniDatei) + " kann nicht gelesen werden: " +
                               germanSystemError(list.error) + ".");
    EventList entries;
    readEventLines(entries, decodeLines(list.bytes));
    const CalendarExport calendar = calendarOf(entries.mainList, QDateTime::currentDateTimeUtc());
    if (!calendar.failure.isEmpty())
        return failed(err, QString::fromUtf8("Kalender ohne libical nicht möglich: ") +
                               calendar.failure);
    if (calendar.events == 0)
        return failed(err, "Die Liste hat keinen Eintrag mit Datum; es wurde nichts geschrieben.");
    if (path == toStandardOutput) {
        out << QString::fromUtf8(calendar.text) << Qt::flush;
        return 0;
    }
    const QString error = writeFileAtomically(path, calendar.text);
    if (!error.isEmpty())
        return failed(err, quoted(path) +
                               " kann nicht geschrieben werden: " + germanSystemError(error) + ".");
    out << "Export: " << counted(calendar.events, "Eintrag", "Einträge") << " nach " << quoted(path)
        << " geschrieben, "
        << counted(calendar.skipped, "Zeile ohne Datum oder doppelt übergangen",
                   "Zeilen ohne Datum oder doppelt übergangen")
        << "." << Qt::endl;
    return 0;
}

int wrongOptions(const QString& why, QTextStream& err) {
    err << "Geburtstage: " << why << " Mehr mit „Geburtstage --help“." << Qt::endl;
    return 2;
}

} // namespace

bool isCommandLineOption(const QString& option) {
    return option.startsWith("--") || option == "-h";
}

int runCommandLine(const QStringList& options, QTextStream& out, QTextStream& err) {
    const QString option = options.value(0);
    if (option == "--help" || option == "-h") {
        if (options.size() > 1)
            return wrongOptions(option + " nimmt nichts weiter.", err);
        out << helpText;
        return 0;
    }
    if (option == "--import" || option == "--export") {
        if (options.size() != 2 || options.at(1).isEmpty())
            return wrongOptions(option + " braucht genau eine Datei.", err);
        return option == "--import" ? importFile(options.at(1), out, err)
                                    : exportFile(options.at(1), out, err);
    }
    return wrongOptions("Unbekannte Option " + quoted(option) + ".", err);
}

} // namespace geburtstage
