// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_box.h"
#include "base/read_file.h"
#include "desktop/bring_forward.h"
#include "import_inbox.h"
#include "testing/byte_arguments_run.h"
#include "testing/byte_named_folder.h"
#include "testing/gt_form_fixture.h"

#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <csignal>
#include <grp.h>
#include <memory>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

namespace geburtstage {
namespace {

// Counts how often the list file is replaced: every save renames a new file over it.
class ListSaves {
public:
    // The watch starts with construction, so a test creates this after writeList to leave its own
    // write out. IN_NONBLOCK lets count() return once no event is waiting.
    explicit ListSaves(const QString& folder) : fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_MOVED_TO);
    }
    ~ListSaves() { ::close(fd); }
    // A copy would close the same descriptor a second time.
    ListSaves(const ListSaves&) = delete;
    ListSaves& operator=(const ListSaves&) = delete;

    // Gives the total since construction, not since the last call: a second call that still
    // returns 1 means nothing was saved in between.
    int count() {
        // The bytes are read as inotify_event in place, so the buffer needs that type's alignment.
        alignas(inotify_event) char buffer[4096];
        ssize_t got;
        // One read can bring several events. With none left, read returns -1 and the loop ends.
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // The watch covers the whole folder, so other files renamed into it are passed
                // over here.
                if (event->len > 0 && QByteArray(event->name) == "Geburtstage.ini")
                    ++saves;
                // Each event is followed by its name, padded with zeros to len bytes. With a
                // header of 16 and a name field of 16 the next event begins 32 bytes on.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return saves;
    }

private:
    int fd;
    int saves = 0;
};

struct Finished {
    // Stays -1 when the program did not end in time or crashed, so neither can pass for an exit
    // code the tests expect.
    int code = -1;
    QString out;
    QString err;
};

// Root may read every file, so an unreadable list needs an ordinary user.
constexpr uid_t ordinaryUser = 65534;

// A limit on the size of the files this process and its children write, as a full
// disk or a quota would set one; writes fail with EFBIG while it holds.
class FileSizeLimit {
public:
    // A write beyond the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write return its error. The ignored state lasts through exec, so a program started
    // meanwhile inherits it together with the limit.
    explicit FileSizeLimit(rlim_t bytes) : oldHandler(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &old);
        // Lowers just the soft limit. The hard one stays, since an ordinary user could not raise
        // it again in the destructor.
        const rlimit limit{bytes, old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before the old handler returns, so there is no moment in which a long write
    // could end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old{};
    sighandler_t oldHandler;
};

// One card for each case of the summary: Anna is new, Heute on 11 June is already in the tests'
// list, and the third has no date.
const QByteArray contacts = "BEGIN:VCARD\r\n"
                            "VERSION:3.0\r\n"
                            "FN:Anna Muster\r\n"
                            "BDAY:1990-06-12\r\n"
                            "END:VCARD\r\n"
                            "BEGIN:VCARD\r\n"
                            "VERSION:3.0\r\n"
                            "FN:Heute\r\n"
                            "BDAY:--0611\r\n"
                            "END:VCARD\r\n"
                            "BEGIN:VCARD\r\n"
                            "VERSION:3.0\r\n"
                            "FN:Ohne Datum\r\n"
                            "END:VCARD\r\n";

class CommandLineTest : public testing::Test, public GTFormFixture {
protected:
    void SetUp() override { clock.set(makeDateTime(2025, 6, 11, 9)); }

