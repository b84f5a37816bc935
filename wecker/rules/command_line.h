// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QTextStream;

namespace wecker {

// The alarm clock has no options but its help: -h or --help print it (exit code 0);
// anything else is refused on err with exit code 2.
int runCommandLine(const QStringList& options, QTextStream& out, QTextStream& err);

} // namespace wecker
