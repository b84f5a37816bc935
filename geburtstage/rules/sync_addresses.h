// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace geburtstage {

// The last import from and export to a server, which --sync repeats: the address,
// the user and the CA file, never a password.
struct SyncAddress {
    QString option; // "--import" or "--export"
    QString url;
    QString user;
    QByteArray caFile; // the path's bytes, which need not be UTF-8
};

// "Abgleich.txt" in the data folder.
QString syncAddressesFile(const QString& dataFolder);
QList<SyncAddress> readSyncAddresses(const QString& file);
// Replaces this direction's address where it stands, or adds it, under the file's
// lock; gives the system's text when that failed. Fields holding a tab or a line
// break are not kept.
QString rememberSyncAddress(const QString& file, const SyncAddress& address);

} // namespace geburtstage
