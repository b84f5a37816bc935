// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace geburtstage {

// Who logs in where: the address without a user name in it, the user (from the
// address or --user), the password when one was given or asked, and a file of
// further certificate authorities to trust.
struct ServerAccess {
    QUrl url;
    QString user;
    QString password;
    QByteArray caFile; // the path's bytes, which need not be UTF-8
};

// Why the address cannot be used, in German; empty when it can. Plain HTTP goes only
// to this computer, where nobody can listen in on the password or the contacts.
QString refusedAddress(const QUrl& url);

} // namespace geburtstage
