// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/carddav_fetch.h"
#include "dav/http_client.h"
#include "testing/scripted_server.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Answers every request with a long body, one byte per tick: never silent long
// enough for a timeout per byte, never done.
class TricklingServer {
public:
    TricklingServer() {
        // Port 0 lets the system pick a free one; url() asks for it, so it is right only after
        // this call.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            socket = server.nextPendingConnection();
            socket->write("HTTP/1.1 207 Multi-Status\r\nContent-Length: 1000000\r\n\r\n<");
            // One byte every 5 ms against an announced 1,000,000 would take more than 80 minutes.
            // The timer starts only here, once socket is set, so its handler never meets a null
            // pointer.
            tick.start(5);
        });
        QObject::connect(&tick, &QTimer::timeout, [this] { socket->write(" "); });
    }
    QUrl url() const {
        return QUrl("http://127.0.0.1:" + QString::number(server.serverPort()) + "/kontakte/");
    }

private:
    QTcpServer server;
    QTcpSocket* socket = nullptr;
    QTimer tick;
};

TEST(RequestBounds, ATricklingAnswerEndsAtTheDeadlineOfTheWholeRequest) {
    TricklingServer trickling;
    HttpClient client({trickling.url(), {}, {}, {}}, 300);
    const HttpAnswer answer = client.send("PROPFIND", trickling.url());
    // The server did send a 207 status line, yet an answer that was cut short must not pass for
    // one.
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.failure.contains("nicht zu Ende geantwortet"))
        << answer.failure.toStdString();
}

TEST(RequestBounds, CardsOfOneRunAreBoundedAltogether) {
    const QByteArray card =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nNOTE:" + QByteArray(1024 * 1024, 'x') +
        "\r\nEND:VCARD\r\n";
    // The division rounds down, so one card more already passes the limit and the second is spare.
    // Were the limit 64 MiB, 63 cards of slightly over 1 MiB would fit and 65 be listed.
    const int cards = int(maxCardBytes / card.size()) + 2;
    QList<std::pair<QByteArray, QByteArray>> listing{
        {"/kontakte/", "<d:resourcetype><d:collection/><card:addressbook/></d:resourcetype>"}};
    for (int i = 0; i < cards; ++i)
        listing.append(
            {"/kontakte/" + QByteArray::number(i) + ".vcf", "<d:getetag>\"1\"</d:getetag>"});
    const QByteArray listed = multistatusAnswer(listing);
    ScriptedServer book(QHostAddress::LocalHost, [&](const ReceivedRequest& request) {
        if (request.method == "PROPFIND")
            return listed;
        if (request.method == "GET")
            return httpAnswer("200 OK", card);
        // With every other method refused, the cards can come only one by one through GET. Each
        // answer is small against the limit, so only a sum kept across requests can notice the
        // excess.
        return httpAnswer("501 Not Implemented", "");
    });
    const QUrl url(book.base() + "/kontakte/");
    HttpClient client({url, {}, {}, {}});
    const FetchedCards fetched = fetchVCards(client, url);
    EXPECT_TRUE(fetched.failure.contains(QString::fromUtf8("zusammen größer als 64 MB")))
        << fetched.failure.toStdString();
    // Cards that still fitted are not handed out either: a partial address book must not look like
    // a whole one.
    EXPECT_TRUE(fetched.vcards.isEmpty());
    // This allows two requests besides one per card.
    EXPECT_LT(book.requests().size(), cards + 3);
}

} // namespace
} // namespace geburtstage
