#include "dav/dav_command_line.h"
#include "ui/command_line_run.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    geburtstage::prepareCommandLineRun();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return geburtstage::runServerCommandLine(app.arguments().mid(1), out, err);
}
