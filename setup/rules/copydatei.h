// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "channel.h"

#include <QString>
#include <QStringList>

namespace setup {

// Copies one file of the package into the program files: the window side opens
// the regular file the relative path names below the package folder (no link is
// followed, a path with ".." is refused), and the root side writes it to the
// names below the program files, whose folder must exist. A program (the program
// file, the uninstaller) is installed to run, as is a file that could run in the
// package; the rest is installed to be read. The root side copies in blocks of
// 64 KiB, keeps the modification time, and replaces the destination only once
// every byte is written, so a failed copy leaves no cut file behind.
bool copydatei(privileged::RootChannel& root, int package, const QString& source,
               const QStringList& destination, bool program);

} // namespace setup
