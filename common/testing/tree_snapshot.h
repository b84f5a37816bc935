// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// What a folder tree holds, entry by entry (path below the folder → type, mode,
// owner, size and a checksum of the content or the link's target). Links are
// listed, never followed, so a change through a link shows where it lands.
using TreeSnapshot = QMap<QString, QString>;

TreeSnapshot snapshotTree(const QString& folder);

// The full path of every entry below the folder; links are listed, not entered.
QStringList entriesBelow(const QString& folder);

// The paths that appeared, vanished or changed between the two snapshots, less
// those at or below one of the allowed paths (given below the same folder).
QStringList changedOutside(const TreeSnapshot& before, const TreeSnapshot& after,
                           const QStringList& allowed);
