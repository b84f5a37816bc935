// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setup_form.h"
#include "ui/uninstall_form.h"

#include "desktop/folders.h"
#include "settings/registry.h"
#include "settings/store_keys.h"
#include "testing/language.h"
#include "testing/root_side_thread.h"
#include "testing/temp_home.h"
#include "testing/wait_for.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the Setup window and then the Uninstall window over a temporary home and compares the tree
// below it before and after. Each test takes its first listing once the system's usual folders
// exist, so that these do not count as leftovers. The two listings are subtracted both ways: one
// difference shows what removal left behind, the other what it took too much of. Both windows work
// through a root side that runs as a thread of the test.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

// Every file, folder and link below the folder, relative to it.
QSet<QString> everythingBelow(const QString& folder) {
    QSet<QString> found;
    // Links are listed but not entered, as FollowSymlinks is not set; System also brings in links
    // whose target is gone. Cutting size() + 1 characters drops the folder and its slash, so
    // "/tmp/h/data/Quendrix" below "/tmp/h" becomes "data/Quendrix".
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.insert(it.next().mid(folder.size() + 1));
    return found;
}

// A key that does not exist gives an empty list, the same as a key without subkeys.
QStringList subKeys(Hive hive, const QString& key) {
    const auto opened = RegistryKey::openReadOnly(hive, key);
    return opened ? opened->subKeyNames() : QStringList();
}

// Installs the package with the Setup window, as its autostart and desktop
// boxes propose.
void installPackage(const char* folder) {
    // Setup is run from inside the package folder; the old working directory comes back once the
    // copying is over. A failed ASSERT leaves only this function, not the calling test, so callers
    // check for the installed files themselves.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder)) << "the package folder is built first";
    RootSideThread root(privileged::Purpose::Install);
    setup::TSetupForm setup(root.channel(),
                            setup::TSetupForm::Seams{0, [](const QString&, const QString&) {}});
    ASSERT_TRUE(setup.AutostartCheckBox->isChecked());
    setup.OKBitBtn->click();
    // The click only starts the work, which goes on in steps of StepTimer; the timer standing
    // still marks the end.
    EXPECT_TRUE(waitFor([&] { return !setup.StepTimer->isActive(); }));
    QDir::setCurrent(before);
    ASSERT_EQ(setup.FilecopyLabel->text(), "OK");
}

TEST(RoundTrip, RemovesAllThatSetupWroteButTheUsersDocuments) {
    TempHome home;
    Language language("de_DE.UTF-8");
    // The folders a system has before any install.
    for (const QString& folder : {folders::programFiles(), folders::commonPrograms(),
                                  folders::commonStartup(), folders::userAutostart()})
        QDir().mkpath(folder);
    const QString documents = folders::documents() + "/Geburtstage/";
    // Made before the listing, so its loss would show up in the check for missing entries.
    touch(documents + "Geburtstage.ini");
    const QSet<QString> before = everythingBelow(home.path());

    installPackage(GEBURTSTAGE_PACKAGE);
    const QString installed = folders::programFiles() + "/Quendrix/Geburtstage/";
    ASSERT_TRUE(QFile::exists(installed + "Uninstall"));
    ASSERT_TRUE(QFile::exists(folders::userAutostart() + "/Geburtstage.desktop"));
    ASSERT_TRUE(QFile::exists(folders::desktop() + "/Geburtstage.desktop"));
    // What the program keeps for itself, and a link in I to the user's data.
    auto settings =
        RegistryKey::openForWriting(Hive::CurrentUser, store_keys::program("Geburtstage"), true);
    // This write brings the user's store into being, which is why config/Quendrix is among the
    // expected remains here and not in the Wecker test.
    settings->writeString("Top", "100");
    touch(folders::localAppData() + "/Quendrix/Geburtstage/cache.dat");
    // Removal must delete the link itself; following it would delete Geburtstage.ini in the user's
    // documents.
    QFile::link(documents, installed + "Dokumente");

    int pauses = 0;
    RootSideThread root(privileged::Purpose::Removal);
    uninstall::TUninstallForm form(root.channel(), {"Geburtstage"}, {0});
    // Counts the timeouts of CloseTimer, to show that the window closes after exactly one pause.
    QObject::connect(form.CloseTimer, &QTimer::timeout, [&] { ++pauses; });
    form.show();
    EXPECT_EQ(form.Frage12Label->text(),
              QString::fromUtf8("Soll Quendrix Geburtstage vollständig entfernt werden"));
    ASSERT_TRUE(form.OKBitBtn->isEnabled());
    form.DatenCheckBox->click();
    form.OKBitBtn->click();

    // Read without waiting, since the removal is finished when click() returns; only the closing
    // of the window comes later.
    EXPECT_EQ(form.Frage12Label->text(), "Quendrix Geburtstage wurde entfernt");
    EXPECT_EQ(form.Frage34Label->text(), "");
    EXPECT_TRUE(waitFor([&] { return !form.isVisible(); }));
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(form.isVisible());

    // The product's own folders go but the maker's stay: data/Quendrix remains, while
    // Geburtstage/cache.dat below it must be gone.
    const QSet<QString> makersFolders = {
        "system/opt/Quendrix", "system/usr/local/share/applications/Quendrix", "data/Quendrix"};
    const QSet<QString> stores = {
        "config/Quendrix", "config/Quendrix/registry.db", "system/var",
        "system/var/lib",  "system/var/lib/Quendrix",     "system/var/lib/Quendrix/registry.db"};
    EXPECT_EQ(everythingBelow(home.path()) - before, makersFolders + stores);
    EXPECT_EQ(before - everythingBelow(home.path()), QSet<QString>());
    // The store files themselves remain, so their contents are checked apart from the file
    // listing: no product may have left a key.
    EXPECT_EQ(subKeys(Hive::LocalMachine, store_keys::uninstall), QStringList());
    EXPECT_EQ(subKeys(Hive::LocalMachine, store_keys::appPaths), QStringList());
    EXPECT_EQ(subKeys(Hive::CurrentUser, store_keys::maker), QStringList());
}

TEST(RoundTrip, WeckerLeavesOnlyTheMakersFoldersAndStores) {
    TempHome home;
    Language language("de_DE.UTF-8");
    for (const QString& folder : {folders::programFiles(), folders::commonPrograms(),
                                  folders::commonStartup(), folders::userAutostart()})
        QDir().mkpath(folder);
    const QSet<QString> before = everythingBelow(home.path());

    installPackage(WECKER_PACKAGE);
    ASSERT_TRUE(QFile::exists(folders::programFiles() + "/Quendrix/Wecker/Wecker"));
    RootSideThread root(privileged::Purpose::Removal);
    uninstall::TUninstallForm form(root.channel(), {"Wecker"}, {0});
    form.DatenCheckBox->click();
    form.OKBitBtn->click();

    // No data/Quendrix here, as this test writes nothing to the user's local data.
    const QSet<QString> makersFolders = {"system/opt/Quendrix",
                                         "system/usr/local/share/applications/Quendrix"};
    const QSet<QString> stores = {"system/var", "system/var/lib", "system/var/lib/Quendrix",
                                  "system/var/lib/Quendrix/registry.db"};
    EXPECT_EQ(everythingBelow(home.path()) - before, makersFolders + stores);
    EXPECT_EQ(before - everythingBelow(home.path()), QSet<QString>());
}

} // namespace
