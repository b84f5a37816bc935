#include "start.h"

#include "contained_files/invoking_user.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace privileged {

namespace {

const char rootSideArgument[] = "--root-side";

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
    const QByteArray self = QFile::encodeName(QFileInfo("/proc/self/exe").symLinkTarget());
    int pair[2];
    if (pkexec.isEmpty() || self.isEmpty() || !makePair(pair))
        return RootChannel();
    const pid_t child = ::fork();
    if (child == 0) {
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

std::optional<RootChannel> forkRootSide(Purpose purpose) {
    const std::optional<invoking_user::User> user = invoking_user::find();
    int pair[2];
    if (!makePair(pair))
        return RootChannel();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pair[0]);
        ::_exit(serveAsRoot(pair[1], purpose));
    }
    ::close(pair[1]);
    if (child < 0) {
        ::close(pair[0]);
        return RootChannel();
    }
    RootChannel channel = RootChannel::connect(pair[0]);
    if (user) {
        if (!invoking_user::becomeForGood(*user))
            return std::nullopt;
        invoking_user::adopt(*user);
    }
    return channel;
}

} // namespace

std::optional<int> serveIfRootSide(int argc, char** argv, Purpose purpose) {
    if (argc != 2 || std::strcmp(argv[1], rootSideArgument) != 0 || ::geteuid() != 0 ||
        !isSeqPacketSocket(STDIN_FILENO))
        return std::nullopt;
    return serveAsRoot(STDIN_FILENO, purpose);
}

std::optional<RootChannel> startRootSide(Purpose purpose) {
    if (::geteuid() != 0)
        return startThroughPkexec();
    return forkRootSide(purpose);
}

} // namespace privileged
