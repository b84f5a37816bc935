// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/read_file.h"
#include "testing/byte_arguments_run.h"
#include "testing/byte_named_folder.h"
#include "testing/keyring_session.h"
#include "testing/radicale_server.h"
#include "testing/server_command_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// Runs the program against servers and checks its exit code, its German messages, the list it
// writes and what ends up on the server. RadicaleTest starts a Radicale server for each test and
// fills it by direct requests; tests skip themselves when the server or a keyring cannot be had.
// The HTTPS test starts its own server, and BadAnswerServer plays one that answers discovery
// properly and then sends a broken report. Many tests run the program several times in one home
// folder, so later steps depend on the list, records and remembered addresses the earlier ones
// left.
const QByteArray addressBookType =
    "<?xml version=\"1.0\"?><d:mkcol xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\">"
    "<d:set><d:prop><d:resourcetype><d:collection/><c:addressbook/></d:resourcetype></d:prop>"
    "</d:set></d:mkcol>";

// A complete birth date, which gives a list entry with a year: "14.03. Anna Alt #1980".
const QByteArray card30 = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:a1\r\nN:Alt;Anna;;;\r\nFN:Anna Alt\r\n"
                          "BDAY:1980-03-14\r\nEND:VCARD\r\n";
// A birthday without a year (--0521 is 21 May) plus an anniversary, so this one card gives two
// entries.
const QByteArray card40 = "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:b2\r\nFN:Bernd Braun\r\n"
                          "BDAY:--0521\r\nANNIVERSARY:20050709\r\nEND:VCARD\r\n";
// Has no date at all; it must be counted as a contact without one and add nothing to the list.
const QByteArray cardUndated =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:c3\r\nN:Clausen;Carla;;;\r\nFN:Carla Clausen\r\n"
    "TEL:+49 30 123\r\nEND:VCARD\r\n";

// Stands for an event the user made elsewhere. Its UID is not one the program published, so
// exports have to leave it alone.
const QByteArray foreignEvent =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Jemand//DE\r\n"
    "BEGIN:VEVENT\r\nUID:zahnarzt@example.org\r\nDTSTAMP:20250101T000000Z\r\n"
    "DTSTART;VALUE=DATE:20250611\r\nSUMMARY:Zahnarzt\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

class RadicaleTest : public ServerCommandTest {
protected:
    // A member of the fixture, so googletest gives each test a fresh server and no test sees
    // another's collections.
    RadicaleServer server{RadicaleServer::Transport::Http};

    void SetUp() override {
        // Without a usable server the tests count as skipped, not as failed.
        if (!server.failure().isEmpty())
            GTEST_SKIP() << server.failure().toStdString();
    }
    void fillAddressBook() {
        // An ASSERT in a helper leaves only the helper, not the test that called it, and needs it
        // to return void.
        ASSERT_EQ(server.request("MKCOL", "/anna/kontakte/", addressBookType, "application/xml"),
                  201);
        // 201 means newly created, so this also holds that no card was there before.
        for (const auto& [name, card] :
             {std::pair{"a1", card30}, {"b2", card40}, {"c3", cardUndated}})
            ASSERT_EQ(server.request("PUT", QString("/anna/kontakte/") + name + ".vcf", card,
                                     "text/vcard"),
                      201);
    }
    QString url(const QString& path) const {
        // Puts the user into the address, so these runs need no --user and cover taking the name
        // from there.
        return server.base().replace("://", "://anna@") + path;
    }
};

