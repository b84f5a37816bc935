#include "channel.h"
#include "steps.h"

#include "testing/temp_home.h"

#include <QDir>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace privileged;

// The program as pkexec starts it for the window side: as root, with the argument
// and a socket for its standard input. Gives the window side's end; the child's
// exit status comes from finish().
class RootSideProcess {
public:
    explicit RootSideProcess(const char* program) {
        int pair[2];
        ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair);
        child = ::fork();
        if (child == 0) {
            ::dup2(pair[1], STDIN_FILENO);
            ::execl(program, program, "--root-side", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pair[1]);
        channel = RootChannel::connect(pair[0]);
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

} // namespace
