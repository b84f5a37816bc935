// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/caldav_publish.h"
#include "dav/http_client.h"
#include "dav/published_events.h"
#include "testing/scripted_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Runs the HTTP client and the publishing of events against local scripted servers that answer
// with broken ETags, with a body that unpacks far beyond its packed size, and with redirects. The
// tests look at both ends: what the client reports, and which requests and headers the server
// received. The ETag test also sends the record through its file between two publications, so a
// bad tag would show there too.
const QByteArray calendarType = "<d:resourcetype><d:collection/><cal:calendar/></d:resourcetype>";

// A calendar that answers a PUT without an ETag and, asked for it, gives the one
// the case names.
class ETagTellingCalendar {
public:
    // The lambda holds this, and server is declared last: told and stored exist before a request
    // can arrive and are still there while the server is torn down.
    explicit ETagTellingCalendar(const QByteArray& told)
        : told(told), server(QHostAddress::LocalHost,
                             [this](const ReceivedRequest& request) { return answer(request); }) {}
    QUrl url() const { return QUrl(server.base() + "/kal/"); }
    const QList<ReceivedRequest>& requests() const { return server.requests(); }

private:
    QByteArray told;
    // Paths in the order of their first PUT; a second PUT to the same path adds no second entry to
    // the listing.
    QList<QByteArray> stored;
    ScriptedServer server;

    // The tag is put into the XML as it stands, so a character reference such as &#13; turns into
    // the raw character only when the client parses the answer.
    QByteArray answer(const ReceivedRequest& request) {
        if (request.method == "PROPFIND" && request.path == "/kal/") {
            QList<std::pair<QByteArray, QByteArray>> listed{{"/kal/", calendarType}};
            for (const QByteArray& item : std::as_const(stored))
                listed.append({item, "<d:getetag>" + told + "</d:getetag>"});
            return multistatusAnswer(listed);
        }
        // A single address gets the tag whether or not anything was stored there.
        if (request.method == "PROPFIND")
            return multistatusAnswer({{request.path, "<d:getetag>" + told + "</d:getetag>"}});
        if (request.method == "PUT") {
            if (!stored.contains(request.path))
                stored.append(request.path);
            // No ETag header here, so the only tag the client can learn from this server is the
            // one in a PROPFIND answer.
            return httpAnswer("204 No Content", "");
        }
        return httpAnswer("404 Not Found", "");
    }
};

