#include "base/command_line_option.h"

bool isCommandLineOption(const QString& option) {
    return option.startsWith("--") || option == "-h";
}
