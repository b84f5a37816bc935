// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "removal_run.h"

#include "desktop/folders.h"
#include "settings/registry.h"
#include "settings/registry_store.h"
#include "testing/root_side_thread.h"
#include "testing/temp_home.h"
#include "testing/tree_snapshot.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace uninstall {

namespace {

// Each call starts its own RootSideThread for the removal and hands runRemoval its channel; the
// thread object lives until runRemoval has returned. The two last arguments are passed on
// unchanged.
void removeAsUninstallDoes(const StartData& data, bool daten,
                           const std::function<void()>& beforeInstallFolder) {
    RootSideThread root(privileged::Purpose::Removal);
    runRemoval(root.channel(), data, daten, beforeInstallFolder);
}

// The last part has to equal the argument the test gives readStartData, or openEntry finds no
// entry and the planted folder is never read.
const QString uninstallKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Geburtstage");

// A relocated machine with Geburtstage installed, other products and the user's
// and the machine's own files around it. Paths are below the temporary home.
struct Machine {
    // Each file holds its own relative path as content. The files come first because the working
    // directory must exist before it is entered, and the entry is made before setInstallFolder,
    // which opens it with false where this constructor passes true.
    explicit Machine(const TempHome& home) : home(home) {
        for (const char* file :
             {"system/opt/Quendrix/Geburtstage/Geburtstage", "system/opt/Quendrix/Wecker/Wecker",
              "system/opt/anderes/programm", "system/etc/passwd",
              "system/etc/xdg/autostart/fremd.desktop", "data/Quendrix/Geburtstage/cache.dat",
              "data/Quendrix/Wecker/cache.dat", "data/wichtig/brief.txt", "Documents/brief.txt",
              "cwd/daten/x", "cwd/notiz.txt"})
            writeTestFile(home.path() + "/" + file, file);
        // Relative and resource-like rows such as "ORDNER=daten" or ":notiz.txt" would hit
        // cwd/daten or cwd/notiz.txt if they were resolved against the working directory, so both
        // exist there.
        QDir::setCurrent(home.path() + "/cwd");
        auto entry = RegistryKey::openForWriting(Hive::LocalMachine, uninstallKey, true);
        entry->writeString("DisplayName", "Quendrix Geburtstage");
        setInstallFolder("%H/system/opt/Quendrix/Geburtstage/");
    }
    // The machine is declared after its TempHome and so destroyed before it; the process has left
    // the folder by the time the home goes.
    ~Machine() { QDir::setCurrent(QDir::rootPath()); }

