// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/http_client.h"

#include "base/read_file.h"
#include "dav/entity_tag.h"

#include <QAuthenticator>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QTimer>

#include <cerrno>

namespace geburtstage {

namespace {

// Sends requests to a single origin and waits for each to end. The constructor prepares the
// certificates and the login handler that all requests share. send checks the origin, lets
// sendOnce do one exchange, and repeats it at the new address while a read is redirected within
// the origin. sendOnce runs a local event loop until the reply finishes or is aborted for its size
// or duration, then sorts the outcome into an HttpAnswer. Failures are returned as German text
// with status 0, not thrown.
constexpr int maxRedirects = 5;

// Other 3xx statuses, such as 304, are not redirects here and reach the caller as ordinary
// answers.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Only a read may be sent on: a write or delete belongs to the address it was
// meant for, inside the collection this copy chose.
bool mayFollow(const QByteArray& method) {
    return method == "GET" || method == "HEAD" || method == "PROPFIND" || method == "REPORT";
}

int portOf(const QUrl& url) {
    return url.port(url.scheme().compare("https", Qt::CaseInsensitive) == 0 ? 443 : 80);
}

// The scheme is part of the comparison, so a redirect from https to http on the same host is
// refused, and the login does not go out unencrypted.
bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

// The host, with the port when the address names one: two servers on one host
// differ only there.
QString serverName(const QUrl& url) {
    return url.port() < 0 ? url.host() : url.host() + ":" + QString::number(url.port());
}

QString networkFailure(QNetworkReply::NetworkError error, const QUrl& url) {
    const QString host = url.host();
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return "Der Server " + host + " nimmt keine Verbindung an.";
    case QNetworkReply::HostNotFoundError:
        return "Den Server " + host + " gibt es nicht (Name unbekannt).";
    case QNetworkReply::RemoteHostClosedError:
        return "Der Server " + host + " hat die Verbindung mitten in der Antwort beendet.";
    // Qt ends a silent transfer by aborting the reply, which can show as a cancelled operation, so
    // both codes mean silence. sendOnce reports its own aborts, for size and deadline, before it
    // asks here.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return "Der Server " + host + " antwortet nicht.";
    case QNetworkReply::SslHandshakeFailedError:
        return "Das Zertifikat von " + host +
               QString::fromUtf8(" ist nicht zu prüfen; die Verbindung wurde nicht aufgebaut. Für "
                                 "eine eigene Zertifizierungsstelle gibt es --ca-file.");
    default:
        return "Die Verbindung zu " + host + " ist gescheitert.";
    }
}

// The status stays 0 and the body empty, so nothing of a partial answer reaches the caller.
HttpAnswer failedAnswer(const QUrl& url, const QString& why) {
    HttpAnswer answer;
    answer.url = url;
    answer.failure = why;
    return answer;
}

} // namespace

// The origin keeps only scheme, host and port of the given address. The TLS settings start from
// the default configuration, so the certificates of a CA file are added to the usual ones and do
// not replace them.
HttpClient::HttpClient(const ServerAccess& given, int deadline)
    : access(given), origin(given.url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath |
                                               QUrl::RemoveQuery | QUrl::RemoveFragment)),
      deadlineMs(deadline), tls(QSslConfiguration::defaultConfiguration()) {
    // A bad CA file does not stop the construction; the reason is kept for setupFailure, which the
    // caller has to ask.
    if (!access.caFile.isEmpty()) {
        const ReadFile read = readWholeFile(access.caFile);
        const QList<QSslCertificate> extra = QSslCertificate::fromData(read.bytes, QSsl::Pem);
        const QString shown = QFile::decodeName(access.caFile);
        if (!read.ok && read.error == ENOENT)
            failure = QString::fromUtf8("Die Zertifikatsdatei „") + shown +
                      QString::fromUtf8("“ gibt es nicht.");
        else if (extra.isEmpty())
            failure = QString::fromUtf8("„") + shown +
                      QString::fromUtf8("“ enthält kein lesbares Zertifikat (PEM).");
        // After a failed read the list is empty or holds what could be parsed; adding an empty
        // list changes nothing.
        tls.addCaCertificates(extra);
    }
    // Qt would otherwise follow redirects by itself, past the checks on method and origin in send.
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Asked once per request: a second time means the server refused the password.
    QObject::connect(&network, &QNetworkAccessManager::authenticationRequired,
                     [this](QNetworkReply* reply, QAuthenticator* authenticator) {
                         // Returning without filling in the authenticator ends the request with
                         // the server's 401, for which unauthorized then finds the words. The mark
                         // sits on the reply, so the next request may log in again.
                         if (access.user.isEmpty() || access.password.isEmpty() ||
                             reply->property("asked").toBool())
                             return;
                         reply->setProperty("asked", true);
                         authenticator->setUser(access.user);
                         authenticator->setPassword(access.password);
                     });
}