TEST_F(RadicaleTest, ImportFromTheBareServerTakesEveryDatedCardOnce) {
    fillAddressBook();
    writeList("01.01. Neujahr\r\n");

    // Only the root of the server is given; the program has to find the address book below it by
    // itself.
    const Finished first = run({"--import", url("/")});
    EXPECT_EQ(first.code, 0) << first.err.toStdString();
    // The three new entries are Anna's birthday and Bernd's birthday and wedding day. Carla is the
    // contact without a date.
    EXPECT_EQ(first.out.trimmed(),
              QString::fromUtf8("Import: 3 Einträge neu, 0 schon in der Liste, "
                                "1 Kontakt ohne Datum, 0 Zeilen nicht lesbar."));
    const QByteArray taken = listBytes();
    EXPECT_TRUE(taken.contains("14.03. Anna Alt #1980"));
    EXPECT_TRUE(taken.contains("21.05. Bernd Braun"));
    EXPECT_TRUE(taken.contains("09.07. Hochzeitstag Bernd Braun #2005"));
    // An entry written by hand has to survive the import.
    EXPECT_TRUE(taken.contains("01.01. Neujahr"));

    // The same cards by the direct address: all three entries are known by now, and the list must
    // stay the same byte for byte.
    const Finished second = run({"--import", url("/anna/kontakte/")});
    EXPECT_EQ(second.code, 0) << second.err.toStdString();
    EXPECT_TRUE(
        second.out.startsWith(QString::fromUtf8("Import: 0 Einträge neu, 3 schon in der Liste")))
        << second.out.toStdString();
    EXPECT_EQ(listBytes(), taken);
}

TEST_F(RadicaleTest, ExportKeepsItsOwnEventsCurrentAndLeavesOthersAlone) {
    ASSERT_EQ(server.request("MKCALENDAR", "/anna/kalender/"), 201);
    // Put there before the first export, so each later step can show that it is still untouched.
    ASSERT_EQ(server.request("PUT", "/anna/kalender/zahnarzt.ics", foreignEvent, "text/calendar"),
              201);
    writeList("14.03. Anna Alt #1980\r\n21.05. Bernd Braun\r\n");
    const Finished created = run({"--export", url("/anna/kalender/")});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    EXPECT_TRUE(created.out.contains("2 Termine neu")) << created.out.toStdString();
    // The values are the items' contents, so filter() counts the events whose text contains the
    // summary.
    EXPECT_EQ(server.itemsOf("anna/kalender").values().filter("SUMMARY:Anna Alt").size(), 1);

    // Anna gets a new name, Bernd goes and Dora comes. The counts below show that a new name is
    // one event deleted and one added, not one changed.
    writeList("14.03. Anna Alt-Berg #1980\r\n01.12. Dora Dietz\r\n");
    const Finished updated = run({"--export", url("/anna/kalender/")});
    ASSERT_EQ(updated.code, 0) << updated.err.toStdString();
    const QStringList items = server.itemsOf("anna/kalender").values();
    // Two events of the list and the dentist's appointment.
    EXPECT_EQ(items.size(), 3);
    EXPECT_EQ(items.filter("SUMMARY:Anna Alt-Berg").size(), 1);
    EXPECT_EQ(items.filter("SUMMARY:Dora Dietz").size(), 1);
    EXPECT_EQ(items.filter("SUMMARY:Bernd Braun").size(), 0);
    EXPECT_EQ(items.filter("SUMMARY:Zahnarzt").size(), 1);
    EXPECT_TRUE(updated.out.contains("2 Termine neu, 0 geändert, 2 gelöscht"))
        << updated.out.toStdString();

    // With the list as before, the second export must find its two events current and write
    // nothing new.
    const Finished again = run({"--export", url("/anna/kalender/")});
    EXPECT_TRUE(again.out.contains("0 Termine neu, 0 geändert, 0 gelöscht, 2 unverändert"))
        << again.out.toStdString();

    // Changed on the server since: no longer this program's to delete.
    const QMap<QString, QString> published = server.itemsOf("anna/kalender");
    // itemsOf maps item names to contents, so key() leads from the event's text back to the name
    // needed for the PUT.
    const QString dora = published.key(items.filter("SUMMARY:Dora Dietz").value(0));
    QString edited = published.value(dora);
    edited.replace("SUMMARY:Dora Dietz", "SUMMARY:Dora Dietz (Feier bei Anna)");
    ASSERT_EQ(server.request("PUT", "/anna/kalender/" + dora, edited.toUtf8(), "text/calendar"),
              201);
    // Dropping Dora from the list would normally delete her event. Since it no longer matches what
    // was published, it must be counted and kept.
    writeList("14.03. Anna Alt-Berg #1980\r\n");
    const Finished keptEdited = run({"--export", url("/anna/kalender/")});
    EXPECT_EQ(keptEdited.code, 0) << keptEdited.err.toStdString();
    EXPECT_TRUE(keptEdited.out.contains("1 auf dem Server inzwischen anders"))
        << keptEdited.out.toStdString();
    EXPECT_EQ(server.itemsOf("anna/kalender").values().filter("Feier bei Anna").size(), 1);

    // Only a comment line is left, so the list has no dated entry. The export has to refuse rather
    // than clear the calendar.
    writeList("; alles gelöscht\r\n");
    const Finished emptied = run({"--export", url("/anna/kalender/")});
    EXPECT_EQ(emptied.code, 1);
    // Still Anna, the edited Dora and the dentist's appointment.
    EXPECT_EQ(server.itemsOf("anna/kalender").size(), 3);
}

