// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/scripted_server.h"
#include "testing/server_command_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the whole command line against scripted servers that point to another host, demand a login,
// or change what they store. The tests compare the exit code, the messages and the local files
// with the requests the servers noted, since only those show where a login went and under which
// condition something was written. loginFirst plays a server with fixed answers behind a login;
// RewritingCalendar keeps state between runs, so that a second export meets what the first one
// left.
const QByteArray challenge =
    httpAnswer("401 Unauthorized", "", "WWW-Authenticate: Basic realm=\"test\"\r\n");
const QByteArray bookType = "<d:resourcetype><d:collection/><card:addressbook/></d:resourcetype>";
const QByteArray calendarType = "<d:resourcetype><d:collection/><cal:calendar/></d:resourcetype>";

// The shape shared by the principal and the home sets: a property whose value is an href.
QByteArray hrefProperty(const QByteArray& name, const QByteArray& href) {
    return "<" + name + "><d:href>" + href + "</d:href></" + name + ">";
}

// Answers a request that carries a login with what the case's routes name for
// "METHOD PATH", and one without with the challenge.
ScriptedServer::Script loginFirst(const QMap<QByteArray, QByteArray>* routes) {
    // Only the pointer is captured, so the map has to outlive the server that uses the script.
    return [routes](const ReceivedRequest& request) {
        // The login is only looked for, not compared: any Authorization header opens the routes.
        if (!request.headers.contains("authorization"))
            return challenge;
        return routes->value(request.method + " " + request.path, httpAnswer("404 Not Found", ""));
    };
}

