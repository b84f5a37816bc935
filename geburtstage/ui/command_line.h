#pragma once

#include <QStringList>

class QTextStream;

namespace geburtstage {

// Runs what the options ask for: --import FILE.vcf, --export FILE.ics or --help.
// Reports on out (the summary) and err (what went wrong) and gives the exit code:
// 0 done, 1 the file could not be read or written, 2 the options are wrong.
int runCommandLine(const QStringList& options, QTextStream& out, QTextStream& err);

} // namespace geburtstage
