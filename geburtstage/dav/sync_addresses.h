#pragma once

#include <QList>
#include <QString>

namespace geburtstage {

// The last import from and export to a server, which --sync repeats: the address,
// the user and the CA file, never a password.
struct SyncAddress {
    QString option; // "--import" or "--export"
    QString url;
    QString user;
    QString caFile;
};

// "Abgleich.txt" in the data folder.
QString syncAddressesFile(const QString& dataFolder);
QList<SyncAddress> readSyncAddresses(const QString& file);
// Keeps the other direction's address and replaces this one's, under the file's
// lock; gives the system's text when that failed.
QString rememberSyncAddress(const QString& file, const SyncAddress& address);

} // namespace geburtstage