TEST_F(RadicaleTest, ASecondCopyTakesOverItsOwnEventsAndLeavesThoseDeletedOnTheServer) {
    ASSERT_EQ(server.request("MKCALENDAR", "/anna/kalender/"), 201);
    const QByteArray three = "14.03. Anna Alt #1980\r\n21.05. Bernd Braun\r\n01.12. Dora Dietz\r\n";
    writeList(three);
    ASSERT_EQ(run({"--export", url("/anna/kalender/")}).code, 0);
    // The record lost, as on another computer.
    for (const QString& record :
         QDir(home.path() + "/Documents/Geburtstage").entryList({"Kalender-*.txt"}))
        ASSERT_TRUE(QFile::remove(home.path() + "/Documents/Geburtstage/" + record));

    const Finished second = run({"--export", url("/anna/kalender/")});
    EXPECT_EQ(second.code, 0) << second.err.toStdString();
    // Without its record the program must recognise the three events as equal to its own and adopt
    // them, neither adding doubles nor treating them as foreign.
    EXPECT_TRUE(second.out.contains(QString::fromUtf8(
        "0 Termine neu, 0 geändert, 0 gelöscht, 0 unverändert, 3 schon genau so auf dem Server "
        "und übernommen, 0 Zeilen")))
        << second.out.toStdString();

    const QMap<QString, QString> items = server.itemsOf("anna/kalender");
    ASSERT_EQ(items.size(), 3);
    // Looks up the item name by content, since the program chose the names.
    const QString dora = items.key(items.values().filter("SUMMARY:Dora Dietz").value(0));
    ASSERT_EQ(server.request("DELETE", "/anna/kalender/" + dora), 200);
    // Two cases in one run: Bernd is gone from the list but still on the server, Dora is gone from
    // the server but still in the list.
    writeList("14.03. Anna Alt #1980\r\n01.12. Dora Dietz\r\n");
    const Finished third = run({"--export", url("/anna/kalender/")});
    EXPECT_EQ(third.code, 0) << third.err.toStdString();
    // Bernd is the one deleted, Anna the one unchanged, and Dora is not created again because
    // someone removed her on the server.
    EXPECT_TRUE(third.out.contains(QString::fromUtf8(
        "0 Termine neu, 0 geändert, 1 gelöscht, 1 unverändert, 1 auf dem Server gelöscht und "
        "nicht neu angelegt, 0 Zeilen")))
        << third.out.toStdString();
    EXPECT_EQ(server.itemsOf("anna/kalender").values().filter("SUMMARY:Anna Alt").size(), 1);
    EXPECT_EQ(server.itemsOf("anna/kalender").size(), 1);
}

