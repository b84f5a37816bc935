/*
 * Installs and removes a package as root on behalf of a throwaway account, then checks as root
 * what was touched. The parent process sets up a temporary home and system root, plants links and
 * hands the home to the account; each run then happens in a forked child that takes on the user's
 * identity, so that only an exit code and the files on disk come back. The setup order matters:
 * the account must exist before the chown, and the chown and the snapshot must follow the
 * planting.
 */
#include "install_run.h"
#include "package_description.h"
#include "rules/removal_run.h"
#include "rules/start_data.h"

#include "platform/folders.h"
#include "platform/invoking_user.h"
#include "testing/temp_home.h"
#include "testing/tree_snapshot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A real unprivileged account with its home at the given folder, for the
// test's length.
class UnprivilegedUser {
public:
    explicit UnprivilegedUser(const QString& home) : name("qxtest" + QString::number(::getpid())) {
        // The folder is not created by useradd: the test fills it itself and hands it over with
        // chown afterwards.
        created = QProcess::execute("useradd", {"--home-dir", home, "--no-create-home", "--shell",
                                                "/usr/sbin/nologin", "--user-group", name}) == 0;
        const passwd* entry = created ? ::getpwnam(name.toLocal8Bit().constData()) : nullptr;
        if (entry) {
            uid = entry->pw_uid;
            gid = entry->pw_gid;
        }
    }
    ~UnprivilegedUser() {
        if (created)
            QProcess::execute("userdel", {name});
    }
    // A uid of 0 stands for "no account": it stays 0 when useradd or the lookup fails, and a new
    // ordinary account does not get root's number.
    bool exists() const { return uid != 0; }
    QString name;
    uid_t uid = 0;
    gid_t gid = 0;

private:
    bool created = false;
};

// Runs the work in a child process that acts as Setup and Uninstall do when
// started through sudo by the user; gives its exit code.
int asStartedThroughSudo(const UnprivilegedUser& user, const std::function<int()>& work) {
    const pid_t child = ::fork();
    // The change of identity stays in the child, so the parent is still root for the ownership
    // checks and for userdel. Leaving with _exit skips the exit handlers and buffered output
    // inherited from the test process.
    if (child == 0) {
        qputenv("SUDO_UID", QByteArray::number(user.uid));
        qunsetenv("PKEXEC_UID");
        const std::optional<invoking_user::User> found = invoking_user::find();
        // 90 differs from the 0 and 1 that the work returns, so a user who was not found can be
        // told from a failed install.
        if (!found)
            ::_exit(90);
        invoking_user::adopt(*found);
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which no exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Paths below the folder that root owns.
QStringList ownedByRoot(const QString& folder) {
    QStringList found;
    for (const QString& path : entriesBelow(folder)) {
        struct stat info {};
        // lstat judges a link itself, so a user's link to a folder of root's is not reported. The
        // extra 1 drops the slash after the folder.
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid == 0)
            found.append(path.mid(folder.size() + 1));
    }
    return found;
}

// The user's desktop leads into the system's autostart folder, and the data
// folder's parent to a folder of the system: whatever Setup and Uninstall do in
// the home, they do as the user, so neither link reaches anything.
TEST(OnBehalfOfUser, PlantedLinksInTheHomeLeadNowhere) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting for another user needs root";
    // Mode 0755 lets the child pass through this folder to "anna" once it acts as the user.
    TempHome home;
    ::chmod(QFile::encodeName(home.path()).constData(), 0755);
    const QString userHome = home.path() + "/anna";
    UnprivilegedUser user(userHome);
    if (!user.exists())
        GTEST_SKIP() << "no user could be created (useradd)";

    const QString system = home.systemRoot();
    writeTestFile(system + "/etc/xdg/autostart/fremd.desktop", "[Desktop Entry]");
    writeTestFile(system + "/srv/fremd/Geburtstage/wichtig.dat", "wichtig");
    QDir().mkpath(userHome + "/.local/share");
    QDir().mkpath(userHome + "/.config");
    QFile::link(system + "/etc/xdg/autostart", userHome + "/Desktop");
    QFile::link(system + "/srv/fremd", userHome + "/.local/share/Quendrix");
    // The user's own link, into a folder of the user's dotfiles, is followed.
    writeTestFile(userHome + "/dotfiles/Geburtstage.desktop", "");
    QDir().mkpath(userHome + "/.config/autostart");
    QFile::link(userHome + "/dotfiles/Geburtstage.desktop",
                userHome + "/.config/autostart/Geburtstage.desktop");
    // With -h the links themselves change owner and their targets stay root's. This comes after
    // all planting, since anything root wrote here later would show up in ownedByRoot.
    QProcess::execute("chown", {"-hR", user.name + ":" + user.name, userHome});

    const QString package = home.path() + "/package";
    for (const char* file : {"Geburtstage", "Uninstall"})
        writeTestFile(package + "/" + file, file);
    const TreeSnapshot systemBefore = snapshotTree(system);

    // The working directory changes in the child alone; the parent keeps its own.
    const int installed = asStartedThroughSudo(user, [&] {
        QDir::setCurrent(package);
        setup::InstallChoice choice;
        choice.package = setup::readSetupLines(
            {"PROGRAMMNAME=Geburtstage", "PROGRAMMEXE=Geburtstage", "PROGRAMMORDNER=Geburtstage"});
        choice.target = folders::programFiles() + "/Quendrix/Geburtstage/";
        choice.commonPrograms = folders::commonPrograms();
        choice.commonDesktop = folders::desktop();
        choice.autostart = true;
        class Silent : public setup::InstallProgress {
            void show(const QString&) override {}
        } progress;
        return setup::runInstall(choice, progress) ? 0 : 1;
    });
    EXPECT_EQ(installed, 0);
    // The entry must have been written through the user's link: the link is still one, and the
    // empty file behind it now has an Exec line.
    EXPECT_TRUE(QFileInfo(userHome + "/.config/autostart/Geburtstage.desktop").isSymLink());
    QFile entry(userHome + "/dotfiles/Geburtstage.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("Exec="));
    EXPECT_EQ(ownedByRoot(userHome), QStringList());

    // The child returns 0 whatever the removal did, so the checks on the files below judge the
    // result.
    const int removed = asStartedThroughSudo(user, [] {
        uninstall::runRemoval(uninstall::readStartData({"Geburtstage"}), true, [] {});
        return 0;
    });
    EXPECT_EQ(removed, 0);
    EXPECT_FALSE(QFileInfo::exists(userHome + "/.config/autostart/Geburtstage.desktop"));
    EXPECT_EQ(ownedByRoot(userHome), QStringList());

    // Relative to the system root. Neither etc nor srv is listed, the two places the planted links
    // lead to.
    const QStringList machinesOwn = {
        "opt/Quendrix", "usr/local/share/applications/Quendrix", "var/lib/Quendrix", "opt", "usr",
        "var"};
    EXPECT_EQ(changedOutside(systemBefore, snapshotTree(system), machinesOwn), QStringList());
    EXPECT_TRUE(QFile::exists(system + "/srv/fremd/Geburtstage/wichtig.dat"));
}

} // namespace
