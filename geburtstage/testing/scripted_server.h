// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QTcpServer>

#include <functional>

// One HTTP request as a test server received it; header names in lower case.
struct ReceivedRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

// An HTTP server of a test on a loopback address and a free port that answers each
// request with what the test's script gives and keeps every request it got, so a
// test can show what a misbehaving server makes the client do.
class ScriptedServer {
public:
    using Script = std::function<QByteArray(const ReceivedRequest&)>;
    ScriptedServer(const QHostAddress& address, Script script);

    // "http://ADDRESS:PORT", without a slash.
    QString base() const;
    const QList<ReceivedRequest>& requests() const { return received; }

private:
    QTcpServer server;
    Script answer;
    QList<ReceivedRequest> received;
};

// A complete answer: status line, headers (each ended by CR LF), the body.
QByteArray httpAnswer(const QByteArray& status, const QByteArray& body,
                      const QByteArray& headers = {});
// A 207 answer of one response per href, each with the properties given (inside
// <d:prop>, with the prefixes d, card and cal declared).
QByteArray multistatusAnswer(const QList<std::pair<QByteArray, QByteArray>>& responses);
