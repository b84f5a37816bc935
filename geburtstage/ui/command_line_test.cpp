#include "about_box.h"
#include "gt_form_fixture.h"
#include "import_inbox.h"
#include "platform/bring_forward.h"

#include <QLabel>
#include <QProcess>
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace geburtstage {
namespace {

// Counts how often the list file is replaced: every save renames a new file over it.
class ListSaves {
public:
    explicit ListSaves(const QString& folder) : fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_MOVED_TO);
    }
    ~ListSaves() { ::close(fd); }
    ListSaves(const ListSaves&) = delete;
    ListSaves& operator=(const ListSaves&) = delete;

    int count() {
        alignas(inotify_event) char buffer[4096];
        ssize_t got;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && QByteArray(event->name) == "Geburtstage.ini")
                    ++saves;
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
    int code = -1;
    QString out;
    QString err;
};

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

    Finished run(const QStringList& options) {
        QProcess process;
        process.setWorkingDirectory(prog);
        process.start(GEBURTSTAGE_PROGRAM, options);
        Finished finished;
        if (!process.waitForFinished(60000))
            return finished;
        finished.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        finished.out = QString::fromUtf8(process.readAllStandardOutput());
        finished.err = QString::fromUtf8(process.readAllStandardError());
        return finished;
    }
    QString file(const QString& name, const QByteArray& bytes) const {
        QFile out(home.path() + "/" + name);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return out.fileName();
    }
    std::optional<QStringList> savedList() const { return readLineFile(daten + "Geburtstage.ini"); }
};

TEST_F(CommandLineTest, ImportIntoTheRunningCopyIsWrittenOnceByIt) {
    writeList({entry(0, "Heute"), entry(9, "Später")});
    const auto claim = claimOrWake(infoJubelboteTitle);
    ASSERT_TRUE(claim);
    TGTForm running(openDocument(), clock, desktop, clips, music);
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
    ASSERT_TRUE(waitFor(
        [&] { return running.findChild<QLabel*>("MorgenLabel")->text() == "Anna Muster 35"; }));
    EXPECT_EQ(savedList()->mid(5),
              (QStringList{entry(0, "Heute"), "12.06. Anna Muster #1990", entry(9, "Später")}));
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
    EXPECT_TRUE(again.out.startsWith("Import: 0 Einträge neu, 2 schon in der Liste"));
    EXPECT_EQ(saves.count(), 1) << "nothing new, nothing written";
}

struct Refusal {
    const char* what;
    QStringList options;
    int code;
    const char* says;
};

TEST_F(CommandLineTest, WrongOptionsAndFilesChangeNothing) {
    writeList({entry(0, "Heute")});
    const auto before = savedList();
    const QString notVcf = file("notiz.vcf", "Einkaufen: Milch, Brot\n");
    const QString empty = file("leer.vcf", "");
    const QString binary = file("bild.vcf", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const Refusal refusals[] = {
        {"no vCard", {"--import", notVcf}, 1, "ist keine vCard-Datei"},
        {"an empty file", {"--import", empty}, 1, "ist keine vCard-Datei"},
        {"binary bytes", {"--import", binary}, 1, "ist keine vCard-Datei"},
        {"a missing file",
         {"--import", home.path() + "/fehlt.vcf"},
         1,
         "kann nicht gelesen werden"},
        {"no file named", {"--import"}, 2, "braucht genau eine Datei"},
        {"two files", {"--export", "a.ics", "b.ics"}, 2, "braucht genau eine Datei"},
        {"an unknown option", {"--bunt"}, 2, "Unbekannte Option"},
    };
    for (const Refusal& r : refusals) {
        const Finished finished = run(r.options);
        EXPECT_EQ(finished.code, r.code) << r.what;
        EXPECT_TRUE(finished.err.contains(QString::fromUtf8(r.says))) << r.what;
        EXPECT_TRUE(finished.out.isEmpty()) << r.what;
        EXPECT_EQ(savedList(), before) << r.what;
    }
    const Finished help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains("--import DATEI.vcf"));
    EXPECT_TRUE(help.out.contains("--export DATEI.ics"));
}

TEST_F(CommandLineTest, ExportIsReadBackAsYearlyEventsWithStableUids) {
    writeList({"29.02. Schalttag #1980", "14.03. Albert Einstein #1879>bild.jpg", "xx.yy. kaputt"});
    const QString ics = home.path() + "/kalender.ics";
    QStringList uids[2];
    for (QStringList& seen : uids) {
        const Finished finished = run({"--export", ics});
        ASSERT_EQ(finished.code, 0) << finished.err.toStdString();
        EXPECT_EQ(finished.out, QString::fromUtf8("Export: 2 Einträge nach „") + ics +
                                    QString::fromUtf8("“ geschrieben, 1 Zeile ohne Datum oder "
                                                      "doppelt übergangen.\n"));
        QFile written(ics);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        icalcomponent* calendar = icalparser_parse_string(written.readAll().constData());
        ASSERT_NE(calendar, nullptr);
        QStringList summaries;
        for (icalcomponent* event =
                 icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            summaries.append(QString::fromUtf8(icalcomponent_get_summary(event)));
            seen.append(QString::fromUtf8(icalcomponent_get_uid(event)));
        }
        icalcomponent_free(calendar);
        EXPECT_EQ(summaries, (QStringList{"Schalttag", "Albert Einstein"}));
    }
    EXPECT_EQ(uids[0], uids[1]);
}

} // namespace
} // namespace geburtstage