TEST_F(ServerCommandTest, ThePasswordGoesOnlyToTheServerTheUserNamed) {
    // The other host asks every comer to log in, and notes who does.
    ScriptedServer elsewhere(QHostAddress("127.0.0.2"),
                             [](const ReceivedRequest&) { return challenge; });
    const QByteArray other = elsewhere.base().toUtf8();
    // Each case lets the named server give away the foreign address at a different step: the
    // principal, the address book home, a card in the listing, or a calendar in the home set. In
    // the card case the REPORT is refused with 501, so the cards cannot come from it and their
    // listed addresses matter.
    const struct {
        const char* name;
        const char* option;
        QMap<QByteArray, QByteArray> routes;
    } cases[] = {
        {"principal elsewhere",
         "--import",
         {{"PROPFIND /", multistatusAnswer({{"/", hrefProperty("d:current-user-principal",
                                                               other + "/anna/")}})}}},
        {"address book home elsewhere",
         "--import",
         {{"PROPFIND /", multistatusAnswer({{"/", hrefProperty("card:addressbook-home-set",
                                                               other + "/anna/")}})}}},
        {"card elsewhere",
         "--import",
         {{"PROPFIND /",
           multistatusAnswer(
               {{"/", bookType}, {other + "/kontakte/a.vcf", "<d:getetag>\"1\"</d:getetag>"}})},
          {"REPORT /", httpAnswer("501 Not Implemented", "")}}},
        {"calendar elsewhere",
         "--export",
         {{"PROPFIND /",
           multistatusAnswer({{"/", hrefProperty("cal:calendar-home-set", "/home/")}})},
          {"PROPFIND /home/", multistatusAnswer({{"/home/", "<d:resourcetype><d:collection/>"
                                                            "</d:resourcetype>"},
                                                 {other + "/kalender/", calendarType}})}}},
    };
    // A list with an entry gives the later comparison something to lose: a failed import must
    // leave its bytes as they were.
    writeList("14.03. Anna Alt #1980\r\n");
    const QByteArray before = listBytes();
    for (const auto& c : cases) {
        ScriptedServer named(QHostAddress::LocalHost, loginFirst(&c.routes));
        const Finished done = run({c.option, named.base().replace("://", "://anna@") + "/"});
        EXPECT_EQ(done.code, 1) << c.name;
        // The message has to name both hosts, so the user sees who pointed where.
        EXPECT_TRUE(done.err.contains("127.0.0.2") && done.err.contains("127.0.0.1"))
            << c.name << ": " << done.err.toStdString();
        // Without this, a run that failed before its first request would pass the checks on the
        // other host.
        EXPECT_FALSE(named.requests().isEmpty()) << c.name;
        EXPECT_EQ(listBytes(), before) << c.name;
    }
    // Names the path of each request that carried a login; the check after it is stricter and
    // allows no request at all.
    for (const ReceivedRequest& request : elsewhere.requests())
        EXPECT_FALSE(request.headers.contains("authorization")) << request.path.constData();
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

// The import logs in and succeeds, then the sync for the same address has no password to draw on.
// It must fail, send no login and leave one line in the log.
TEST_F(ServerCommandTest, SyncWithoutAKeptPasswordSendsNoLoginAndSaysSo) {
    // No keyring at all: the password cannot have been kept.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Has to happen before the import, or the password could be kept there and found by the sync.
    // The former value is put back at the end.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const QMap<QByteArray, QByteArray> routes{
        {"PROPFIND /kontakte/", multistatusAnswer({{"/kontakte/", bookType}})},
        {"REPORT /kontakte/", multistatusAnswer({})}};
    ScriptedServer book(QHostAddress::LocalHost, loginFirst(&routes));
    writeList("01.01. Neujahr\r\n");
    const Finished imported =
        run({"--import", book.base().replace("://", "://anna@") + "/kontakte/"});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    // The import's own requests do carry a login; the count marks where those of the sync begin.
    const qsizetype before = book.requests().size();

    // A password is handed to this run too, yet no request may carry it.
    const Finished synced = run({"--sync"}, "geheim\n");
    EXPECT_EQ(synced.code, 1);
    for (qsizetype i = before; i < book.requests().size(); ++i)
        EXPECT_FALSE(book.requests().at(i).headers.contains("authorization"));
    QFile log(home.path() + "/Documents/Geburtstage/Abgleich.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    // One address failed, so one line is expected. It names the address without the user name that
    // the import was given.
    EXPECT_EQ(logged.count('\n'), 1);
    EXPECT_TRUE(logged.contains("--import " + book.base().toUtf8() + "/kontakte/: "));
    EXPECT_TRUE(logged.contains("kein Passwort gemerkt")) << logged.constData();
    if (!bus.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

// A calendar that changes what it stores and answers a PUT without an ETag, as
// SabreDAV does; it tells the ETag later, or never.
class RewritingCalendar {
public:
    // The script calls back into this object, so server is declared last and starts only when
    // tells and items exist.
    explicit RewritingCalendar(bool tellsETag)
        : tells(tellsETag), server(QHostAddress::LocalHost, [this](const ReceivedRequest& request) {
              return answer(request);
          }) {}
    QString url() const { return server.base() + "/kal/"; }
    const QList<ReceivedRequest>& requests() const { return server.requests(); }

private:
    bool tells;
    QMap<QByteArray, std::pair<QByteArray, QByteArray>> items; // path: text, ETag
    ScriptedServer server;

    // Gives nothing for an unknown path or an empty tag, so the property is left out of the answer
    // instead of being sent empty.
    QByteArray etagProperty(const QByteArray& path) const {
        const QByteArray etag = items.value(path).second;
        return etag.isEmpty() ? QByteArray() : "<d:getetag>" + etag + "</d:getetag>";
    }
    QByteArray answer(const ReceivedRequest& request) {
        const QByteArray& path = request.path;
        if (request.method == "PROPFIND" && path == "/kal/") {
            QList<std::pair<QByteArray, QByteArray>> listed{{"/kal/", calendarType}};
            // Only a request with depth 1 lists the items; otherwise the calendar describes itself
            // alone.
            if (request.headers.value("depth") == "1")
                for (const QByteArray& item : items.keys())
                    listed.append({item, etagProperty(item)});
            return multistatusAnswer(listed);
        }
        if (request.method == "PROPFIND" && items.contains(path))
            return multistatusAnswer({{path, etagProperty(path)}});
        if (request.method == "PUT") {
            // The added line makes the stored text differ from the one sent, so a GET never
            // returns exactly what was uploaded. The tag is "v1" for each stored text, and the
            // answer to the PUT does not mention it.
            QByteArray text = request.body;
            text.replace("END:VEVENT", "X-GEAENDERT:1\r\nEND:VEVENT");
            items.insert(path, {text, tells ? "\"v1\"" : ""});
            return httpAnswer("201 Created", "");
        }
        if (request.method == "GET" && items.contains(path))
            return httpAnswer("200 OK", items.value(path).first);
        // If-Match is not enforced here: a DELETE without it would succeed, and the test finds it
        // in the noted requests.
        if (request.method == "DELETE" && items.remove(path) > 0)
            return httpAnswer("204 No Content", "");
        return httpAnswer("404 Not Found", "");
    }
};

// The first export creates two events, then Bernd is taken off the list and the export runs again.
// With a tag to be learned, his event is deleted under that tag. Without one, the program cannot
// tell whether the event is still its own, so it deletes nothing and reports Anna's as changed on
// the server.
TEST_F(ServerCommandTest, APutAnsweredWithoutAnETagIsNeverFollowedByAnUnconditionalWrite) {
    const struct {
        bool tellsETag;
        const char* first;
        const char* second;
        int deletes;
    } cases[] = {
        {true, "2 Termine neu", "0 Termine neu, 0 ge\xc3\xa4ndert, 1 gel\xc3\xb6scht, 1 unver", 1},
        {false, "2 vom Server ohne ETag angenommen und k\xc3\xbcnftig nicht anger\xc3\xbchrt",
         "0 Termine neu, 0 ge\xc3\xa4ndert, 0 gel\xc3\xb6scht, 0 unver\xc3\xa4ndert, 1 auf dem "
         "Server inzwischen anders",
         0},
    };
    for (const auto& c : cases) {
        RewritingCalendar calendar(c.tellsETag);
        writeList("14.03. Anna Alt #1980\r\n21.05. Bernd Braun\r\n");
        const Finished first = run({"--export", calendar.url()});
        EXPECT_EQ(first.code, 0) << first.err.toStdString();
        EXPECT_TRUE(first.out.contains(QString::fromUtf8(c.first))) << first.out.toStdString();
        writeList("14.03. Anna Alt #1980\r\n");
        const Finished second = run({"--export", calendar.url()});
        EXPECT_EQ(second.code, 0) << second.err.toStdString();
        EXPECT_TRUE(second.out.contains(QString::fromUtf8(c.second))) << second.out.toStdString();

        int deletes = 0;
        for (const ReceivedRequest& request : calendar.requests()) {
            // A PUT has to be conditional in one of two ways: on the known tag, or on nothing
            // being there yet.
            if (request.method == "PUT") {
                EXPECT_TRUE(request.headers.value("if-match") == "\"v1\"" ||
                            request.headers.value("if-none-match") == "*")
                    << request.path.constData();
            }
            if (request.method == "DELETE") {
                ++deletes;
                EXPECT_EQ(request.headers.value("if-match"), "\"v1\"") << request.path.constData();
            }
        }
        // Checks the number as well, since the loop alone would also pass when a due deletion was
        // never sent.
        EXPECT_EQ(deletes, c.deletes) << c.tellsETag;
        // Clears the folder the runs worked in, so the next case starts without the files of this
        // one.
        QDir(home.path() + "/Documents/Geburtstage").removeRecursively();
    }
}

} // namespace
