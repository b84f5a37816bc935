// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gt_form.h"

#include "about_box.h"
#include "countdown_form.h"
#include "desktop/bring_forward.h"
#include "edit_form.h"
#include "eingabe_form.h"
#include "help_form.h"
#include "settings/registry.h"
#include "test_form.h"
#include "testing/gt_form_fixture.h"
#include "widgets/qt_texts.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>

namespace geburtstage {
namespace {

// These tests drive the window through its menus, shortcuts and mouse events and check the
// effects: status bar texts, the pop-up menu, the autostart entry, started processes and dialogs.
// A test calls start for a new window, then mostly display, which shows it with a clip playing so
// that silencing can be seen. Settings, files and the scripts that are run lie in the fixture's
// home folder. PATH belongs to the whole process, so the tests that change it put it back.
const QString runKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// form is declared here and the clock, players and home in a base class, so the window is
// destroyed before them.
class MenusTest : public testing::Test, public GTFormFixture {
protected:
    MenusTest() {
        // The clock must be set before entry is called, because entry takes its day from it:
        // offset 0 gives "11.06. Heute".
        clock.set(makeDateTime(2025, 6, 11, 9, 30));
        writeList({entry(0, "Heute")});
    }
    void start() {
        // The old window goes first. A plain assignment would destroy it only after the new one
        // had been made.
        form.reset();
        form = makeGTForm();
        form->trayAreaAvailable = [] { return true; };
    }
    void display() {
        form->anzeigen(true);
        // Gives a command something to silence, so that an empty clips.playing afterwards means
        // something.
        clips.playClip("Geburtstag");
        // Qt's window shortcuts only work in the active window, and the key clicks below depend on
        // that.
        QApplication::setActiveWindow(form.get());
    }
    QString statusText() const { return form->statusBar()->currentMessage(); }

    std::unique_ptr<TGTForm> form;
};

// The program loads Qt's German texts at start, so its menus name the keys in German.
TEST_F(MenusTest, ShortcutsReadInGermanWithQtsGermanTexts) {
    // A QTranslator removes itself from the application when destroyed, so the German texts last
    // only as long as this test.
    const std::unique_ptr<QTranslator> german(loadGermanQtTexts());
    ASSERT_TRUE(german) << "Qt's German texts are not installed";
    start();
    const std::pair<QAction*, QString> rows[] = {
        {form->findChild<QAction*>("FileEingItem"), "Strg+E"},
        {form->findChild<QAction*>("FileCountdownItem"), "Strg+T"},
        {form->findChild<QAction*>("FileOpenItem"), "Strg+O"},
        {form->findChild<QAction*>("FileCheckItem"), "Strg+D"},
        {form->findChild<QAction*>("FileSymbolItem"), "Strg+X"},
        {form->findChild<QAction*>("FileExitItem"), "Alt+X"},
        {form->findChild<QAction*>("WeckerItem"), "Strg+W"},
        {form->findChild<QAction*>("HelpItem"), "F1"},
    };
    // NativeText uses the translated key names. The portable format would give "Ctrl+E" in any
    // language.
    for (const auto& [action, shown] : rows)
        EXPECT_EQ(action->shortcut().toString(QKeySequence::NativeText), shown)
            << action->objectName().toStdString();
}

TEST_F(MenusTest, TheStatusBarShowsTheLongHintUnderTheMouse) {
    start();
    display();
    // The events are sent straight to the widget, so the test does not depend on where the real
    // mouse pointer is.
    const auto enter = [](QWidget* widget) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(widget, &event);
    };
    const auto leave = [](QWidget* widget) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    };
    enter(form->findChild<QLabel*>("QuendrixLabel"));
    EXPECT_EQ(statusText(), "Jubelbote – ein Programm von Quendrix");
    leave(form->findChild<QLabel*>("QuendrixLabel"));
    EXPECT_EQ(statusText(), "");
    // Two widgets are entered with no leave between them, and the hint of the second must win.
    enter(form->findChild<QGroupBox*>("HeuteGroupBox"));
    enter(form->findChild<QLabel*>("HeuteLabel"));
    EXPECT_EQ(statusText(), "Heute");

