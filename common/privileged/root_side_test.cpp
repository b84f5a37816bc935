// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "root_side.h"

#include "steps.h"

#include "desktop/folders.h"
#include "settings/registry.h"
#include "settings/store_keys.h"
#include "testing/root_side_thread.h"
#include "testing/temp_home.h"
#include "testing/tree_snapshot.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace privileged {

namespace {

// A relocated machine with a program installed, the maker's menu folder, a system
// autostart folder with another program's entry, and the user's secrets beside it.
struct Machine {
    // The system tree lies inside the home as "system", so a single snapshot of home.path() covers
    // the machine as well as the user's own files.
    explicit Machine(const TempHome& home) : home(home), system(home.systemRoot()) {
        writeTestFile(system + "/opt/Quendrix/Wecker/Wecker", "wecker");
        writeTestFile(system + "/usr/local/share/applications/Quendrix/Wecker/Wecker.desktop",
                      "[Desktop Entry]");
        writeTestFile(system + "/etc/xdg/autostart/fremd.desktop", "[Desktop Entry]");
        // Needed by the sound row of the name test, whose removal of "Neu.desktop" succeeds only
        // if there is a file to remove.
        writeTestFile(system + "/etc/xdg/autostart/Neu.desktop", "[Desktop Entry]");
        writeTestFile(system + "/etc/passwd", "root:x:0:0");
        writeTestFile(home.path() + "/geheim/schluessel", "geheim");
        writeTestFile(home.path() + "/paket/Geburtstage", "programm");
    }
    // Each call opens a new descriptor, which the caller has to close. If the open fails, the -1
    // is refused by the root side's copy.
    int packageFile() const {
        return ::open(QFile::encodeName(home.path() + "/paket/Geburtstage").constData(),
                      O_RDONLY | O_CLOEXEC);
    }
    // Held by reference, so the TempHome has to be declared before the Machine and outlive it.
    const TempHome& home;
    QString system;
};

// The uninstall entry Setup leaves for a product installed in its folder below
// the program files.
void writeUninstallEntry(const QString& key, const QString& product, const QString& folder) {
    auto entry =
        RegistryKey::openForWriting(Hive::LocalMachine, store_keys::uninstallEntry(key), true);
    // A fatal assertion leaves only this helper, and the calling test runs on. It also requires
    // the helper to return void.
    ASSERT_TRUE(entry);
    entry->writeString("DisplayName", "Quendrix " + product);
    // The install folder is not stored on its own here: a removal has to work it out from this
    // command line, as the part before "/Uninstall". A folder argument such as "../../etc"
    // therefore yields an entry that leads out of the program files.
    entry->writeString("UninstallString",
                       folders::programFiles() + "/Quendrix/" + folder + "/Uninstall " + key);
}

// Names are assigned after the step is built, so a std::string with a NUL or with bytes that are
// no UTF-8 arrives in the step as it stands.
Step withNames(Step step, const contained_tree::Names& names) {
    step.names = names;
    return step;
}

// Each bad name, at each place of a step where a name goes, is refused before the
// kernel sees it; the sound name beside it shows that the same steps do work.
TEST(RootSide, NamesAreJudgedOnTheBytesTheKernelWouldGet) {
    TempHome home;
    const Machine machine(home);
    // A removal has to name a product first, and the name must have an entry. "Neu" is also the
    // sound row's name, so that row's removals are within the product's scope.
    writeUninstallEntry("Neu", "Neu", "Neu");
    // The names holding a NUL are built with an explicit length, since a plain literal would end
    // at the NUL: "..\0x" would shrink to ".." and the row would test nothing new.
    const struct {
        std::string name;
        bool sound;
    } cases[] = {
        {std::string("..\0", 3), false},
        {std::string("..\0x", 4), false},
        {std::string("Ge\0burtstage", 12), false},
        {"..", false},
        {".", false},
        {"", false},
        {"a/b", false},
        {"../../etc", false},
        {"a\\b", false},
        {"a\nb", false},
        {"a\x01", false},
        {"a\x7f", false},
        {"Neu", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE("[" + row.name + "]");
        // New root sides for each row, because a root side keeps the product it first served and
        // one row would otherwise decide the result of the next.
        RootSide install(RootTops::current(), Purpose::Install);
        RootSide removal(RootTops::current(), Purpose::Removal);
        // For ".." this gives "...desktop", which is one acceptable file name with the right
        // suffix and passes isAllowed. perform still has to return false for it, as it is not the
        // product's entry.
        const std::string entry = row.name + ".desktop";
        const TreeSnapshot before = snapshotTree(home.path());
        const int file = machine.packageFile();
        Step copy = copyFile({}, file, true);
        // In the sound row this makes the folder "Neu" that the copy below writes into, so it has
        // to come first: a file asked for before its folder is refused.
        EXPECT_EQ(
            install.perform(withNames(makeFolders(Top::ProgramFiles, {}), {"Quendrix", row.name})),
            row.sound);
        EXPECT_EQ(install.perform(withNames(copy, {"Quendrix", "Neu", row.name})), row.sound);
        ::close(file);
        EXPECT_EQ(install.perform(withNames(makeFolders(Top::Menu, {}), {"Quendrix", row.name})),
                  row.sound);
        // Here the bad name stands in the middle of the path, before a sound last name, so
        // checking the last name alone would not be enough.
        EXPECT_EQ(install.perform(withNames(writeMenuEntry({}, "[Desktop Entry]"),
                                            {"Quendrix", row.name, "a.desktop"})),
                  row.sound);
        // Asserted, because without a named product the removals below would be refused for that
        // reason and the bad names would prove nothing.
        ASSERT_TRUE(removal.perform(nameProduct("Neu")));
        // In the sound row this removes the tree that the install side has just made, so the
        // install steps have to run before it.
        EXPECT_EQ(
            removal.perform(withNames(removeTree(Top::ProgramFiles, {}), {"Quendrix", row.name})),
            row.sound);
        EXPECT_EQ(removal.perform(withNames(removeFile(Top::SystemAutostart, {}), {entry})),
                  row.sound);
        if (!row.sound) {
            // Nothing is listed as allowed to change, so a bad name that left even an empty folder
            // behind would show here. The sound row is left out, as it does change the tree.
            EXPECT_EQ(changedOutside(before, snapshotTree(home.path()), {}), QStringList());
        }
    }
}

// The menu's sweep passes over names beginning with ".", so none is made there.
TEST(RootSide, NoHiddenNameInTheMenu) {
    TempHome home;
    const Machine machine(home);
    RootSide install(RootTops::current(), Purpose::Install);
    EXPECT_FALSE(install.perform(makeFolders(Top::Menu, {"Quendrix", ".Geburtstage"})));
    EXPECT_FALSE(install.perform(
        writeMenuEntry({"Quendrix", "Wecker", ".Wecker.desktop"}, "[Desktop Entry]")));
    // Same folder, same kind of step, but no leading dot: this shows that the two refusals above
    // come from the dot, and that they did not tie the root side to anything.
    EXPECT_TRUE(install.perform(
        writeMenuEntry({"Quendrix", "Wecker", "Hilfe.desktop"}, "[Desktop Entry]")));
}

// Links planted in the menu folder, in T and in the autostart folder lead nowhere:
// the kernel refuses them on the way, and a removal takes the link itself.
TEST(RootSide, PlantedLinksLeadNowhere) {
    TempHome home;
    const Machine machine(home);
    const QString system = machine.system;
    // QFile::link takes the target first and the link's path second: the product's menu folder is
    // itself a link to the system autostart.
    QFile::link(system + "/etc/xdg/autostart",
                system + "/usr/local/share/applications/Quendrix/Geburtstage");
    // The product's own folder is a real one, with a link planted inside it. It can thus be pinned
    // and removed, while paths through "Bilder" must fail.
    QDir().mkpath(system + "/opt/Quendrix/Geburtstage");
    QFile::link(home.path() + "/geheim", system + "/opt/Quendrix/Geburtstage/Bilder");
    QFile::link(system + "/etc", system + "/opt/Quendrix/Verweis");
    QFile::link(home.path() + "/geheim/schluessel",
                system + "/etc/xdg/autostart/Geburtstage.desktop");
    // Paths are relative to the home. These two are what the removal may take away; a change
    // anywhere else, above all in etc or the user's folder, fails the test.
    const QStringList allowed = {"system/opt/Quendrix/Geburtstage",
                                 "system/etc/xdg/autostart/Geburtstage.desktop"};
    writeUninstallEntry("Geburtstage", "Geburtstage", "Geburtstage");
    // Taken after the uninstall entry is written, so that the store's own files do not count as a
    // change.
    const TreeSnapshot before = snapshotTree(home.path());
    RootSide install(RootTops::current(), Purpose::Install);
    RootSide removal(RootTops::current(), Purpose::Removal);
    ASSERT_TRUE(removal.perform(nameProduct("Geburtstage")));
    // The folder already exists and the step still succeeds. It has to come before the copies,
    // which are refused as long as no program folder is settled.
    ASSERT_TRUE(install.perform(makeFolders(Top::ProgramFiles, {"Quendrix", "Geburtstage"})));

    // The names are the product's own and pass the checks on names; what stops the step is the
    // link that stands where the folder should be.
    EXPECT_FALSE(install.perform(makeFolders(Top::Menu, {"Quendrix", "Geburtstage"})));
    EXPECT_FALSE(install.perform(
        writeMenuEntry({"Quendrix", "Geburtstage", "Geburtstage.desktop"}, "[Desktop Entry]")));
    // True although the folder is a link, since this step reports success whatever the sweep met.
    // That the autostart files behind the link are still there is shown by the snapshot below.
    EXPECT_TRUE(removal.perform(removeFilesBelow(Top::Menu, {"Quendrix", "Geburtstage"})));
    const int file = machine.packageFile();
    // The path starts in the product's folder and leaves it through the link "Bilder". If the link
    // were followed, the user's file would be overwritten.
    EXPECT_FALSE(install.perform(
        copyFile({"Quendrix", "Geburtstage", "Bilder", "schluessel"}, file, false)));
    EXPECT_FALSE(install.perform(copyFile({"Quendrix", "Verweis", "passwd"}, file, false)));
    ::close(file);
    EXPECT_FALSE(install.perform(makeFolders(Top::ProgramFiles, {"Quendrix", "Verweis", "x"})));
    EXPECT_FALSE(removal.perform(removeTree(Top::ProgramFiles, {"Quendrix", "Verweis"})));
    // The tree holds the link "Bilder", which must go as a link. The check on the user's file at
    // the end shows that its target was not emptied.
    EXPECT_TRUE(removal.perform(removeTree(Top::ProgramFiles, {"Quendrix", "Geburtstage"})));
    EXPECT_TRUE(removal.perform(removeFile(Top::SystemAutostart, {"Geburtstage.desktop"})));

    EXPECT_EQ(changedOutside(before, snapshotTree(home.path()), allowed), QStringList());
    EXPECT_FALSE(QFileInfo::exists(system + "/opt/Quendrix/Geburtstage"));
    // Asks about the link itself. A check for existence would follow it to the user's file and say
    // nothing about whether the link was removed.
    EXPECT_FALSE(QFileInfo(system + "/etc/xdg/autostart/Geburtstage.desktop").isSymLink());
    EXPECT_TRUE(QFile::exists(home.path() + "/geheim/schluessel"));
}

// Setup only installs, Uninstall only removes, and neither names the maker's own
// folders or store values of its own choosing.
TEST(RootSide, EachProgramAsksOnlyForItsOwnSteps) {
    // Rows are judged by isAllowed alone, which keeps no state and touches no file. Products need
    // not be installed or named, and the descriptor 0 in the copy steps is not used. No row
    // expects true for both purposes.
    const struct {
        const char* what;
        Step step;
        bool install;
        bool removal;
    } cases[] = {
        {"T", makeFolders(Top::ProgramFiles, {"Quendrix", "Geburtstage"}), true, false},
        {"the maker's folder", makeFolders(Top::ProgramFiles, {"Quendrix"}), false, false},
        {"a folder of its own", makeFolders(Top::ProgramFiles, {"Eigenes"}), true, false},
        {"the program files", makeFolders(Top::ProgramFiles, {}), false, false},
        {"a file in T", copyFile({"Quendrix", "Geburtstage", "x"}, 0, true), true, false},
        {"a file in the maker's folder", copyFile({"Quendrix", "x"}, 0, true), false, false},
        {"a menu entry", writeMenuEntry({"Quendrix", "G", "G.desktop"}, ""), true, false},
        {"a menu entry of another kind", writeMenuEntry({"Quendrix", "G", "G.sh"}, ""), false,
         false},
        {"a menu entry beside the maker's", writeMenuEntry({"G", "G.desktop"}, ""), false, false},
        {"an old shortcut", removeFile(Top::Menu, {"G", "G.desktop"}), true, false},
        {"the old folder", removeEmptyFolder(Top::Menu, {"G"}), true, false},
        {"removing T", removeTree(Top::ProgramFiles, {"Quendrix", "G"}), false, true},
        {"removing the maker's folder", removeTree(Top::ProgramFiles, {"Quendrix"}), false, false},
        {"removing the program files", removeTree(Top::ProgramFiles, {}), false, false},
        {"a file in T", removeFile(Top::ProgramFiles, {"Quendrix", "G", "x"}), false, true},
        {"sweeping the product's menu", removeFilesBelow(Top::Menu, {"Quendrix", "G"}), false,
         true},
        {"sweeping the maker's menu", removeFilesBelow(Top::Menu, {"Quendrix"}), false, false},
        {"sweeping a program folder", removeFilesBelow(Top::ProgramFiles, {"Quendrix", "G"}), false,
         false},
        {"the autostart entry", removeFile(Top::SystemAutostart, {"G.desktop"}), false, true},
        {"another autostart file", removeFile(Top::SystemAutostart, {"G"}), false, false},
        {"a display name", setMachineText(MachineEntry::Uninstall, "G", "DisplayName", "Q G"), true,
         false},
        {"a size", setMachineNumber(MachineEntry::Uninstall, "G", "EstimatedSize", 200), true,
         false},
        {"a size as text", setMachineText(MachineEntry::Uninstall, "G", "EstimatedSize", "2"),
         false, false},
        {"another value", setMachineText(MachineEntry::Uninstall, "G", "Anderes", "x"), false,
         false},
        {"the application path", setMachineText(MachineEntry::AppPath, "G", "", "/opt/G"), true,
         false},
        {"a nested key", setMachineText(MachineEntry::AppPath, "G\\H", "Path", "/"), false, false},
        {"a 32-bit entry", setMachineText(MachineEntry::WowUninstall, "G", "DisplayName", "x"),
         false, false},
        {"removing an entry", deleteMachineEntry(MachineEntry::WowUninstall, "G"), false, true},
        {"removing the parent key", deleteMachineEntry(MachineEntry::Uninstall, ""), false, false},
        {"removing a nested key", deleteMachineEntry(MachineEntry::Uninstall, "G\\H"), false,
         false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(isAllowed(row.step, Purpose::Install), row.install);
        EXPECT_EQ(isAllowed(row.step, Purpose::Removal), row.removal);
    }
}

// The store holds paths and names as text: a program folder or product whose bytes
// are no UTF-8 would be written as another name ("\xff" as U+FFFD, whose bytes
// name another folder), and a later removal would reach that one. Such names are
// refused before anything is made.
TEST(RootSide, SetupPinsOnlyNamesTheStoreCanHoldAsTheyAre) {
    // The bad rows are a byte UTF-8 does not use, a lead byte without its successor, an overlong
    // form of "/" and a surrogate half. The last row is U+FFFD itself, properly encoded: it is a
    // sound name, though bad bytes would be turned into the same character.
    const struct {
        std::string name;
        bool sound;
    } cases[] = {
        {"Geb\xff", false},         {"Geb\xc3", false},           {"Geb\xc0\xaf", false},
        {"Geb\xed\xa0\x80", false}, {"Geburtstag\xc3\xa9", true}, {"Geb\xef\xbf\xbd", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TempHome home;
        const TreeSnapshot before = snapshotTree(home.path());
        // isSafeName lets all bytes from 0x80 up pass, so a refusal here has to come from the
        // install scope and not from the checks on single names.
        RootSideThread root(Purpose::Install);
        // Bytes that are no UTF-8 become U+FFFD here, so for a bad row t is the path as the store
        // would hold it, which differs from the folder asked for. For a sound row the name comes
        // back unchanged.
        const QString name = QString::fromUtf8(row.name);
        const QString t = folders::programFiles() + "/Quendrix/" + name + "/";
        EXPECT_EQ(root.channel().perform(
                      withNames(makeFolders(Top::ProgramFiles, {}), {"Quendrix", row.name})),
                  row.sound);
        // For a bad row this must fail as well: the refused folder step has settled no program
        // folder that the command line could match.
        EXPECT_EQ(root.channel().perform(setMachineText(MachineEntry::Uninstall, "G",
                                                        "UninstallString", t + "Uninstall G")),
                  row.sound);
        // The menu folder bears the same name as the program folder, so it is accepted or refused
        // together with it.
        EXPECT_EQ(
            root.channel().perform(withNames(makeFolders(Top::Menu, {}), {"Quendrix", row.name})),
            row.sound);
        // Covers all three steps at once: neither a folder, nor a store, nor a menu entry may have
        // been left by a refused name.
        if (!row.sound) {
            EXPECT_EQ(changedOutside(before, snapshotTree(home.path()), {}), QStringList());
        }
    }
}

// One step of a conversation with a root side, and whether it is done.
struct Asked {
    // Shown by SCOPED_TRACE when a step fails, which tells the rows of a long list apart.
    const char* what;
    Step step;
    // What perform has to return. False stands for a refused step as well as for one that was
    // tried and failed.
    bool done;
};

// Sends the steps in turn over the root side's socket; a refused step leaves the
// whole machine and home as they were.
void converse(RootChannel& root, const TempHome& home, const std::vector<Asked>& steps) {
    // All steps go to the same root side, which remembers the earlier ones, so the order of the
    // list is part of the test: moving a row can change its result.
    for (const Asked& asked : steps) {
        SCOPED_TRACE(asked.what);
        // Taken anew for each step, so the changes of earlier steps that were done do not count
        // against a later refused one.
        const TreeSnapshot before = snapshotTree(home.path());
        EXPECT_EQ(root.perform(asked.step), asked.done);
        // A step that is done is not compared here; what it changed is checked by later rows or by
        // the test itself.
        if (!asked.done) {
            EXPECT_EQ(changedOutside(before, snapshotTree(home.path()), {}), QStringList());
        }
    }
}

// Wecker as Setup leaves it, a program of another maker, and a screen locker's
// entry in the system autostart.
void installOthers(const QString& system) {
    writeTestFile(system + "/opt/Quendrix/Wecker/Uninstall", "uninstall");
    writeTestFile(system + "/opt/Anderer/prog", "prog");
    writeTestFile(system + "/etc/xdg/autostart/Wecker.desktop", "[Desktop Entry]");
    writeTestFile(system + "/etc/xdg/autostart/sperre.desktop", "[Desktop Entry]");
    // A shortcut in the older layout, in a folder directly below the menu and not below the
    // maker's folder. An install of another product must leave it alone.
    writeTestFile(system + "/usr/local/share/applications/Wecker/Wecker.desktop", "alt");
    writeUninstallEntry("Wecker", "Wecker", "Wecker");
    auto appPath =
        RegistryKey::openForWriting(Hive::LocalMachine, store_keys::appPath("Wecker"), true);
    ASSERT_TRUE(appPath);
    appPath->writeString("", system + "/opt/Quendrix/Wecker/Wecker");
}

// Setup's root side installs one product: its first steps pin the program folder,
// the product and the store's keys, and a window side that then asks for another
// product's files, menu, old shortcuts or store entry is refused.
TEST(RootSide, SetupServesOneProduct) {
    TempHome home;
    const Machine machine(home);
    installOthers(machine.system);
    // The product's own shortcut in the older layout, which its install may clear away. Without
    // this file the rows for the old shortcut and the old folder would have nothing to remove.
    writeTestFile(machine.system + "/usr/local/share/applications/Geburtstage/Geburtstage.desktop",
                  "alt");
    // Ends in "/", so it serves as the install location as it stands and as the start of the
    // program's and the uninstaller's paths.
    const QString t = folders::programFiles() + "/Quendrix/Geburtstage/";
    RootSideThread root(Purpose::Install);
    // One descriptor serves every copy row, so it is closed only after the whole conversation.
    const int file = machine.packageFile();
    const auto text = [](MachineEntry entry, const char* key, const char* value,
                         const QString& data) { return setMachineText(entry, key, value, data); };
    // The copy before the folder is refused, the folder step then settles the program folder, and
    // the later rows are judged against it. The old shortcut has to go before its folder, which is
    // removed only when empty, and the menu folder is made before its entry. The removal kinds at
    // the end fail already in isAllowed, whichever product they name.
    converse(
        root.channel(), home,
        {
            {"a file before T", copyFile({"Quendrix", "Geburtstage", "Geburtstage"}, file, true),
             false},
            {"T", makeFolders(Top::ProgramFiles, {"Quendrix", "Geburtstage"}), true},
            {"the program", copyFile({"Quendrix", "Geburtstage", "Geburtstage"}, file, true), true},
            {"a folder in T", makeFolders(Top::ProgramFiles, {"Quendrix", "Geburtstage", "B"}),
             true},
            {"another program's file", copyFile({"Quendrix", "Wecker", "Wecker"}, file, true),
             false},
            {"another maker's file", copyFile({"Anderer", "prog"}, file, true), false},
            {"another program's folder",
             makeFolders(Top::ProgramFiles, {"Quendrix", "Wecker", "x"}), false},
            {"a hidden file in T", copyFile({"Quendrix", "Geburtstage", ".x"}, file, false), false},
            {"the application path",
             text(MachineEntry::AppPath, "Geburtstage", "", t + "Geburtstage"), true},
            {"another program's path", text(MachineEntry::AppPath, "Wecker", "", t + "Wecker"),
             false},
            {"a path outside T", text(MachineEntry::AppPath, "Geburtstage", "Path", "/etc"), false},
            {"the display name",
             text(MachineEntry::Uninstall, "Geburtstage", "DisplayName", "Quendrix Geburtstage"),
             true},
            {"another program's entry",
             text(MachineEntry::Uninstall, "Wecker", "InstallLocation", t), false},
            {"another product's name",
             text(MachineEntry::Uninstall, "Geburtstage", "DisplayName", "Quendrix Wecker"), false},
            {"another install folder",
             text(MachineEntry::Uninstall, "Geburtstage", "InstallLocation", "/etc/"), false},
            {"another uninstaller",
             text(MachineEntry::Uninstall, "Geburtstage", "UninstallString",
                  "/bin/sh -c x Geburtstage"),
             false},
            {"the install folder",
             text(MachineEntry::Uninstall, "Geburtstage", "InstallLocation", t), true},
            {"the uninstaller",
             text(MachineEntry::Uninstall, "Geburtstage", "UninstallString",
                  t + "Uninstall Geburtstage"),
             true},
            {"another program's old shortcut", removeFile(Top::Menu, {"Wecker", "Wecker.desktop"}),
             false},
            {"another program's old folder", removeEmptyFolder(Top::Menu, {"Wecker"}), false},
            {"another name in the old folder",
             removeFile(Top::Menu, {"Geburtstage", "Anderes.desktop"}), false},
            {"the old shortcut", removeFile(Top::Menu, {"Geburtstage", "Geburtstage.desktop"}),
             true},
            {"the old folder", removeEmptyFolder(Top::Menu, {"Geburtstage"}), true},
            {"another program's menu", makeFolders(Top::Menu, {"Quendrix", "Wecker"}), false},
            {"another program's menu entry",
             writeMenuEntry({"Quendrix", "Wecker", "Wecker.desktop"}, "[Desktop Entry]"), false},
            {"the menu folder", makeFolders(Top::Menu, {"Quendrix", "Geburtstage"}), true},
            {"the menu entry",
             writeMenuEntry({"Quendrix", "Geburtstage", "Geburtstage.desktop"}, "[Desktop Entry]"),
             true},
            {"a second T", makeFolders(Top::ProgramFiles, {"Quendrix", "Neu"}), false},
            {"another program's tree", removeTree(Top::ProgramFiles, {"Quendrix", "Wecker"}),
             false},
            {"a file in T removed",
             removeFile(Top::ProgramFiles, {"Quendrix", "Geburtstage", "Geburtstage"}), false},
            {"an autostart entry", removeFile(Top::SystemAutostart, {"Wecker.desktop"}), false},
            {"another program's entry removed",
             deleteMachineEntry(MachineEntry::Uninstall, "Wecker"), false},
            {"another product named", nameProduct("Wecker"), false},
        });
    ::close(file);
    // Read after all the refused steps, among them the one asking to remove this very file.
    EXPECT_TRUE(QFile::exists(t + "Geburtstage"));
    EXPECT_TRUE(QFile::exists(
        machine.system + "/usr/local/share/applications/Quendrix/Geburtstage/Geburtstage.desktop"));
}

// A first step that names no program folder pins nothing, and a later sound one
// still can; a link the kernel refuses pins its name, so the install fails closed
// and nothing reaches the folder the link leads to.
TEST(RootSide, TheFirstStepPinsNoFolderThatIsNoProgramFolder) {
    // The first five rows are refused by the checks on names, before the scope sees them, so the
    // root side stays free. "Verweis" is a possible program folder by its name: the scope takes
    // it, the kernel then refuses the link, and the root side remains bound to a folder it cannot
    // use.
    const struct {
        const char* what;
        contained_tree::Names folder;
        // Whether a proper program folder asked for after the refused steps is still accepted.
        bool soundLater;
    } cases[] = {
        {"the program files", {}, true},
        {"the maker's folder", {"Quendrix"}, true},
        {"above the program files", {".."}, true},
        {"the maker's folder by a way back", {"Quendrix", "G", ".."}, true},
        {"a hidden folder", {"Quendrix", ".G"}, true},
        {"a link to /etc", {"Verweis"}, false},
        {"a folder below a link", {"Verweis", "G"}, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        TempHome home;
        const Machine machine(home);
        QFile::link(machine.system + "/etc", machine.system + "/opt/Verweis");
        const int file = machine.packageFile();
        // The row's folder with "passwd" added: {"Verweis"} becomes {"Verweis", "passwd"}, which
        // would be the system's file if the link were followed.
        contained_tree::Names passwd = row.folder;
        passwd.push_back("passwd");
        RootSideThread root(Purpose::Install);
        converse(root.channel(), home,
                 {
                     {"the first folder", withNames(makeFolders(Top::ProgramFiles, {}), row.folder),
                      false},
                     {"a file in it", withNames(copyFile({}, file, false), passwd), false},
                 });
        // Asked outside converse, because the outcome differs by row: {maker, "G"} is made where
        // nothing was settled before and refused where the link's name was.
        EXPECT_EQ(root.channel().perform(makeFolders(Top::ProgramFiles, {"Quendrix", "G"})),
                  row.soundLater);
        ::close(file);
        // Reads the file by its real path, not through the link, so content changed by way of the
        // link would be seen.
        QFile passwdFile(machine.system + "/etc/passwd");
        ASSERT_TRUE(passwdFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(passwdFile.readAll(), "root:x:0:0");
    }
}

// Uninstall's root side removes one product: the one named first, and only what
// its entry in the machine store leads to.
TEST(RootSide, UninstallRemovesOnlyWhatTheEntryLeadsTo) {
    TempHome home;
    const Machine machine(home);
    installOthers(machine.system);
    const QString system = machine.system;
    writeTestFile(system + "/opt/Quendrix/Geburtstage/Geburtstage", "programm");
    // A file in a subfolder, so that the row removing a folder inside the product's folder has a
    // tree to take before the whole goes.
    writeTestFile(system + "/opt/Quendrix/Geburtstage/Bilder/Rahmen.jpg", "bild");
    writeTestFile(system + "/usr/local/share/applications/Quendrix/Geburtstage/Geburtstage.desktop",
                  "[Desktop Entry]");
    writeTestFile(system + "/etc/xdg/autostart/Geburtstage.desktop", "[Desktop Entry]");
    writeUninstallEntry("Geburtstage", "Geburtstage", "Geburtstage");
    // No value is written and the result is dropped at once: the row that deletes the application
    // path needs just the key to be there.
    RegistryKey::openForWriting(Hive::LocalMachine, store_keys::appPath("Geburtstage"), true);
    // The command line becomes the maker's folder followed by "../../etc/Uninstall", which
    // resolves to the system's etc folder.
    writeUninstallEntry("Ausserhalb", "Ausserhalb", "../../etc");
    // Three root sides, because each one serves the product named first and takes no second name.
    // The three stories could not share one.
    RootSideThread root(Purpose::Removal);
    RootSideThread outside(Purpose::Removal);
    RootSideThread missing(Purpose::Removal);

    // Without an entry the naming itself fails, and the tree stays out of reach because no product
    // has been settled.
    converse(missing.channel(), home,
             {
                 {"a product without entry", nameProduct("Fehlt"), false},
                 {"then its tree", removeTree(Top::ProgramFiles, {"Quendrix", "Fehlt"}), false},
             });
    // Naming succeeds, since the entry exists, but its command line yields no folder that may be
    // removed. Even a tree called after the product is then refused.
    converse(
        outside.channel(), home,
        {
            {"an entry leading outside", nameProduct("Ausserhalb"), true},
            {"the tree it names", removeTree(Top::ProgramFiles, {"Quendrix", "Ausserhalb"}), false},
        });
    // Naming the product has to come before any removal. The store entry is deleted midway and the
    // file steps after it still work, because the scope keeps what it read when the product was
    // named. The menu is swept before its folder is removed, as that needs an empty folder, and
    // the product's whole folder goes last, after the single file and the subfolder in it.
    converse(
        root.channel(), home,
        {
            {"a tree before the product",
             removeTree(Top::ProgramFiles, {"Quendrix", "Geburtstage"}), false},
            {"the product", nameProduct("Geburtstage"), true},
            {"a second product", nameProduct("Wecker"), false},
            {"another program's entry", deleteMachineEntry(MachineEntry::Uninstall, "Wecker"),
             false},
            {"another program's path", deleteMachineEntry(MachineEntry::AppPath, "Wecker"), false},
            {"another maker's tree", removeTree(Top::ProgramFiles, {"Anderer"}), false},
            {"another program's tree", removeTree(Top::ProgramFiles, {"Quendrix", "Wecker"}),
             false},
            {"another program's file",
             removeFile(Top::ProgramFiles, {"Quendrix", "Wecker", "Uninstall"}), false},
            {"another program's menu", removeFilesBelow(Top::Menu, {"Quendrix", "Wecker"}), false},
            {"another program's menu folder", removeEmptyFolder(Top::Menu, {"Quendrix", "Wecker"}),
             false},
            {"a screen locker's autostart", removeFile(Top::SystemAutostart, {"sperre.desktop"}),
             false},
            {"another program's autostart", removeFile(Top::SystemAutostart, {"Wecker.desktop"}),
             false},
            {"the application path", deleteMachineEntry(MachineEntry::AppPath, "Geburtstage"),
             true},
            {"the entry", deleteMachineEntry(MachineEntry::Uninstall, "Geburtstage"), true},
            {"the menu", removeFilesBelow(Top::Menu, {"Quendrix", "Geburtstage"}), true},
            {"the autostart", removeFile(Top::SystemAutostart, {"Geburtstage.desktop"}), true},
            {"the menu folder", removeEmptyFolder(Top::Menu, {"Quendrix", "Geburtstage"}), true},
            {"a file in I",
             removeFile(Top::ProgramFiles, {"Quendrix", "Geburtstage", "Geburtstage"}), true},
            {"a folder in I", removeTree(Top::ProgramFiles, {"Quendrix", "Geburtstage", "Bilder"}),
             true},
            {"I", removeTree(Top::ProgramFiles, {"Quendrix", "Geburtstage"}), true},
        });
    EXPECT_FALSE(QFileInfo::exists(system + "/opt/Quendrix/Geburtstage"));
    EXPECT_TRUE(QFile::exists(system + "/opt/Quendrix/Wecker/Uninstall"));
    // The entries of both products lie in one store, so deleting the one must leave the other
    // readable.
    EXPECT_TRUE(
        RegistryKey::openReadOnly(Hive::LocalMachine, store_keys::uninstallEntry("Wecker")));
}

// Whatever an entry's command line holds, it leads to no folder but one below the
// maker's or another program folder: never the program files, the maker's folder,
// a link or anything outside; another program's folder stays.
TEST(RootSide, AnEntryLeadsToNoFolderThatIsNoProgramFolder) {
    TempHome home;
    const Machine machine(home);
    const QString system = machine.system;
    const QString programFiles = folders::programFiles();
    writeTestFile(system + "/opt/Quendrix/Wecker/Uninstall", "uninstall");
    // A link beside the other program's folder. One of the command lines names it as the install
    // folder and two of the targets go through it.
    QFile::link(system + "/etc", system + "/opt/Quendrix/Verweis");
    // Several lines reach the program files or the maker's folder by a detour, such as "/./",
    // doubled slashes or "..". A plain comparison of the text would take them for something else.
    // The others are empty, not absolute, hold a backslash, go through the link or lie outside.
    const QString commandLines[] = {
        "/Uninstall G",
        "Uninstall G",
        "",
        programFiles + "/Uninstall G",
        programFiles + "/./Uninstall G",
        programFiles + "/Quendrix/Uninstall G",
        programFiles + "//Quendrix//Uninstall G",
        programFiles + "/Quendrix/./Uninstall G",
        programFiles + "/Quendrix/../Quendrix/Uninstall G",
        programFiles + "/Quendrix\\Uninstall G",
        programFiles + "/Quendrix/Verweis/Uninstall G",
        system + "/etc/Uninstall G",
    };
    // In turn the program files, the maker's folder, the link and a file behind the link. Every
    // command line is tried against all four.
    const contained_tree::Names targets[] = {
        {}, {"Quendrix"}, {"Quendrix", "Verweis"}, {"Quendrix", "Verweis", "passwd"}};
    for (const QString& commandLine : commandLines) {
        SCOPED_TRACE(commandLine.toStdString());
        auto entry =
            RegistryKey::openForWriting(Hive::LocalMachine, store_keys::uninstallEntry("G"), true);
        ASSERT_TRUE(entry);
        entry->writeString("DisplayName", "Quendrix G");
        entry->writeString("UninstallString", commandLine);
        // Lets go of the key before the snapshot, so this test no longer holds the store open for
        // writing when the root side reads it.
        entry.reset();
        const TreeSnapshot before = snapshotTree(home.path());
        RootSideThread removal(Purpose::Removal);
        // Naming has to succeed for every command line, even the empty one. The refusals below
        // then come from the folder and not from a missing product.
        ASSERT_TRUE(removal.channel().perform(nameProduct("G")));
        for (const contained_tree::Names& names : targets) {
            // Tried both as a tree and as a file, since the two kinds have different rules on
            // names: the maker's folder plus one name may be a tree to remove but not a file.
            EXPECT_FALSE(
                removal.channel().perform(withNames(removeTree(Top::ProgramFiles, {}), names)));
            EXPECT_FALSE(
                removal.channel().perform(withNames(removeFile(Top::ProgramFiles, {}), names)));
        }
        // This folder is a proper program folder, but none of the command lines leads to it.
        EXPECT_FALSE(
            removal.channel().perform(removeTree(Top::ProgramFiles, {"Quendrix", "Wecker"})));
        EXPECT_EQ(changedOutside(before, snapshotTree(home.path()), {}), QStringList());
    }
}

// What the removal in a mount namespace of its own found, as the child's exit code.
enum MountedFinding {
    // Cannot be mistaken for a finding: the flags below add up to at most 1 + 2 + 4 + 8 + 16 = 31.
    NoMountNamespace = 77,
    // Each finding is a bit of its own, so one exit code can report several: 5 means that the
    // tmpfs's file is gone and the product's own file stayed.
    MountedFileGone = 1,
    BoundFileGone = 2,
    OwnFileStayed = 4,
    MountedFolderGone = 8,
    RefusedStepDone = 16,
};

// In a private mount namespace: a tmpfs and a bind of the user's folder inside I.
// The removal of I, and of files named one by one (as DATEI lines of I name them),
// takes I's own files and leaves both mounts' files and folders alone.
int removeAroundMounts(const Machine& machine) {
    const QString folder = machine.system + "/opt/Quendrix/Geburtstage";
    const QByteArray daten = QFile::encodeName(folder + "/Daten");
    const QByteArray gebunden = QFile::encodeName(folder + "/Gebunden");
    const QByteArray geheim = QFile::encodeName(machine.home.path() + "/geheim");
    QDir().mkpath(folder + "/Daten");
    QDir().mkpath(folder + "/Gebunden");
    // The order matters: first a namespace of its own, then private propagation, so that the two
    // mounts made after it do not spread to the rest of the system. The first call that fails ends
    // the chain and the test is skipped.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", daten.constData(), "tmpfs", 0, "size=64k") != 0 ||
        ::mount(geheim.constData(), gebunden.constData(), nullptr, MS_BIND, nullptr) != 0)
        return NoMountNamespace;
    // Written after the mount, so that it lands on the tmpfs. A file written before would lie
    // hidden below it.
    writeTestFile(folder + "/Daten/wichtig", "wichtig");
    QDir().mkpath(folder + "/Daten/Leer");
    // Started only now, because a new thread takes over the mount namespace of the thread that
    // starts it. One started before unshare would not see the mounts.
    RootSideThread removal(Purpose::Removal);
    RootChannel& root = removal.channel();
    int found = 0;
    // Naming has to work and the three removals on the mounts have to fail. Any deviation sets the
    // same flag, a failed naming included, and the steps after it are then not tried.
    if (!root.perform(nameProduct("Geburtstage")) ||
        root.perform(
            removeFile(Top::ProgramFiles, {"Quendrix", "Geburtstage", "Daten", "wichtig"})) ||
        root.perform(
            removeFile(Top::ProgramFiles, {"Quendrix", "Geburtstage", "Gebunden", "schluessel"})) ||
        root.perform(removeTree(Top::ProgramFiles, {"Quendrix", "Geburtstage", "Daten", "Leer"})))
        found |= RefusedStepDone;
    // The result is not looked at: the folder cannot go entirely while the mounts remain in it.
    // What counts is which files are left, checked one by one below.
    root.perform(removeTree(Top::ProgramFiles, {"Quendrix", "Geburtstage"}));
    if (!QFileInfo::exists(folder + "/Daten/Leer"))
        found |= MountedFolderGone;
    if (!QFile::exists(folder + "/Daten/wichtig"))
        found |= MountedFileGone;
    if (!QFile::exists(folder + "/Gebunden/schluessel"))
        found |= BoundFileGone;
    // The opposite of the checks above: without it, a removal that stopped at the first mount and
    // did nothing would pass.
    if (QFile::exists(folder + "/Geburtstage"))
        found |= OwnFileStayed;
    return found;
}

TEST(RootSide, RemovalStaysOnTheFileSystemOfItsTop) {
    TempHome home;
    const Machine machine(home);
    writeTestFile(machine.system + "/opt/Quendrix/Geburtstage/Geburtstage", "programm");
    writeUninstallEntry("Geburtstage", "Geburtstage", "Geburtstage");
    // The namespace and its mounts belong to the child and vanish when it ends, so the other tests
    // keep the file system as it was.
    const pid_t child = ::fork();
    // _exit runs no destructors and no exit handlers, so the child neither tears down its copies
    // of home and machine nor finishes the test run a second time.
    if (child == 0)
        ::_exit(removeAroundMounts(machine));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code to read, so that case has to fail here first.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoMountNamespace)
        GTEST_SKIP() << "no mount namespace of our own here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the tmpfs's file gone, 2: the bound file gone, "
                                         "4: I's own file stayed, 8: the tmpfs's folder gone, "
                                         "16: a step on a mount inside I was done";
    // Looked at once more from the parent, by the folder's own path and not through the child's
    // bind mount.
    EXPECT_TRUE(QFile::exists(home.path() + "/geheim/schluessel"));
}

TEST(RootSide, WritesAndRemovesTheEntriesOfTheMachineStore) {
    TempHome home;
    RootSide install(RootTops::current(), Purpose::Install);
    RootSide removal(RootTops::current(), Purpose::Removal);
    // No program folder is made in this test: the store steps are accepted on their own, and this
    // first one settles the key and the product's name.
    ASSERT_TRUE(install.perform(setMachineText(MachineEntry::Uninstall, "Geburtstage",
                                               "DisplayName", "Quendrix Geburtstage")));
    ASSERT_TRUE(install.perform(
        setMachineNumber(MachineEntry::Uninstall, "Geburtstage", "EstimatedSize", 37075)));
    const QString store = folders::machineStore();
    // Permissions are combined as flags; 0 means that the bit letting others write is not set on
    // the database.
    EXPECT_EQ(QFile::permissions(store + "/registry.db") & QFile::WriteOther, 0);
    // The entry has a display name and a size but no command line, and the product can still be
    // named.
    ASSERT_TRUE(removal.perform(nameProduct("Geburtstage")));
    EXPECT_TRUE(removal.perform(deleteMachineEntry(MachineEntry::Uninstall, "Geburtstage")));
    // The entry is gone after the first delete, and deleting what is not there counts as a
    // failure.
    EXPECT_FALSE(removal.perform(deleteMachineEntry(MachineEntry::Uninstall, "Geburtstage")));

    // A store folder that others may write could hold anything they planted.
    ::chmod(QFile::encodeName(store).constData(), 0777);
    EXPECT_FALSE(install.perform(
        setMachineText(MachineEntry::Uninstall, "Geburtstage", "DisplayName", "x")));
}

// The machine store decides what a removal reaches, so it counts only when nobody
// but root could have written anything in it: a database or journal of another
// owner's, or one that others may write, could hold a planted entry (here one
// leading to another maker's folder).
TEST(RootSide, OnlyAStoreOfRootsAloneIsTrusted) {
    // Each row changes the owner or the mode of a single file. The first row leaves both sound and
    // shows that the same entry does work, so the refusals in the others come from that one file.
    const struct {
        const char* what;
        const char* file;
        uid_t owner;
        mode_t mode;
        bool trusted;
    } cases[] = {
        {"the store as Setup leaves it", "registry.db", 0, 0644, true},
        {"a database of another owner's", "registry.db", 65534, 0644, false},
        {"a database others may write", "registry.db", 0, 0666, false},
        {"a database its group may write", "registry.db", 0, 0664, false},
        {"a journal of another owner's", "registry.db-journal", 65534, 0644, false},
        {"a journal others may write", "registry.db-journal", 0, 0666, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        TempHome home;
        const QString system = home.systemRoot();
        writeTestFile(system + "/opt/Anderer/prog", "prog");
        auto entry =
            RegistryKey::openForWriting(Hive::LocalMachine, store_keys::uninstallEntry("G"), true);
        ASSERT_TRUE(entry);
        entry->writeString("DisplayName", "Quendrix G");
        // Leads to the other maker's folder, which is a program folder by the rules on names.
        // Nothing but distrust of the store can therefore keep the removal from taking it.
        entry->writeString("UninstallString", folders::programFiles() + "/Anderer/Uninstall G");
        entry.reset();
        const QByteArray file = QFile::encodeName(folders::machineStore() + "/" + row.file);
        // An empty journal is put there where none exists. Its owner and mode have to count even
        // though it holds nothing.
        if (!QFile::exists(QFile::decodeName(file)))
            writeTestFile(QFile::decodeName(file), "");
        // Giving a file to another owner needs root's rights, so the row stops here when the test
        // runs without them.
        ASSERT_EQ(::chown(file.constData(), row.owner, 0), 0);
        ASSERT_EQ(::chmod(file.constData(), row.mode), 0);
        // Both root sides start after the owner and mode are set, so they meet the store in the
        // state the row describes.
        RootSideThread install(Purpose::Install);
        RootSideThread removal(Purpose::Removal);
        // The install side is held to the same rule: it writes no new entry, here for another key,
        // into a store it does not trust.
        EXPECT_EQ(install.channel().perform(
                      setMachineText(MachineEntry::Uninstall, "H", "DisplayName", "Quendrix H")),
                  row.trusted);
        // With an untrusted store the entry is not taken from it, so no product is named and the
        // tree below has nothing that would admit it.
        EXPECT_EQ(removal.channel().perform(nameProduct("G")), row.trusted);
        EXPECT_EQ(removal.channel().perform(removeTree(Top::ProgramFiles, {"Anderer"})),
                  row.trusted);
        // The file goes exactly in the row where the store is trusted, which checks the disk and
        // not merely the answers.
        EXPECT_EQ(QFile::exists(system + "/opt/Anderer/prog"), !row.trusted);
    }
}

} // namespace

} // namespace privileged
