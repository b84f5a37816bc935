#pragma once

#include <QString>

// Whether a program's first argument asks for its command line rather than its
// window: options of its own begin with "--", and "-h". Qt's own single-dash
// options, such as the -session a restored desktop session passes, start the window.
bool isCommandLineOption(const QString& option);
