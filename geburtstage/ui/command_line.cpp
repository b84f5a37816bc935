#include "command_line.h"

#include "about_box.h"
#include "event_list_document.h"
#include "import_inbox.h"
#include "platform/single_instance.h"
#include "rules/calendar_export.h"
#include "rules/vcard_reader.h"
#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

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
    "                       eine Kalenderdatei (iCalendar)\n"
    "  --help               zeigt diese Hilfe\n";

// The document's messages, as lines on the error stream.
class ConsoleMessages : public MessageBoxes {
public:
    explicit ConsoleMessages(QTextStream& err) : err(err) {}
    void showMessage(const QString& text) override { err << "Geburtstage: " << text << Qt::endl; }

private:
    QTextStream& err;
};

QString counted(int count, const char* one, const char* many) {
    return QString::number(count) + " " + QString::fromUtf8(count == 1 ? one : many);
}

QString quoted(const QString& path) {
    return QString::fromUtf8("„") + path + QString::fromUtf8("“");
}

// An installed program keeps its sample list beside it.
QString programFolder() {
    return QCoreApplication::applicationDirPath() + "/";
}

int importFile(const QString& path, QTextStream& out, QTextStream& err) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "Geburtstage: " << quoted(path)
            << " kann nicht gelesen werden: " << file.errorString() << Qt::endl;
        return 1;
    }
    const VCardImport cards = readVCards(file.readAll());
    if (!cards.isVCard) {
        err << "Geburtstage: " << quoted(path) << " ist keine vCard-Datei." << Qt::endl;
        return 1;
    }
    ConsoleMessages messages(err);
    EventListDocument document(messages, programFolder());
    document.ladeini();
    QString handedOver;
    MergedEntries merged;
    if (findWindow(infoJubelboteTitle)) {
        // The running copy holds the list and writes it; it merges again on its side.
        merged = mergeEntryLines(document.liste().mainList, cards.lines);
        if (!merged.added.isEmpty() && !postWindowData(infoJubelboteTitle, importLinesMessage,
                                                       importLinesData(merged.added))) {
            err << "Geburtstage: Das laufende Geburtstage nimmt die Einträge nicht an." << Qt::endl;
            return 1;
        }
        handedOver = QString::fromUtf8(", an das laufende Geburtstage übergeben");
    } else {
        const EventListDocument::Imported imported = document.importLines(cards.lines);
        if (!imported.written)
            return 1;
        merged = imported.merged;
        // A copy started meanwhile may have read the list before it was written.
        if (!merged.added.isEmpty() && findWindow(infoJubelboteTitle))
            postWindowData(infoJubelboteTitle, importLinesMessage, importLinesData(merged.added));
    }
    out << "Import: " << counted(int(merged.added.size()), "Eintrag neu", "Einträge neu") << ", "
        << merged.alreadyThere << " schon in der Liste, "
        << counted(cards.withoutDate, "Kontakt ohne Datum", "Kontakte ohne Datum") << ", "
        << counted(cards.unreadable, "Zeile nicht lesbar", "Zeilen nicht lesbar") << handedOver
        << "." << Qt::endl;
    return 0;
}

int exportFile(const QString& path, QTextStream& out, QTextStream& err) {
    ConsoleMessages messages(err);
    EventListDocument document(messages, programFolder());
    document.ladeini();
    const CalendarExport calendar =
        calendarOf(document.liste().mainList, QDateTime::currentDateTimeUtc());
    if (!calendar.failure.isEmpty()) {
        err << "Geburtstage: Kalender ohne libical nicht möglich: " << calendar.failure << Qt::endl;
        return 1;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(calendar.text) != calendar.text.size() ||
        !file.commit()) {
        err << "Geburtstage: " << quoted(path)
            << " kann nicht geschrieben werden: " << file.errorString() << Qt::endl;
        return 1;
    }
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

int runCommandLine(const QStringList& options, QTextStream& out, QTextStream& err) {
    const QString option = options.value(0);
    if (option == "--help") {
        if (options.size() > 1)
            return wrongOptions("--help nimmt nichts weiter.", err);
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
