// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

class QTextStream;

namespace geburtstage {

// The arguments are the command line's bytes, so a file name that is not UTF-8
// names its file.

// Whether the options are for the program beside this one that reaches servers: an
// address of a server, --user, --remember, --ca-file or --sync.
bool needsServerProgram(const QList<QByteArray>& arguments);
// Replaces this process with that program, handing it all options, so the terminal,
// the input and the exit code are its own; it needs no application object first.
// Returns only when it could not be started, with exit code 1.
int runServerProgram(const QList<QByteArray>& arguments, QTextStream& err);

// Runs what the options ask for: --import FILE.vcf, --export FILE.ics (or "-" for
// standard output), -h or --help. Reports on out (the summary, or the calendar) and
// err (what went wrong) and gives the exit code: 0 done, 1 the file could not be
// read or written or the running copy did not confirm the import, 2 the options are
// wrong.
int runCommandLine(const QList<QByteArray>& arguments, QTextStream& out, QTextStream& err);

} // namespace geburtstage
