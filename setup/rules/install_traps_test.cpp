// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "install_run.h"
#include "package_description.h"
#include "target_folder.h"

#include "desktop/folders.h"
#include "testing/root_side_thread.h"
#include "testing/temp_home.h"
#include "testing/tree_snapshot.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace setup {

namespace {

// Feeds the install with package descriptions and target folders that point outside their place
// and checks that nothing changes there. Each case builds a small machine in a temporary home,
// takes a snapshot of the whole tree, runs the install at once and compares the tree with the
// snapshot. The snapshot has to come after the setup and before the run, or the setup itself would
// count as a change. Only the last progress text is kept, since that tells how the run ended.
class SilentProgress : public InstallProgress {
public:
    void show(const QString& text) override { last = text; }
    QString last;
};

// A relocated machine and home with things worth stealing or spoiling: a
// protected key file beside the package, a system autostart folder, a store.
struct Machine {
    // Keeps a reference to the home, which therefore has to outlive the machine.
    explicit Machine(const TempHome& home) : home(home), package(home.path() + "/package") {
        for (const char* file : {"Geburtstage", "Uninstall", "Bilder/Rahmen.jpg"})
            writeTestFile(package + "/" + file, file);
        writeTestFile(home.path() + "/geheim/schluessel", "geheim");
        // The permissions come after the file is written, because they take away the right to
        // create anything in this folder. Reading stays possible, so a copy through the links
        // below would not fail for lack of rights.
        QFile::setPermissions(home.path() + "/geheim", QFile::ReadOwner | QFile::ExeOwner);
        writeTestFile(home.systemRoot() + "/etc/xdg/autostart/fremd.desktop", "[Desktop Entry]");
        writeTestFile(home.systemRoot() + "/usr/bin/programm", "programm");
        writeTestFile(home.systemRoot() + "/var/lib/Quendrix/anderes", "x");
        // Made ahead of the run so that this folder is already part of the snapshot and does not
        // show up as a change.
        QDir().mkpath(folders::programFiles() + "/Quendrix");
        // The two links sit inside the package under harmless names, so only following them leads
        // out of it.
        QFile::link(home.path() + "/geheim/schluessel", package + "/zum-schluessel");
        QFile::link(home.path() + "/geheim", package + "/zum-ordner");
    }
    const TempHome& home;
    QString package;
};

QString longName(int length) {
    return QString(length, 'a');
}

// Setup.ini keeps a NUL byte through its code page; the kernel would cut a name there.
QString withNul(const char* before, const char* after) {
    // The NUL is added as a QChar because a conversion from const char* ends at the first NUL, so
    // it could not be part of either piece.
    return QString(before) + QChar(0) + after;
}

TEST(InstallTraps, NothingIsWrittenOutsideItsFolders) {
    // Relative to the temporary home, like the paths in the snapshot it is compared with.
    const QString target = "system/opt/Quendrix/Geburtstage";
    const struct {
        const char* what;
        QStringList lines;   // Setup.ini after a sound head
        QString field;       // the folder field, empty: as proposed
        // Empty when the run has to be refused before it writes anything. The two rows with links
        // allow the target, because the program, the uninstaller and the sound file are copied
        // before the entry with the link is reached.
        QStringList allowed; // below the temporary home
        // Has a default, so that only the one row that needs it names it.
        bool padTo255 = false;
    } cases[] = {
        {"folder up into /etc", {"PROGRAMMORDNER=../../etc"}, {}, {}},
        {"folder up with backslashes", {"PROGRAMMORDNER=\\..\\..\\usr\\bin"}, {}, {}},
        {"folder ..", {"PROGRAMMORDNER=.."}, {}, {}},
        {"folder ../..", {"PROGRAMMORDNER=../.."}, {}, {}},
        {"mixed separators", {"PROGRAMMORDNER=a\\../..\\../etc"}, {}, {}},
        {"the maker's folder itself", {"PROGRAMMORDNER="}, {}, {}},
        {"file up out of the package",
         {"DATEI=..\\..\\..\\etc\\xdg\\autostart\\evil.desktop"},
         {},
         {}},
        {"absolute file", {"DATEI=/etc/passwd"}, {}, {}},
        {"file down and up", {"DATEI=Bilder\\..\\..\\geheim\\schluessel"}, {}, {}},
        {"file through a link to a file", {"DATEI=zum-schluessel"}, {}, {target}},
        {"file through a link to a folder", {"DATEI=zum-ordner\\schluessel"}, {}, {target}},
        {"link name up to the autostart",
         {"LINK=../../../../../../etc/xdg/autostart/evil2>Geburtstage;;"},
         {},
         {}},
        {"link name with a backslash", {"LINK=a\\b>Geburtstage;;"}, {}, {}},
        {"link name ..", {"LINK=..>Geburtstage;;"}, {}, {}},
        {"product name up to the autostart",
         {"PROGRAMMNAME=../../../../../etc/xdg/autostart/pwn"},
         {},
         {}},
        {"product name ..", {"PROGRAMMNAME=.."}, {}, {}},
        {"program name with a folder", {"PROGRAMMEXE=../usr/bin/programm"}, {}, {}},
        {"program name ..", {"PROGRAMMEXE=.."}, {}, {}},
        {"relative folder field", {}, "relativ/ordner", {}},
        {"resource-like folder field", {}, ":daten/ordner/", {}},
        {"folder field is the program files folder", {}, "%P/", {}},
        {"folder field outside the program files", {}, "%H/elsewhere/", {}},
        {"folder field with a leading /..", {}, "/..%P/Quendrix/Geburtstage/", {}},
        {"folder field over 255 characters", {}, "%P/Quendrix/" + longName(255), {}},
        {"folder field of 255 characters ending in a name", {}, "%P/Quendrix/", {}, true},
        {"product name with a backslash", {"PROGRAMMNAME=Quendrix\\Wecker"}, {}, {}},
        {"file whose names end in NUL after ..",
         {withNul("DATEI=..", "\\..") + QChar(0) + "\\.." + QChar(0) + "\\etc\\cron.d\\evil"},
         {},
         {}},
        {"file name with a control character", {"DATEI=Bilder\\a\x01b"}, {}, {}},
        {"product name ..<NUL>x", {withNul("PROGRAMMNAME=..", "x")}, {}, {}},
        {"link name ..<NUL>", {withNul("LINK=..", ">Geburtstage;;")}, {}, {}},
        {"hidden product name", {"PROGRAMMNAME=.Geburtstage"}, {}, {}},
        {"hidden link name", {"LINK=.versteckt>Geburtstage;;"}, {}, {}},
        {"hidden file", {"DATEI=.versteckt"}, {}, {}},
        {"file in a hidden folder", {"DATEI=.config\\Geburtstage.ini"}, {}, {}},
        {"hidden file in a folder", {"DATEI=Bilder\\.Rahmen.jpg"}, {}, {}},
        {"hidden program", {"PROGRAMMEXE=.Geburtstage"}, {}, {}},
        {"link target up out of T", {"LINK=Hilfe>..\\..\\..\\etc\\passwd;;"}, {}, {}},
        {"absolute link target", {"LINK=Hilfe>/etc/passwd;;"}, {}, {}},
        {"symbol up out of T", {"SYMBOL=..\\..\\geheim\\bild.png"}, {}, {}},
        {"absolute symbol", {"SYMBOL=/etc/shadow.png"}, {}, {}},
        {"folder field with a NUL", {}, withNul("%P/Quendrix/..", "/etc/"), {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // A fresh home for every row, so that nothing left by one case can hide or cause a change
        // in the next.
        TempHome home;
        const Machine machine(home);
        const QString before = QDir::currentPath();
        QDir::setCurrent(machine.package);
        // Covers the whole home with the package and the system tree in it, so a change anywhere
        // but in the allowed places is found.
        const TreeSnapshot snapshot = snapshotTree(home.path());

        // The row's lines follow four sound ones, so a key that is repeated is read after its
        // sound value, and a file or link entry comes after the sound file.
        InstallChoice choice;
        choice.package =
            readSetupLines(QStringList{"PROGRAMMNAME=Geburtstage", "PROGRAMMEXE=Geburtstage",
                                       "PROGRAMMORDNER=Geburtstage", "DATEI=Bilder\\Rahmen.jpg"} +
                           row.lines);
        choice.target =
            folders::programFiles() + composeProgramFolder(choice.package.programmOrdner);
        // A row without a field keeps the folder composed from the package, so the PROGRAMMORDNER
        // rows are tested through that way and the others through the text field.
        if (!row.field.isEmpty()) {
            QString field = row.field;
            // The placeholders stand for paths that exist only once this row's home is made, so
            // the table cannot hold them itself.
            field.replace("%P", folders::programFiles()).replace("%H", home.path());
            if (row.padTo255)
                field = field.leftJustified(255, 'a');
            choice.target = normaliseFolderField(field);
        }
        choice.commonPrograms = folders::commonPrograms();
        choice.commonDesktop = folders::desktop();
        // Switched on so that the Run value is among the things that could be written.
        choice.autostart = true;
        SilentProgress progress;
        RootSideThread root(privileged::Purpose::Install);
        const bool ok = runInstall(choice, progress, root.channel());
        // Put back before the checks and before the temporary home goes, since the package folder
        // goes with it.
        QDir::setCurrent(before);

        // Every row has to fail, including the two that are allowed to leave files in the target.
        EXPECT_FALSE(ok);
        EXPECT_EQ(progress.last, "Error");
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // paths that changed.
        EXPECT_EQ(changedOutside(snapshot, snapshotTree(home.path()), row.allowed), QStringList());
    }
}

// The menu folder leads into the system's autostart: nothing is written there.
TEST(InstallTraps, ALinkForTheMenuFolderLeadsNowhere) {
    TempHome home;
    const Machine machine(home);
    const QString menu = folders::commonPrograms() + "/Quendrix/Geburtstage";
    // Only the parent is made; the last name of the menu path has to stay free for the link.
    QDir().mkpath(folders::commonPrograms() + "/Quendrix");
    QFile::link(home.systemRoot() + "/etc/xdg/autostart", menu);
    const QString before = QDir::currentPath();
    QDir::setCurrent(machine.package);
    // Only the autostart folder is compared here, because this run is sound up to its shortcuts
    // and does write the program, the uninstaller and the registry entries elsewhere.
    const TreeSnapshot autostart = snapshotTree(home.systemRoot() + "/etc/xdg/autostart");

    // Autostart keeps its default of false, so the Run value plays no part in the result.
    InstallChoice choice;
    choice.package = readSetupLines(
        {"PROGRAMMNAME=Geburtstage", "PROGRAMMEXE=Geburtstage", "LINK=Hilfe>Geburtstage;;"});
    // Target and package pass the checks at the start and both files are there to copy, so the
    // failure can only come from the menu folder in the links stage.
    choice.target = folders::programFiles() + "/Quendrix/Geburtstage/";
    choice.commonPrograms = folders::commonPrograms();
    choice.commonDesktop = folders::desktop();
    SilentProgress progress;
    RootSideThread root(privileged::Purpose::Install);
    EXPECT_FALSE(runInstall(choice, progress, root.channel()));
    QDir::setCurrent(before);

    EXPECT_EQ(progress.last, "Error");
    EXPECT_EQ(changedOutside(autostart, snapshotTree(home.systemRoot() + "/etc/xdg/autostart"), {}),
              QStringList());
    // The link must still be a link: it was neither followed nor replaced by a real folder.
    EXPECT_TRUE(QFileInfo(menu).isSymLink());
}

} // namespace

} // namespace setup