    // popup returns at once where exec would wait for a choice. The text is read while the menu is
    // still open, before hiding it can change the status bar.
    const auto hover = [&](QMenu* menu, QAction* action) {
        menu->popup(form->mapToGlobal(QPoint(10, 10)));
        menu->setActiveAction(action);
        const QString text = statusText();
        menu->hide();
        return text;
    };
    // This hint has two parts and only the one after the bar may appear. The hint of MenuItem3
    // below has no bar and appears whole.
    EXPECT_EQ(hover(form->findChild<QMenu*>("HelpMenu"), form->findChild<QAction*>("HelpItem")),
              "Hilfe aufrufen");
    EXPECT_EQ(hover(form->findChild<QMenu*>("PopupMenu"), form->findChild<QAction*>("MenuItem3")),
              "Hilfe");
    EXPECT_EQ(
        hover(form->findChild<QMenu*>("FileMenu"), form->findChild<QAction*>("FileCheckItem")),
        "Daten checken");
    // Comes after an entry with a text, so the empty result also shows that "Daten checken" is
    // gone.
    EXPECT_EQ(
        hover(form->findChild<QMenu*>("WeiteresMenu"), form->findChild<QAction*>("WeckerItem")),
        "");
}

TEST_F(MenusTest, ThePopUpMenuBelongsToTheClientAreaAndTheStatusBarNotTheMenuBar) {
    start();
    display();
    // The menu must be visible as soon as sendEvent returns, so it has to open without blocking.
    // It is hidden again so that the next click starts from a closed menu.
    const auto rightClick = [&](QWidget* widget) {
        const QPoint at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        const bool shown = form->findChild<QMenu*>("PopupMenu")->isVisible();
        form->findChild<QMenu*>("PopupMenu")->hide();
        return shown;
    };
    // Qt hands a context menu event that a widget ignores on to its parent, so a click on a label
    // may be answered by a widget around it.
    EXPECT_TRUE(rightClick(form->findChild<QLabel*>("HeuteLabel")));
    EXPECT_TRUE(rightClick(form->findChild<QGroupBox*>("HeuteGroupBox")));
    EXPECT_TRUE(rightClick(form->centralWidget()));
    EXPECT_TRUE(rightClick(form->statusBar()));
    EXPECT_FALSE(rightClick(form->menuBar()));
}

// Runs once from no entry and once from an existing one. The first pass ends switched off, which
// leaves the second free to write its own starting value.
TEST_F(MenusTest, AutostartTwiceReturnsToTheFirstStateWithBothMarksAlike) {
    const QString entryFile = home.path() + "/config/autostart/Geburtstage.desktop";
    for (const bool initially : {false, true}) {
        // The value is written before start, since the new window has to show the right marks
        // without any command.
        if (initially) {
            RegistryKey::openForWriting(Hive::CurrentUser, runKey, false)
                ->writeString("Geburtstage", "/opt/Geburtstage/Geburtstage");
        }
        start();
        const auto value = [] {
            return RegistryKey::openReadOnly(Hive::CurrentUser, runKey)->readString("Geburtstage");
        };
        // Four things must agree: the marks in both menus, the value under the run key and the
        // desktop file in the autostart folder.
        const auto expectMarks = [&](bool marked) {
            EXPECT_EQ(form->findChild<QAction*>("FileAutostartItem")->isChecked(), marked)
                << initially;
            EXPECT_EQ(form->findChild<QAction*>("AutostartItem")->isChecked(), marked) << initially;
            EXPECT_EQ(value().has_value(), marked) << initially;
            EXPECT_EQ(QFile::exists(entryFile), marked) << initially;
        };
        expectMarks(initially);

        display();
        form->findChild<QAction*>("FileAutostartItem")->trigger();
        expectMarks(!initially);
        // The command also stops the hiding that display had begun.
        EXPECT_FALSE(form->findChild<QTimer*>("HideTimer")->isActive());
        // Switching on must store the path of the running program. In the other pass the first
        // trigger removes the value, so there is nothing to compare.
        if (!initially) {
            EXPECT_EQ(value(), QCoreApplication::applicationFilePath());
        }

        // The other menu's entry undoes what the first one did, which works only if both share one
        // state. The pair of triggers after it must then end where it began.
        form->findChild<QAction*>("AutostartItem")->trigger();
        expectMarks(initially);
        form->findChild<QAction*>("FileAutostartItem")->trigger();
        form->findChild<QAction*>("FileAutostartItem")->trigger();
        expectMarks(initially);
    }
}

