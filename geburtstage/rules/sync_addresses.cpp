// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/sync_addresses.h"

#include "base/atomic_file.h"
#include "base/file_lock.h"
#include "base/read_file.h"
#include "base/system_error_text.h"

namespace geburtstage {

// Keeps the server addresses in a text file, one line each with option, address, user and CA file
// separated by tabs. Remembering an address reads the file, changes the entry with the same option
// and writes everything back, all under one lock so that two writers cannot lose each other's
// change. Reading takes no lock of its own.
QString syncAddressesFile(const QString& dataFolder) {
    return dataFolder + "Abgleich.txt";
}

QList<SyncAddress> readSyncAddresses(const QString& file) {
    QList<SyncAddress> addresses;
    const ReadFile read = readWholeFile(file);
    if (!read.ok)
        return addresses;
    for (const QByteArray& line : read.bytes.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // The last line break leaves an empty piece with one field, which is dropped here like any
        // line of another shape. Empty fields still count, so a line without user and CA file has
        // its four.
        if (fields.size() == 4 && (fields.at(0) == "--import" || fields.at(0) == "--export"))
            addresses.append({QString::fromUtf8(fields.at(0)), QString::fromUtf8(fields.at(1)),
                              QString::fromUtf8(fields.at(2)), fields.at(3)});
    }
    return addresses;
}

QString rememberSyncAddress(const QString& file, const SyncAddress& address) {
    // A tab would add a fifth field and a line break would split the entry, and
    // readSyncAddresses() would then not give it back.
    for (const QByteArray& field : {address.url.toUtf8(), address.user.toUtf8(), address.caFile})
        if (field.contains('\t') || field.contains('\n') || field.contains('\r'))
            return {};
    const FileLock lock(file, FileLock::Kind::Exclusive);
    if (!lock.held())
        return germanSystemError(lock.error());
    QList<SyncAddress> addresses = readSyncAddresses(file);
    bool replaced = false;
    // The entry keeps its place in the list, and the other direction stays as it was.
    for (SyncAddress& kept : addresses)
        if (kept.option == address.option) {
            kept = address;
            replaced = true;
        }
    if (!replaced)
        addresses.append(address);
    QByteArray text;
    // The CA path is added as raw bytes after the rest is encoded; a detour through QString could
    // change a path that is not UTF-8.
    for (const SyncAddress& kept : addresses)
        text += QStringList{kept.option, kept.url, kept.user}.join('\t').toUtf8() + '\t' +
                kept.caFile + '\n';
    return writeFileAtomically(file, text);
}

} // namespace geburtstage
