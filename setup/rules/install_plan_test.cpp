// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "install_plan.h"

#include <gtest/gtest.h>

namespace setup {

namespace {

// Checks the functions that plan an install: they turn a package description and a few folder
// paths into lists of file copies, registry entries and shortcuts. The tests compare only the
// returned values, so the paths below are plain strings and no package folder or store is set up.
// Each test takes its own copy of one sample package and changes just the fields it is about.
// Since whole lists are compared, the order of the entries is checked along with their content.
const QString target = "/opt/Quendrix/Geburtstage/";

// Version and size are both given here, and the size is above 100, so the uninstall entry of this
// package carries its two optional values.
PackageDescription geburtstage() {
    PackageDescription package;
    package.programmName = "Geburtstage";
    package.programmExe = "Geburtstage";
    package.version = "2.0";
    package.groesse = 1500;
    return package;
}

TEST(BaseName, DropsAFourCharacterExtensionOnly) {
    // The dot counts towards the four characters: ".exe" goes, ".sh" has only three and stays. No
    // base is given when nothing would remain, as with ".exe", or when the name holds a separator
    // of either kind.
    const QList<QPair<QString, std::optional<QString>>> cases = {
        {"Geburtstage.exe", "Geburtstage"},
        {"Geburtstage", "Geburtstage"},
        {"Wecker.sh", "Wecker.sh"},
        {"a.exe", "a"},
        {".exe", std::nullopt},
        {"", std::nullopt},
        {"bin/Wecker", std::nullopt},
        {"..\\Wecker", std::nullopt},
    };
    for (const auto& [exe, base] : cases)
        EXPECT_EQ(baseName(exe), base) << exe.toStdString();
}

TEST(FilesToCopy, ProgramUninstallerThenFileEntries) {
    PackageDescription package = geburtstage();
    package.fileList = {"Geburtstage.ini", "Hilfe>Hilfe.txt;;x", "Bilder\\Rahmen.jpg", "Neu/a b"};
    const QList<FileCopy> files = filesToCopy(package);
    // The program and the uninstaller come first, then three of the four entries; the one with ">"
    // describes a shortcut and copies nothing. The check stops the test on a wrong count because
    // the loop below indexes the expected list by position.
    ASSERT_EQ(files.size(), 5);
    // The columns are progress text, source and relative path. Backslashes become "/" in the two
    // paths, while the progress text keeps the entry as it was written.
    const QList<QStringList> expected = {
        {"Geburtstage", "Geburtstage", "Geburtstage"},
        {"Uninstall", "Uninstall", "Uninstall"},
        {"Geburtstage.ini", "Geburtstage.ini", "Geburtstage.ini"},
        {"Bilder\\Rahmen.jpg", "Bilder/Rahmen.jpg", "Bilder/Rahmen.jpg"},
        {"Neu/a b", "Neu/a b", "Neu/a b"},
    };
    for (qsizetype i = 0; i < files.size(); ++i)
        EXPECT_EQ((QStringList{files[i].progressText, files[i].source, files[i].relative}),
                  expected[i]);
}

TEST(RegistryEntries, AppPath) {
    // The first value has the empty name, which is the default value of a registry key. The path
    // value is the target without its closing "/".
    EXPECT_EQ(appPathEntry(geburtstage(), target),
              (RegistryEntry{"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Geburtstage",
                             {{"", ValueType::String, target + "Geburtstage"},
                              {"Path", ValueType::String, "/opt/Quendrix/Geburtstage"}}}));
}

TEST(RegistryEntries, UninstallInTheTablesOrderAndTypes) {
    // The last argument names the key and is also the argument in the uninstall command. A number
    // value leaves its text empty and carries the number in the fourth field.
    EXPECT_EQ(uninstallEntry(geburtstage(), target, "Geburtstage"),
              (RegistryEntry{
                  "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Geburtstage",
                  {
                      {"DisplayName", ValueType::String, "Quendrix Geburtstage"},
                      {"DisplayIcon", ValueType::String, target + "Geburtstage"},
                      {"DisplayVersion", ValueType::String, "2.0"},
                      {"EstimatedSize", ValueType::DWord, {}, 1500},
                      {"InstallLocation", ValueType::String, target},
                      {"UninstallString", ValueType::String, target + "Uninstall Geburtstage"},
                      {"Publisher", ValueType::String, "Quendrix"},
                      {"HelpLink", ValueType::String, "https://www.quendrix.example/index.htm"},
                  }}));
}

TEST(RegistryEntries, VersionAndSizeOnlyWhenGiven) {
    // Collecting the names lets the checks for a missing value hold wherever it would have stood.
    const auto names = [](const PackageDescription& package) {
        QStringList names;
        for (const RegistryValue& value : uninstallEntry(package, target, "G").values)
            names.append(value.name);
        return names;
    };
    PackageDescription package = geburtstage();
    package.version = "";
    package.groesse = 100;
    EXPECT_FALSE(names(package).contains("DisplayVersion"));
    // The limit lies between 100, which gives no size value, and 101, which does.
    EXPECT_FALSE(names(package).contains("EstimatedSize"));
    package.groesse = 101;
    // With the version still empty, the size moves up to index 2, right after name and icon.
    EXPECT_EQ(uninstallEntry(package, target, "G").values[2],
              (RegistryValue{"EstimatedSize", ValueType::DWord, {}, 101}));
    // A description nobody filled in has version "1.0", unlike one whose version was set to empty,
    // so index 2 is the version here.
    EXPECT_EQ(uninstallEntry(PackageDescription{}, target, "G").values[2],
              (RegistryValue{"DisplayVersion", ValueType::String, "1.0"}));
}

TEST(Shortcuts, ProgramInMenuAndOnDesktopThenLinkEntries) {
    PackageDescription package = geburtstage();
    package.parameter = "-a";
    package.symbol = "Geb.png";
    package.beschreibung = "Erinnert";
    package.fileList = {
        "Hilfe>Hilfe.txt;;Hilfetext", "Entfernen>Uninstall;Geburtstage;Weg damit",
        "Kaputt>Uninstall;nur eins",  "Ohne>Semikolon",
        "Bilder\\Rahmen.jpg",         "Tief>Doku\\Liesmich.txt;--x;a;b",
    };
    const QString menu = menuFolder("/usr/local/share/applications", package);
    EXPECT_EQ(menu, "/usr/local/share/applications/Quendrix/Geburtstage/");
    const QString program = target + "Geburtstage";
    // A link entry reads name>file;arguments;description and needs both semicolons, so "Kaputt"
    // with one and "Ohne" with none make nothing, nor does the plain file. Further semicolons
    // belong to the description, as in "a;b".
    EXPECT_EQ(
        shortcuts(package, target, menu, "/home/u/Desktop/", true),
        (QList<Shortcut>{
            {menu + "Geburtstage.desktop", program, "-a", "Geb.png", "Erinnert"},
            {"/home/u/Desktop/Geburtstage.desktop", program, "-a", "Geb.png", "Erinnert"},
            {menu + "Hilfe.desktop", target + "Hilfe.txt", "", "", "Hilfetext"},
            {menu + "Entfernen.desktop", target + "Uninstall", "Geburtstage", "", "Weg damit"},
            {menu + "Tief.desktop", target + "Doku/Liesmich.txt", "--x", "", "a;b"},
        }));
    EXPECT_EQ(shortcuts(package, target, menu, "/home/u/Desktop/", false).size(), 4);
}

// The file part is cut at 250 characters, and the cut takes both ";" with it.
TEST(Shortcuts, OverlongLinkEntryMakesNone) {
    PackageDescription package = geburtstage();
    package.fileList = {"N>" + QString(260, 'f') + ";a;d"};
    // The one left is the program's own menu shortcut.
    EXPECT_EQ(shortcuts(package, target, "/m/", "/d/", false).size(), 1);
}

TEST(OldShortcuts, NamedAfterTheProgramBelowTheMenu) {
    const std::optional<OldShortcuts> old = oldShortcuts("/apps", geburtstage());
    ASSERT_TRUE(old);
    // The older folder lies directly in the menu, without the "Quendrix" level that menuFolder
    // puts in between.
    EXPECT_EQ(old->files, (QStringList{"/apps/Geburtstage/Geburtstage.desktop",
                                       "/apps/Geburtstage/Uninstall Geburtstage.desktop"}));
    EXPECT_EQ(old->folder, "/apps/Geburtstage/");
    PackageDescription nameless;
    nameless.programmName = "";
    // Without a name there is no folder of its own to clear, so no paths are given at all.
    EXPECT_FALSE(oldShortcuts("/apps", nameless));
}

} // namespace

} // namespace setup