    // For options that are plain text; names that are not UTF-8 go through runWithByteArguments
    // instead.
    Finished run(const QStringList& options) {
        QProcess process;
        process.setWorkingDirectory(prog);
        process.start(GEBURTSTAGE_PROGRAM, options);
        return finish(process);
    }
    static Finished finish(QProcess& process) {
        Finished finished;
        // waitForFinished returns false for a process that has already ended, so the state is
        // asked first; otherwise a finished run would be reported as -1.
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(60000))
            return finished;
        finished.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        finished.out = QString::fromUtf8(process.readAllStandardOutput());
        finished.err = QString::fromUtf8(process.readAllStandardError());
        return finished;
    }
    // Runs the program as the owner of the home; as root, the home is handed to an
    // ordinary user first, for whom the file modes then hold.
    Finished runAsOwner(const QStringList& options) {
        if (::geteuid() == 0) {
            // Hidden files are included, since the list's lock file begins with a dot and the
            // ordinary user must be able to open it.
            QDirIterator all(home.path(),
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
            QStringList paths{home.path()};
            while (all.hasNext())
                paths.append(all.next());
            // lchown changes a link itself and not the file it points to, which may lie outside
            // the home.
            for (const QString& path : paths)
                ::lchown(QFile::encodeName(path).constData(), ordinaryUser, ordinaryUser);
        }
        QProcess process;
        process.setWorkingDirectory(prog);
        // Runs in the child between fork and exec, so the test itself keeps its rights. The order
        // matters: after setuid the process may no longer change its groups. If a step fails, exit
        // code 99 shows up in the test.
        process.setChildProcessModifier([] {
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(ordinaryUser) != 0 ||
                                     ::setuid(ordinaryUser) != 0))
                ::_exit(99);
        });
        process.start(GEBURTSTAGE_PROGRAM, options);
        return finish(process);
    }
    // The raw file, for checks that not a byte has changed; savedList gives it as lines. A file
    // that cannot be opened reads as empty.
    QByteArray listBytes() const {
        QFile list(daten + "Geburtstage.ini");
        return list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray();
    }
    // The name serves as the contact's name and as the file's name, so two contacts of one test
    // need different names.
    QString contact(const QString& name, const QString& birthday) const {
        return file(name + ".vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name.toUtf8() +
                                       "\r\nBDAY:" + birthday.toUtf8() + "\r\nEND:VCARD\r\n");
    }
    QString file(const QString& name, const QByteArray& bytes) const {
        QFile out(home.path() + "/" + name);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return out.fileName();
    }
    // In a list the tests write, five lines stand before the entries, hence the mid(5) in the
    // checks.
    std::optional<QStringList> savedList() const { return readLineFile(daten + "Geburtstage.ini"); }
};

TEST_F(CommandLineTest, ImportIntoTheRunningCopyIsWrittenOnceByIt) {
    writeList({entry(0, "Heute"), entry(9, "Später")});
    // Makes this process the running copy that the importer finds by the window title.
    const auto claim = claimOrWake(infoJubelboteTitle);
    ASSERT_TRUE(claim);
    TGTForm running(openDocument(), clock, desktop, clips, music);
    // Takes what the importer hands over and puts it into the document that the form shows.
    ImportInbox inbox(*claim, *document);
    running.anzeigen(false);
    ListSaves saves(daten);

    const QString vcf = file("kontakte.vcf", contacts);
    Finished finished;
    // The importer waits for nothing from this copy, but this copy's event loop
    // must run to take the lines: start it and turn the loop while it runs.
    QProcess importer;
    importer.setWorkingDirectory(prog);
    importer.start(GEBURTSTAGE_PROGRAM, {"--import", vcf});
    ASSERT_TRUE(waitFor([&] { return importer.state() == QProcess::NotRunning; }));
    EXPECT_EQ(importer.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(importer.readAllStandardOutput()),
              QString::fromUtf8("Import: 1 Eintrag neu, 1 schon in der Liste, 1 Kontakt ohne "
                                "Datum, 0 Zeilen nicht lesbar, an das laufende Geburtstage "
                                "übergeben.\n"));
    // 12 June is tomorrow for the clock at 11 June, and 2025 - 1990 gives 35, so the running
    // window has taken up the entry without a restart.
    ASSERT_TRUE(waitFor(
        [&] { return running.findChild<QLabel*>("MorgenLabel")->text() == "Anna Muster 35"; }));
    // The new entry stands between 11 June and the entry nine days on: the list is kept in the
    // order of the days.
    EXPECT_EQ(savedList()->mid(5),
              (QStringList{entry(0, "Heute"), "12.06. Anna Muster #1990", entry(9, "Später")}));
    // A second rename would mean that the importer had written the list as well as the running
    // copy.
    EXPECT_EQ(saves.count(), 1);
}

