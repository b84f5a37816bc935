// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uninstall_form.h"

#include "desktop/folders.h"
#include "settings/registry.h"
#include "settings/store_keys.h"
#include "testing/accessible_tree.h"
#include "testing/control_ink.h"
#include "testing/language.h"
#include "testing/next_message_box.h"
#include "testing/root_side_thread.h"
#include "testing/temp_home.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace uninstall {

namespace {

// Drives the real uninstaller window in a temporary home and checks its texts, layout, keys and
// what remains installed after No or a refused Yes. A test sets the language and, where a program
// is needed, writes its registry entry before building the form, because the constructor reads
// both into the labels and sizes. Clicks and key presses then go to the form's public controls.
// The outcome is read back from the window, the files and the registry.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

void writeEntry(const QString& name, const QString& folder) {
    auto entry =
        RegistryKey::openForWriting(Hive::LocalMachine, store_keys::uninstallEntry(name), true);
    // A failed ASSERT leaves just this helper; the calling test goes on without the entry.
    ASSERT_TRUE(entry);
    entry->writeString("DisplayName", "Quendrix " + name);
    entry->writeString("UninstallString", folder + "Uninstall " + name);
}

// The box's text starts where the question's does, its box ends at its right edge.
void expectTextAtTheLeftEdge(TUninstallForm& form) {
    const QRect box = inkOn(form, form.DatenCheckBox);
    // Different first letters may begin at slightly different distances from their origin, hence
    // the pixel of slack.
    EXPECT_LE(std::abs(box.left() - inkOn(form, form.Frage12Label).left()), 1);
    EXPECT_EQ(box.right(), form.DatenCheckBox->geometry().right());
}

// A key that cannot be opened gives an empty list, so a comparison with expected names fails
// instead of dereferencing nothing.
QStringList subKeys(Hive hive, const QString& key) {
    const auto opened = RegistryKey::openReadOnly(hive, key);
    return opened ? opened->subKeyNames() : QStringList();
}

TEST(UninstallForm, WithoutArgumentsOnlyNoRemains) {
    TempHome home;
    Language language("de_DE.UTF-8");
    // Declared before the form, which keeps a reference to the channel, so that the channel is
    // destroyed after it.
    RootSideThread root(privileged::Purpose::Removal);
    // The constructor without seams is used here so that the real closing pause of 2000 ms is
    // checked; no time is spent waiting, as the timer is not started.
    TUninstallForm form(root.channel(), {});
    EXPECT_EQ(form.CloseTimer->interval(), 2000);
    form.show();
    // A window shortcut fires only in the active window, and the Escape press below depends on it.
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.windowTitle(), "Uninstall");
    // The two spaces are the end of "Soll " and the start of the next piece, with an empty program
    // name between them.
    EXPECT_EQ(form.Frage12Label->text(), QString::fromUtf8("Soll  vollständig entfernt werden"));
    EXPECT_EQ(form.Frage34Label->text(), QString::fromUtf8("und alle Dateien im Ordner ") +
                                             folders::system("tmp/XXXXXXXX") +
                                             QString::fromUtf8("/ gelöscht werden ?"));
    EXPECT_FALSE(form.OKBitBtn->isEnabled());
    EXPECT_EQ(
        QStringList({form.DatenCheckBox->text(), form.AbbrBitBtn->text(), form.OKBitBtn->text()}),
        QStringList({QString::fromUtf8("Daten löschen"), "&Nein", "&Ja"}));
    EXPECT_TRUE(textFitsBesideBox(form.DatenCheckBox));
    expectTextAtTheLeftEdge(form);
    EXPECT_FALSE(form.DatenCheckBox->isChecked());
    EXPECT_TRUE(form.AbbrBitBtn->isEnabled());
    // The key goes to the check box, not to a button, which shows that Escape answers No from
    // another control too.
    QTest::keyClick(form.DatenCheckBox, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(UninstallForm, EnglishTextsWidthAndEnterAnswersNo) {
    TempHome home;
    Language language("C");
    // The folder name is this long so that the second question line outgrows the design width; the
    // check on 424 below confirms that it does.
    const QString longFolder =
        folders::programFiles() + "/Quendrix/Ein sehr langer Ordnername fuer Geburtstage/";
    writeEntry("Geburtstage", longFolder);
    touch(longFolder + "Geburtstage");

    RootSideThread root(privileged::Purpose::Removal);
    // The braces fill Seams, so closingPauseMs is 0 here.
    TUninstallForm form(root.channel(), {"Geburtstage"}, {0});
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.Frage12Label->text(), "Uninstall Quendrix Geburtstage ");
    EXPECT_EQ(form.Frage34Label->text(), "and delete all files in folder " + longFolder + " ?");
    EXPECT_EQ(QStringList({form.DatenCheckBox->text(), form.DatenCheckBox->statusTip(),
                           form.AbbrBitBtn->text(), form.OKBitBtn->text()}),
              QStringList({"Delete data", "Delete temporary data", "No", "Yes"}));
    // The hint is stored as a status tip, and a tool tip would make it appear on hovering.
    EXPECT_TRUE(form.DatenCheckBox->toolTip().isEmpty());
    EXPECT_TRUE(textFitsBesideBox(form.DatenCheckBox));
    expectTextAtTheLeftEdge(form);

    const int wider = std::max(form.Frage12Label->width(), form.Frage34Label->width());
    EXPECT_GT(wider + 30, 424);
    EXPECT_EQ(form.width(), wider + 30);
    EXPECT_EQ(form.height(), 90);
    EXPECT_EQ(form.AbbrBitBtn->geometry(), QRect(256, 56, 75, 25));
    // 84 is the button's width of 75 plus its distance of 9 from the right edge.
    EXPECT_EQ(form.OKBitBtn->geometry(), QRect(form.width() - 84, 56, 75, 25));
    EXPECT_TRUE(form.OKBitBtn->isEnabled());

    // Yes is the default button, but No is an auto-default button and takes Return while it has
    // the focus. Without the focus the key press below would test something else.
    ASSERT_TRUE(form.AbbrBitBtn->hasFocus());
    QTest::keyClick(form.AbbrBitBtn, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(QFile::exists(longFolder + "Geburtstage"));
    EXPECT_EQ(subKeys(Hive::LocalMachine, store_keys::uninstall), QStringList{"Geburtstage"});
}

TEST(UninstallForm, EveryControlHasANameInEitherLanguage) {
    for (const char* locale : {"de_DE.UTF-8", "C"}) {
        TempHome home;
        Language language(locale);
        writeEntry("X", "/x/");
        RootSideThread root(privileged::Purpose::Removal);
        TUninstallForm form(root.channel(), {"X"}, {0});
        form.show();
        // Naming the locale tells which pass of the loop failed.
        EXPECT_EQ(unnamedControls(&form).join(" | ").toStdString(), "") << locale;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Dialog);
    }
}

// Without a root side (no rights, pkexec refused) Yes says so and removes nothing,
// not even the user's own autostart value and desktop shortcut.
TEST(UninstallForm, WithoutRightsTheBoxAndNothingRemoved) {
    TempHome home;
    Language language("de_DE.UTF-8");
    const QString folder = folders::programFiles() + "/Quendrix/Geburtstage/";
    writeEntry("Geburtstage", folder);
    touch(folder + "Geburtstage");
    touch(folders::desktop() + "/Geburtstage.desktop");
    RegistryKey::openForWriting(Hive::CurrentUser, store_keys::run, true)
        ->writeString("Geburtstage", folder + "Geburtstage");
    // A channel made without a connection is not open, which is the state that OKBitBtnClick tests
    // before it removes anything.
    privileged::RootChannel none;
    TUninstallForm form(none, {"Geburtstage"}, {0});
    form.show();

    // Has to stand before the click: the message box runs its own event loop inside click(), which
    // would not return until the box is answered.
    NextMessageBox box;
    form.OKBitBtn->click();
    EXPECT_EQ(box.text, "Please run uninstall as administrator!");
    EXPECT_TRUE(form.isVisible());
    // The handler returns before it reaches the timer, so the window stays open for another
    // answer.
    EXPECT_FALSE(form.CloseTimer->isActive());
    EXPECT_TRUE(QFile::exists(folder + "Geburtstage"));
    EXPECT_TRUE(QFile::exists(folders::desktop() + "/Geburtstage.desktop"));
    EXPECT_EQ(subKeys(Hive::LocalMachine, store_keys::uninstall), QStringList{"Geburtstage"});
    EXPECT_TRUE(RegistryKey::openReadOnly(Hive::CurrentUser, store_keys::run)
                    ->readString("Geburtstage")
                    .has_value());
}

TEST(UninstallForm, ShortTextsKeepYesClearOfNo) {
    TempHome home;
    Language language("C");
    writeEntry("X", "/x/");
    RootSideThread root(privileged::Purpose::Removal);
    TUninstallForm form(root.channel(), {"X"}, {0});
    // Makes sure that this case is really the narrow one; otherwise the fixed width of 424 below
    // would prove nothing.
    EXPECT_LT(form.Frage34Label->width() + 30, 424);
    EXPECT_EQ(form.width(), 424);
    // 424 - 9 - 75 = 340, while No ends at 256 + 75 = 331, so 9 pixels stay free between the
    // buttons.
    EXPECT_EQ(form.OKBitBtn->geometry(), QRect(340, 56, 75, 25));
}

} // namespace

} // namespace uninstall
