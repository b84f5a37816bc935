#pragma once

#include <QStringList>

class QTextStream;

namespace geburtstage {

// Runs what the options ask for: --import FILE.vcf, --export FILE.ics (or "-" for
// standard output), -h or --help; an address of a server, --user, --remember,
// --ca-file or --sync hand all options to the program beside this one that reaches
// servers. Reports on out (the summary, or the calendar) and err (what went wrong)
// and gives the exit code: 0 done, 1 the file could not be read or written or the
// running copy did not confirm the import, 2 the options are wrong.
int runCommandLine(const QStringList& options, QTextStream& out, QTextStream& err);

} // namespace geburtstage
