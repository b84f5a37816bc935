#pragma once

#include <QByteArray>
#include <QList>

class QTextStream;

namespace geburtstage {

// Runs what the options ask for: --import FILE.vcf, --export FILE.ics (or "-" for
// standard output), -h or --help; an address of a server, --user, --remember,
// --ca-file or --sync hand all options to the program beside this one that reaches
// servers. Reports on out (the summary, or the calendar) and err (what went wrong)
// and gives the exit code: 0 done, 1 the file could not be read or written or the
// running copy did not confirm the import, 2 the options are wrong. The arguments
// are the command line's bytes, so a file name that is not UTF-8 names its file.
int runCommandLine(const QList<QByteArray>& arguments, QTextStream& out, QTextStream& err);

} // namespace geburtstage
