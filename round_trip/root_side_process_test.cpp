// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "channel.h"
#include "steps.h"

#include "testing/temp_home.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace privileged;

// A seccomp filter as a sandbox's profile may have it: openat2 fails as on a
// kernel before 5.6.
bool refuseOpenat2() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The program as pkexec starts it for the window side: as root, with the argument
// and a socket for its standard input; its standard error goes to a pipe. Gives
// the window side's end; the child's exit status comes from finish().
class RootSideProcess {
public:
    explicit RootSideProcess(const char* program, bool withoutOpenat2 = false) {
        int pair[2];
        int error[2];
        ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair);
        ::pipe2(error, O_CLOEXEC);
        child = ::fork();
        if (child == 0) {
            ::dup2(pair[1], STDIN_FILENO);
            ::dup2(error[1], STDERR_FILENO);
            if (withoutOpenat2 && !refuseOpenat2())
                ::_exit(126);
            ::execl(program, program, "--root-side", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pair[1]);
        ::close(error[1]);
        errors = error[0];
        channel = RootChannel::connect(pair[0]);
    }
    ~RootSideProcess() { ::close(errors); }
    // What the child wrote to its standard error, once it has ended.
    std::string errorText() const {
        std::string text;
        char block[512];
        ssize_t got = 0;
        while ((got = ::read(errors, block, sizeof block)) > 0)
            text.append(block, static_cast<size_t>(got));
        return text;
    }
    // Closing the window side's end ends the root side.
    int finish() {
        channel = RootChannel();
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    RootChannel channel;

private:
    pid_t child = -1;
    int errors = -1;
};

TEST(RootSideProcess, EachProgramServesItsOwnStepsOnItsStandardInput) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the root side serves only as root";
    TempHome home;
    const QString target = home.systemRoot() + "/opt/Quendrix/Geburtstage";
    {
        RootSideProcess setup(SETUP_PROGRAM);
        ASSERT_TRUE(setup.channel.isOpen());
        EXPECT_TRUE(
            setup.channel.perform(makeFolders(Top::ProgramFiles, {"Quendrix", "Geburtstage"})));
        EXPECT_FALSE(
            setup.channel.perform(removeTree(Top::ProgramFiles, {"Quendrix", "Geburtstage"})));
        EXPECT_TRUE(setup.channel.perform(setMachineText(MachineEntry::Uninstall, "Geburtstage",
                                                         "UninstallString",
                                                         target + "/Uninstall Geburtstage")));
        EXPECT_EQ(setup.finish(), 0);
    }
    EXPECT_TRUE(QDir(target).exists());
    {
        RootSideProcess removal(UNINSTALL_PROGRAM);
        ASSERT_TRUE(removal.channel.isOpen());
        EXPECT_FALSE(
            removal.channel.perform(makeFolders(Top::ProgramFiles, {"Quendrix", "Wecker"})));
        EXPECT_FALSE(
            removal.channel.perform(removeTree(Top::ProgramFiles, {"Quendrix", "Geburtstage"})))
            << "no product named yet";
        EXPECT_TRUE(removal.channel.perform(nameProduct("Geburtstage")));
        EXPECT_TRUE(
            removal.channel.perform(removeTree(Top::ProgramFiles, {"Quendrix", "Geburtstage"})));
        EXPECT_EQ(removal.finish(), 0);
    }
    EXPECT_FALSE(QDir(target).exists());
}

// Where the kernel refuses openat2, the root side names the requirement in both
// languages and ends before it is ready, so the window side has no root side.
TEST(RootSideProcess, WithoutOpenat2TheRootSideNamesTheKernelItNeeds) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the root side serves only as root";
    TempHome home;
    for (const char* program : {SETUP_PROGRAM, UNINSTALL_PROGRAM}) {
        SCOPED_TRACE(program);
        RootSideProcess side(program, true);
        EXPECT_FALSE(side.channel.isOpen());
        EXPECT_EQ(side.finish(), 1);
        EXPECT_EQ(side.errorText(),
                  "Setup und Uninstall brauchen Linux 5.6 oder neuer: openat2 wird verweigert.\n"
                  "Setup and Uninstall need Linux 5.6 or later: openat2 is refused.\n");
    }
}

} // namespace
