// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/byte_arguments_run.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// What a program wrote to a memory file, read once it has ended.
QByteArray written(int fd) {
    QByteArray bytes;
    char buffer[65536];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        bytes.append(buffer, got);
    }
    ::close(fd);
    return bytes;
}

} // namespace

ByteArgumentsRun runWithByteArguments(const QByteArray& program, const QList<QByteArray>& arguments,
                                      const QByteArray& input) {
    ByteArgumentsRun run;
    // Files, not pipes, for what it writes: nothing to read while it runs, so no
    // full pipe can stall it.
    const int out = ::memfd_create("out", MFD_CLOEXEC);
    const int err = ::memfd_create("err", MFD_CLOEXEC);
    int in[2];
    if (out < 0 || err < 0 || ::pipe2(in, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    QList<QByteArray> all{program};
    all += arguments;
    std::vector<char*> argv;
    for (QByteArray& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    // The input of a test is small: the pipe holds it whole.
    for (qsizetype sent = 0; spawned == 0 && sent < input.size();) {
        const ssize_t n =
            ::write(in[1], input.constData() + sent, static_cast<size_t>(input.size() - sent));
        if (n < 0 && errno != EINTR)
            break;
        sent += n > 0 ? n : 0;
    }
    ::close(in[1]);
    int status = 0;
    if (spawned == 0) {
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status))
            run.code = WEXITSTATUS(status);
    }
    run.out = written(out);
    run.err = written(err);
    return run;
}