QByteArray eventText(const QByteArray& summary) {
    return "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:anna\r\nSUMMARY:" + summary +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// An ETag goes back to the server in If-Match and into the record, one line per
// event: one with blanks or control characters must do neither.
TEST(HostileServer, AnETagWithABlankOrControlCharacterIsNeverSentBackNorRecorded) {
    // Parsed, the first case is "a", a carriage return and X-Evil:1; put into If-Match unchecked,
    // it would start a header of its own. In the third, the line break would make fremd "b" a line
    // of its own in the record.
    const struct {
        const char* name;
        QByteArray told;
    } cases[] = {
        {"carriage return and header", "\"a\"&#13;X-Evil:1"},
        {"line break and header", "\"a\"&#13;&#10;X-Evil:1"},
        {"line break and record line", "\"a\"&#10;fremd \"b\""},
        {"blank", "\"a b\""},
        {"tab", "\"a&#9;b\""},
    };
    for (const auto& c : cases) {
        ETagTellingCalendar calendar(c.told);
        QTemporaryDir folder;
        const QString record = publishedEventsFile(folder.path() + "/", calendar.url());
        HttpClient client({calendar.url(), {}, {}, {}});
        // The first round stores the event; the second changes its text under the same UID, which
        // is where an If-Match would appear had a tag been kept. The record is read from the file
        // anew in each round, so the check covers what was really written.
        for (const QByteArray& summary : {QByteArray("Anna"), QByteArray("Anna Alt")}) {
            PublishedEvents published = readPublishedEvents(record);
            const Publication done =
                publishEvents(client, calendar.url(), {{"anna", eventText(summary)}}, published);
            EXPECT_TRUE(done.failure.isEmpty()) << c.name << ": " << done.failure.toStdString();
            ASSERT_TRUE(writePublishedEvents(record, published).isEmpty());
            EXPECT_FALSE(readPublishedEvents(record).contains("fremd")) << c.name;
        }
        for (const ReceivedRequest& request : calendar.requests()) {
            EXPECT_FALSE(request.headers.contains("x-evil")) << c.name;
            // No If-Match at all is expected, not even one with a shortened tag: a refused tag
            // counts as none.
            EXPECT_FALSE(request.headers.contains("if-match")) << c.name;
        }
    }
}

// Qt stops unpacking an answer that grows far beyond what came, and leaves the
// status as the server gave it: what was unpacked so far is no answer.
TEST(HostileServer, AnAnswerThatCannotBeUnpackedWholeIsNone) {
    // qCompress puts a length of four bytes before the zlib stream; without them it is what
    // deflate names as a content encoding. The 64 MiB of one letter are twice maxAnswerBytes, yet
    // pack to a small fraction of that.
    const QByteArray packed = qCompress(QByteArray(64 * 1024 * 1024, 'a'), 9).mid(4);
    ScriptedServer server(QHostAddress::LocalHost, [&](const ReceivedRequest&) {
        return httpAnswer("200 OK", packed, "Content-Encoding: deflate\r\n");
    });
    const QUrl card(server.base() + "/kontakte/a.vcf");
    HttpClient client({card, {}, {}, {}});
    const HttpAnswer answer = client.send("GET", card);
    // The server said 200, but a caller must not take the part that was unpacked for the whole.
    EXPECT_EQ(answer.status, 0);
    EXPECT_FALSE(answer.failure.isEmpty()) << answer.body.size();
}

// Reads follow a redirect on the server itself; a write goes to the address this
// copy chose and nowhere else: a DELETE sent on to another user's calendar would
// remove what this copy never put there.
TEST(HostileServer, RedirectsLeadReadsOnlyAndOnlyOnTheSameServer) {
    // A second loopback address stands for another host. It asks for a login, so a client that
    // came here would be invited to send its password.
    ScriptedServer elsewhere(QHostAddress("127.0.0.2"), [](const ReceivedRequest&) {
        return httpAnswer("401 Unauthorized", "", "WWW-Authenticate: Basic realm=\"x\"\r\n");
    });
    // The script reads this by reference at each request; the loop sets it before each send.
    QByteArray location;
    ScriptedServer server(QHostAddress::LocalHost, [&](const ReceivedRequest& request) {
        if (request.path == "/kal/anna.ics")
            return httpAnswer("307 Temporary Redirect", "", "Location: " + location + "\r\n");
        return httpAnswer("204 No Content", "");
    });
    const QByteArray port = QByteArray::number(QUrl(server.base()).port());
    const QByteArray otherPort = QByteArray::number(QUrl(elsewhere.base()).port());
    // The two DELETE targets are the same address, since ../bernd/ is resolved from /kal/. The
    // https case differs in scheme alone. In the one with an @, everything before that sign is
    // user info and the host is 127.0.0.2. The last has a scheme but no host, so it is not this
    // server either.
    const struct {
        const char* method;
        QByteArray location;
        bool followed;
    } cases[] = {
        {"GET", "/bernd/kal/anna.ics", true},
        {"PROPFIND", "http://127.0.0.1:" + port + "/bernd/kal/anna.ics", true},
        {"DELETE", "/bernd/kal/anna.ics", false},
        {"DELETE", "../bernd/kal/anna.ics", false},
        {"PUT", "/bernd/kal/anna.ics", false},
        {"GET", "https://127.0.0.1:" + port + "/kal/anna.ics", false},
        {"GET", "http://127.0.0.1:" + otherPort + "/kal/anna.ics", false},
        {"GET", "//127.0.0.2:" + otherPort + "/kal/anna.ics", false},
        {"GET", "http://127.0.0.1:" + port + "@127.0.0.2:" + otherPort + "/", false},
        {"GET", "http:/bernd/", false},
    };
    // The closing slash matters: with it anna.ics resolves to /kal/anna.ics, the path that
    // redirects, and without it to /anna.ics.
    const QUrl calendar(server.base() + "/kal/");
    HttpClient client({calendar, "anna", "geheim", {}});
    for (const auto& c : cases) {
        location = c.location;
        const qsizetype before = server.requests().size();
        const HttpAnswer answer = client.send(c.method, calendar.resolved(QUrl("anna.ics")),
                                              {{"If-Match", "\"1\""}}, "BEGIN:VCALENDAR");
        // A followed redirect costs two requests, the first and the one to the new address; a
        // refused one stops after the first.
        EXPECT_EQ(server.requests().size() - before, c.followed ? 2 : 1)
            << c.method << " " << c.location.constData();
        EXPECT_EQ(answer.failure.isEmpty(), c.followed)
            << c.method << " " << c.location.constData() << answer.failure.toStdString();
    }
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

} // namespace
} // namespace geburtstage