HttpAnswer HttpClient::send(const QByteArray& method, const QUrl& url, const HttpHeaders& headers,
                            const QByteArray& body) {
    // Checked before anything is sent, as the URL may come from an href the server wrote.
    if (!sameOrigin(url, origin))
        return failedAnswer(url, "Der Server " + serverName(origin) + " verweist auf " +
                                     serverName(url) +
                                     QString::fromUtf8("; Geburtstage spricht nur mit dem Server "
                                                       "der angegebenen Adresse und schickt "
                                                       "das Passwort nirgends sonst hin."));
    QUrl at = url;
    // Each turn repeats the same method, headers and body at the new address, also after a 303.
    for (int redirect = 0;; ++redirect) {
        HttpAnswer answer = sendOnce(method, at, headers, body);
        if (!answer.failure.isEmpty() || !isRedirect(answer.status))
            return answer;
        // Location may be relative, and counts from the address that sent it, not from the first
        // one: ../b/x received at /kal/a.ics leads to /b/x.
        const QUrl next = at.resolved(QUrl::fromEncoded(answer.location));
        // Comes before the origin check, so a redirected write fails even when the target is on
        // the same server.
        if (!mayFollow(method))
            return failedAnswer(at, "Der Server " + serverName(at) + " leitet " +
                                        at.toDisplayString(QUrl::RemoveUserInfo) + " auf " +
                                        next.toDisplayString(QUrl::RemoveUserInfo) +
                                        QString::fromUtf8(" um; Geburtstage schreibt und löscht "
                                                          "nur an der Adresse selbst."));
        if (!sameOrigin(next, origin))
            return failedAnswer(at, "Der Server " + serverName(at) + " leitet auf " +
                                        serverName(next) +
                                        QString::fromUtf8(" um; Geburtstage folgt nur "
                                                          "Umleitungen auf demselben Server."));
        // The count starts at 0, so five redirects are followed and a sixth fails: at most six
        // requests for one call.
        if (redirect == maxRedirects)
            return failedAnswer(at, "Der Server " + at.host() + " leitet endlos um.");
        at = next;
    }
}

// Tells apart three reasons for a 401: no user name given, no password given, or both given and
// refused.
QString HttpClient::unauthorized(const QUrl& url) const {
    const QString server = "Der Server " + url.host();
    if (access.user.isEmpty())
        return server +
               QString::fromUtf8(" verlangt eine Anmeldung: bitte mit --user NAME aufrufen.");
    if (access.password.isEmpty())
        return server + " verlangt ein Passwort, es wurde aber keines eingegeben.";
    return server + QString::fromUtf8(" nimmt Benutzername oder Passwort nicht an.");
}

// Blocks until the reply ends. The upload buffer and the flags live on this stack and are used by
// the reply and its handlers, so the reply has to be gone before the function returns.
HttpAnswer HttpClient::sendOnce(const QByteArray& method, const QUrl& url,
                                const HttpHeaders& headers, const QByteArray& body) {
    HttpAnswer answer;
    answer.url = url;
    QNetworkRequest request(url);
    request.setSslConfiguration(tls);
    // Limits the time without any progress; the timer below limits the whole request, which a slow
    // but steady server could otherwise stretch without end.
    request.setTransferTimeout(timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, "Geburtstage");
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QBuffer upload;
    upload.setData(body);
    upload.open(QIODevice::ReadOnly);
    QNetworkReply* reply = network.sendCustomRequest(request, method, &upload);
    bool tooLarge = false;
    // Takes the bytes as they come, so the size is checked after each piece and not once all is in
    // memory. A declared length over the limit stops the transfer at the first piece. The abort
    // also makes the reply finish, which ends the loop below.
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        answer.body += reply->readAll();
        if (answer.body.size() > maxAnswerBytes ||
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxAnswerBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    bool overDeadline = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        overDeadline = true;
        reply->abort();
    });
    deadline.start(deadlineMs);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would not signal again, and the loop would wait forever.
    if (!reply->isFinished())
        loop.exec();
    deadline.stop();
    // Fetches what arrived after the last readyRead; after an abort for size the rest is not
    // wanted.
    if (!tooLarge)
        answer.body += reply->readAll();
    // Without an HTTP answer the attribute is missing and toInt gives 0, which counts as a failure
    // below.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.etag = entityTag(reply->rawHeader("ETag"));
    answer.location = reply->rawHeader("Location");
    QNetworkReply::NetworkError error = reply->error();
    // With 100 bytes declared and 60 received, the answer is treated as cut off even if Qt reports
    // no error. Without a declared length there is nothing to compare.
    const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
    // Qt takes a connection closed early as the end of the answer.
    if (declared.isValid() && answer.body.size() < declared.toLongLong() && !tooLarge)
        error = QNetworkReply::RemoteHostClosedError;
    delete reply;
    // The two own aborts come first: to Qt they are cancelled operations, and the message would
    // wrongly say that the server does not answer.
    if (overDeadline)
        return failedAnswer(url, "Der Server " + url.host() + " hat in " +
                                     QString::number(deadlineMs / 1000) +
                                     " Sekunden nicht zu Ende geantwortet; abgebrochen.");
    if (tooLarge)
        return failedAnswer(url,
                            QString::fromUtf8("Die Antwort von ") + url.host() +
                                QString::fromUtf8(" ist größer als 32 MB und wurde abgebrochen."));
    // Content errors stand for the server's own error statuses, but beside a success
    // they mean the body broke off, as when Qt gave up unpacking it.
    const bool succeeded = answer.status >= 200 && answer.status < 300;
    // A 404 comes with a content error and is no failure here: the caller gets the status. The
    // same kind of error beside a 200 is one, and so is any error below ContentAccessDenied, such
    // as a refused connection.
    if (answer.status == 401)
        answer.failure = unauthorized(url);
    else if (answer.status == 0 || (error != QNetworkReply::NoError &&
                                    (succeeded || error < QNetworkReply::ContentAccessDenied ||
                                     error == QNetworkReply::ProtocolFailure)))
        answer.failure = networkFailure(error, url);
    // Keeps the rule that an answer with a failure has status 0, so a caller may test either.
    if (!answer.failure.isEmpty())
        answer.status = 0;
    return answer;
}

// An absolute href replaces the base entirely and may name another host; it is send that refuses
// to go there.
QUrl resolvedHref(const QUrl& base, const QString& href) {
    return base.resolved(QUrl::fromEncoded(href.toUtf8()));
}

} // namespace geburtstage
