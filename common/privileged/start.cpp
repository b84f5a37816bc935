// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start.h"

#include "contained_files/invoking_user.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace privileged {

namespace {

const char rootSideArgument[] = "--root-side";

// Every step is contained by openat2; without it the root side does nothing.
const char kernelRequirement[] =
    "Setup und Uninstall brauchen Linux 5.6 oder neuer: openat2 wird verweigert.\n"
    "Setup and Uninstall need Linux 5.6 or later: openat2 is refused.\n";

bool isSeqPacketSocket(int fd) {
    struct stat info {};
    int type = 0;
    socklen_t size = sizeof type;
    return ::fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode) &&
           ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) == 0 && type == SOCK_SEQPACKET;
}

// The tops are taken from the environment the root side was started with; then
// that environment goes, so nothing of the user's can reach it later.
int serveAsRoot(int socket, Purpose purpose) {
    if (!contained_tree::isAvailable()) {
        std::fputs(kernelRequirement, stderr);
        return 1;
    }
    const RootTops tops = RootTops::current();
    ::clearenv();
    if (::chdir("/") != 0)
        return 1;
    ::umask(022);
    RootSide side(tops, purpose);
    serve(socket, side);
    return 0;
}

bool makePair(int pair[2]) {
    return ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) == 0;
}

RootChannel startThroughPkexec() {
    const QByteArray pkexec = QFile::encodeName(QStandardPaths::findExecutable("pkexec"));
    // The link is resolved before the exec, since afterwards /proc/self/exe would name pkexec.
    const QByteArray self = QFile::encodeName(QFileInfo("/proc/self/exe").symLinkTarget());
    int pair[2];
    if (pkexec.isEmpty() || self.isEmpty() || !makePair(pair))
        return RootChannel();
    const pid_t child = ::fork();
    if (child == 0) {
        // Both ends were made close-on-exec; the copy dup2 makes is not, so standard input is the
        // end that survives into pkexec.
        if (::dup2(pair[1], STDIN_FILENO) < 0)
            ::_exit(127);
        const char* argv[] = {pkexec.constData(), self.constData(), rootSideArgument, nullptr};
        ::execv(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(pair[1]);
    if (child < 0) {
        ::close(pair[0]);
        return RootChannel();
    }
    RootChannel channel = RootChannel::connect(pair[0]);
    // pkexec ends without serving when it is refused; reap it then.
    if (!channel.isOpen())
        ::waitpid(child, nullptr, 0);
    return channel;
}

// With an invoking user a failed split ends the program; without one the window is
// root's anyway and goes on without a root side.
std::optional<RootChannel> failedSplit(bool forUser, int error, std::string& failure) {
    if (!forUser)
        return RootChannel();
    failure =
        std::string("could not start its root side apart from the window: ") + std::strerror(error);
    return std::nullopt;
}

std::optional<RootChannel> forkRootSide(Purpose purpose, std::string& failure) {
    const std::optional<invoking_user::User> user = invoking_user::find();
    int pair[2];
    if (!makePair(pair))
        return failedSplit(user.has_value(), errno, failure);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pair[0]);
        ::_exit(serveAsRoot(pair[1], purpose));
    }
    if (child < 0) {
        const int error = errno;
        ::close(pair[0]);
        ::close(pair[1]);
        return failedSplit(user.has_value(), error, failure);
    }
    ::close(pair[1]);
    RootChannel channel = RootChannel::connect(pair[0]);
    if (user) {
        if (!invoking_user::becomeForGood(*user)) {
            failure = "could not take the identity of the user who started it";
            return std::nullopt;
        }
        invoking_user::adopt(*user);
    }
    return channel;
}

} // namespace

std::optional<int> serveIfRootSide(int argc, char** argv, Purpose purpose) {
    // All four conditions must hold, so a root process given the argument by hand, with a terminal
    // on standard input, gets nullopt.
    if (argc != 2 || std::strcmp(argv[1], rootSideArgument) != 0 || ::geteuid() != 0 ||
        !isSeqPacketSocket(STDIN_FILENO))
        return std::nullopt;
    return serveAsRoot(STDIN_FILENO, purpose);
}

std::optional<RootChannel> startRootSide(Purpose purpose, std::string& failure) {
    if (::geteuid() != 0)
        return startThroughPkexec();
    return forkRootSide(purpose, failure);
}

} // namespace privileged