TEST_F(MenusTest, StartWeckerLooksInPathAndSaysNothingWhenItIsMissing) {
    const QString bin = home.path() + "/bin";
    const QString marker = home.path() + "/wecker-started";
    QDir().mkpath(bin);
    QFile script(bin + "/Wecker");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script leaves a file behind, the only trace by which the test can tell that it ran.
    script.write(("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
    script.close();
    // Without the execute right the script could not be started.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");

    start();
    display();
    // The folder goes to the front, so this script is found before any program of the same name
    // elsewhere in PATH.
    qputenv("PATH", bin.toUtf8() + ":" + path);
    // The shortcut opens no menu and so does not reach machaus, which is why HideTimer must still
    // be running below.
    QTest::keyClick(form.get(), Qt::Key_W, Qt::ControlModifier);
    qputenv("PATH", path);
    EXPECT_TRUE(waitFor([&] { return QFile::exists(marker); }));
    EXPECT_TRUE(form->findChild<QTimer*>("HideTimer")->isActive())
        << "the shortcut leaves the song and hiding alone";

    // Removed so that the marker's absence at the end tells that the script did not run again.
    QFile::remove(marker);
    form->findChild<QAction*>("WeckerItem")->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_FALSE(QFile::exists(marker));
}

// Starts in quick succession go out a quarter of a second apart, the window
// answering meanwhile.
TEST_F(MenusTest, StartsOfWeckerInQuickSuccessionWaitForTheLastToSettle) {
    const QString bin = home.path() + "/bin";
    const QString log = home.path() + "/wecker-starts";
    QDir().mkpath(bin);
    QFile script(bin + "/Wecker");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each run appends one line, so the number of lines is the number of starts.
    script.write(("#!/bin/sh\necho start >> '" + log + "'\n").toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Before the first start there is no log, and that counts as 0.
    const auto starts = [&] { return readLineFile(log).value_or(QStringList()).size(); };

    start();
    display();
    qputenv("PATH", bin.toUtf8() + ":" + path);
    QAction* const wecker = form->findChild<QAction*>("WeckerItem");
    QTimer* const pause = form->findChild<QTimer*>("WeckerPauseTimer");
    // No events are handled between the two triggers: the first starts the script and the pause,
    // the second only raises the counter to 1.
    wecker->trigger();
    wecker->trigger();
    ASSERT_TRUE(pause->isActive());
    EXPECT_EQ(pause->interval(), 250);
    // Held, so the second start waits for the pause's tick that the test gives.
    pause->stop();
    ASSERT_TRUE(waitFor([&] { return starts() == 1; }));
    EXPECT_TRUE(form->findChild<QTimer*>("HideTimer")->isActive());
    // A key press stops HideTimer, so this shows that the window still handles input while a start
    // is waiting.
    QTest::keyClick(form.get(), Qt::Key_A);
    EXPECT_FALSE(form->findChild<QTimer*>("HideTimer")->isActive()) << "the window answers";
    EXPECT_EQ(starts(), 1);

    // The tick lowers the counter from 1 to 0, makes the second start and begins a new pause.
    fire(pause);
    EXPECT_TRUE(waitFor([&] { return starts() == 2; }));
    EXPECT_TRUE(pause->isActive()) << "the second start settles too";
    pause->stop();
    // Put back because later tests in the same process would inherit it.
    qputenv("PATH", path);
}

// give carries the command out on the window, name labels a failure, and expectedDialog is the
// object name of the window that must open.
struct DialogCommand {
    const char* name;
    std::function<void(TGTForm&)> give;
    QString expectedDialog;
};

TEST_F(MenusTest, DialogCommandsSilenceTheSongAndShowTheirWindowModally) {
    start();
    // The callbacks below hold references to these dialogs, so they must exist for as long as
    // commands are given.
    TEingabeForm eingabe(*document, messages);
    TCountdownForm countdown(*document, messages);
    TEditForm edit(*document, messages);
    TTestForm test(*document, clock, messages);
    THelpForm help;
    const auto claim = claimOrWake(infoJubelboteTitle);
    // The about box is built from the claim, so the test cannot go on without one.
    ASSERT_TRUE(claim);
    TAboutBox about(*claim);
    // The callbacks are matched by position: entry, countdown, edit, test, help, about.
    form->setDialogs({
        [&] { eingabe.oeffnen(); },
        [&] { countdown.oeffnen(); },
        [&] { edit.oeffnen(); },
        [&] { test.oeffnen(); },
        [&] { help.exec(); },
        [&] { about.exec(); },
    });

    const auto key = [](Qt::Key k) {
        // k is captured by value because the returned function is called long after key has ended.
        return [k](TGTForm& f) { QTest::keyClick(&f, k, Qt::ControlModifier); };
    };
    const DialogCommand commands[] = {
        {"Ctrl+E", key(Qt::Key_E), "EingabeForm"},
        {"Ctrl+T", key(Qt::Key_T), "CountdownForm"},
        {"Ctrl+O", key(Qt::Key_O), "EditForm"},
        {"Ctrl+D", key(Qt::Key_D), "TestForm"},
        {"F1", [](TGTForm& f) { QTest::keyClick(&f, Qt::Key_F1); }, "HelpForm"},
        {"Info...", [](TGTForm& f) { f.findChild<QAction*>("HelpAboutItem")->trigger(); },
         "AboutBox"},
        {"pop-up Öffnen", [](TGTForm& f) { f.findChild<QAction*>("OeffnenItem")->trigger(); },
         "EditForm"},
        {"pop-up Hilfe", [](TGTForm& f) { f.findChild<QAction*>("MenuItem3")->trigger(); },
         "HelpForm"},
        {"pop-up Info...", [](TGTForm& f) { f.findChild<QAction*>("InfoItem")->trigger(); },
         "AboutBox"},
    };
    for (const DialogCommand& command : commands) {
        // The previous command silenced the clip and stopped the timer, so both are set going
        // again for each row.
        display();
        QString shown;
        bool silencedFirst = false;
        // Queued before the command, because the command does not return while its dialog is open.
        // The dialog's own event loop runs this, looks at the state and closes the dialog, which
        // lets the command return.
        QTimer::singleShot(0, [&] {
            // If no dialog opens, shown stays empty and the row fails instead of hanging.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = modal->objectName();
                // Read while the dialog is open, so it proves that the silencing came before it
                // and not after.
                silencedFirst =
                    clips.playing.isEmpty() && !form->findChild<QTimer*>("HideTimer")->isActive();
                modal->close();
            }
        });
        command.give(*form);
        EXPECT_EQ(shown, command.expectedDialog) << command.name;
        EXPECT_TRUE(silencedFirst) << command.name;
        EXPECT_TRUE(form->isVisible()) << command.name;
        EXPECT_FALSE(QApplication::activeModalWidget()) << command.name;
    }

    // Alt+X leaves the program: the clip stops and the window closes.
    display();
    QTest::keyClick(form.get(), Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(clips.playing.isEmpty());
}

} // namespace
} // namespace geburtstage
