// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/radicale_server.h"

#include "testing/temp_home.h"
#include "testing/wait_for.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Runs a Radicale process out of a temporary folder and talks to it over HTTP or HTTPS. The
// constructor writes certificate, user file and configuration there before it starts the process,
// then polls the port; a failure ends up in why. request() goes through the network, while
// itemsOf() reads the storage folder directly, so a test can compare what it sent with what was
// stored. freePort() binds port 0 to let the system choose, and releases the port on return so
// that Radicale can bind it.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool makeCertificate(const QString& folder) {
    QProcess openssl;
    // The relative names key.pem and cert.pem land in this folder, where certificateFile() and the
    // configuration expect them.
    openssl.setWorkingDirectory(folder);
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-keyout", "key.pem", "-out", "cert.pem", "-days", "2", "-subj",
                   "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"});
    // An openssl that cannot be started makes the wait fail, so that case gives false too.
    return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}

} // namespace

RadicaleServer::RadicaleServer(Transport transport) {
    const bool https = transport == Transport::Https;
    if (https && !makeCertificate(folder.path())) {
        why = "openssl made no certificate";
        return;
    }
    const quint16 port = freePort();
    // The same name and password make up the Authorization header in request(); the plain
    // htpasswd_encryption below fits this unhashed line.
    writeTestFile(folder.filePath("users"), "anna:geheim\n");
    QByteArray config = "[server]\nhosts = 127.0.0.1:" + QByteArray::number(port) + "\n";
    if (https)
        config += "ssl = True\ncertificate = " + certificateFile().toUtf8() +
                  "\nkey = " + folder.filePath("key.pem").toUtf8() + "\n";
    config += "[auth]\ntype = htpasswd\nhtpasswd_filename = " + folder.filePath("users").toUtf8() +
              "\nhtpasswd_encryption = plain\n[storage]\nfilesystem_folder = " +
              folder.filePath("store").toUtf8() + "\n[logging]\nlevel = warning\n";
    writeTestFile(folder.filePath("config"), config);
    radicale.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    radicale.start("radicale", {"--config", folder.filePath("config")});
    if (!radicale.waitForStarted(30000)) {
        why = "radicale did not start: " + radicale.errorString();
        return;
    }
    address = QString(https ? "https://localhost:" : "http://127.0.0.1:") + QString::number(port);
    // Radicale binds the port itself: ready once a connection is taken.
    const bool listening = waitFor([&] {
        // A refused socket is not reused: each round of the wait tries with a new one.
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        return probe.waitForConnected(1000) || radicale.state() == QProcess::NotRunning;
    });
    // The wait also succeeds when the process has ended, hence the second look at its state.
    if (!listening || radicale.state() == QProcess::NotRunning)
        why = "radicale does not listen";
}

RadicaleServer::~RadicaleServer() {
    // The process has to be gone before the members are destroyed, as the temporary folder it
    // works in is removed then.
    radicale.kill();
    radicale.waitForFinished(30000);
}

int RadicaleServer::request(const QByteArray& method, const QString& path, const QByteArray& body,
                            const QByteArray& contentType) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(address + path));
    request.setRawHeader("Authorization", "Basic " + QByteArray("anna:geheim").toBase64());
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The certificate is self-signed, so it is added as an authority for this request alone. Over
    // HTTP there is no such file and the list is empty.
    tls.addCaCertificates(QSslCertificate::fromPath(certificateFile()));
    request.setSslConfiguration(tls);
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The local loop makes the call synchronous while events of this thread are still handled;
    // finished also comes after an error.
    loop.exec();
    // Without an HTTP answer the attribute is invalid and toInt() gives 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    return status;
}

QMap<QString, QString> RadicaleServer::itemsOf(const QString& collection) const {
    QMap<QString, QString> items;
    // "anna/kalender" is read from store/collection-root/anna/kalender. A folder that does not
    // exist gives an empty map.
    const QDir stored(folder.filePath("store/collection-root/" + collection));
    // QDir::Files without Hidden leaves out dot files, such as Radicale's own .Radicale.props.
    for (const QString& name : stored.entryList(QDir::Files)) {
        QFile item(stored.filePath(name));
        if (item.open(QIODevice::ReadOnly))
            items.insert(name, QString::fromUtf8(item.readAll()));
    }
    return items;
}
