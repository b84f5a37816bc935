// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/scripted_server.h"

#include <QTcpSocket>

namespace {

// Takes one whole request off the front of what came; false while it is incomplete.
bool takeRequest(QByteArray& pending, ReceivedRequest& request) {
    const qsizetype headerEnd = pending.indexOf("\r\n\r\n");
    // The bytes stay in pending until more arrive.
    if (headerEnd < 0)
        return false;
    // Splitting at LF leaves a CR on the lines, which trimmed() takes off. "PUT /a HTTP/1.1" gives
    // the method PUT and the path /a.
    const QList<QByteArray> lines = pending.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request = {};
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                   lines.at(i).mid(colon + 1).trimmed());
    }
    // A request without this header gives 0 and so an empty body.
    const qsizetype length = request.headers.value("content-length").toLongLong();
    // With headerEnd at 50 and a length of 10, 64 bytes must be there: the 4 are the blank line's
    // CR LF CR LF.
    if (pending.size() < headerEnd + 4 + length)
        return false;
    request.body = pending.mid(headerEnd + 4, length);
    // Bytes of a following request stay at the front for the next call.
    pending.remove(0, headerEnd + 4 + length);
    return true;
}

} // namespace

ScriptedServer::ScriptedServer(const QHostAddress& address, Script script)
    : answer(std::move(script)) {
    // Port 0 lets the system choose; base() tells which one it became.
    server.listen(address, 0);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            // Each connection has its own buffer, kept alive by the readyRead handler that shares
            // it.
            auto pending = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, pending] {
                *pending += socket->readAll();
                ReceivedRequest request;
                // One read may bring part of a request or several at once.
                while (takeRequest(*pending, request)) {
                    // Kept before the script runs, so a script that looks at requests() finds the
                    // current one last.
                    received.append(request);
                    socket->write(answer(request));
                }
            });
        }
    });
}

QString ScriptedServer::base() const {
    return "http://" + server.serverAddress().toString() + ":" +
           QString::number(server.serverPort());
}

QByteArray httpAnswer(const QByteArray& status, const QByteArray& body, const QByteArray& headers) {
    // The length is counted from the body, so the client knows where the answer ends while the
    // connection stays open.
    return "HTTP/1.1 " + status + "\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray multistatusAnswer(const QList<std::pair<QByteArray, QByteArray>>& responses) {
    QByteArray body = "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
                      "xmlns:card=\"urn:ietf:params:xml:ns:carddav\" "
                      "xmlns:cal=\"urn:ietf:params:xml:ns:caldav\">";
    // The href and the properties go in as they are, so the caller must pass well-formed, escaped
    // XML.
    for (const auto& [href, properties] : responses)
        body += "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop>" + properties +
                "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
    body += "</d:multistatus>";
    return httpAnswer("207 Multi-Status", body, "Content-Type: application/xml\r\n");
}
