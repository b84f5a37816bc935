// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dav/server_access.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

namespace geburtstage {

struct HttpAnswer {
    int status = 0; // the HTTP status; 0 when there was no complete answer
    QByteArray body;
    QByteArray etag;     // the ETag header, quotes kept
    QByteArray location; // where a redirect points
    QUrl url;            // where the answer came from, after redirects
    QString failure;     // why there is no answer, in German; empty when there is one
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// Requests one after another to the origin of an access (scheme, host and port of
// the address the user gave), each waited for. Every URL, whoever named it, passes
// one gate: the origin or nothing, so the password goes nowhere else; only reads
// follow a redirect, so a write lands where it was meant or nowhere. HTTPS is
// checked against the system's certificates and the access's CA file; an answer
// larger than maxAnswerBytes, or a server silent for timeoutMs, ends the request
// with a failure, and so does one not complete within the deadline, however
// steadily it trickles.
class HttpClient {
public:
    static constexpr qint64 maxAnswerBytes = 32 * 1024 * 1024;
    static constexpr int timeoutMs = 30000;
    static constexpr int requestDeadlineMs = 300000;

    explicit HttpClient(const ServerAccess& access, int deadlineMs = requestDeadlineMs);
    // Why the client cannot work (the CA file unreadable); empty when it can.
    const QString& setupFailure() const { return failure; }

    HttpAnswer send(const QByteArray& method, const QUrl& url, const HttpHeaders& headers = {},
                    const QByteArray& body = {});

private:
    ServerAccess access;
    QUrl origin;
    int deadlineMs;
    QString failure;
    QSslConfiguration tls;
    QNetworkAccessManager network;

    QString unauthorized(const QUrl& url) const;
    HttpAnswer sendOnce(const QByteArray& method, const QUrl& url, const HttpHeaders& headers,
                        const QByteArray& body);
};

// The address an href of a multistatus answer names, relative to the request's.
QUrl resolvedHref(const QUrl& base, const QString& href);

} // namespace geburtstage
