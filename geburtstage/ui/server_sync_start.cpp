// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "server_sync_start.h"

#include "rules/sync_addresses.h"

#include <QCoreApplication>
#include <QProcess>

namespace geburtstage {

// Starts this same executable again with --sync as a detached process, which can outlive the
// caller. If the data folder's address file yields no addresses, it returns before any process is
// made.
void startServerSync(const QString& dataFolder) {
    if (readSyncAddresses(syncAddressesFile(dataFolder)).isEmpty())
        return;
    QProcess sync;
    sync.setProgram(QCoreApplication::applicationFilePath());
    sync.setArguments({"--sync"});
    sync.setStandardInputFile(QProcess::nullDevice());
    sync.setStandardOutputFile(QProcess::nullDevice());
    sync.setStandardErrorFile(QProcess::nullDevice());
    sync.startDetached();
}

} // namespace geburtstage
