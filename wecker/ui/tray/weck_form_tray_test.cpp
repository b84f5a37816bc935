// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarm clock's window and the desktop's notification area, for real: each
// suite runs on a private X display and session bus of the kind its name says.

#include "testing/tray_panel.h"
#include "testing/wait_for.h"
#include "testing/weck_form_fixture.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

namespace wecker {
namespace {

class TrayTest : public testing::Test, public WeckFormFixture {
protected:
    TrayTest() {
        startWith({"MDMDFSS Zeit: Meldung>Sound  h+0", "1111111 09:00 Kaffee"});
        form->setTrayAreaCheck(&QSystemTrayIcon::isSystemTrayAvailable);
        form->show();
    }
};

using StatusNotifierTray = TrayTest;
using XEmbedTray = TrayTest;
using NoTray = TrayTest;

TEST_F(StatusNotifierTray, TheIconRegistersAndBothClicksBringTheWindowBack) {
    TrayPanel panel;
    EXPECT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
    form->HideTimerTimer();
    ASSERT_TRUE(waitFor([&] { return !form->isVisible(); }));
    ASSERT_TRUE(waitFor([&] { return panel.items().size() == 1; }));
    const QString item = panel.items().constFirst();
    // Not a menu: the panel sends the clicks on the icon as they are.
    EXPECT_EQ(panel.itemProperty(item, "ItemIsMenu"), QVariant(false));

    ASSERT_TRUE(panel.click(item, "Activate"));
    ASSERT_TRUE(waitFor([&] { return form->isVisible(); }));
    EXPECT_FALSE(form->isMinimized());
    EXPECT_EQ(panel.items(), QStringList{item}) << "the icon stays while the window shows";

    form->AusItemClick();
    ASSERT_TRUE(waitFor([&] { return !form->isVisible(); }));
    ASSERT_TRUE(panel.click(item, "ContextMenu"));
    ASSERT_TRUE(waitFor([&] { return form->isVisible(); }));
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(waitFor([&] { return form->isActiveWindow(); })) << "brought to the front";
    EXPECT_EQ(panel.items(), QStringList{item});
}

TEST_F(XEmbedTray, TheWindowGoesToTheNotificationArea) {
    ASSERT_TRUE(waitFor(&QSystemTrayIcon::isSystemTrayAvailable));
    form->HideTimerTimer();
    EXPECT_TRUE(waitFor([&] { return !form->isVisible(); }));
    EXPECT_TRUE(find<QSystemTrayIcon>("TrayIcon")->isVisible());
}

// jwm maps a window that comes out of the tray itself, so the display exposes it
// only after a round trip through the window manager.
TEST_F(XEmbedTray, ARingFromTheTrayIsPaintedBeforeItsSoundStarts) {
    startWith({"MDMDFSS Zeit: Meldung>Sound  h+0", "1111111 09:00 Kaffee>Kaffee.wav"});
    form->setTrayAreaCheck(&QSystemTrayIcon::isSystemTrayAvailable);
    form->show();
    ASSERT_TRUE(waitFor(&QSystemTrayIcon::isSystemTrayAvailable));
    form->HideTimerTimer();
    ASSERT_TRUE(waitFor([&] { return !form->isVisible(); }));
    const int* paints = countPanelPaints();
    int paintsAtOpen = -1;
    player.onOpen = [&] { paintsAtOpen = *paints; };
    tickAt(monday(9, 0, 0));
    ASSERT_TRUE(waitFor([&] { return player.isPlaying(); }));
    EXPECT_GE(paintsAtOpen, 1);
}

TEST_F(NoTray, TheWindowWaitsMinimised) {
    EXPECT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    form->HideTimerTimer();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isMinimized());
}

} // namespace
} // namespace wecker