TEST_F(RadicaleTest, ACollectionOfTheWrongKindIsNamedAndNotSearchedPast) {
    fillAddressBook();
    ASSERT_EQ(server.request("MKCALENDAR", "/anna/kalender/"), 201);
    writeList("14.03. Anna Alt #1980\r\n");
    const QByteArray before = listBytes();
    // Each case gives an existing collection of the other kind. Falling back to a search would
    // find the right one and hide the user's mistake.
    const struct {
        const char* option;
        const char* path;
        // Starts in the middle of the sentence; the escaped bytes are the closing German quotation
        // mark in UTF-8.
        const char* message;
    } cases[] = {
        {"--import", "/anna/kalender/", "/anna/kalender/\xe2\x80\x9c ist kein Adressbuch."},
        {"--export", "/anna/kontakte/", "/anna/kontakte/\xe2\x80\x9c ist kein Kalender."},
    };
    for (const auto& c : cases) {
        const Finished done = run({c.option, url(c.path)});
        EXPECT_EQ(done.code, 1) << c.option;
        EXPECT_TRUE(done.err.contains(QString::fromUtf8(c.message))) << done.err.toStdString();
    }
    EXPECT_EQ(listBytes(), before);
    // Nothing was exported to the calendar that a search would have found.
    EXPECT_TRUE(server.itemsOf("anna/kalender").isEmpty());
    // Abgleich.txt holds the addresses for --sync and is written only after a success, so two
    // failed runs must not create it.
    EXPECT_FALSE(QFile::exists(home.path() + "/Documents/Geburtstage/Abgleich.txt"));
}

TEST_F(RadicaleTest, ARefusedLoginWritesNothingAndSaysWhy) {
    fillAddressBook();
    writeList("01.01. Neujahr\r\n");
    const QByteArray before = listBytes();
    // A wrong password and a bare Enter. The empty one counts as entered, so the run goes on and
    // needs a message of its own.
    const struct {
        const char* input;
        const char* message;
    } cases[] = {
        {"falsch\n", "nimmt Benutzername oder Passwort nicht an"},
        {"\n", "verlangt ein Passwort, es wurde aber keines eingegeben"},
    };
    for (const auto& c : cases) {
        const Finished refused = run({"--import", url("/anna/kontakte/")}, c.input);
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(c.message)))
            << refused.err.toStdString();
        // Compared after each case, so a write is blamed on the input that caused it.
        EXPECT_EQ(listBytes(), before);
    }
}

TEST_F(RadicaleTest, SyncRepeatsTheLastImportAndExportWithTheKeptPassword) {
    KeyringSession keyring;
    if (!keyring.failure().isEmpty())
        GTEST_SKIP() << "no keyring: " << keyring.failure().toStdString();
    fillAddressBook();
    ASSERT_EQ(server.request("MKCALENDAR", "/anna/kalender/"), 201);
    writeList("01.01. Neujahr\r\n");
    // The one run here that asks for the password; --remember puts it into the keyring for those
    // that follow.
    ASSERT_EQ(run({"--import", url("/anna/kontakte/"), "--remember"}).code, 0);
    // Nothing is there to be typed, so success means the password came from the keyring.
    ASSERT_EQ(run({"--export", url("/anna/kalender/")}, "").code, 0);
    // Added after both runs, so only a repeated import can bring this contact into the list.
    ASSERT_EQ(server.request(
                  "PUT", "/anna/kontakte/d4.vcf",
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:d4\r\nN:Dietz;Dora;;;\r\nFN:Dora Dietz\r\n"
                  "BDAY:1999-12-01\r\n"
                  "END:VCARD\r\n",
                  "text/vcard"),
              201);

    const Finished synced = run({"--sync"}, "");
    EXPECT_EQ(synced.code, 0) << synced.err.toStdString();
    EXPECT_TRUE(listBytes().contains("01.12. Dora Dietz #1999"));
    // Dora can reach the calendar only if the sync imports before it exports.
    EXPECT_EQ(server.itemsOf("anna/kalender").values().filter("SUMMARY:Dora Dietz").size(), 1);
    // The log is written for failures alone, so a good sync must not create it.
    EXPECT_FALSE(QFile::exists(home.path() + "/Documents/Geburtstage/Abgleich.log"));
}

