/*
 * Passes the arguments after the program name on and returns the result as exit code.
 */
#include "dav/dav_command_line.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return geburtstage::runServerCommandLine(app.arguments().mid(1), out, err);
}
