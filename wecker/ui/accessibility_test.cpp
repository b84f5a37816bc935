// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/weck_form_fixture.h"

#include "desktop/bring_forward.h"
#include "help_form.h"
#include "testing/accessible_tree.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace wecker {
namespace {

// Every window as a screen reader walks it: a name for each control, the ringing
// panel's message.
class AccessibilityTest : public testing::Test, public WeckFormFixture {
protected:
    AccessibilityTest() {
        startWith({"MDMDFSS Zeit: Meldung>Sound  h+0", "1111111 09:00 Kaffeepause"});
    }
    static std::string silentIn(QWidget& window) {
        window.show();
        QCoreApplication::processEvents();
        return unnamedControls(&window).join(" | ").toStdString();
    }
};

TEST_F(AccessibilityTest, EveryWindowNamesEachControl) {
    EXPECT_EQ(silentIn(*form), "");
    EXPECT_EQ(silentIn(*editForm), "");
    // Plain widgets as windows, read as windows.
    for (QWidget* window :
         {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(editForm.get())})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
    THelpForm help;
    EXPECT_EQ(silentIn(help), "");
    const auto claimed = claimOrWake(infoWeckerTitle);
    ASSERT_TRUE(claimed);
    createAboutBox(*claimed);
    EXPECT_EQ(silentIn(*aboutBox), "");
}

TEST_F(AccessibilityTest, TheClockAndTheAutostartAreaRead) {
    form->show();
    const QStringList outline = accessibleOutline(form.get());
    EXPECT_TRUE(outline.contains("StaticText Zeit1Label: 08:59:58"))
        << outline.join('\n').toStdString();
    EXPECT_TRUE(outline.contains("StaticText AutostartLabel: Autostart aus"))
        << outline.join('\n').toStdString();
}

// The focus goes to OK as the alarm rings, and a screen reader reads its message with it.
TEST_F(AccessibilityTest, TheRingingPanelReadsItsMessageUntilItIsStopped) {
    tickAt(monday(9, 0, 0));
    ASSERT_TRUE(ringing());
    EXPECT_EQ(silentIn(*form), "");
    const QStringList outline = accessibleOutline(form.get());
    EXPECT_TRUE(outline.contains("Border WeckPanel: Kaffeepause"))
        << outline.join('\n').toStdString();
    EXPECT_TRUE(outline.contains("StaticText HinweisLabel: Kaffeepause"))
        << outline.join('\n').toStdString();
    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(find<QPushButton>("OKBitBtn"));
    EXPECT_EQ(ok->text(QAccessible::Name), "OK");
    EXPECT_EQ(ok->text(QAccessible::Description), "Kaffeepause");

    find<QPushButton>("OKBitBtn")->click();
    EXPECT_FALSE(ringing());
    EXPECT_EQ(ok->text(QAccessible::Description), "OK");
}

// Stands in for the browser.
class OpenedAddresses : public QObject {
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl&) { ++opened; }
};

// Tab goes from OK to the link and Enter opens it; a screen reader reads it as a
// link it can press.
TEST_F(AccessibilityTest, TheAboutWindowsLinkIsReachedAndPressed) {
    OpenedAddresses browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    const auto claimed = claimOrWake(infoWeckerTitle);
    ASSERT_TRUE(claimed);
    createAboutBox(*claimed);
    aboutBox->show();
    QApplication::setActiveWindow(aboutBox.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(aboutBox.get()));
    auto* link = aboutBox->findChild<QLabel*>("wwwLabel");
    EXPECT_EQ(QApplication::focusWidget(), aboutBox->findChild<QPushButton*>("OKButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), link);
    QTest::keyClick(link, Qt::Key_Return);

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(link);
    EXPECT_EQ(read->role(), QAccessible::Link);
    EXPECT_EQ(read->text(QAccessible::Name), "www.quendrix.example");
    read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser.opened, 2);
}

} // namespace
} // namespace wecker

#include "accessibility_test.moc"