TEST_F(CommandLineTest, ImportWithoutARunningCopyWritesTheListItself) {
    writeList({entry(0, "Heute"), entry(9, "Später")});
    ListSaves saves(daten);
    const QString vcf = file("kontakte.vcf", contacts);

    const Finished first = run({"--import", vcf});
    EXPECT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, QString::fromUtf8("Import: 1 Eintrag neu, 1 schon in der Liste, 1 Kontakt "
                                           "ohne Datum, 0 Zeilen nicht lesbar.\n"));
    EXPECT_EQ(savedList()->mid(5),
              (QStringList{entry(0, "Heute"), "12.06. Anna Muster #1990", entry(9, "Später")}));
    EXPECT_EQ(saves.count(), 1);

    const Finished again = run({"--import", vcf});
    EXPECT_EQ(again.code, 0);
    // Now Anna is known too, so the two dated cards both count as already in the list.
    EXPECT_TRUE(again.out.startsWith("Import: 0 Einträge neu, 2 schon in der Liste"));
    EXPECT_EQ(saves.count(), 1) << "nothing new, nothing written";
}

// Names as a Latin-1 system wrote them: bytes that are no UTF-8, which Qt's own
// arguments turn into U+FFFD and so into the name of another file.
TEST_F(CommandLineTest, FileNamesThatAreNotUtf8NameTheirOwnFiles) {
    writeList({entry(0, "Heute")});
    const ByteNamedFolder folder(home.path(), "Kontakte-M\xfcller");
    ASSERT_FALSE(folder.path().isEmpty());
    const QByteArray vcf = folder.file("\xff.vcf");
    ASSERT_TRUE(writeByteNamedFile(vcf, contacts));

    // The bytes are handed over as they are; a QStringList would force them through a decoding
    // that loses them.
    const ByteArgumentsRun imported = runWithByteArguments(GEBURTSTAGE_PROGRAM, {"--import", vcf});
    EXPECT_EQ(imported.code, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.startsWith("Import: 1 Eintrag neu")) << imported.out.toStdString();
    EXPECT_TRUE(listBytes().contains("12.06. Anna Muster #1990"));

    // The second time over a calendar of the first.
    const QByteArray ics = folder.file("Geburtstage-\xe4.ics");
    // The first round creates the file. The second meets an existing file and has to recognise it
    // as a calendar before replacing it.
    for (int time = 0; time < 2; ++time) {
        const ByteArgumentsRun exported =
            runWithByteArguments(GEBURTSTAGE_PROGRAM, {"--export", ics});
        EXPECT_EQ(exported.code, 0) << exported.err.toStdString();
    }
    EXPECT_TRUE(readWholeFile(ics).bytes.startsWith("BEGIN:VCALENDAR"));
    // The address book is no calendar: kept, though its name is no UTF-8.
    const ByteArgumentsRun refused = runWithByteArguments(GEBURTSTAGE_PROGRAM, {"--export", vcf});
    EXPECT_EQ(refused.code, 1);
    // The refusal came before any write: the address book still has its old bytes.
    EXPECT_EQ(readWholeFile(vcf).bytes, contacts);
    // Exactly these two names: a decoding on the way would have left a third file under a changed
    // name.
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Geburtstage-\xe4.ics", "\xff.vcf"}));
}

TEST_F(CommandLineTest, ADayWhoseLineIsFullIsNamedInTheSummary) {
    // The line has 7 + 246 = 253 characters, and " / Christa #1950" would add 16 more, which no
    // longer fit.
    const QString full = "24.12. " + QString(246, QLatin1Char('x'));
    writeList({full});
    const Finished finished = run({"--import", contact("Christa", "1950-12-24")});
    // A full line is no failure: the exit code stays 0 and the summary names the day, so the user
    // can make room by hand.
    EXPECT_EQ(finished.code, 0);
    EXPECT_EQ(finished.out, QString::fromUtf8("Import: 0 Einträge neu, 0 schon in der Liste, 0 "
                                              "Kontakte ohne Datum, 0 Zeilen nicht lesbar, 1 "
                                              "Eintrag passt nicht mehr in die Zeile seines Tages "
                                              "(24.12.).\n"));
    EXPECT_EQ(savedList()->mid(5), QStringList{full});
}

