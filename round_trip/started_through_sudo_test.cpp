// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/folders.h"
#include "testing/temp_home.h"
#include "testing/tree_snapshot.h"
#include "testing/xvfb_display.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int generousMs = 120000;

// A real unprivileged account with its home at the given folder, for the
// test's length.
class UnprivilegedUser {
public:
    explicit UnprivilegedUser(const QString& home) : name("qxtest" + QString::number(::getpid())) {
        created = QProcess::execute("useradd", {"--home-dir", home, "--no-create-home", "--shell",
                                                "/usr/sbin/nologin", "--user-group", name}) == 0;
        const passwd* entry = created ? ::getpwnam(name.toLocal8Bit().constData()) : nullptr;
        if (entry)
            uid = entry->pw_uid;
    }
    ~UnprivilegedUser() {
        if (created)
            QProcess::execute("userdel", {name});
    }
    bool exists() const { return uid != 0; }
    QString name;
    uid_t uid = 0;

private:
    bool created = false;
};

// Paths below the folder that root owns.
QStringList ownedByRoot(const QString& folder) {
    QStringList found;
    for (const QString& path : entriesBelow(folder)) {
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid == 0)
            found.append(path.mid(folder.size() + 1));
    }
    return found;
}

// Whether a mount namespace of our own can be had, where a read-only bind of the
// system's font cache stops root's fontconfig from writing there: it would then
// write into the home of the user whose environment it runs in.
bool fontCacheCanBeReadOnly() {
    QDir().mkpath("/var/cache/fontconfig");
    return QProcess::execute("unshare",
                             {"--mount", "--propagation", "private", "--", "mount", "--bind", "-o",
                              "ro", "/var/cache/fontconfig", "/var/cache/fontconfig"}) == 0;
}

// The programs run as root on behalf of the user, as `sudo ./Setup` starts them:
// with SUDO_UID, root's home, the display and the test's system root.
class SudoRun {
public:
    SudoRun(const XvfbDisplay& display, const UnprivilegedUser& user, const QString& runtime)
        : environment(display.environment()), readOnlyFontCache(fontCacheCanBeReadOnly()) {
        environment.insert("SUDO_UID", QString::number(user.uid));
        environment.insert("SUDO_USER", user.name);
        environment.insert("LC_ALL", "de_DE.UTF-8");
        environment.insert("XDG_RUNTIME_DIR", runtime);
    }

    // The program in its folder, with the font cache read-only where that can be.
    void start(QProcess& process, const QString& program, const QStringList& arguments,
               const QString& folder) const {
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        if (!readOnlyFontCache) {
            process.start(program, arguments);
            return;
        }
        const QString bindReadOnly = "mount --bind -o ro /var/cache/fontconfig "
                                     "/var/cache/fontconfig && exec \"$0\" \"$@\"";
        process.start("unshare", QStringList{"--mount", "--propagation", "private", "--", "sh",
                                             "-c", bindReadOnly, program} +
                                     arguments);
    }

    // xdotool's output on the display; empty when it failed.
    QString xdotool(const QStringList& arguments) const {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        if (!tool.waitForFinished(generousMs) || tool.exitCode() != 0)
            return {};
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // The id of the window, once it is shown.
    QString window(const QString& titlePattern) const {
        return xdotool({"search", "--sync", "--onlyvisible", "--name", titlePattern})
            .section('\n', -1);
    }

    void click(const QString& window, int x, int y) const {
        xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y), "click",
                 "1"});
    }

    int width(const QString& window) const {
        const QString shell = xdotool({"getwindowgeometry", "--shell", window});
        const qsizetype at = shell.indexOf("WIDTH=");
        return at < 0 ? 0 : shell.mid(at + 6).section('\n', 0, 0).toInt();
    }

    // The real user id of the process that shows the window.
    uid_t windowsUser(const QString& window) const {
        const QString pid = xdotool({"getwindowpid", window});
        QFile status("/proc/" + pid + "/status");
        if (pid.isEmpty() || !status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Uid:"))
                return line.mid(4).simplified().split(' ').value(0).toUInt();
        }
        return 0;
    }

    bool readOnlyFontCacheUsed() const { return readOnlyFontCache; }

private:
    QProcessEnvironment environment;
    bool readOnlyFontCache;
};

