// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "removal_run.h"

#include "desktop/folders.h"
#include "settings/registry.h"
#include "settings/registry_store.h"
#include "testing/root_side_thread.h"
#include "testing/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace uninstall {

namespace {

// Checks which files, shortcuts and store entries a removal takes and which it must leave. Each
// test sets up an Installed program in a temporary home, some add NamedExtras, and all run the
// removal through removeAsUninstallDoes(), whose root side lives for that one call. TempHome has
// to come first, because the paths are taken from it. The start data is read from the store, so
// entries must be changed before readStartData() is called.
void removeAsUninstallDoes(const StartData& data, bool daten,
                           const std::function<void()>& beforeInstallFolder) {
    RootSideThread root(privileged::Purpose::Removal);
    runRemoval(root.channel(), data, daten, beforeInstallFolder);
}

const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
// Both prefixes end in a backslash, so a subkey's name is simply appended.
const QString versionKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\");
const QString wowVersionKey =
    QStringLiteral("SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\");

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// ASSERT_TRUE leaves only this helper when it fails; the calling test goes on.
void writeValue(Hive hive, const QString& key, const QString& name, const QString& data) {
    auto opened = RegistryKey::openForWriting(hive, key, true);
    ASSERT_TRUE(opened);
    opened->writeString(name, data);
}

bool keyExists(Hive hive, const QString& key) {
    return RegistryKey::openReadOnly(hive, key).has_value();
}

// A missing key counts as a missing value.
bool valueExists(Hive hive, const QString& key, const QString& name) {
    const auto opened = RegistryKey::openReadOnly(hive, key);
    return opened && opened->valueType(name) != ValueType::Missing;
}

// Geburtstage as Setup and the program leave it, beside Wecker, another
// program of the maker.
struct Installed {
    // The initialisers ask for the folders when the object is made, so the paths belong to the
    // TempHome in force at that moment.
    QString folder = folders::programFiles() + "/Quendrix/Geburtstage/";
    QString menu = folders::commonPrograms() + "/Quendrix/Geburtstage/";
    QString otherMenu = folders::commonPrograms() + "/Quendrix/Wecker/";
    QString dataFolder = folders::localAppData() + "/Quendrix/Geburtstage/";
    QString documents = folders::documents() + "/Geburtstage/";

    // The product's name, and with it the names of the menu folder and the shortcuts, comes from
    // displayName. StartMenuSweep passes names that cannot serve as a folder.
    explicit Installed(const QString& displayName = "Quendrix Geburtstage") {
        for (const char* file : {"Geburtstage", "Uninstall", "Geburtstage.ini", "Bilder/noten.jpg"})
            touch(folder + file);
        for (const char* file : {"Geburtstage.desktop", "Entfernen.desktop"})
            touch(menu + file);
        touch(otherMenu + "Wecker.desktop");
        touch(folders::desktop() + "/Geburtstage.desktop");
        touch(folders::commonStartup() + "/Geburtstage.desktop");
        touch(dataFolder + "cache/bild.dat");
        // The user's own documents are no part of a removal, with or without the data box.
        touch(documents + "Geburtstage.ini");

        writeValue(Hive::CurrentUser, runKey, "Geburtstage", folder + "Geburtstage");
        // This value is Wecker's, so it goes only when a REGKEY line in "Uninstall.ini" names it.
        writeValue(Hive::CurrentUser, runKey, "PemosWecker", "/opt/Quendrix/Wecker/Wecker");
        writeValue(Hive::CurrentUser, "Software\\Quendrix\\Geburtstage", "Top", "100");
        writeValue(Hive::CurrentUser, "Software\\Quendrix\\Wecker", "Top", "50");
        writeValue(Hive::CurrentUser, "Software\\Quendrix", "Test", "1");
        writeValue(Hive::LocalMachine, versionKey + "App Paths\\Geburtstage", "",
                   folder + "Geburtstage");
        writeValue(Hive::LocalMachine, versionKey + "App Paths\\Wecker", "", "/opt/x");
        writeValue(Hive::LocalMachine, versionKey + "Uninstall\\Geburtstage", "DisplayName",
                   displayName);
        writeValue(Hive::LocalMachine, versionKey + "Uninstall\\Geburtstage", "UninstallString",
                   folder + "Uninstall Geburtstage");
        writeValue(Hive::LocalMachine, wowVersionKey + "Uninstall\\Geburtstage", "DisplayName",
                   displayName);
    }
};

// A file of the program in its install folder and a folder in its data folder,
// both hidden from the sweeps by their dot names, named in "Uninstall.ini"
// beside a file outside both and relative names, which must all be skipped.
struct NamedExtras {
    QString file;
    QString folder;
    QString outside;
    explicit NamedExtras(const TempHome& home, const Installed& installed)
        : file(installed.folder + ".einstellungen"), folder(installed.dataFolder + ".cache"),
          outside(home.path() + "/extra/Protokoll.txt") {
        touch(file);
        touch(folder + "/unter/x.txt");
        touch(outside);
        // These two files are what the relative names would hit if they were resolved against the
        // current folder, so a wrong removal would be noticed.
        touch(home.path() + "/cwd/Daten/y.txt");
        touch(home.path() + "/cwd/Protokoll.txt");
        QDir::setCurrent(home.path() + "/cwd");
        // A key in lower case and trailing spaces are accepted. A REGKEY line is split at the
        // colon: "Software\Quendrix:Test" is the value "Test" of that key. The Wecker line has no
        // colon and names no value, and the last line has no "=", so both do nothing.
        writeFile(installed.folder + "Uninstall.ini",
                  "DATEI=" + file.toUtf8() + "\r\n" + "ordner=" + folder.toUtf8() + "  \r\n" +
                      "FILE=" + outside.toUtf8() + "\r\n" +
                      "FILE=Protokoll.txt\r\nFOLDER=Daten\r\n"
                      "REGKEY=Software\\Quendrix:Test\r\n"
                      "REGKEY=Software\\Microsoft\\Windows\\CurrentVersion\\Run:PemosWecker\r\n"
                      "REGKEY=Software\\Quendrix\\Wecker\r\n"
                      "Kommentar ohne Gleichheitszeichen\r\n");
    }
    // Leaves the home before the TempHome, declared earlier, is destroyed.
    ~NamedExtras() { QDir::setCurrent(QDir::rootPath()); }
};

TEST(RemovalRun, WithTheDataBoxEverythingOfTheProgramGoes) {
    TempHome home;
    const Installed installed;
    const NamedExtras extras(home, installed);
    // It starts as false, so the test also fails when the callback is not run at all.
    bool folderStillThere = false;

    removeAsUninstallDoes(readStartData({"Geburtstage"}), true,
                          [&] { folderStillThere = QDir(installed.folder).exists(); });

    EXPECT_TRUE(folderStillThere);
    EXPECT_FALSE(QFileInfo::exists(installed.folder));
    // The maker's folders stay, here and in the user's data, because other programs may have
    // theirs inside.
    EXPECT_TRUE(QDir(folders::programFiles() + "/Quendrix").exists());
    EXPECT_FALSE(QFileInfo::exists(installed.menu));
    EXPECT_TRUE(QFile::exists(installed.otherMenu + "Wecker.desktop"));
    EXPECT_FALSE(QFileInfo::exists(folders::desktop() + "/Geburtstage.desktop"));
    EXPECT_FALSE(QFileInfo::exists(folders::commonStartup() + "/Geburtstage.desktop"));
    EXPECT_FALSE(QFileInfo::exists(installed.dataFolder));
    EXPECT_TRUE(QDir(folders::localAppData() + "/Quendrix").exists());
    EXPECT_TRUE(QFile::exists(installed.documents + "Geburtstage.ini"));

    EXPECT_FALSE(QFileInfo::exists(extras.file));
    EXPECT_FALSE(QFileInfo::exists(extras.folder));
    // The ini names this file by its full path, but it lies neither in the install folder nor in
    // the data folder.
    EXPECT_TRUE(QFile::exists(extras.outside));
    EXPECT_TRUE(QFile::exists(home.path() + "/cwd/Protokoll.txt"));
    EXPECT_TRUE(QFile::exists(home.path() + "/cwd/Daten/y.txt"));

    EXPECT_FALSE(valueExists(Hive::CurrentUser, runKey, "Geburtstage"));
    EXPECT_FALSE(QFileInfo::exists(folders::userAutostart() + "/Geburtstage.desktop"));
    EXPECT_FALSE(valueExists(Hive::CurrentUser, runKey, "PemosWecker"));
    EXPECT_FALSE(keyExists(Hive::CurrentUser, "Software\\Quendrix\\Geburtstage"));
    EXPECT_FALSE(valueExists(Hive::CurrentUser, "Software\\Quendrix", "Test"));
    // Wecker's settings survive although a REGKEY line gives their key, since a key without a
    // value name is skipped.
    EXPECT_TRUE(valueExists(Hive::CurrentUser, "Software\\Quendrix\\Wecker", "Top"));
    EXPECT_FALSE(keyExists(Hive::LocalMachine, versionKey + "App Paths\\Geburtstage"));
    EXPECT_TRUE(keyExists(Hive::LocalMachine, versionKey + "App Paths\\Wecker"));
    EXPECT_FALSE(keyExists(Hive::LocalMachine, versionKey + "Uninstall\\Geburtstage"));
    EXPECT_FALSE(keyExists(Hive::LocalMachine, wowVersionKey + "Uninstall\\Geburtstage"));
}

TEST(RemovalRun, WithoutTheDataBoxOnlyRegkeyLinesAreCarriedOut) {
    TempHome home;
    const Installed installed;
    const NamedExtras extras(home, installed);

    removeAsUninstallDoes(readStartData({"Geburtstage"}), false, [] {});

    EXPECT_TRUE(QFile::exists(extras.file));
    EXPECT_TRUE(QFile::exists(extras.folder + "/unter/x.txt"));
    EXPECT_TRUE(QFile::exists(installed.dataFolder + "cache/bild.dat"));
    EXPECT_FALSE(valueExists(Hive::CurrentUser, "Software\\Quendrix", "Test"));
    EXPECT_FALSE(valueExists(Hive::CurrentUser, runKey, "PemosWecker"));
    // The sweep passes over names that begin with a dot, so the folder is not empty at the end and
    // stays. "Uninstall.ini" itself is gone.
    EXPECT_EQ(
        QDir(installed.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{".einstellungen"});
}

TEST(RemovalRun, RegkeyLinesCreateNoStoreOfTheUser) {
    TempHome home;
    const Installed installed;
    // Installed has just written the user's store, so its file is deleted to get a user without
    // one. The REGKEY line must then look its key up without bringing the file back.
    QFile::remove(registry_detail::RegistryStore::filePath(Hive::CurrentUser));
    writeFile(installed.folder + "Uninstall.ini", "REGKEY=Software\\Quendrix:Test\r\n");

    removeAsUninstallDoes(readStartData({"Geburtstage"}), false, [] {});

    EXPECT_FALSE(QFileInfo::exists(registry_detail::RegistryStore::filePath(Hive::CurrentUser)));
    EXPECT_FALSE(QFileInfo::exists(installed.folder));
}

TEST(RemovalRun, StartMenuSweep) {
    TempHome home;
    {
        SCOPED_TRACE("a subfolder of another name keeps itself and the menu folder");
        const Installed installed;
        touch(installed.menu + "Extras/Hilfe.desktop");
        touch(installed.menu + "Geburtstage/Alt.desktop");
        removeAsUninstallDoes(readStartData({"Geburtstage"}), false, [] {});
        // Files are removed at every depth, but of the subfolders only the one named after the
        // product goes. "Extras" is left empty, and because of it the menu folder cannot go
        // either.
        EXPECT_EQ(QDir(installed.menu).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"Extras"});
        EXPECT_TRUE(QDir(installed.menu + "Extras").isEmpty());
    }
    // startMenuNames() turns each resulting product name down, for example "a/b" for its slash, so
    // the menu and the shortcuts are left alone altogether.
    for (const QString displayName : {"Quendrix", "Quendrix .", "Quendrix ..", "Quendrix a/b"}) {
        SCOPED_TRACE(displayName.toStdString());
        // All rounds share one home; each new Installed puts back what the round before removed.
        const Installed installed(displayName);
        touch(folders::commonPrograms() + "/Quendrix/Lose.desktop");
        touch(folders::commonPrograms() + "/Fremd.desktop");
        // A product name without any characters would turn the shortcut's name into just
        // ".desktop".
        touch(folders::desktop() + "/.desktop");
        removeAsUninstallDoes(readStartData({"Geburtstage"}), false, [] {});
        EXPECT_TRUE(QFile::exists(folders::commonPrograms() + "/Quendrix/Lose.desktop"));
        EXPECT_TRUE(QFile::exists(folders::commonPrograms() + "/Fremd.desktop"));
        EXPECT_TRUE(QFile::exists(installed.otherMenu + "Wecker.desktop"));
        EXPECT_TRUE(QFile::exists(folders::desktop() + "/.desktop"));
        EXPECT_FALSE(QFileInfo::exists(installed.folder)); // the rest goes on
    }
}

TEST(RemovalRun, InstallFoldersThatAreNeverSwept) {
    const struct {
        const char* what;
        std::optional<QString> uninstallString; // none: no value
        QString swept;                          // a folder that must stay whole
    } cases[] = {
        {"no folder part: the current folder", "Uninstall Geburtstage", "cwd"},
        {"the program files folder", "system/opt/Uninstall Geburtstage", "system/opt"},
        {"the maker's folder", "system/opt/Quendrix/Uninstall Geburtstage", "system/opt/Quendrix"},
        {"no UninstallString: the placeholder", std::nullopt, "system/tmp/XXXXXXXX"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        TempHome home;
        const Installed installed;
        const QString swept = home.path() + "/" + row.swept + "/";
        touch(swept + "bleibt.txt");
        touch(home.path() + "/elsewhere.txt");
        // The ini in a folder that is not to be swept must have no effect, so it names a file
        // whose loss would show.
        writeFile(swept + "Uninstall.ini", "DATEI=" + home.path().toUtf8() + "/elsewhere.txt\r\n");
        // In the first row the entry has no folder part, and this is where a relative path would
        // lead.
        QDir::setCurrent(home.path() + "/cwd");
        auto entry = RegistryKey::openForWriting(Hive::LocalMachine,
                                                 versionKey + "Uninstall\\Geburtstage", false);
        // Deleted first, so that the row without a string is left with no value.
        entry->deleteValue("UninstallString");
        if (row.uninstallString) {
            // A bare "Uninstall ..." stays relative; the other rows get the home's path in front,
            // which is known only at run time.
            const QString value = row.uninstallString->startsWith("Uninstall")
                                      ? *row.uninstallString
                                      : home.path() + "/" + *row.uninstallString;
            entry->writeString("UninstallString", value);
        }

        removeAsUninstallDoes(readStartData({"Geburtstage"}), true, [] {});
        // Leaves the home before it is destroyed at the end of the round. The checks below use
        // absolute paths and do not depend on it.
        QDir::setCurrent(QDir::rootPath());

        EXPECT_TRUE(QFile::exists(swept + "bleibt.txt"));
        EXPECT_TRUE(QFile::exists(home.path() + "/elsewhere.txt"));
        // The real install folder stays as well, since the entry no longer leads to it.
        EXPECT_TRUE(QFile::exists(installed.folder + "Geburtstage"));
        // Only the folder's sweep is left out; the store entries are still removed.
        EXPECT_FALSE(keyExists(Hive::LocalMachine, versionKey + "Uninstall\\Geburtstage"));
    }
}

} // namespace

} // namespace uninstall
