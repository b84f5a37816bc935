// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "install_run.h"

#include "desktop/folders.h"
#include "settings/registry.h"
#include "settings/store_keys.h"
#include "testing/root_side_thread.h"
#include "testing/temp_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace setup {

namespace {

// Runs the install against a temporary home, with the root side on a thread, and checks both the
// progress texts and what ends up on disk. Each test makes a TempHome first and then a
// PackageFolder inside it, whose files are the package the run reads from the current folder. The
// package folder is destroyed first, so the old current folder is back before the home goes. The
// recorded texts and the count of pauses show which path the run took through its stages.
class RecordedProgress : public InstallProgress {
public:
    QStringList shown;
    int pauses = 0;
    void show(const QString& text) override { shown.append(text); }
};

// The run step by step, as the window drives it, counting the pauses.
bool runStepByStep(const InstallChoice& choice, RecordedProgress& progress) {
    // Declared before the run, which keeps a reference to the channel, so the root side outlives
    // it.
    RootSideThread root(privileged::Purpose::Install);
    InstallRun run(choice, progress, root.channel());
    // Every true from step stands for one pause; the final false is not counted.
    while (run.step())
        ++progress.pauses;
    return run.succeeded();
}

// A package folder that is the current folder while the test runs.
class PackageFolder {
public:
    // The old folder is remembered in the initialiser list, before the body changes the current
    // one.
    explicit PackageFolder(const TempHome& home)
        : folder(home.path() + "/package"), before(QDir::currentPath()) {
        QDir().mkpath(folder);
        QDir::setCurrent(folder);
    }
    ~PackageFolder() { QDir::setCurrent(before); }
    // Makes the folders on the way, so names such as "Bilder/x" work. The content is the name
    // itself.
    void add(const QString& name) {
        QDir().mkpath(QFileInfo(folder + "/" + name).path());
        QFile file(folder + "/" + name);
        file.open(QIODevice::WriteOnly);
        file.write(name.toUtf8());
    }

private:
    QString folder;
    QString before;
};

// Autostart and desktop shortcut are both switched on, so every kind of output is asked for. The
// target ends in "/", as the run and the path checks below expect.
InstallChoice choiceFor(const PackageDescription& package) {
    return {package,
            folders::programFiles() + "/Quendrix/Wecker/",
            folders::commonPrograms(),
            folders::desktop(),
            true,
            true};
}

PackageDescription wecker(const QStringList& fileList) {
    PackageDescription package;
    package.programmName = "Wecker";
    package.programmExe = "Wecker";
    package.fileList = fileList;
    return package;
}

// The key is named after the base of the program's file name, "Wecker" here.
bool uninstallEntryExists() {
    return RegistryKey::openReadOnly(
               Hive::LocalMachine,
               "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Wecker")
        .has_value();
}

TEST(InstallRun, WithoutUninstallerCopiesTheProgramAndStops) {
    TempHome home;
    PackageFolder package(home);
    package.add("Wecker");
    package.add("Kaffee.wav");
    const InstallChoice choice = choiceFor(wecker({"Kaffee.wav", "Bilder\\Glocke.png"}));
    RecordedProgress progress;

    // The missing uninstaller is the second file copied, so the program is already in place when
    // the run fails.
    EXPECT_FALSE(runStepByStep(choice, progress));
    EXPECT_EQ(progress.shown,
              (QStringList{"Wecker", "Uninstall", "Kaffee.wav", "Bilder\\Glocke.png",
                           "Set registry", "Create link", "Error"}));
    // Four files give four steps that return true. The fifth call finds none left and, with the
    // failure noted, shows the last three texts and ends.
    EXPECT_EQ(progress.pauses, 4);
    EXPECT_TRUE(QFile::exists(choice.target + "Wecker"));
    // This file is in the package, but nothing more is copied after a failure; folders of later
    // entries are still made, as the next check shows.
    EXPECT_FALSE(QFile::exists(choice.target + "Kaffee.wav"));
    EXPECT_TRUE(QDir(choice.target + "Bilder").exists());
    EXPECT_FALSE(uninstallEntryExists());
    EXPECT_FALSE(QDir(folders::commonPrograms() + "/Quendrix").exists());
    EXPECT_FALSE(QFile::exists(folders::userAutostart() + "/Wecker.desktop"));
}

TEST(InstallRun, LinkEntryWithOneSemicolonMakesNothing) {
    TempHome home;
    PackageFolder package(home);
    package.add("Wecker");
    package.add("Uninstall");
    const InstallChoice choice = choiceFor(wecker({"Hilfe>Hilfe.txt;Hilfetext"}));
    RecordedProgress progress;

    // An entry with ">" but a single ";" is neither a file to copy nor a shortcut, and it does not
    // fail the run.
    EXPECT_TRUE(runStepByStep(choice, progress));
    EXPECT_EQ(progress.shown,
              (QStringList{"Wecker", "Uninstall", "Set registry", "Create link", "OK"}));
    EXPECT_EQ(QDir(choice.target).entryList(QDir::Files), (QStringList{"Uninstall", "Wecker"}));
    EXPECT_EQ(QDir(folders::commonPrograms() + "/Quendrix/Wecker").entryList(QDir::Files),
              QStringList{"Wecker.desktop"});
}

// A shortcut or the autostart value that cannot be written (a folder with a file
// stands in its place) fails the run as a failed copy does; the other shortcuts
// are still made, and after a failed autostart value none.
TEST(InstallRun, AShortcutThatCannotBeWrittenIsAnError) {
    const struct {
        const char* what;
        // A function instead of a path, because the folder depends on the TempHome that each row
        // sets up only later.
        QString (*folder)();
        QString blocked;
        QString made; // below the menu; empty: no shortcut
    } cases[] = {
        {"the menu entry", folders::commonPrograms, "/Quendrix/Wecker/Wecker.desktop",
         "/Quendrix/Wecker/Hilfe.desktop"},
        {"an extra menu entry", folders::commonPrograms, "/Quendrix/Wecker/Hilfe.desktop",
         "/Quendrix/Wecker/Wecker.desktop"},
        {"the desktop shortcut", folders::desktop, "/Wecker.desktop",
         "/Quendrix/Wecker/Wecker.desktop"},
        {"the autostart value", folders::userAutostart, "/Wecker.desktop", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        TempHome home;
        PackageFolder package(home);
        package.add("Wecker");
        package.add("Uninstall");
        const QString blocked = row.folder() + row.blocked;
        QDir().mkpath(blocked);
        // The file inside keeps the folder from being empty, so a shortcut cannot simply take its
        // place.
        QFile(blocked + "/darin").open(QIODevice::WriteOnly);
        // The run writes the autostart value only where the Run key exists, so the key is created
        // first; without it the last row would block nothing.
        ASSERT_TRUE(RegistryKey::openForWriting(Hive::CurrentUser, store_keys::run, true));
        RecordedProgress progress;

        EXPECT_FALSE(runStepByStep(choiceFor(wecker({"Hilfe>Hilfe.txt;;Hilfe"})), progress));
        EXPECT_EQ(progress.shown,
                  (QStringList{"Wecker", "Uninstall", "Set registry", "Create link", "Error"}));
        if (!row.made.isEmpty()) {
            EXPECT_TRUE(QFile::exists(folders::commonPrograms() + row.made));
        } else {
            // The autostart value is written in the registry stage. Its failure ends the run
            // before the links stage, so not even the menu folder is made.
            EXPECT_FALSE(QDir(folders::commonPrograms()).exists());
        }
        // Holds in the autostart row too, since the registry stage writes all its entries even
        // when one fails.
        EXPECT_TRUE(uninstallEntryExists());
    }
}

TEST(InstallRun, NameWithoutBaseIsRefusedBeforeAnything) {
    TempHome home;
    PackageFolder package(home);
    package.add(".exe");
    package.add("Uninstall");
    // The package does hold a file called ".exe", so the refusal comes from the name and not from
    // a missing file.
    PackageDescription nameless = wecker({});
    nameless.programmExe = ".exe";
    RecordedProgress progress;

    EXPECT_FALSE(runStepByStep(choiceFor(nameless), progress));
    // The start stage fails before any file is announced, so "Error" is the only text.
    EXPECT_EQ(progress.shown, QStringList{"Error"});
    EXPECT_FALSE(QDir(folders::programFiles()).exists());
}

TEST(InstallRun, OlderLayoutShortcutsAreRemovedEvenAfterAFailure) {
    TempHome home;
    PackageFolder package(home);
    // The older layout has the program's folder directly in the menu, without "Quendrix" above it.
    const QString old = folders::commonPrograms() + "/Wecker/";
    QDir().mkpath(old);
    QFile(old + "Wecker.desktop").open(QIODevice::WriteOnly);
    QFile(old + "Uninstall Wecker.desktop").open(QIODevice::WriteOnly);
    RecordedProgress progress;

    // The package is empty, so the very first copy fails; the removal happens on the way to the
    // end all the same.
    EXPECT_FALSE(runStepByStep(choiceFor(wecker({})), progress));
    EXPECT_FALSE(QDir(old).exists());
}

} // namespace

} // namespace setup
