// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/weck_form_fixture.h"

#include "about_box.h"
#include "desktop/bring_forward.h"
#include "help_form.h"
#include "settings/registry.h"
#include "weck_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace wecker {
namespace {

// Checks what surrounds the ring: the window's place and hiding, the tray icon, the menu and its
// shortcuts, and the settings, log lines and autostart entry that outlive a run. A test starts a
// form with startWith() or start(), triggers actions or closes it, then reads the registry or the
// log files to see what was kept. Those stay in place when a test starts a second form, which is
// how it checks that a value is read back. Settings and clock that should affect the start have to
// be set before it.
const QString settingsKey = "Software\\Quendrix\\Wecker";
// The place where Windows lists the programs to run at logon. The autostart test finds the
// program's path here and a .desktop file in the autostart folder as well.
const QString runKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class WeckFrameTest : public testing::Test, public WeckFormFixture {
protected:
    // Opens the key anew with each call, so a test can prepare values before the start and look at
    // what closing has written.
    RegistryKey settings() const {
        return *RegistryKey::openForWriting(Hive::CurrentUser, settingsKey, true);
    }
    // A log that was never written reads as empty, which the logging test relies on. The file is
    // opened without text mode, so the \r\n at the end of a line can be compared.
    QByteArray logOf(const QString& name) const {
        QFile file(daten + name);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // One entry for every day at 09:00 and no offset, so the clock shows the time as it is set.
    void start() { startWith({"MDMDFSS Zeit: Meldung>Sound  h+0", "1111111 09:00 Kaffee"}); }
};

// With nothing stored, the window starts at 0,0 with logging and autostart off. The five seconds
// are checked as the timer's interval, and the slot is then called directly instead of waiting.
TEST_F(WeckFrameTest, FirstStartShowsTheClockAtTheTopLeftAndGoesToTheTrayAfterFiveSeconds) {
    start();
    form->show();

    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_EQ(form->size(), QSize(284, 212));
    EXPECT_EQ(form->windowTitle(), "Pemos Wecker");
    // The label already holds the time although the test has sent no tick yet.
    EXPECT_EQ(find<QLabel>("Zeit1Label")->text(), "08:59:58");
    EXPECT_FALSE(find<QAction>("LogItem")->isChecked());
    EXPECT_FALSE(find<QAction>("AutostartItem")->isChecked());
    EXPECT_EQ(find<QLabel>("AutostartLabel")->toolTip(), "Autostart aus");
    EXPECT_TRUE(find<QTimer>("HideTimer")->isActive());
    EXPECT_EQ(find<QTimer>("HideTimer")->interval(), 5000);
    EXPECT_FALSE(find<QSystemTrayIcon>("TrayIcon")->isVisible());

    form->HideTimerTimer();

    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(find<QSystemTrayIcon>("TrayIcon")->isVisible());
    EXPECT_EQ(find<QSystemTrayIcon>("TrayIcon")->toolTip(), "Wecker");
    EXPECT_FALSE(find<QTimer>("HideTimer")->isActive());
    // Hiding the window must not stop the tick, or no alarm would ring from the tray.
    EXPECT_TRUE(find<QTimer>("WeckTimer")->isActive());
}

// Using the window calls off its hiding. Clicks on the clock label and on the picture leave the
// timer running, while a press on the window's own surface or opening the menu stops it.
TEST_F(WeckFrameTest, AClickOnTheBackgroundOrThePopupMenuKeepsTheWindowUp) {
    start();
    form->show();
    QTest::mouseClick(find<QLabel>("Zeit1Label"), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(find<QLabel>("Image0"), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(find<QTimer>("HideTimer")->isActive());
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_FALSE(find<QTimer>("HideTimer")->isActive());

    // The click has stopped the timer, so the menu needs a new start to show that it stops it as
    // well.
    start();
    form->show();
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    find<QMenu>("PopupMenu")->popup(form->mapToGlobal(QPoint(20, 20)));
    EXPECT_FALSE(find<QTimer>("HideTimer")->isActive());
    find<QMenu>("PopupMenu")->hide();
    EXPECT_TRUE(form->isVisible());
}

// The commands without a shortcut are reached through the menu, which the keyboard
// opens as the right button does: X's menu key (the desktop test presses it) and,
// where a keyboard has none, Shift+F10.
TEST_F(WeckFrameTest, ShiftF10OpensThePopupMenu) {
    start();
    form->show();
    form->activateWindow();
    // Qt delivers shortcuts to the active window, so the keys have to wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keySequence(form.get(), QKeySequence("Shift+F10"));
    EXPECT_TRUE(find<QMenu>("PopupMenu")->isVisible());
    EXPECT_FALSE(find<QTimer>("HideTimer")->isActive());
    find<QMenu>("PopupMenu")->hide();
}

// The shortcuts reach their commands while the main window has the focus.
TEST_F(WeckFrameTest, ShortcutsDoWhatTheirMenuItemsDo) {
    THelpForm help;
    startWith({"", "1111111 09:00 Kaffee>Kaffee.wav"});
    form->setHelpForm(&help);
    form->show();
    // The command before may have left another window in front, so the form is activated again for
    // each key. The ASSERT leaves just the lambda, not the test.
    auto press = [this](const char* keys) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keySequence(form.get(), QKeySequence(keys));
    };
    tickAt(monday(9, 0, 0));
    ASSERT_TRUE(ringing());
    // During a ring this does what OK does: the panel goes and the sound is closed.
    press("Ctrl+X");
    EXPECT_FALSE(find<QFrame>("WeckPanel")->isVisible());
    EXPECT_EQ(player.mode(), MusicPlayer::Mode::NotOpen);

    press("Ctrl+O");
    EXPECT_TRUE(editForm->isVisible());
    editForm->hide();
    press("F1");
    EXPECT_TRUE(help.isVisible());
    help.hide();
    press("Alt+X");
    EXPECT_TRUE(form->programHasEnded());
}

// A value counts only if it has the expected type. Top as the text "100" falls back to 0 and
// Logging as the text "1" to off, while Left as the number 50 is used. Closing then writes all
// three as numbers, whatever type was there before.
TEST_F(WeckFrameTest, SettingsOfAnotherTypeAreIgnoredAndWrittenBackAsNumbers) {
    {
        RegistryKey key = settings();
        key.writeString("Top", "100");
        key.writeDWord("Left", 50);
        key.writeString("Logging", "1");
    }
    start();
    EXPECT_EQ(form->pos(), QPoint(50, 0));
    EXPECT_FALSE(find<QAction>("LogItem")->isChecked());

    form->move(70, 30);
    clock.set(makeDateTime(2024, 12, 13, 9, 5, 33));
    form->close();

    const RegistryKey key = settings();
    EXPECT_EQ(key.valueType("Top"), ValueType::DWord);
    EXPECT_EQ(key.readDWord("Top"), 30u);
    EXPECT_EQ(key.readDWord("Left"), 70u);
    EXPECT_EQ(key.readDWord("Logging"), 0u);
    EXPECT_EQ(key.readString("Datum"), "13.12.2024 09:05:33");

    // A second start with the same settings proves that the saved position is read back.
    startWith({""});
    EXPECT_EQ(form->pos(), QPoint(70, 30));
}

// The Start line belongs to the start, so switching logging on later does not add it afterwards.
// The Stop line depends on the state at the end.
TEST_F(WeckFrameTest, LoggingSwitchedOnDuringARunWritesOnlyAStopLine) {
    startWith({"Rechner auf UTC h+2"});
    find<QAction>("LogItem")->trigger();
    EXPECT_TRUE(find<QAction>("LogItem")->isChecked());
    EXPECT_TRUE(logOf("Log202412.txt").isEmpty());

    clock.set(makeDateTime(2024, 12, 31, 23, 30, 0));
    form->close();

    // 23:30 with h+2 gives 01:30:00, but the date stays at 31.12.2024, just as the offset leaves
    // the weekday of an alarm alone. The file name follows the same date.
    EXPECT_EQ(logOf("Log202412.txt"), QByteArray("Stop  : 31.12.2024  01:30:00\r\n"));
    EXPECT_EQ(settings().readDWord("Logging"), 1u);
}

TEST_F(WeckFrameTest, WithLoggingOnStartAndStopCarryTheOffsetOfTheTable) {
    // Any number but 0 should count as on, so 7 is used here; closing writes 1 for on.
    settings().writeDWord("Logging", 7);
    // The Start line is written while the form is created, so the clock has to be set before that.
    clock.set(makeDateTime(2024, 12, 31, 22, 0, 5));
    startWith({"h+2"});
    EXPECT_TRUE(find<QAction>("LogItem")->isChecked());
    clock.set(makeDateTime(2025, 1, 1, 8, 0, 0));
    form->close();

    EXPECT_EQ(logOf("Log202412.txt"), QByteArray("Start : 31.12.2024  00:00:05\r\n"));
    // The run crosses the turn of the year, so its two lines end up in two files, named after the
    // year and month of each line.
    EXPECT_EQ(logOf("Log202501.txt"), QByteArray("Stop  : 01.01.2025  10:00:00\r\n"));
}

// The state is kept outside the form: the second start finds the entry and shows it as checked.
// Switching off removes the value altogether instead of emptying it.
TEST_F(WeckFrameTest, AutostartWritesThisProgramsPathAndTheToolTipFollows) {
    start();
    find<QAction>("AutostartItem")->trigger();
    EXPECT_TRUE(find<QAction>("AutostartItem")->isChecked());
    EXPECT_EQ(find<QLabel>("AutostartLabel")->toolTip(), "Autostart ein");
    const auto run = RegistryKey::openReadOnly(Hive::CurrentUser, runKey);
    EXPECT_EQ(run->readString("PemosWecker"), QCoreApplication::applicationFilePath());
    EXPECT_TRUE(QFile::exists(home.path() + "/config/autostart/PemosWecker.desktop"));

    start();
    EXPECT_TRUE(find<QAction>("AutostartItem")->isChecked());
    EXPECT_EQ(find<QLabel>("AutostartLabel")->toolTip(), "Autostart ein");
    find<QAction>("AutostartItem")->trigger();
    EXPECT_EQ(find<QLabel>("AutostartLabel")->toolTip(), "Autostart aus");
    // The key opened before the second start shows the removal too, so its reads are not a copy
    // from the time of opening.
    EXPECT_EQ(run->valueType("PemosWecker"), ValueType::Missing);
}

// These commands stop the sound and the bell but leave the panel, so the message can still be
// read. The tick runs on afterwards, although klingelaus() stops it, so the commands have to start
// it again.
TEST_F(WeckFrameTest, EveryCommandButBeendenSilencesTheRingAndLeavesTheMessage) {
    THelpForm help;
    startWith({"", "1111111 09:00 Kaffee>Kaffee.wav"});
    form->setHelpForm(&help);
    for (QAction* command :
         {find<QAction>("AutostartItem"), find<QAction>("LogItem"), find<QAction>("WeckzeitItem"),
          find<QAction>("HelpItem"), find<QAction>("InfoItem")}) {
        SCOPED_TRACE(command->text().toStdString());
        tickAt(monday(9, 0, 0));
        // All rounds use the same minute, which rings once. Loading the table again lets the 09:00
        // entry ring anew at 09:00:01.
        document->load();
        tickAt(monday(9, 0, 1));
        ASSERT_TRUE(ringing());
        ASSERT_TRUE(player.isPlaying());
        command->trigger();
        EXPECT_EQ(player.mode(), MusicPlayer::Mode::NotOpen);
        EXPECT_FALSE(find<QTimer>("KlingelTimer")->isActive());
        EXPECT_TRUE(find<QFrame>("WeckPanel")->isVisible());
        EXPECT_EQ(find<QLabel>("HinweisLabel")->text(), "Kaffee");
        EXPECT_TRUE(find<QTimer>("WeckTimer")->isActive());
        // The Weckzeiten command has opened the editor; left visible, it would pause the check and
        // the next round would not ring.
        editForm->hide();
    }
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal());
}

// A left or right click on the icon brings the window back, while a double or middle click leaves
// it hidden. Nothing rings here, so AusItemClick() sends the window away at the start of both
// rounds.
TEST_F(WeckFrameTest, TrayClicksShowTheWindowAndTheIconStays) {
    start();
    form->show();
    for (auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context}) {
        form->AusItemClick();
        ASSERT_FALSE(form->isVisible());
        form->TrayEvent(QSystemTrayIcon::DoubleClick);
        form->TrayEvent(QSystemTrayIcon::MiddleClick);
        EXPECT_FALSE(form->isVisible());
        form->TrayEvent(reason);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(find<QSystemTrayIcon>("TrayIcon")->isVisible());
    }
}

// A window hidden without a tray icon could not be reached any more, so it is minimised instead
// and a click still restores it.
TEST_F(WeckFrameTest, WithoutANotificationAreaTheWindowGoesToTheTaskBar) {
    trayArea = false;
    start();
    form->show();
    form->HideTimerTimer();
    QCoreApplication::processEvents();

    // Qt counts a minimised window as visible, so it takes both checks to tell it from a hidden
    // one.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isMinimized());
    // Added all the same: it docks when an area appears later.
    EXPECT_TRUE(find<QSystemTrayIcon>("TrayIcon")->isVisible());

    form->TrayEvent(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(form->isMinimized());
}

// Closing during a ring has to do everything at once: silence the player, save the settings,
// remove the icon and report the end exactly once.
TEST_F(WeckFrameTest, TheCloseBoxEndsTheProgramAfterSavingAndRemovesTheIcon) {
    start();
    int ends = 0;
    QObject::connect(form.get(), &TWeckForm::programEnded, [&ends] { ++ends; });
    form->show();
    tickAt(monday(9, 0, 0));
    ASSERT_TRUE(ringing());
    // Shown by hand, so that its removal by closing can be seen.
    find<QSystemTrayIcon>("TrayIcon")->show();

    form->close();

    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(form->programHasEnded());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(find<QSystemTrayIcon>("TrayIcon")->isVisible());
    EXPECT_EQ(player.mode(), MusicPlayer::Mode::NotOpen);
    EXPECT_EQ(settings().valueType("Datum"), ValueType::String);
}

// Adds nothing to the fixture; the tests just run under a suite name of their own.
class HelpAboutTest : public WeckFrameTest {};

TEST_F(HelpAboutTest, HelpTextIsShownAsWrittenAndOkHidesTheWindow) {
    THelpForm help;
    const QStringList lines = help.findChild<QPlainTextEdit*>("Memo")->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], "Hilfe zu Pemos Wecker");
    EXPECT_EQ(lines[7], "Hinweise zum Eingabetext (\"Wecker.ini\"):");
    EXPECT_EQ(lines[16], "Diese Datei wird für jeden Monat angelegt (Logyyyymm.txt) und ist ");
    EXPECT_EQ(lines[18], "Viel Spass PEMO");
    EXPECT_EQ(help.windowTitle(), "Hilfe");

