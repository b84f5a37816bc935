// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window and the desktop's notification area, for real: each suite runs on
// a private X display and session bus of the kind its name says.

#include "../gt_form.h"
#include "testing/gt_form_fixture.h"
#include "testing/tray_panel.h"

#include <QGroupBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

class TrayTest : public testing::Test, public GTFormFixture {
protected:
    TrayTest() {
        clock.set(makeDateTime(2025, 6, 11, 9));
        writeList({entry(0, "Heute")});
        form = makeGTForm();
        form->anzeigen(false);
    }
    std::unique_ptr<TGTForm> form;
};

using StatusNotifierTray = TrayTest;
using XEmbedTray = TrayTest;
using NoTray = TrayTest;

TEST_F(StatusNotifierTray, TheIconRegistersAndActivateBringsTheWindowBack) {
    TrayPanel panel;
    EXPECT_TRUE(panel.items().isEmpty());
    EXPECT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
    form->insymbol();
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(waitFor([&] { return panel.items().size() == 1; }));
    const QString item = panel.items().constFirst();
    // Not a menu: the panel sends a left click on the icon as "Activate".
    EXPECT_EQ(panel.itemProperty(item, "ItemIsMenu"), QVariant(false));

    ASSERT_TRUE(panel.click(item, "Activate"));
    ASSERT_TRUE(waitFor([&] { return form->isVisible(); }));
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(form->findChild<QGroupBox*>("HeuteGroupBox")->isVisible());
    EXPECT_EQ(form->windowTitle(), "Nicht vergessen 11.06.2025");
    EXPECT_TRUE(form->findChild<QTimer*>("HideTimer")->isActive());
    // The window is back, so the icon leaves the panel.
    EXPECT_TRUE(waitFor([&] { return panel.items().isEmpty(); }));

    // A right click asks for a menu the icon does not have; the window stays away.
    form->insymbol();
    ASSERT_TRUE(waitFor([&] { return panel.items().size() == 1; }));
    ASSERT_TRUE(panel.click(panel.items().constFirst(), "ContextMenu"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(XEmbedTray, TheWindowGoesToTheNotificationArea) {
    ASSERT_TRUE(waitFor(&QSystemTrayIcon::isSystemTrayAvailable));
    form->insymbol();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->findChild<QSystemTrayIcon*>("TrayIcon")->isVisible());
}

TEST_F(NoTray, TheWindowWaitsMinimised) {
    EXPECT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    form->insymbol();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isMinimized());
    EXPECT_FALSE(form->findChild<QSystemTrayIcon*>("TrayIcon")->isVisible());
}

} // namespace
} // namespace geburtstage
