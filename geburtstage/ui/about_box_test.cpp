// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_box.h"

#include "desktop/bring_forward.h"
#include "gt_form.h"
#include "help_form.h"
#include "testing/gt_form_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Stands in for the browser: records every address the program asks to open.
class OpenedAddresses : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // setUrlHandler calls its receiver by method name, so this has to stay a slot called open that
    // takes one QUrl; the tests pass the string "open".
    void open(const QUrl& url) { opened.append(url); }
};

class AboutBoxTest : public testing::Test, public GTFormFixture {
protected:
    AboutBoxTest() {
        // Fixes the day as 11 June 2025, the day entry(0, ...) stands for in these tests.
        clock.set(makeDateTime(2025, 6, 11, 9, 30));
        writeList({entry(0, "Heute")});
        form = makeGTForm();
        claim = claimOrWake(infoJubelboteTitle);
    }
    std::unique_ptr<TGTForm> form;
    // The listener each TAboutBox refers to. As a member of the fixture it outlives the windows,
    // which are locals of the test bodies.
    std::unique_ptr<WindowMessageReceiver> claim;
};

TEST_F(AboutBoxTest, TextsAndLayout) {
    TAboutBox about(*claim);
    // The object names are part of what is tested: findChild gives null for a name it does not
    // know, so a widget that is renamed must be renamed here too.
    EXPECT_EQ(about.windowTitle(), "Info Jubelbote");
    EXPECT_EQ(about.toolTip(), "Infofenster");
    EXPECT_EQ(about.size(), QSize(298, 213));
    // The panel ends at y = 8 + 161 = 169, nine pixels above the OK button at 178, and at x = 8 +
    // 281 = 289, nine pixels from the right edge at 298.
    EXPECT_EQ(about.findChild<QFrame*>("InfoPanel")->geometry(), QRect(8, 8, 281, 161));
    EXPECT_EQ(about.findChild<QFrame*>("InfoPanel")->frameStyle(), QFrame::Box | QFrame::Sunken);
    EXPECT_EQ(about.findChild<QLabel*>("BildImage")->geometry(), QRect(8, 8, 89, 81));
    EXPECT_FALSE(about.findChild<QLabel*>("BildImage")->pixmap().isNull());
    EXPECT_EQ(about.findChild<QLabel*>("ProduktLabel")->text(), "Jubelbote");
    EXPECT_EQ(about.findChild<QLabel*>("ProduktLabel")->pos(), QPoint(128, 16));
    EXPECT_EQ(about.findChild<QLabel*>("VersionLabel")->text(), "Version 4.2");
    EXPECT_EQ(about.findChild<QLabel*>("VersionLabel")->pos(), QPoint(128, 38));
    EXPECT_EQ(about.findChild<QLabel*>("HerstellerLabel")->pos(), QPoint(8, 104));
    EXPECT_EQ(about.findChild<QLabel*>("KommentarLabel")->text(), "");
    EXPECT_EQ(about.findChild<QLabel*>("wwwLabel")->text(), "www.quendrix.example");
    EXPECT_EQ(about.findChild<QLabel*>("wwwLabel")->pos(), QPoint(8, 128));
    EXPECT_TRUE(about.findChild<QLabel*>("wwwLabel")->font().underline());
    EXPECT_EQ(about.findChild<QLabel*>("wwwLabel")->toolTip(), "Verbinden mit Pemos Homepage");
    EXPECT_EQ(about.findChild<QPushButton*>("OKBitBtn")->geometry(), QRect(111, 178, 77, 27));
    EXPECT_TRUE(about.findChild<QPushButton*>("OKBitBtn")->isDefault());
}

TEST_F(AboutBoxTest, TheLinkOpensTheHomePage) {
    OpenedAddresses browser;
    // While the handler is set, Qt passes https addresses to it, so no real browser starts during
    // the test.
    QDesktopServices::setUrlHandler("https", &browser, "open");
    TAboutBox about(*claim);
    QTest::mouseClick(about.findChild<QLabel*>("wwwLabel"), Qt::LeftButton);
    // The handler is global to the process and points at a local object, so it is removed before
    // that object goes out of scope.
    QDesktopServices::unsetUrlHandler("https");
    // The label shows the bare host, yet the click opens the full address of the page.
    EXPECT_EQ(browser.opened, QList<QUrl>({QUrl("https://www.quendrix.example/index.htm")}));
}