    help.show();
    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    help.show();
    help.findChild<QPushButton*>("OKBitBtn")->click();
    EXPECT_FALSE(help.isVisible());
}

// Both the message number and the wParam have to match: 0x8190 with 98 and 0x8191 with 99 arrive
// without effect, and 0x8190 with 99 brings the hidden window back.
TEST_F(HelpAboutTest, AboutWindowAnswersTheSingleStartMessageOnlyWithWParam99) {
    start();
    const auto claimed = claimOrWake(infoWeckerTitle);
    ASSERT_TRUE(claimed);
    WindowMessageReceiver& receiver = *claimed;
    createAboutBox(receiver);
    TAboutBox& about = *aboutBox;
    EXPECT_EQ(about.windowTitle(), "Info Wecker");
    EXPECT_EQ(about.findChild<QLabel*>("ProductName")->text(), "Wecker");
    EXPECT_EQ(about.findChild<QLabel*>("Version")->text(), "Version 4.2");
    EXPECT_EQ(about.findChild<QLabel*>("wwwLabel")->toolTip(), "Verbinden mit Pemos Homepage");
    EXPECT_TRUE(about.findChild<QLabel*>("wwwLabel")
                    ->text()
                    .contains("https://www.quendrix.example/index.htm"));
    form->HideTimerTimer();
    ASSERT_FALSE(form->isVisible());

    int arrived = 0;
    QObject::connect(&receiver, &WindowMessageReceiver::messageArrived, [&arrived] { ++arrived; });
    // Gives up after 400 rounds of about 50 ms at most, roughly 20 seconds. Comparing for equality
    // makes a surplus message fail as well.
    auto waitForMessages = [&arrived](int count) {
        for (int round = 0; round < 400 && arrived < count; ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return arrived == count;
    };
    ASSERT_TRUE(postWindowMessage("Info Wecker", 0x8190, 98, 0));
    ASSERT_TRUE(postWindowMessage("Info Wecker", 0x8191, 99, 0));
    // Waiting until both have arrived gives the next check its meaning: the window stays hidden
    // because they were ignored, not because they were still on their way.
    ASSERT_TRUE(waitForMessages(2));
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(postWindowMessage("Info Wecker", 0x8190, 99, 0));
    ASSERT_TRUE(waitForMessages(3));
    EXPECT_TRUE(form->isVisible());

    form->InfoItemClick();
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    about.findChild<QPushButton*>("OKButton")->click();
    EXPECT_FALSE(about.isVisible());
}

// The stored value replaces just the host; scheme and page stay fixed. "evil.example/x?y" has a
// path and a query, so the built-in address is used, while "pemo.example" is taken over.
TEST_F(HelpAboutTest, AStoredHomePageHostMustBeAHostName) {
    settings().writeString("Homepage", "evil.example/x?y");
    EXPECT_EQ(homePage().toString(), "https://www.quendrix.example/index.htm");
    settings().writeString("Homepage", "pemo.example");
    EXPECT_EQ(homePage().toString(), "https://pemo.example/index.htm");
}

} // namespace
} // namespace wecker