TEST_F(RadicaleTest, SyncGivesUpALockedKeyringInsteadOfWaitingForItsPrompt) {
    KeyringSession keyring;
    if (!keyring.failure().isEmpty())
        GTEST_SKIP() << "no keyring: " << keyring.failure().toStdString();
    fillAddressBook();
    writeList("01.01. Neujahr\r\n");
    // Leaves both things a sync needs, a remembered address and a kept password, so the lock is
    // what makes it fail.
    ASSERT_EQ(run({"--import", url("/anna/kontakte/"), "--remember"}).code, 0);
    ASSERT_TRUE(keyring.lock());

    // The password is offered on the input on purpose: an unattended run must not read it, even
    // when it could.
    const Finished synced = run({"--sync"}, "geheim\n");
    EXPECT_EQ(synced.code, 1);
    QFile log(home.path() + "/Documents/Geburtstage/Abgleich.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Someone who sees no terminal finds the reason here, so the message has to reach the log and
    // not just err.
    EXPECT_TRUE(log.readAll().contains("kein Passwort gemerkt"));
}

TEST_F(RadicaleTest, ARememberedPasswordComesFromTheKeyringAndNeverFromAFile) {
    KeyringSession keyring;
    if (!keyring.failure().isEmpty())
        GTEST_SKIP() << "no keyring: " << keyring.failure().toStdString();
    ASSERT_EQ(server.request("MKCALENDAR", "/anna/kalender/"), 201);
    writeList("14.03. Anna Alt #1980\r\n");

    const Finished remembered = run({"--export", url("/anna/kalender/"), "--remember"});
    EXPECT_EQ(remembered.code, 0) << remembered.err.toStdString();
    // Rules out the notice that the password was not kept, which would leave the exit code at 0.
    EXPECT_TRUE(remembered.err.isEmpty()) << remembered.err.toStdString();
    // This run and the sync get an empty input and so depend on the keyring.
    const Finished again = run({"--export", url("/anna/kalender/")}, "");
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    const Finished synced = run({"--sync"}, "");
    EXPECT_EQ(synced.code, 0) << synced.err.toStdString();

    // Goes through all folders below Documents, hidden files included, so a new file of the
    // program is covered without changing the test.
    QDirIterator files(home.path() + "/Documents", QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The password itself is searched for, in whatever file it might have landed.
        EXPECT_FALSE(file.readAll().contains("geheim")) << file.fileName().toStdString();
    }
}

// Built on the plain fixture because it needs a server with TLS instead of the HTTP one.
TEST_F(ServerCommandTest, HttpsIsCheckedAgainstTheCertificatesGiven) {
    RadicaleServer server(RadicaleServer::Transport::Https);
    if (!server.failure().isEmpty())
        GTEST_SKIP() << server.failure().toStdString();
    ASSERT_EQ(server.request("MKCOL", "/anna/kontakte/", addressBookType, "application/xml"), 201);
    ASSERT_EQ(server.request("PUT", "/anna/kontakte/a1.vcf", card30, "text/vcard"), 201);
    writeList("01.01. Neujahr\r\n");
    const QString book = server.base() + "/anna/kontakte/";

    // No --ca-file: the server's certificate is not among the known ones, so the import must stop
    // before it takes a card.
    const Finished unverified = run({"--import", book, "--user", "anna"});
    EXPECT_EQ(unverified.code, 1);
    EXPECT_TRUE(unverified.err.contains("Zertifikat")) << unverified.err.toStdString();
    EXPECT_FALSE(listBytes().contains("Anna Alt"));

    // ca.pem does not exist yet. The message has to name the full path, which shows that the
    // relative name was joined to the folder of the call.
    const Finished missing = run({"--import", book, "--user", "anna", "--ca-file", "ca.pem"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(
        missing.err.contains(home.path() + "/ca.pem" + QString::fromUtf8("“ gibt es nicht")))
        << missing.err.toStdString();

    // Given relative to the folder of the call, kept whole for --sync.
    ASSERT_TRUE(QFile::copy(server.certificateFile(), home.path() + "/ca.pem"));
    const Finished trusted = run({"--import", book, "--user", "anna", "--ca-file", "ca.pem"});
    EXPECT_EQ(trusted.code, 0) << trusted.err.toStdString();
    EXPECT_TRUE(listBytes().contains("14.03. Anna Alt #1980"));
    QFile kept(home.path() + "/Documents/Geburtstage/Abgleich.txt");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains((home.path() + "/ca.pem").toUtf8()));
    // Closed so that the same QFile can be opened again below and read with its new content.
    kept.close();

    // A name that is no UTF-8 (a Latin-1 folder) names its own file, and is kept so.
    const ByteNamedFolder folder(home.path(), "Zertifikate-f\xfcr");
    const QByteArray latin1Name = folder.file("\xff.pem");
    ASSERT_TRUE(writeByteNamedFile(latin1Name, readWholeFile(server.certificateFile()).bytes));
    // Resets the list; otherwise Anna's entry from the run before would satisfy the check below.
    writeList("01.01. Neujahr\r\n");
    // Hands the arguments over as bytes, since a QString could not carry this name unharmed.
    const ByteArgumentsRun latin1 = runWithByteArguments(
        GEBURTSTAGE_PROGRAM, {"--import", book.toUtf8(), "--user", "anna", "--ca-file", latin1Name},
        "geheim\n");
    EXPECT_EQ(latin1.code, 0) << latin1.err.toStdString();
    EXPECT_TRUE(listBytes().contains("14.03. Anna Alt #1980"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The path ends its line after a tab. Looking for both ends makes sure the bytes were kept
    // whole.
    EXPECT_TRUE(kept.readAll().contains("\t" + latin1Name + "\n"));
}

TEST_F(ServerCommandTest, PlainHttpGoesOnlyToThisComputer) {
    const Finished refused = run({"--import", "http://192.0.2.1/kontakte/"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains("https://")) << refused.err.toStdString();
}

// A server of the test that answers the discovery as an address book and the
// report with what the case gives.
class BadAnswerServer {
public:
    explicit BadAnswerServer(QByteArray reportAnswer) : answer(std::move(reportAnswer)) {
        // Port 0 lets the system choose a free one; url() asks for it afterwards.
        server.listen(QHostAddress::LocalHost, 0);
        // The signals need a running event loop in this thread while the program waits for its
        // answer.
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One signal can stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead,
                                 [this, socket] { answerOn(socket); });
        });
    }
    QString url() const {
        return "http://127.0.0.1:" + QString::number(server.serverPort()) + "/kontakte/";
    }

private:
    QTcpServer server;
    QByteArray answer;
    // One buffer for all sockets: this works as long as requests come one after another, not at
    // the same time.
    QByteArray received;

    // Called for each piece that arrives. It gathers the pieces and answers only once a request is
    // complete.
    void answerOn(QTcpSocket* socket) {
        received += socket->readAll();
        const qsizetype headerEnd = received.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        // 16 is the length of "Content-Length: ", and the number runs up to the next carriage
        // return. Requests have to carry this header in just this spelling.
        const qsizetype length = received.mid(received.indexOf("Content-Length: ") + 16)
                                     .split('\r')
                                     .value(0)
                                     .toLongLong();
        // The 4 is the blank line after the header: with headerEnd 200 and a body of 50 bytes, it
        // waits for 254.
        if (received.size() < headerEnd + 4 + length)
            return;
        const bool discovery = received.startsWith("PROPFIND");
        // Emptied for the next request, whose first bytes decide again which kind it is. The kind
        // has to be read before this.
        received.clear();
        if (!discovery) {
            socket->write(answer);
            // Closes after the pending bytes are written. When more was declared than sent, this
            // is what shows the program that the answer broke off.
            socket->disconnectFromHost();
            return;
        }
        // Names the very path asked for as an address book, so the program stops searching and
        // goes on to the request under test.
        const QByteArray book =
            "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
            "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:response><d:href>/kontakte/</d:href>"
            "<d:propstat><d:prop><d:resourcetype><d:collection/><c:addressbook/></d:resourcetype>"
            "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
            "</d:multistatus>";
        // Has its true length and leaves the connection open, so the report can follow on it.
        socket->write(
            "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: " +
            QByteArray::number(book.size()) + "\r\n\r\n" + book);
    }
};

// Without declared the length is the true one. A larger value makes an answer that ends too early:
// 100 declared with 50 sent looks like a broken connection.
QByteArray reply(const QByteArray& head, const QByteArray& body, qsizetype declared = -1) {
    return head +
           "\r\nContent-Length: " + QByteArray::number(declared < 0 ? body.size() : declared) +
           "\r\n\r\n" + body;
}

TEST_F(ServerCommandTest, BadAnswersEndWithAMessageAndWriteNothing) {
    // A correct answer with one good card, so each case fails only by what it changes. The card
    // has no character that XML would need escaped.
    const QByteArray cards =
        "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
        "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:response><d:href>/kontakte/a.vcf"
        "</d:href><d:propstat><d:prop><c:address-data>" +
        card30 +
        "</c:address-data></d:prop><d:status>HTTP/1.1 200 OK</d:status>"
        "</d:propstat></d:response></d:multistatus>";
    // The first case sends half the text but declares all of it, so the transfer breaks off. The
    // second declares the shortened length: the transfer is complete, but the last 20 characters,
    // with the closing multistatus tag, are missing from the XML.
    const struct {
        const char* name;
        // The large answer is 50 MB of spaces before valid cards, so its size must be the reason
        // for refusing it, not its content.
        QByteArray answer;
        const char* message;
    } cases[] = {
        {"stopped mid-way",
         reply("HTTP/1.1 207 Multi-Status", cards.left(cards.size() / 2), cards.size()),
         "mitten in der Antwort"},
        {"truncated XML", reply("HTTP/1.1 207 Multi-Status", cards.left(cards.size() - 20)),
         "unvollständig"},
        {"HTML error page",
         reply("HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/html",
               "<html><body>Fehler</body></html>"),
         "nicht als WebDAV-Server (HTTP 500)"},
        {"redirect elsewhere", reply("HTTP/1.1 301 Moved\r\nLocation: https://example.org/k/", ""),
         "example.org"},
        {"50 MB", reply("HTTP/1.1 207 Multi-Status", QByteArray(50 * 1024 * 1024, ' ') + cards),
         "größer als 32 MB"},
    };
    writeList("01.01. Neujahr\r\n");
    const QByteArray before = listBytes();
    for (const auto& c : cases) {
        // A new server for each case, with its own port and an empty buffer.
        BadAnswerServer server(c.answer);
        // The address names no user, so no password is asked and the message stands alone in err.
        const Finished done = run({"--import", server.url()});
        EXPECT_EQ(done.code, 1) << c.name;
        EXPECT_TRUE(done.err.contains(QString::fromUtf8(c.message)))
            << c.name << ": " << done.err.toStdString();
        // The German sentence alone: no note of Qt's beside it.
        EXPECT_EQ(done.err.count('\n'), 1) << c.name << ": " << done.err.toStdString();
        // Together with the single line break counted above, this leaves room for exactly one
        // message of the program.
        EXPECT_TRUE(done.err.startsWith("Geburtstage: ")) << c.name;
        EXPECT_EQ(listBytes(), before) << c.name;
    }
}

} // namespace
