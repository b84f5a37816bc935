// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

class QTextStream;

namespace geburtstage {

// Runs an import from or export to a server, or --sync: the options as Geburtstage
// takes them. Exit codes as there: 0 done, 1 failed (nothing written to the list),
// 2 wrong options. The arguments are the command line's bytes, so a file name that
// is not UTF-8 names its file.
int runServerCommandLine(const QList<QByteArray>& arguments, QTextStream& out, QTextStream& err);

} // namespace geburtstage