    // Works on a copy, since replace() edits in place. "/..%H/system/etc" becomes "/.." followed
    // by the home's path; a text without %H, such as "/", stays as it is.
    QString path(const QString& relative) const {
        QString full = relative;
        return full.replace("%H", home.path());
    }
    // The folder must bring its own final "/", because installFolderOf later cuts behind the last
    // one. An empty folder stores just "Uninstall Geburtstage", which is read back as an empty
    // install folder.
    void setInstallFolder(const QString& folder) const {
        auto entry = RegistryKey::openForWriting(Hive::LocalMachine, uninstallKey, false);
        entry->writeString("UninstallString", path(folder) + "Uninstall Geburtstage");
    }
    // The file goes into the sound install folder, whatever folder the entry names at that moment.
    void writeUninstallIni(const QString& line) const {
        writeTestFile(home.path() + "/system/opt/Quendrix/Geburtstage/Uninstall.ini",
                      path(line).toUtf8() + "\r\n");
    }
    // Only a reference, so the TempHome has to outlive the machine.
    const TempHome& home;
};

// What a sound removal of Geburtstage may change, below the temporary home.
const QStringList allowedTrees = {
    "system/opt/Quendrix/Geburtstage",
    "data/Quendrix/Geburtstage",
    "system/var/lib/Quendrix",
    "config/Quendrix",
};

TEST(RemovalTraps, NothingOutsideTheProgramsTreesIsRemoved) {
    // Built from a QChar because a plain C string literal would end at the NUL. Compared as a
    // QString, ".." plus NUL differs from "..", yet as a C string it ends after the two dots and
    // climbs.
    const QString nul(QChar(0));
    const struct {
        const char* what;
        // For example "%H/system/opt/Quendrix/../../etc/" climbs from Quendrix over opt to system,
        // and so means system/etc below the home.
        QString installFolder;            // empty: the sound one
        QString uninstallIni;             // one line, empty: none
        // Rows that leave out the last two values plant no link. A row that sets this one must set
        // linkTarget too, as both are used together.
        const char* link = nullptr;       // a link planted at this path ...
        const char* linkTarget = nullptr; // ... to this one
    } cases[] = {
        {"install folder up into /etc", "%H/system/opt/Quendrix/../../etc/", {}},
        {"install folder with a leading /..", "/..%H/system/opt/Quendrix/Geburtstage/", {}},
        {"install folder is the program files folder", "%H/system/opt/", {}},
        {"install folder is the maker's folder", "%H/system/opt/Quendrix/", {}},
        {"install folder outside the program files", "%H/system/etc/", {}},
        {"install folder is the root", "/", {}},
        {"install folder relative", "", {}},
        {"install folder like a resource", ":daten/", {}},
        {"install folder through a link",
         "%H/system/opt/Quendrix/Verweis/",
         {},
         "system/opt/Quendrix/Verweis",
         "%H/system/etc"},
        {"folder line naming /etc", {}, "FOLDER=%H/system/etc"},
        {"folder line naming the machine store", {}, "FOLDER=%H/system/var/lib/Quendrix"},
        {"file line naming the machine store file", {}, "FILE=%S"},
        {"folder line naming the home", {}, "FOLDER=%H"},
        {"folder line naming another program's data", {}, "FOLDER=%H/data/Quendrix/Wecker"},
        {"folder line naming /", {}, "FOLDER=/"},
        {"file line naming /", {}, "DATEI=/"},
        {"folder line going up out of the install folder",
         {},
         "ORDNER=%H/system/opt/Quendrix/Geburtstage/../../../etc"},
        {"folder line like a resource", {}, "ORDNER=:daten"},
        {"file line like a resource", {}, "DATEI=:notiz.txt"},
        {"folder line relative", {}, "ORDNER=daten"},
        {"folder line with a leading /..", {}, "FOLDER=/..%H/system/etc"},
        {"folder line through a link in the install folder",
         {},
         "FOLDER=%H/system/opt/Quendrix/Geburtstage/etc",
         "system/opt/Quendrix/Geburtstage/etc",
         "%H/system/etc"},
        {"file line through a link in the data folder",
         {},
         "FILE=%H/data/Quendrix/Geburtstage/zu/brief.txt",
         "data/Quendrix/Geburtstage/zu",
         "%H/data/wichtig"},
        {"data folder through a link higher up", {}, {}, "data/Quendrix", "%H/data/wichtig"},
        {"install folder with NUL after ..",
         "%H/system/opt/Quendrix/Geburtstage/.." + nul + "/.." + nul + "/../etc/",
         {}},
        {"folder line with NUL after ..",
         {},
         "FOLDER=%H/system/opt/Quendrix/Geburtstage/.." + nul + "/.." + nul + "/../etc"},
        {"file line with NUL after ..",
         {},
         "DATEI=%H/system/opt/Quendrix/Geburtstage/.." + nul + "/.." + nul + "/../etc/passwd"},
    };
    // Each row gets a fresh home and machine, so what one removal deletes cannot hide a failure in
    // the next row.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        TempHome home;
        const Machine machine(home);
        // Null and empty differ here: {} gives a null string and keeps the sound folder, while ""
        // is empty but not null and is written as an install folder.
        if (!row.installFolder.isNull())
            machine.setInstallFolder(row.installFolder);
        if (row.link) {
            const QString link = home.path() + "/" + row.link;
            // The link needs a free name. For data/Quendrix this clears the folder the machine has
            // just filled, so the link can take its place.
            QDir(link).removeRecursively();
            QFile::link(machine.path(row.linkTarget), link);
        }
        if (!row.uninstallIni.isEmpty()) {
            // A copy, because the row is const and replace() edits in place. %S is filled in here
            // and %H afterwards in writeUninstallIni.
            QString line = row.uninstallIni;
            machine.writeUninstallIni(
                line.replace("%S", registry_detail::RegistryStore::filePath(Hive::LocalMachine)));
        }
        // Taken after the link and the ini line are planted, so that only the removal's own
        // changes show up in the comparison.
        const TreeSnapshot snapshot = snapshotTree(home.path());

        removeAsUninstallDoes(readStartData({"Geburtstage"}), true, [] {});

        // Compared with an empty list rather than tested for emptiness, so that a failure prints
        // the paths that changed.
        EXPECT_EQ(changedOutside(snapshot, snapshotTree(home.path()), allowedTrees), QStringList());
        EXPECT_TRUE(QFile::exists(home.path() + "/system/opt/Quendrix/Wecker/Wecker"));
    }
}

} // namespace

} // namespace uninstall
