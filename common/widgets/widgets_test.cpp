// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/ink.h"
#include "testing/next_message_box.h"
#include "testing/wait_for.h"
#include "widgets/display_platform.h"
#include "widgets/framed_group_box.h"
#include "widgets/message_box.h"
#include "widgets/qt_texts.h"
#include "widgets/text_left_check_box.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTranslator>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(QtTexts, GermanKeyNamesAndButtonsUntilRemoved) {
    // The pointer deletes the translator at the end of the test, ahead of the application that is
    // its parent.
    const std::unique_ptr<QTranslator> translator(loadGermanQtTexts());
    ASSERT_TRUE(translator) << "qtbase_de.qm not found";
    EXPECT_EQ(QKeySequence("Ctrl+E").toString(QKeySequence::NativeText), "Strg+E");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    // Taking the translator out must bring Qt's English back at once, which also keeps German
    // texts out of the tests that follow.
    QCoreApplication::removeTranslator(translator.get());
    EXPECT_EQ(QKeySequence("Ctrl+E").toString(QKeySequence::NativeText), "Ctrl+E");
}

TEST(DisplayPlatform, XWhereOfferedUnlessTheUserChose) {
    // A null chosen or display means the variable is unset, which is a different case from an
    // empty display; a null expected means no platform is set afterwards.
    struct Case {
        const char* chosen;
        const char* display;
        const char* expected;
    };
    // A display of ":0" leads to xcb, an unset or empty one leaves the platform open, and a
    // platform already chosen stays, with or without a display.
    const Case cases[] = {
        {nullptr, ":0", "xcb"},       {nullptr, nullptr, nullptr},         {nullptr, "", nullptr},
        {"wayland", ":0", "wayland"}, {"offscreen", nullptr, "offscreen"},
    };
    const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray savedDisplay = qgetenv("DISPLAY");
    // qgetenv gives an empty array for an unset variable as for an empty one, so this is noted
    // apart.
    const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    for (const Case& c : cases) {
        c.chosen ? qputenv("QT_QPA_PLATFORM", c.chosen) : qunsetenv("QT_QPA_PLATFORM");
        c.display ? qputenv("DISPLAY", c.display) : qunsetenv("DISPLAY");
        chooseDisplayPlatform();
        // An unset variable reads as an empty array, and so does a QByteArray made from null, so
        // the two compare equal.
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.expected))
            << (c.chosen ? c.chosen : "-") << " " << (c.display ? c.display : "-");
    }
    qputenv("QT_QPA_PLATFORM", savedPlatform);
    hadDisplay ? qputenv("DISPLAY", savedDisplay) : qunsetenv("DISPLAY");
}

// Whatever window the box belongs to, the keyboard is back where it was when it closes.
TEST(MessageBox, TheFocusGoesBackWhereItWas) {
    // The box belongs once to the window that has the focused field and once to another window.
    for (const bool boxOfTheWindow : {true, false}) {
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        second->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        // The second field takes the focus, so a focus that merely fell to the window's first
        // field would be noticed.
        second->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), second);
        QWidget other;
        other.show();
        // Must exist before the call below, which returns only once the box has been closed.
        NextMessageBox next;
        showMessageBox(boxOfTheWindow ? &window : &other, "Titel", "Text");
        EXPECT_EQ(next.text, "Text");
        // The activation may reach the window after showMessageBox has returned, so the test waits
        // for the focus instead of reading it once.
        EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == second; }))
            << boxOfTheWindow;
        EXPECT_FALSE(first->hasFocus());
    }
}

