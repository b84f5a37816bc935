// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contained_files/invoking_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sets or clears an environment variable for the test's length.
class Variable {
public:
    // wasSet is kept beside saved because qgetenv gives the same empty bytes for an empty variable
    // and an unset one, and the destructor must restore the right one of the two. A null value
    // clears the variable.
    Variable(const char* name, const char* value)
        : name(name), wasSet(qEnvironmentVariableIsSet(name)), saved(qgetenv(name)) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~Variable() {
        if (wasSet)
            qputenv(name, saved);
        else
            qunsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name;
    bool wasSet;
    QByteArray saved;
};

// Each block holds its own Variable objects, so the settings of one case are undone before the
// next begins. The first also shows the precedence: PKEXEC_UID wins although SUDO_UID is set to 0.
TEST(InvokingUser, IsTheUserBehindPkexecOrSudo) {
    const passwd* nobody = getpwnam("nobody");
    ASSERT_TRUE(nobody);
    const QByteArray uid = QByteArray::number(nobody->pw_uid);
    {
        Variable pkexec("PKEXEC_UID", uid.constData());
        Variable sudo("SUDO_UID", "0");
        const std::optional<invoking_user::User> user = invoking_user::find();
        // Without root, find returns empty before it looks at the variables, so the later cases
        // would pass without testing anything.
        if (geteuid() != 0) {
            EXPECT_FALSE(user) << "only a root process acts for another user";
            return;
        }
        ASSERT_TRUE(user);
        EXPECT_EQ(user->uid, nobody->pw_uid);
        EXPECT_EQ(user->name, "nobody");
    }
    {
        Variable pkexec("PKEXEC_UID", nullptr);
        Variable sudo("SUDO_UID", "0");
        EXPECT_FALSE(invoking_user::find()) << "root on behalf of root is no other user";
    }
    {
        Variable pkexec("PKEXEC_UID", nullptr);
        Variable sudo("SUDO_UID", "abc");
        EXPECT_FALSE(invoking_user::find());
    }
}

// adopt only changes the environment and looks nobody up, so anna needs no account on the machine.
// It changes the whole process, which is why HOME, USER and LOGNAME are held by Variable objects
// too.
TEST(InvokingUser, AdoptingPointsTheUserFoldersAtTheirHome) {
    Variable homeVariable("HOME", "/root");
    Variable config("XDG_CONFIG_HOME", "/root/.config");
    Variable data("XDG_DATA_HOME", "/home/anna/.local/share");
    Variable userName("USER", "root");
    Variable logName("LOGNAME", "root");
    // "/" is a real folder, so the variable is dropped for its owner, who is not uid 1000, and not
    // because the path is missing.
    Variable runtime("XDG_RUNTIME_DIR", "/");
    invoking_user::adopt({1000, 1000, "anna", "/home/anna"});
    EXPECT_EQ(qgetenv("HOME"), "/home/anna");
    EXPECT_EQ(qgetenv("USER"), "anna");
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    EXPECT_EQ(qgetenv("XDG_DATA_HOME"), "/home/anna/.local/share");
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) << "root's runtime folder";
}

// In a child, as the identity belongs to the whole process.
TEST(InvokingUser, BecomingTheUserLeavesNoWayBackToRoot) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can become another user";
    const passwd* nobody = getpwnam("nobody");
    ASSERT_TRUE(nobody);
    const invoking_user::User user{nobody->pw_uid, nobody->pw_gid, "nobody", "/nonexistent"};
    const pid_t child = ::fork();
    // A failed EXPECT in the child would not reach the parent, so the verdict travels as the exit
    // status, 0 only when every condition holds. _exit ends the child without running the test
    // program's own exit handlers a second time.
    if (child == 0) {
        const bool became = invoking_user::becomeForGood(user);
        gid_t groups[8];
        const int count = ::getgroups(8, groups);
        // Supplementary groups are separate from the user and group ids, so a group 0 left over
        // from root would not show in getuid or getgid.
        const bool rootGroupLeft = std::count(groups, groups + std::max(count, 0), gid_t(0)) > 0;
        ::_exit(became && ::getuid() == user.uid && ::getgid() == user.gid && !rootGroupLeft &&
                        ::seteuid(0) != 0
                    ? 0
                    : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status means something only after a normal exit, so a child killed by a signal
    // fails here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
