// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Xandikos server on a free loopback port for the test's life, with its default
// address book (/user/contacts/addressbook/) and calendar (/user/calendars/calendar/).
// Xandikos knows no logins.
class XandikosServer {
public:
    XandikosServer();
    ~XandikosServer();
    XandikosServer(const XandikosServer&) = delete;
    XandikosServer& operator=(const XandikosServer&) = delete;

    // Empty when it runs, else why not.
    const QString& failure() const { return why; }
    // "http://127.0.0.1:PORT", without a slash.
    QString base() const { return address; }
    // Gives the HTTP status, 0 when none came; the body of the answer into answer.
    int request(const QByteArray& method, const QString& path, const QByteArray& body = {},
                const QByteArray& contentType = {}, QByteArray* answer = nullptr);

private:
    QTemporaryDir folder;
    QProcess xandikos;
    QString address;
    QString why;
};