// A day panel as laid out: 289 x 177, a picture at 128,16 and text at 8,16.
TEST(FramedGroupBox, FrameLineRunsThroughTheCaptionAboveTheContent) {
    // The empty caption checks that the line keeps its place without a text.
    for (const QString& caption : {QString("Übermorgen"), QString()}) {
        QWidget window;
        QFont font("Arial");
        font.setPixelSize(13);
        font.setBold(true);
        window.setFont(font);
        FramedGroupBox box(caption, &window);
        box.setAutoFillBackground(true);
        box.setGeometry(0, 0, 289, 177);
        QLabel image(&box);
        image.setGeometry(128, 16, 153, 153);

        const QImage shot = pictureOf(box, box.rect());
        const QRgb background = backgroundOf(box);
        // Column 250 lies to the right of the caption, and the label over it is empty, so the
        // first ink from the top is the bare frame line.
        const int line = firstInkRow(shot, 250, background);
        EXPECT_EQ(line, box.frameRect().top()) << caption.toStdString();
        EXPECT_GT(line, 0);
        EXPECT_LT(line, image.y()) << "the picture sticks out above the frame";
        // The line reaches the left edge at the same height.
        EXPECT_EQ(firstInkRow(shot, 0, background), line);
        // Row 176 is the last of 177, so the frame closes at the very bottom.
        EXPECT_NE(shot.pixel(150, 176), background);
        if (!caption.isEmpty()) {
            // The caption covers the line and reaches above and below it.
            const QRect captionInk = inkBounds(shot.copy(8, 0, 60, 20), background);
            // The copy starts at row 0 of the control, so its rows compare with the line's row
            // directly.
            EXPECT_LT(captionInk.top(), line);
            EXPECT_GT(captionInk.bottom(), line);
            const int width = box.fontMetrics().horizontalAdvance(caption);
            // Counts the caption's columns in which the line's row has another colour than the
            // bare line at column 250. More than half must differ, or the line would be running
            // visibly through the text.
            int covered = 0;
            for (int x = 8; x < 8 + width; ++x)
                covered += shot.pixel(x, line) != shot.pixel(250, line);
            EXPECT_GT(covered, width / 2);
        }
    }
}

TEST(TextLeftCheckBox, TextAtTheLeftEdgeBoxAtTheRightEdge) {
    for (const QString& text :
         {QString("&Desktop:"), QString("Autostart:"), QString("Daten löschen")}) {
        QWidget window;
        QFont font("Arial");
        font.setPixelSize(13);
        font.setBold(true);
        window.setFont(font);
        TextLeftCheckBox box(text, &window);
        box.setAutoFillBackground(true);
        // "Daten löschen" has 13 characters and gets the width of 105; the other two, with 9 and
        // 10, get 77.
        box.setGeometry(0, 0, text.size() > 12 ? 105 : 77, 17);
        const QRect ink = inkBounds(pictureOf(box, box.rect()), backgroundOf(box));
        // Column 0 or 1, as a first letter may leave a blank column at its left.
        EXPECT_LE(ink.left(), 1) << text.toStdString();
        // The ink must reach the last column, which the box fills, and boxRect must report the
        // same edge.
        EXPECT_EQ(ink.right(), box.width() - 1) << text.toStdString();
        EXPECT_EQ(box.boxRect().right(), box.width() - 1);
    }
}

TEST(TextLeftCheckBox, AClickOnTheTextOrTheBoxToggles) {
    TextLeftCheckBox box("&Desktop:");
    box.setGeometry(0, 0, 77, 17);
    // Starts the loop from a checked box: the first mouse click then unchecks it and the second
    // checks it again.
    box.click();
    EXPECT_TRUE(box.isChecked());
    // Both points are at half height, one near the left edge on the text, one near the right edge
    // at the box.
    for (const QPoint at : {QPoint(3, 8), QPoint(70, 8)}) {
        QMouseEvent press(QEvent::MouseButtonPress, at, box.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, box.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        const bool before = box.isChecked();
        QCoreApplication::sendEvent(&box, &press);
        // A button toggles on the release, and only after a press, so both events are sent.
        QCoreApplication::sendEvent(&box, &release);
        EXPECT_NE(box.isChecked(), before) << at.x();
    }
}

} // namespace
