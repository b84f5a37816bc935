// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/xandikos_server.h"

#include "testing/wait_for.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Runs a Xandikos process on a temporary store and sends it requests without a login. The
// constructor picks a port, starts the process and polls until a connection is taken or the
// process ends; the reason for a failure is kept in why. The port probe is closed when freePort()
// returns, which leaves the number for Xandikos to bind.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

XandikosServer::XandikosServer() {
    const quint16 port = freePort();
    // It reports every collection it makes on stderr.
    xandikos.setStandardOutputFile(QProcess::nullDevice());
    xandikos.setStandardErrorFile(QProcess::nullDevice());
    xandikos.start("xandikos", {"-d", folder.filePath("store"), "--defaults", "-l", "127.0.0.1",
                                "-p", QString::number(port)});
    if (!xandikos.waitForStarted(30000)) {
        why = "xandikos did not start: " + xandikos.errorString();
        return;
    }
    address = "http://127.0.0.1:" + QString::number(port);
    const bool listening = waitFor([&] {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        return probe.waitForConnected(1000) || xandikos.state() == QProcess::NotRunning;
    });
    // A process that ended early also stops the polling, so listening alone does not prove a
    // running server.
    if (!listening || xandikos.state() == QProcess::NotRunning)
        why = "xandikos does not listen";
}

XandikosServer::~XandikosServer() {
    // Killed and awaited here, before the member destructors remove the store's folder.
    xandikos.kill();
    xandikos.waitForFinished(30000);
}

int XandikosServer::request(const QByteArray& method, const QString& path, const QByteArray& body,
                            const QByteArray& contentType, QByteArray* answer) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(address + path));
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Blocks the caller but not the event loop until the reply is finished, with or without
    // success.
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The body must be read before the reply is deleted; it is handed over for error statuses as
    // well.
    if (answer)
        *answer = reply->readAll();
    delete reply;
    return status;
}
