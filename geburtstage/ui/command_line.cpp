// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "about_box.h"
#include "base/atomic_file.h"
#include "base/file_lock.h"
#include "base/line_file.h"
#include "base/read_file.h"
#include "base/system_error_text.h"
#include "desktop/single_instance.h"
#include "event_list_document.h"
#include "list_commands.h"
#include "rules/calendar_export.h"
#include "rules/event_list.h"
#include "rules/list_import.h"
#include "rules/vcard_reader.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace geburtstage {

namespace {

// Carries out a run with options. The arguments are decoded to recognise the options, while file
// names travel on as bytes. An import reads and parses the file and hands the cards to
// importCards; an export first refuses targets that must be kept, then builds the calendar from
// the list and writes it last. Server options belong to a second program, which takes over this
// process: a caller asks needsServerProgram first, because runCommandLine answers an option such
// as --sync as unknown.
const QString helpText =
    "Aufruf: Geburtstage [Option]\n"
    "Ohne Option startet Geburtstage wie gewohnt.\n"
    "\n"
    "  --import DATEI.vcf   nimmt Geburtstage und Hochzeitstage aus einem Adressbuch\n"
    "                       (vCard) in die Liste auf; läuft Geburtstage schon, nimmt\n"
    "                       es sie selbst auf\n"
    "  --export DATEI.ics   schreibt jeden Eintrag mit Datum als jährlichen Termin in\n"
    "                       eine Kalenderdatei (iCalendar); „-“ (oder /dev/stdout)\n"
    "                       schreibt ihn auf die Standardausgabe\n"
    "  --import https://SERVER/PFAD/   nimmt sie aus einem Adressbuch auf dem Server\n"
    "                       (CardDAV); nur der Server genügt, wenn er sein Adressbuch\n"
    "                       selbst nennt\n"
    "  --export https://SERVER/PFAD/   stellt die Termine in einen Kalender auf dem\n"
    "                       Server (CalDAV) und hält sie dort auf dem Stand\n"
    "  --user NAME          meldet sich am Server als NAME an; das Passwort wird\n"
    "                       erfragt (ohne Terminal: die erste Zeile der Eingabe)\n"
    "  --remember           merkt sich das Passwort im Schlüsselbund der Sitzung\n"
    "  --ca-file DATEI      vertraut zusätzlich den Zertifikaten der Datei (PEM)\n"
    "  --sync               wiederholt den letzten Import und Export mit Servern\n"
    "  -h, --help           zeigt diese Hilfe\n";

// A calendar cannot replace a device atomically, so the usual name of standard
// output means it too.
bool isStandardOutput(const QByteArray& path) {
    // The match is exact, so "./-" still names a file called "-".
    return path == "-" || path == "/dev/stdout";
}
// Servers are reached by a program of their own, so the window never loads the
// network libraries.
const char* const serverProgram = "geburtstage-dav";

bool isServerAddress(const QString& argument) {
    // Plain http counts as well, so such an address goes to the server program and is not taken
    // for a file name.
    return argument.startsWith("https://", Qt::CaseInsensitive) ||
           argument.startsWith("http://", Qt::CaseInsensitive);
}

// The folder of this program as the kernel started it: no application object is
// there to ask yet.
QByteArray programFolder() {
    char path[PATH_MAX];
    // readlink writes no closing zero, so the length it returns has to bound the bytes.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    const QByteArray program(path, length > 0 ? length : 0);
    // Keeps the slash: /usr/bin/Geburtstage gives /usr/bin/, to which a program name can be
    // appended directly.
    return program.left(program.lastIndexOf('/') + 1);
}

int importFile(const QByteArray& path, QTextStream& out, QTextStream& err) {
    // The bytes of the path open the file; decodeName serves the messages alone, since a name that
    // is not UTF-8 would not survive the way through a QString.
    const ReadFile file = readWholeFile(path);
    if (!file.ok)
        return failed(err, quoted(QFile::decodeName(path)) + " kann nicht gelesen werden: " +
                               germanSystemError(file.error) + ".");
    const VCardImport cards =
        readVCards(file.bytes, {QDate::currentDate(), QTimeZone::systemTimeZone()});
    if (!cards.isVCard)
        return failed(err, quoted(QFile::decodeName(path)) + " ist keine vCard-Datei.");
    return importCards(cards, out, err);
}

// The same file, however it is reached: a link or another name of it.
bool isSameFile(const QByteArray& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    // stat follows links, and device and inode together identify a file, as inode numbers repeat
    // between file systems. A path that does not exist yet makes stat fail and counts as
    // different, so a new calendar passes.
    return ::stat(a.constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool isPlainFile(const QByteArray& path) {
    struct stat info {};
    // False for a path that does not exist, and for a device or a pipe, which exportFile then does
    // not open to look at its contents.
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Enough of a file to tell what it is.
QByteArray readFileStart(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray start(4096, '\0');
    const ssize_t got = ::read(fd, start.data(), start.size());
    ::close(fd);
    // Cuts the buffer to what was read: a file of 300 bytes leaves 300, not 4096 with zeros behind
    // them. An error or an empty file gives an empty array.
    start.resize(got > 0 ? got : 0);
    return start;
}

// The refusals come first, then reading and building, and writing last, so a failure before the
// write leaves the target as it was.
int exportFile(const QByteArray& path, QTextStream& out, QTextStream& err) {
    const QString shown = QFile::decodeName(path);
    const QString iniDatei = EventListDocument::listFile();
    if (!isStandardOutput(path) && isSameFile(path, iniDatei))
        return failed(err, quoted(shown) +
                               " ist die Liste selbst; der Kalender muss in eine andere Datei.");
    // Replacing the lock file could leave one process holding the old file while another locks the
    // new one.
    if (!isStandardOutput(path) && isSameFile(path, FileLock::lockPathFor(iniDatei)))
        return failed(err,
                      quoted(shown) + QString::fromUtf8(" ist die Sperrdatei der Liste; der "
                                                        "Kalender muss in eine andere Datei."));
    // Only a calendar is replaced by a calendar: an address book given by a slip of
    // the hand is kept.
    if (!isStandardOutput(path) && isPlainFile(path) && !isCalendarText(readFileStart(path)))
        return failed(err, quoted(shown) + QString::fromUtf8(" ist keine Kalenderdatei "
                                                             "(iCalendar) und wird nicht "
                                                             "überschrieben."));
    const ListEntries entries = readListEntries();
    if (!entries.failure.isEmpty())
        return failed(err, entries.failure);
    const CalendarExport calendar = calendarOf(entries.mainList, QDateTime::currentDateTimeUtc());
    if (!calendar.failure.isEmpty())
        return failed(err, QString::fromUtf8("Kalender ohne libical nicht möglich: ") +
                               calendar.failure);
    // Checked before the write, so a list without dates does not replace an existing calendar with
    // an empty one.
    if (calendar.events == 0)
        return failed(err, "Die Liste hat keinen Eintrag mit Datum; es wurde nichts geschrieben.");
    if (isStandardOutput(path)) {
        // Standard output gets the calendar and no summary, which would otherwise end up in the
        // calendar of whoever reads the pipe.
        out << QString::fromUtf8(calendar.text) << Qt::flush;
        return 0;
    }
    const QString error = writeFileAtomically(path, calendar.text);
    if (!error.isEmpty())
        return failed(err, quoted(shown) +
                               " kann nicht geschrieben werden: " + germanSystemError(error) + ".");
    out << "Export: " << counted(calendar.events, "Eintrag", "Einträge") << " nach "
        << quoted(shown) << " geschrieben, "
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

bool needsServerProgram(const QList<QByteArray>& arguments) {
    for (const QByteArray& argument : arguments) {
        const QString option = QString::fromLocal8Bit(argument);
        if (option == "--sync" || option == "--user" || option == "--remember" ||
            option == "--ca-file" || isServerAddress(option))
            return true;
    }
    return false;
}

int runServerProgram(const QList<QByteArray>& options, QTextStream& err) {
    QByteArray path = programFolder() + serverProgram;
    // execv wants pointers to writable char. They point into this copy, which therefore has to
    // stay alive and unchanged until the call.
    QList<QByteArray> arguments = options;
    std::vector<char*> argv{path.data()};
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // A successful execv discards this process's memory, and with it any text still waiting in the
    // stream's buffer.
    err.flush();
    ::execv(path.constData(), argv.data());
    // Reached only if execv failed, as it does not return on success.
    return failed(err, quoted(QFile::decodeName(path)) +
                           " kann nicht gestartet werden: " + germanSystemError(errno) + ".");
}

int runCommandLine(const QList<QByteArray>& arguments, QTextStream& out, QTextStream& err) {
    // Runs parallel to arguments, index by index: options is for comparing and for messages,
    // arguments for opening files.
    QStringList options;
    for (const QByteArray& argument : arguments)
        options.append(QString::fromLocal8Bit(argument));
    // value(0) gives an empty string when there are no arguments, which ends below as an unknown
    // option with code 2.
    const QString option = options.value(0);
    if (option == "--help" || option == "-h") {
        if (options.size() > 1)
            return wrongOptions(option + " nimmt nichts weiter.", err);
        out << helpText;
        return 0;
    }
    if (option == "--import" || option == "--export") {
        // Two means the option and its file. An empty name is refused here too, before anything
        // tries to open it.
        if (options.size() != 2 || options.at(1).isEmpty())
            return wrongOptions(option + " braucht genau eine Datei.", err);
        return option == "--import" ? importFile(arguments.at(1), out, err)
                                    : exportFile(arguments.at(1), out, err);
    }
    return wrongOptions("Unbekannte Option " + quoted(option) + ".", err);
}

} // namespace geburtstage
