// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Radicale server on a free loopback port for the test's life, with the user
// "anna" (password "geheim") and, over HTTPS, a certificate of its own.
class RadicaleServer {
public:
    enum class Transport { Http, Https };
    explicit RadicaleServer(Transport transport);
    ~RadicaleServer();
    RadicaleServer(const RadicaleServer&) = delete;
    RadicaleServer& operator=(const RadicaleServer&) = delete;

    // Empty when it runs, else why not.
    const QString& failure() const { return why; }
    // "http://127.0.0.1:PORT" or "https://localhost:PORT", without a slash.
    QString base() const { return address; }
    QString certificateFile() const { return folder.filePath("cert.pem"); }
    // A request as anna; gives the HTTP status, 0 when none came.
    int request(const QByteArray& method, const QString& path, const QByteArray& body = {},
                const QByteArray& contentType = {});
    // The stored texts of a collection's items, such as "anna/kalender", by name.
    QMap<QString, QString> itemsOf(const QString& collection) const;

private:
    QTemporaryDir folder;
    QProcess radicale;
    QString address;
    QString why;
};
