#pragma once

#include <QStringList>

class QTextStream;

namespace geburtstage {

// Runs an import from or export to a server, or --sync: the options as Geburtstage
// takes them. Exit codes as there: 0 done, 1 failed (nothing written to the list),
// 2 wrong options.
int runServerCommandLine(const QStringList& options, QTextStream& out, QTextStream& err);

} // namespace geburtstage
