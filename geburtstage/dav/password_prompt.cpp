// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/password_prompt.h"

#include <csignal>
#include <cstdio>
#include <iterator>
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

termios echoing{};
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

// Ctrl-C at the prompt must not leave the terminal without echo: it is given back,
// then the signal does what it would have done.
void restoreAndResend(int signal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &echoing);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

QString askPassword(const QString& prompt) {
    if (!::isatty(STDIN_FILENO))
        return QString::fromUtf8(firstLine(stdin));
    termios old{};
    const bool quiet = ::tcgetattr(STDIN_FILENO, &old) == 0;
    struct sigaction before[std::size(endingSignals)] = {};
    if (quiet) {
        echoing = old;
        struct sigaction restoring {};
        restoring.sa_handler = restoreAndResend;
        sigemptyset(&restoring.sa_mask);
        for (std::size_t i = 0; i < std::size(endingSignals); ++i)
            ::sigaction(endingSignals[i], &restoring, &before[i]);
        termios hidden = old;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    // Asked only once nothing typed shows any more.
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    const std::string line = firstLine(stdin);
    if (quiet) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
        for (std::size_t i = 0; i < std::size(endingSignals); ++i)
            ::sigaction(endingSignals[i], &before[i], nullptr);
    }
    std::fputs("\n", stderr);
    return QString::fromUtf8(line);
}

} // namespace geburtstage