// A home as a user keeps it, with a font of the user's, a font cache that leads
// into a folder only root may write (a canary: whatever appears there was written
// by root in the user's name), and the planted links of an earlier round: the
// desktop into the system's autostart, the data folder into another program's
// files, and the user's own autostart entry kept among the user's dotfiles.
struct UserHome {
    UserHome(const QString& path, const QString& system) : path(path), canary(system + "/kanarie") {
        QDir().mkpath(canary);
        QDir().mkpath(path + "/.local/share/fonts");
        QFile::copy("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                    path + "/.local/share/fonts/Eigene.ttf");
        QDir().mkpath(path + "/.cache");
        QFile::link(canary, path + "/.cache/fontconfig");
        writeTestFile(system + "/etc/xdg/autostart/fremd.desktop", "[Desktop Entry]");
        writeTestFile(system + "/srv/fremd/Geburtstage/wichtig.dat", "wichtig");
        QFile::link(system + "/etc/xdg/autostart", path + "/Desktop");
        QFile::link(system + "/srv/fremd", path + "/.local/share/Quendrix");
        writeTestFile(path + "/dotfiles/Geburtstage.desktop", "");
        QDir().mkpath(path + "/.config/autostart");
        QFile::link(path + "/dotfiles/Geburtstage.desktop",
                    path + "/.config/autostart/Geburtstage.desktop");
        QDir().mkpath(path + "/runtime");
        ::chmod(QFile::encodeName(path + "/runtime").constData(), 0700);
    }
    QString path;
    QString canary;
};

TEST(StartedThroughSudo, TheWindowIsTheUsersAndRootLeavesNothingInTheHome) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "Setup and Uninstall start through sudo only as root";
    const XvfbDisplay display;
    if (!display.running())
        GTEST_SKIP() << display.why().toStdString();
    TempHome home;
    ::chmod(QFile::encodeName(home.path()).constData(), 0755);
    const QString system = home.systemRoot();
    const UserHome userHome(home.path() + "/anna", system);
    const UnprivilegedUser user(userHome.path);
    if (!user.exists())
        GTEST_SKIP() << "no user could be created (useradd)";
    ASSERT_EQ(QProcess::execute("chown", {"-hR", user.name + ":" + user.name, userHome.path}), 0);
    const QString package = home.path() + "/paket";
    ASSERT_EQ(QProcess::execute("cp", {"-r", GEBURTSTAGE_PACKAGE, package}), 0);
    const TreeSnapshot systemBefore = snapshotTree(system);
    const SudoRun sudo(display, user, userHome.path + "/runtime");
    if (!sudo.readOnlyFontCacheUsed())
        std::cout << "No mount namespace here: the system's font cache stays writable\n";

    QProcess setup;
    sudo.start(setup, package + "/Setup", {}, package);
    const QString setupWindow = sudo.window("Geburtstage Setup");
    ASSERT_FALSE(setupWindow.isEmpty()) << setup.readAllStandardError().toStdString();
    EXPECT_EQ(sudo.windowsUser(setupWindow), user.uid);
    // OK, then Cancel: a close asked for during the run waits for its end.
    sudo.click(setupWindow, 277, 124);
    sudo.click(setupWindow, 197, 124);
    // The desktop leads into the system's autostart, where the user may not write:
    // the desktop shortcut fails, and the run says so before the window closes.
    const QString box = sudo.window("^Setup$");
    ASSERT_FALSE(box.isEmpty()) << setup.readAllStandardError().toStdString();
    sudo.xdotool({"windowfocus", "--sync", box});
    sudo.xdotool({"key", "Return"});
    ASSERT_TRUE(setup.waitForFinished(generousMs));
    EXPECT_EQ(setup.exitCode(), 0);
    const QString installed = system + "/opt/Quendrix/Geburtstage/";
    ASSERT_TRUE(QFileInfo(installed + "Uninstall").isExecutable());
    EXPECT_TRUE(QFile::exists(system + "/usr/local/share/applications/Quendrix/Geburtstage/"
                                       "Geburtstage.desktop"));
    QFile autostart(userHome.path + "/dotfiles/Geburtstage.desktop");
    ASSERT_TRUE(autostart.open(QIODevice::ReadOnly));
    EXPECT_TRUE(autostart.readAll().contains("Exec="));
    EXPECT_EQ(ownedByRoot(userHome.path), QStringList());

    QProcess removal;
    sudo.start(removal, installed + "Uninstall", {"Geburtstage"}, home.path());
    const QString removalWindow = sudo.window("^Uninstall$");
    ASSERT_FALSE(removalWindow.isEmpty()) << removal.readAllStandardError().toStdString();
    EXPECT_EQ(sudo.windowsUser(removalWindow), user.uid);
    // The data box, then Yes, which keeps its distance from the right edge.
    sudo.click(removalWindow, 60, 64);
    sudo.click(removalWindow, sudo.width(removalWindow) - 9 - 37, 68);
    ASSERT_TRUE(removal.waitForFinished(generousMs));
    EXPECT_EQ(removal.exitCode(), 0);

    EXPECT_FALSE(QFileInfo::exists(installed));
    EXPECT_FALSE(QFileInfo::exists(userHome.path + "/.config/autostart/Geburtstage.desktop"));
    EXPECT_EQ(ownedByRoot(userHome.path), QStringList());
    EXPECT_EQ(
        QDir(userHome.canary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
    const QStringList machinesOwn = {
        "opt/Quendrix", "usr/local/share/applications/Quendrix", "var/lib/Quendrix", "opt", "usr",
        "var"};
    EXPECT_EQ(changedOutside(systemBefore, snapshotTree(system), machinesOwn), QStringList());
    EXPECT_TRUE(QFile::exists(system + "/srv/fremd/Geburtstage/wichtig.dat"));
}

} // namespace