// The lines a label draws, wrapped at its width, as far as its height reaches.
QStringList drawnLines(const QLabel& label) {
    // Lays the text out again with the label's own font and width, because a QLabel does not tell
    // which lines it could draw.
    QTextLayout layout(label.text(), label.font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QStringList lines;
    qreal bottom = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.width());
        bottom += line.height();
        // A line counts only if it fits completely: with a height of 50 and lines of 16, the
        // bottoms 16, 32 and 48 pass and 64 ends the loop, so three lines are returned.
        if (bottom > label.height())
            break;
        // Trimming drops the blank at the break, so joining the lines with one blank restores a
        // name that was wrapped in the middle.
        lines.append(label.text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

TEST_F(CommandLineTest, EightNamesOfOneDayAreOnItsPanelOrCountedInTheSummary) {
    // Moves today to the day of the eight contacts before the form is made, so that they appear on
    // its Heute panel.
    clock.set(makeDateTime(2025, 12, 24, 10));
    writeList({});
    const QStringList names = {"Maximilian Mustermann", "Annemarie Schulze",
                               "Friedrich Wilhelmsen",  "Katharina Oberholzer",
                               "Bartholomäus Klein",    "Christiane Vogelsang",
                               "Johannes Brinkmann",    "Wilhelmine Hartmann"};
    QByteArray cards;
    // The dates carry no year, so the names stand in the line without a year or an age that would
    // take up room.
    for (const QString& name : names)
        cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name.toUtf8() +
                 "\r\nBDAY:--1224\r\nEND:VCARD\r\n";
    const Finished finished = run({"--import", file("acht.vcf", cards)});
    ASSERT_EQ(finished.code, 0) << finished.err.toStdString();
    // The dot stands for "a" or "ä" and the "e" is optional, so the pattern fits "Eintrag" and
    // "Einträge" alike; "pass" fits both "passt" and "passen".
    const QRegularExpression counts("Import: (\\d+) Eintr.ge? neu.* (\\d+) Eintr.ge? pass");
    const QRegularExpressionMatch found = counts.match(finished.out);
    ASSERT_TRUE(found.hasMatch()) << finished.out.toStdString();
    const int added = found.captured(1).toInt();
    // No name may vanish silently: the added ones and those reported as not fitting make eight.
    EXPECT_EQ(added + found.captured(2).toInt(), names.size());
    // Without a lower bound an import that took nobody would pass the other checks.
    EXPECT_GE(added, 3);

    auto form = makeGTForm();
    form->anzeigen(false);
    const QLabel* heute = form->findChild<QLabel*>("HeuteLabel");
    const QString drawn = drawnLines(*heute).join(' ');
    int shown = 0;
    for (const QString& name : names)
        shown += drawn.contains(name) ? 1 : 0;
    // What the import counted as added is what the panel can draw in full, so the import's
    // measuring and the label's wrapping have to agree.
    EXPECT_EQ(shown, added) << drawn.toStdString();
    // The names share one line, parted by " / ": five names would have four separators.
    EXPECT_EQ(heute->text().count(" / "), added - 1);
}

struct Refusal {
    // Names the case in the output when a check fails; it is not compared with anything.
    const char* what;
    QStringList options;
    int code;
    // A part of the expected error text, not the whole message.
    const char* says;
};

TEST_F(CommandLineTest, WrongOptionsAndFilesChangeNothing) {
    writeList({entry(0, "Heute")});
    const auto before = savedList();
    const QString notVcf = file("notiz.vcf", "Einkaufen: Milch, Brot\n");
    const QString empty = file("leer.vcf", "");
    // The length is given because the data contains zero bytes, at the first of which a QByteArray
    // built from the bare text would stop.
    const QString binary = file("bild.vcf", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // Code 1 stands for a file that cannot be used, 2 for options that are wrong in themselves.
    const Refusal refusals[] = {
        {"no vCard", {"--import", notVcf}, 1, "ist keine vCard-Datei"},
        {"an empty file", {"--import", empty}, 1, "ist keine vCard-Datei"},
        {"binary bytes", {"--import", binary}, 1, "ist keine vCard-Datei"},
        {"a missing file",
         {"--import", home.path() + "/fehlt.vcf"},
         1,
         "kann nicht gelesen werden: Datei oder Ordner nicht vorhanden."},
        {"a folder", {"--import", home.path()}, 1, "kann nicht gelesen werden: Ist ein Ordner."},
        {"no file named", {"--import"}, 2, "braucht genau eine Datei"},
        {"two files", {"--export", "a.ics", "b.ics"}, 2, "braucht genau eine Datei"},
        {"an unknown option", {"--bunt"}, 2, "Unbekannte Option"},
    };
    for (const Refusal& r : refusals) {
        const Finished finished = run(r.options);
        EXPECT_EQ(finished.code, r.code) << r.what;
        EXPECT_TRUE(finished.err.contains(QString::fromUtf8(r.says))) << r.what;
        // Errors go to err alone, so a script that reads the output never takes one for a result.
        EXPECT_TRUE(finished.out.isEmpty()) << r.what;
        EXPECT_EQ(savedList(), before) << r.what;
    }
    for (const QString option : {"--help", "-h"}) {
        const Finished help = run({option});
        EXPECT_EQ(help.code, 0);
        EXPECT_TRUE(help.out.contains("--import DATEI.vcf"));
        EXPECT_TRUE(help.out.contains("--export DATEI.ics"));
    }
}

TEST_F(CommandLineTest, ExportIsReadBackAsYearlyEventsWithStableUids) {
    // Two lines with a date and one whose date cannot be read, hence 2 entries and 1 skipped line
    // in the summary.
    writeList({"29.02. Schalttag #1980", "14.03. Albert Einstein #1879>bild.jpg", "xx.yy. kaputt"});
    const QString ics = home.path() + "/kalender.ics";
    QStringList uids[2];
    // Exports the same list twice to the same file and collects the UIDs of both rounds.
    for (QStringList& seen : uids) {
        const Finished finished = run({"--export", ics});
        ASSERT_EQ(finished.code, 0) << finished.err.toStdString();
        EXPECT_EQ(finished.out, QString::fromUtf8("Export: 2 Einträge nach „") + ics +
                                    QString::fromUtf8("“ geschrieben, 1 Zeile ohne Datum oder "
                                                      "doppelt übergangen.\n"));
        QFile written(ics);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // The temporary from readAll lives to the end of this statement, which is long enough, as
        // the parsed component does not point into it.
        icalcomponent* calendar = icalparser_parse_string(written.readAll().constData());
        ASSERT_NE(calendar, nullptr);
        QStringList summaries;
        for (icalcomponent* event =
                 icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            summaries.append(QString::fromUtf8(icalcomponent_get_summary(event)));
            seen.append(QString::fromUtf8(icalcomponent_get_uid(event)));
        }
        // The summaries and UIDs were copied into QStrings before, as libical's own strings go
        // with the component.
        icalcomponent_free(calendar);
        // A summary is the bare name: the year after "#" and the picture after ">" are left out.
        EXPECT_EQ(summaries, (QStringList{"Schalttag", "Albert Einstein"}));
    }
    // Calendar programs recognise an event by its UID; new ones with each export would double
    // every birthday on the next import.
    EXPECT_EQ(uids[0], uids[1]);
}

// Without a lock the writers read the same list and the last one's write wins.
TEST_F(CommandLineTest, TenImportsAtOnceAllLand) {
    writeList({entry(0, "Heute"), "14.03. Albert Einstein #1879"});
    std::vector<std::unique_ptr<QProcess>> importers;
    QStringList names;
    // Starts all ten before waiting for the first. Odd numbers share 14 March with Einstein, even
    // ones get days of their own: 0 gives 10 April, 8 gives 18 April.
    for (int i = 0; i < 10; ++i) {
        names.append(QString("Person%1").arg(i));
        const QString vcf =
            contact(names.back(), i % 2 ? "1990-03-14" : QString("1990-04-%1").arg(i + 10));
        importers.push_back(std::make_unique<QProcess>());
        importers.back()->setWorkingDirectory(prog);
        importers.back()->start(GEBURTSTAGE_PROGRAM, {"--import", vcf});
    }
    // Each importer has to report its own entry as new, whatever the order in which they got their
    // turn.
    for (const auto& importer : importers) {
        const Finished finished = finish(*importer);
        EXPECT_EQ(finished.code, 0) << finished.err.toStdString();
        EXPECT_TRUE(finished.out.startsWith("Import: 1 Eintrag neu")) << finished.out.toStdString();
    }
    const QStringList entries = savedList()->mid(5);
    const QString march = entries.filter("14.03.").value(0);
    for (int i = 0; i < 10; ++i) {
        if (i % 2)
            EXPECT_TRUE(march.contains(" / " + names[i] + " #1990")) << march.toStdString();
        else
            EXPECT_TRUE(entries.contains(QString("%1.04. %2 #1990").arg(i + 10).arg(names[i])));
    }
    // The two lines from the start and five new days in April; the five odd ones were added to the
    // March line and make no line of their own.
    EXPECT_EQ(entries.size(), 2 + 5);
}

TEST_F(CommandLineTest, AnImportNeverReplacesAListItCouldNotRead) {
    writeList({entry(0, "Heute"), entry(1, "Morgen"), entry(2, "Bald")});
    const QByteArray before = listBytes();
    const QString list = daten + "Geburtstage.ini";
    // The owner may write but not read. Saving would therefore be possible, and just the failed
    // read keeps the import from replacing three entries with one.
    ASSERT_TRUE(QFile::setPermissions(list, QFile::WriteOwner));
    // Root could read the file in spite of its mode, so this run needs an ordinary user.
    const Finished finished = runAsOwner({"--import", contact("Anna", "1990-06-12")});
    // Gives the reading right back, or listBytes below would see an empty file.
    ASSERT_TRUE(QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(finished.code, 1);
    EXPECT_EQ(finished.err,
              QString::fromUtf8("Geburtstage: „") + list +
                  QString::fromUtf8("“ kann nicht gelesen werden: Zugriff verweigert. "
                                    "Es wurde nichts geschrieben.\n"));
    EXPECT_TRUE(finished.out.isEmpty());
    EXPECT_EQ(listBytes(), before);
}

// The crash this guards against: the copy's failed save opened its box inside the
// channel's read, which then read the frame again and freed the connection under
// itself. Now the copy answers the truth, and shows its box afterwards.
TEST_F(CommandLineTest, AnImportHandedToACopyWhoseSavesFailIsRefusedOnBothSides) {
    writeList({entry(0, "Heute")});
    const QByteArray before = listBytes();
    const auto claim = claimOrWake(infoJubelboteTitle);
    ASSERT_TRUE(claim);
    TGTForm running(openDocument(), clock, desktop, clips, music);
    ImportInbox inbox(*claim, *document);
    // Stands in for the box of the running copy: the message is recorded and can be compared.
    QObject::connect(&inbox, &ImportInbox::failed,
                     [&](const QString& message) { messages.showMessage(message); });
    running.anzeigen(false);
    const QString vcf = contact("Anna", "1990-06-12");

    QProcess importer;
    importer.setWorkingDirectory(prog);
    Finished refused;
    {
        // Holds for this process and for the importer started under it. The block ends the limit
        // before the second attempt.
        const FileSizeLimit full(64);
        importer.start(GEBURTSTAGE_PROGRAM, {"--import", vcf});
        ASSERT_TRUE(waitFor([&] { return importer.state() == QProcess::NotRunning; }));
        refused = finish(importer);
        // The importer may be done before the copy shows its message, so this is waited for on its
        // own.
        ASSERT_TRUE(waitFor([&] { return !messages.shown.isEmpty(); }));
    }
    const QString list = document->IniDatei();
    EXPECT_EQ(refused.code, 1);
    // Both sides name the same cause: the importer gets it in the copy's answer, the copy reports
    // its own failed save.
    EXPECT_EQ(refused.err,
              QString::fromUtf8("Geburtstage: Das laufende Geburtstage hat die Einträge nicht "
                                "aufgenommen: „") +
                  list + QString::fromUtf8("“ kann nicht geschrieben werden: Datei zu groß.\n"));
    EXPECT_EQ(messages.shown,
              QStringList{"Schreibfehler " + list + QString::fromUtf8(": Datei zu groß")});
    // A failed save leaves the old list whole and not a shortened one.
    EXPECT_EQ(listBytes(), before);

    // Nothing was taken, so the same import lands once there is room again.
    importer.start(GEBURTSTAGE_PROGRAM, {"--import", vcf});
    ASSERT_TRUE(waitFor([&] { return importer.state() == QProcess::NotRunning; }));
    const Finished taken = finish(importer);
    EXPECT_EQ(taken.code, 0) << taken.err.toStdString();
    EXPECT_TRUE(taken.out.startsWith("Import: 1 Eintrag neu"));
    EXPECT_EQ(savedList()->mid(5), (QStringList{entry(0, "Heute"), "12.06. Anna #1990"}));
}

TEST_F(CommandLineTest, ExportRefusesTheListItselfAndAListWithoutEntries) {
    writeList({"14.03. Albert Einstein #1879"});
    const QString list = daten + "Geburtstage.ini";
    const QByteArray before = listBytes();
    const QString link = home.path() + "/kalender.ics";
    // A link ending in .ics: the target has to be recognised by the file behind it and not by its
    // name.
    ASSERT_TRUE(QFile::link(list, link));
    for (const QString& target : {list, link}) {
        const Finished finished = run({"--export", target});
        EXPECT_EQ(finished.code, 1);
        EXPECT_EQ(finished.err, QString::fromUtf8("Geburtstage: „") + target +
                                    QString::fromUtf8("“ ist die Liste selbst; der Kalender muss "
                                                      "in eine andere Datei.\n"));
        EXPECT_EQ(listBytes(), before);
    }

    const QString book = home.path() + "/Kontakte.vcf";
    writeTestFile(book, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nEND:VCARD\r\n");
    const struct {
        QString target;
        const char* why;
    } kept[] = {
        {book, "“ ist keine Kalenderdatei (iCalendar) und wird nicht überschrieben.\n"},
        {daten + ".Geburtstage.ini.lock", "“ ist die Sperrdatei der Liste; der Kalender "
                                          "muss in eine andere Datei.\n"},
    };
    for (const auto& k : kept) {
        // ReadWrite creates the lock file if it is not there yet, so the export meets an existing
        // file in both cases.
        QFile target(k.target);
        ASSERT_TRUE(target.open(QIODevice::ReadWrite)) << k.target.toStdString();
        const QByteArray held = target.readAll();
        target.close();
        const Finished refused = run({"--export", k.target});
        EXPECT_EQ(refused.code, 1);
        EXPECT_EQ(refused.err,
                  QString::fromUtf8("Geburtstage: „") + k.target + QString::fromUtf8(k.why));
        // Opened again by name, so a file put in its place would be noticed.
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), held);
    }
    const QString calendar = home.path() + "/Geburtstage.ics";
    writeTestFile(calendar, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    // The counterpart to the refusals: an existing calendar, even one without events, may be
    // replaced.
    EXPECT_EQ(run({"--export", calendar}).code, 0);

    for (const QString standardOutput : {"-", "/dev/stdout"}) {
        const Finished toOutput = run({"--export", standardOutput});
        EXPECT_EQ(toOutput.code, 0) << toOutput.err.toStdString();
        EXPECT_TRUE(toOutput.out.startsWith("BEGIN:VCALENDAR\r\n"));
        EXPECT_TRUE(toOutput.out.contains("SUMMARY:Albert Einstein\r\n"));
    }
    // The program runs in this folder, so a "-" taken for a file name would have left its file
    // here.
    EXPECT_FALSE(QFile::exists(prog + "-"));

    const QString ics = home.path() + "/leer.ics";
    // A comment line is no entry, so the list can be read but has nothing to export.
    writeList({"; nur ein Kommentar"});
    Finished empty = run({"--export", ics});
    EXPECT_EQ(empty.code, 1);
    EXPECT_EQ(empty.err, "Geburtstage: Die Liste hat keinen Eintrag mit Datum; es wurde nichts "
                         "geschrieben.\n");
    // Without a list file the message is a different one from that for a list without dates.
    QFile::remove(list);
    empty = run({"--export", ics});
    EXPECT_EQ(empty.code, 1);
    EXPECT_TRUE(empty.err.startsWith("Geburtstage: Es gibt noch keine Liste"))
        << empty.err.toStdString();
    EXPECT_FALSE(QFile::exists(ics));
    // An export just reads: it must not create the missing list on the way.
    EXPECT_FALSE(QFile::exists(list));
}

} // namespace
} // namespace geburtstage
