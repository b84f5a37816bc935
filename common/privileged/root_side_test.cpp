#include "root_side.h"

#include "steps.h"

#include "desktop/folders.h"
#include "testing/temp_home.h"
#include "testing/tree_snapshot.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace privileged {

namespace {

// A relocated machine with a program installed, the maker's menu folder, a system
// autostart folder with another program's entry, and the user's secrets beside it.
struct Machine {
    explicit Machine(const TempHome& home) : home(home), system(home.systemRoot()) {
        writeTestFile(system + "/opt/Quendrix/Wecker/Wecker", "wecker");
        writeTestFile(system + "/usr/local/share/applications/Quendrix/Wecker/Wecker.desktop",
                      "[Desktop Entry]");
        writeTestFile(system + "/etc/xdg/autostart/fremd.desktop", "[Desktop Entry]");
        writeTestFile(system + "/etc/xdg/autostart/Neu.desktop", "[Desktop Entry]");
        writeTestFile(system + "/etc/passwd", "root:x:0:0");
        writeTestFile(home.path() + "/geheim/schluessel", "geheim");
        writeTestFile(home.path() + "/paket/Geburtstage", "programm");
    }
    int packageFile() const {
        return ::open(QFile::encodeName(home.path() + "/paket/Geburtstage").constData(),
                      O_RDONLY | O_CLOEXEC);
    }
    const TempHome& home;
    QString system;
};

Step withNames(Step step, const contained_tree::Names& names) {
    step.names = names;
    return step;
}

// Each bad name, at each place of a step where a name goes, is refused before the
// kernel sees it; the sound name beside it shows that the same steps do work.
TEST(RootSide, NamesAreJudgedOnTheBytesTheKernelWouldGet) {
    TempHome home;
    const Machine machine(home);
    RootSide install(RootTops::current(), Purpose::Install);
    RootSide removal(RootTops::current(), Purpose::Removal);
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
        const std::string entry = row.name + ".desktop";
        const TreeSnapshot before = snapshotTree(home.path());
        const int file = machine.packageFile();
        Step copy = copyFile({}, file, true);
        EXPECT_EQ(install.perform(
                      withNames(makeFolders(Top::ProgramFiles, {}), {"Quendrix", row.name, "x"})),
                  row.sound);
        EXPECT_EQ(install.perform(withNames(copy, {"Quendrix", "Wecker", row.name})), row.sound);
        ::close(file);
        EXPECT_EQ(install.perform(withNames(makeFolders(Top::Menu, {}), {"Quendrix", row.name})),
                  row.sound);
        EXPECT_EQ(install.perform(withNames(writeMenuEntry({}, "[Desktop Entry]"),
                                            {"Quendrix", row.name, "a.desktop"})),
                  row.sound);
        EXPECT_EQ(
            removal.perform(withNames(removeTree(Top::ProgramFiles, {}), {"Quendrix", row.name})),
            row.sound);
        EXPECT_EQ(removal.perform(withNames(removeFile(Top::SystemAutostart, {}), {entry})),
                  row.sound);
        if (!row.sound) {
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
    EXPECT_TRUE(install.perform(
        writeMenuEntry({"Quendrix", "Wecker", "Hilfe.desktop"}, "[Desktop Entry]")));
}

// Links planted in the menu folder, in T and in the autostart folder lead nowhere:
// the kernel refuses them on the way, and a removal takes the link itself.
TEST(RootSide, PlantedLinksLeadNowhere) {
    TempHome home;
    const Machine machine(home);
    const QString system = machine.system;
    QFile::link(system + "/etc/xdg/autostart",
                system + "/usr/local/share/applications/Quendrix/Geburtstage");
    QDir().mkpath(system + "/opt/Quendrix/Geburtstage");
    QFile::link(home.path() + "/geheim", system + "/opt/Quendrix/Geburtstage/Bilder");
    QFile::link(system + "/etc", system + "/opt/Quendrix/Verweis");
    QFile::link(home.path() + "/geheim/schluessel",
                system + "/etc/xdg/autostart/Geburtstage.desktop");
    const QStringList allowed = {"system/opt/Quendrix/Geburtstage",
                                 "system/etc/xdg/autostart/Geburtstage.desktop"};
    const TreeSnapshot before = snapshotTree(home.path());
    RootSide install(RootTops::current(), Purpose::Install);
    RootSide removal(RootTops::current(), Purpose::Removal);

    EXPECT_FALSE(install.perform(makeFolders(Top::Menu, {"Quendrix", "Geburtstage"})));
    EXPECT_FALSE(install.perform(
        writeMenuEntry({"Quendrix", "Geburtstage", "Geburtstage.desktop"}, "[Desktop Entry]")));
    EXPECT_TRUE(removal.perform(removeFilesBelow(Top::Menu, {"Quendrix", "Geburtstage"})));
    const int file = machine.packageFile();
    EXPECT_FALSE(install.perform(
        copyFile({"Quendrix", "Geburtstage", "Bilder", "schluessel"}, file, false)));
    EXPECT_FALSE(install.perform(copyFile({"Quendrix", "Verweis", "passwd"}, file, false)));
    ::close(file);
    EXPECT_FALSE(install.perform(makeFolders(Top::ProgramFiles, {"Quendrix", "Verweis", "x"})));
    EXPECT_FALSE(removal.perform(removeTree(Top::ProgramFiles, {"Quendrix", "Verweis"})));
    EXPECT_TRUE(removal.perform(removeTree(Top::ProgramFiles, {"Quendrix", "Geburtstage"})));
    EXPECT_TRUE(removal.perform(removeFile(Top::SystemAutostart, {"Geburtstage.desktop"})));

    EXPECT_EQ(changedOutside(before, snapshotTree(home.path()), allowed), QStringList());
    EXPECT_FALSE(QFileInfo::exists(system + "/opt/Quendrix/Geburtstage"));
    EXPECT_FALSE(QFileInfo(system + "/etc/xdg/autostart/Geburtstage.desktop").isSymLink());
    EXPECT_TRUE(QFile::exists(home.path() + "/geheim/schluessel"));
}

// Setup only installs, Uninstall only removes, and neither names the maker's own
// folders or store values of its own choosing.
TEST(RootSide, EachProgramAsksOnlyForItsOwnSteps) {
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

TEST(RootSide, WritesAndRemovesTheEntriesOfTheMachineStore) {
    TempHome home;
    RootSide install(RootTops::current(), Purpose::Install);
    RootSide removal(RootTops::current(), Purpose::Removal);
    ASSERT_TRUE(install.perform(setMachineText(MachineEntry::Uninstall, "Geburtstage",
                                               "DisplayName", "Quendrix Geburtstage")));
    ASSERT_TRUE(install.perform(
        setMachineNumber(MachineEntry::Uninstall, "Geburtstage", "EstimatedSize", 37075)));
    const QString store = folders::machineStore();
    EXPECT_EQ(QFile::permissions(store + "/registry.db") & QFile::WriteOther, 0);
    EXPECT_TRUE(removal.perform(deleteMachineEntry(MachineEntry::Uninstall, "Geburtstage")));
    EXPECT_FALSE(removal.perform(deleteMachineEntry(MachineEntry::Uninstall, "Geburtstage")));

    // A store folder that others may write could hold anything they planted.
    ::chmod(QFile::encodeName(store).constData(), 0777);
    EXPECT_FALSE(install.perform(
        setMachineText(MachineEntry::Uninstall, "Geburtstage", "DisplayName", "x")));
}

} // namespace

} // namespace privileged