// Tab goes from OK to the link, Enter and the space bar open it, and a screen reader
// reads it as a link it can press.
TEST_F(AboutBoxTest, TheKeyboardAndAScreenReaderOpenTheLink) {
    OpenedAddresses browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    TAboutBox about(*claim);
    about.show();
    // Keyboard focus exists only in the active window; without this and the wait after it,
    // focusWidget would not be the OK button.
    QApplication::setActiveWindow(&about);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    auto* link = about.findChild<QLabel*>("wwwLabel");
    EXPECT_EQ(QApplication::focusWidget(), about.findChild<QPushButton*>("OKBitBtn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), link);
    // The filled background marks the focus on the link; the last check of this test sees it go
    // again when Tab moves on.
    EXPECT_TRUE(link->autoFillBackground());
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    // OK is the default button, so an Enter that went past the link would press it and close the
    // window.
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(browser.opened.size(), 2);

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(link);
    EXPECT_EQ(read->role(), QAccessible::Link);
    EXPECT_EQ(read->text(QAccessible::Name), "www.quendrix.example");
    // The press action of the accessible interface is the third way to the address, after Enter
    // and the space bar: 2 + 1 = 3 openings.
    read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser.opened.size(), 3);

    QTest::keyClick(link, Qt::Key_Tab);
    EXPECT_FALSE(link->autoFillBackground());
}

TEST_F(AboutBoxTest, OnlyWParam99BringsTheWindowForward) {
    TAboutBox about(*claim);
    QObject::connect(&about, &TAboutBox::bringForward, [&] { form->anzeigen(true); });
    // Three messages with the right number and a wParam other than 99, two of them its direct
    // neighbours; then one with wParam 99 and another number. None of the four may show the form.
    for (const quint64 wParam : {0u, 98u, 100u})
        postWindowMessage("Info Jubelbote", 0x8190, wParam, 0);
    postWindowMessage("Info Jubelbote", 0x8191, 99, 0);
    // The About window's own handler runs first, as it connected first.
    int arrived = 0;
    // Counts the messages as they come in. Once the fourth is counted the window has handled all
    // of them, so the hidden form is a result and not just a matter of waiting too briefly.
    QObject::connect(claim.get(), &WindowMessageReceiver::messageArrived, [&] { ++arrived; });
    ASSERT_TRUE(waitFor([&] { return arrived == 4; }));
    EXPECT_FALSE(form->isVisible());

    about.show();
    // The right pair of number and wParam, sent while the About window is open: the form has to
    // come up all the same.
    postWindowMessage("Info Jubelbote", 0x8190, 99, 0);
    EXPECT_TRUE(waitFor([&] { return form->findChild<QGroupBox*>("HeuteGroupBox")->isVisible(); }));
    EXPECT_TRUE(form->findChild<QTimer*>("HideTimer")->isActive());
}

TEST_F(AboutBoxTest, EnterAndEscPressOk) {
    TAboutBox about(*claim);
    THelpForm help;
    for (QDialog* dialog : {static_cast<QDialog*>(&about), static_cast<QDialog*>(&help)}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            // exec blocks until the dialog closes, so the key press is queued first and runs
            // inside the dialog's own event loop.
            QTimer::singleShot(0, [&] { QTest::keyClick(dialog, key); });
            // QDialog by itself answers Esc with Rejected; Accepted shows that Esc went through
            // the OK button.
            EXPECT_EQ(dialog->exec(), QDialog::Accepted) << dialog->objectName().toStdString();
            EXPECT_FALSE(dialog->isVisible());
        }
    }
}

TEST(HelpForm, TextLineByLineAndLayout) {
    THelpForm help;
    EXPECT_EQ(help.windowTitle(), "Hilfe");
    EXPECT_EQ(help.size(), QSize(498, 365));
    EXPECT_EQ(help.findChild<QPlainTextEdit*>("HilfeMemo")->geometry(), QRect(8, 8, 481, 313));
    EXPECT_FALSE(help.findChild<QPlainTextEdit*>("HilfeMemo")->isReadOnly());
    EXPECT_EQ(help.findChild<QPushButton*>("OKBitBtn")->geometry(), QRect(208, 335, 75, 25));
    const QStringList lines =
        help.findChild<QPlainTextEdit*>("HilfeMemo")->toPlainText().split('\n');
    // Stops the test when the count differs, as the lines below index up to 18.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], "Hilfe zum Jubelbote");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[7], "Hinweise zum Eingabetext (\"Geburtstage.ini\"):");
    EXPECT_EQ(lines[9], "   19yy bzw. 20yy (yy < 30) in das jeweilige Alter um.");
    EXPECT_EQ(lines[10], "- | fügt an die entsprechende Stelle ein CR/LF ein");
    EXPECT_EQ(lines[15], "Das Bild sollte die Größe von 150*150 Pixel nicht überschreiten.");
    EXPECT_EQ(lines[18], "Viel Spass PEMO");
}

} // namespace
} // namespace geburtstage

#include "about_box_test.moc"
