/*
 * Reads one line from standard input, switching off terminal echo around the read when there is a
 * terminal. The prompt goes to stderr, which keeps stdout free for output.
 */
#include "dav/password_prompt.h"

#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace geburtstage {

namespace {

std::string firstLine(std::FILE* from) {
    std::string line;
    for (int c = std::fgetc(from); c != EOF && c != '\n'; c = std::fgetc(from))
        line += char(c);
    // Input with CRLF line ends would otherwise leave a carriage return in the password.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

QString askPassword(const QString& prompt) {
    if (!::isatty(STDIN_FILENO))
        return QString::fromUtf8(firstLine(stdin));
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    termios old{};
    const bool quiet = ::tcgetattr(STDIN_FILENO, &old) == 0;
    // The old settings are restored only if they could be read.
    if (quiet) {
        termios hidden = old;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    const std::string line = firstLine(stdin);
    if (quiet)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
    // The user's Enter was not echoed, so the line break is written here.
    std::fputs("\n", stderr);
    return QString::fromUtf8(line);
}

} // namespace geburtstage
