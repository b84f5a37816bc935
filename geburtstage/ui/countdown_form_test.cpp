// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "countdown_form.h"

#include "gt_form.h"
#include "incomplete_mask.h"
#include "testing/gt_form_fixture.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Drives the countdown dialog with key presses and mouse clicks, and compares the fields, the
// messages shown, the document's list and the bytes of its file. The fixture writes a file holding
// one countdown, 24.12.2025 18:00:05 "Bescherung", and builds the main form and the dialog on it.
// Since opening the dialog blocks until it closes, each test hands over its steps as a callback
// that runs while the dialog is up. Tests that must change nothing read the file before and after.
const QString impossibleDate = "Ungültiges Argument zum Codieren des Datums";

class CountdownFormTest : public testing::Test, public GTFormFixture {
protected:
    // The clock is set and the file written before the form and the dialog are made. The clock
    // stands at 11.06.2025 09:30, so the countdown in the file lies in the future.
    CountdownFormTest() {
        clock.set(makeDateTime(2025, 6, 11, 9, 30));
        QDir().mkpath(daten);
        writeLineFile(daten + "Geburtstage.ini",
                      {"Song1=", "Song2=", "DelKey1=", "DelKey2=",
                       "Countdown=24.12.2025 18:00:05 Bescherung", entry(0, "Anna")});
        form = makeGTForm();
        dialog = std::make_unique<TCountdownForm>(*document, messages);
    }

    // Opens the dialog as its command does and runs the steps while it is up; true
    // when the steps closed it.
    bool whileOpen(const std::function<void()>& steps) {
        return runWhileOpen(
            *dialog, [&] { dialog->oeffnen(); }, steps);
    }

    // Types the digits over the field from its start, as the mask places them.
    void typeDateTime(const QString& digits) {
        // The focus comes first so that the dialog notes the old text on entry. The cursor then
        // goes to the start, where each digit overwrites one place and the mask skips the
        // separators: 01012000256199 becomes 01.01.2000 25:61:99.
        dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->setFocus(Qt::MouseFocusReason);
        dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->setCursorPosition(0);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit"), digits);
    }

    // Read without text translation, so comparisons also cover the line ends and the encoding of
    // umlauts.
    QByteArray fileBytes() const {
        QFile file(document->IniDatei());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are destroyed in reverse order, so the dialog goes before the form.
    std::unique_ptr<TGTForm> form;
    std::unique_ptr<TCountdownForm> dialog;
};

TEST_F(CountdownFormTest, OpeningFillsTheFieldsFromTheCountdown) {
    // The placeholder from the constructor, there until the first opening.
    EXPECT_EQ(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->text(), "01.01.2000 00:00:00");
    whileOpen([&] {
        EXPECT_EQ(dialog->windowTitle(), "Countdown");
        EXPECT_EQ(dialog->size(), QSize(204, 162));
        EXPECT_EQ(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->text(),
                  "24.12.2025 18:00:05");
        EXPECT_EQ(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->geometry(),
                  QRect(8, 32, 145, 24));
        // The size the field was laid out for, so all 19 characters fit in it.
        EXPECT_EQ(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->font().family(),
                  "Courier New");
        EXPECT_EQ(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->font().pixelSize(), 12);
        EXPECT_TRUE(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->font().bold());
        EXPECT_EQ(dialog->findChild<QLineEdit*>("CountdownEdit")->text(), "Bescherung");
        EXPECT_EQ(dialog->findChild<QLineEdit*>("CountdownEdit")->geometry(),
                  QRect(8, 88, 185, 24));
        EXPECT_EQ(dialog->findChild<QPushButton*>("CountdownAbbrBitBtn")->geometry(),
                  QRect(8, 128, 73, 25));
        EXPECT_EQ(dialog->findChild<QPushButton*>("CountdownOKBitBtn")->geometry(),
                  QRect(120, 128, 73, 25));
        EXPECT_EQ(dialog->findChild<QLabel*>("DatumZeitLabel")->text(), "Eingabe Datum/Zeit");
        EXPECT_EQ(dialog->findChild<QLabel*>("CountdownLabel")->text(), "Eingabe Text");
        EXPECT_TRUE(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->hasFocus());

        // 100 pixels wider and 38 higher: the text field grows from 185 to 285, and OK moves from
        // (120, 128) to (220, 166).
        dialog->resize(304, 200);
        EXPECT_EQ(dialog->findChild<QLineEdit*>("CountdownEdit")->geometry(),
                  QRect(8, 88, 285, 24));
        EXPECT_EQ(dialog->findChild<QPushButton*>("CountdownOKBitBtn")->geometry(),
                  QRect(220, 166, 73, 25));

        // Enter in a field presses no button.
        QTest::keyClick(dialog->findChild<QLineEdit*>("CountdownEdit"), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
    });
}

TEST_F(CountdownFormTest, TheCountdownCommandOpensItFilled) {
    form->setDialogs({.CountdownForm = [&] { dialog->oeffnen(); }});
    QString field;
    // Queued before the command is triggered, because trigger does not return while the dialog is
    // open. If another window or none were modal, field would stay empty and the comparison below
    // would fail.
    QTimer::singleShot(0, dialog.get(), [&] {
        if (QApplication::activeModalWidget() == dialog.get())
            field = dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->text();
        dialog->reject();
    });
    form->findChild<QAction*>("FileCountdownItem")->trigger();
    EXPECT_EQ(field, "24.12.2025 18:00:05");
}

TEST_F(CountdownFormTest, TheFieldIsCorrectedWhenLeft) {
    // In turn: hour, minute and second cut to their highest values, year 0099 read as 1999, day
    // and month 00 raised to 01, and a day its month lacks left alone, since only OK refuses that.
    const struct {
        const char* typed;
        const char* corrected;
    } cases[] = {
        {"01012000256199", "01.01.2000 23:59:59"},
        {"15060099120000", "15.06.1999 12:00:00"},
        {"00001000000000", "01.01.1000 00:00:00"},
        {"31022025120000", "31.02.2025 12:00:00"},
    };
    whileOpen([&] {
        for (const auto& c : cases) {
            typeDateTime(c.typed);
            QTest::keyClick(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit"), Qt::Key_Tab);
            EXPECT_EQ(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->text(), c.corrected)
                << c.typed;
            // The focus stays on the next control, so the leave was not refused.
            EXPECT_TRUE(dialog->findChild<QLineEdit*>("CountdownEdit")->hasFocus()) << c.typed;
        }
    });
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(CountdownFormTest, AnIncompleteFieldIsRefusedWhenLeftAndEscTakesTheTypingBack) {
    const QByteArray before = fileBytes();
    whileOpen([&] {
        dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->setFocus(Qt::MouseFocusReason);
        dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->setCursorPosition(19);
        // Blanks the last digit of the seconds, which leaves the mask incomplete.
        QTest::keyClick(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit"), Qt::Key_Backspace);
        QTest::keyClick(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit"), Qt::Key_Tab);
        EXPECT_EQ(messages.shown, QStringList({incompleteMaskMessage}));
        // The focus comes back through a zero timer, so the test has to let events run.
        EXPECT_TRUE(waitFor(
            [&] { return dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->hasFocus(); }));

        // Left for "OK", the field is refused again and "OK" does nothing.
        QTest::mouseClick(dialog->findChild<QPushButton*>("CountdownOKBitBtn"), Qt::LeftButton);
        // One more message, from leaving the field. The button's own handler returns silently,
        // otherwise there would be three.
        EXPECT_EQ(messages.shown, QStringList({incompleteMaskMessage, incompleteMaskMessage}));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(waitFor(
            [&] { return dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->hasFocus(); }));

        // Two refused leaves have not replaced the remembered text, so Esc restores the complete
        // one. The field then counts as unmodified, and the second Esc cancels the dialog.
        QTest::keyClick(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit"), Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit")->text(),
                  "24.12.2025 18:00:05");
        QTest::keyClick(dialog->findChild<QLineEdit*>("DatumZeitMaskEdit"), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(fileBytes(), before);
}

// The digits to type and the text to enter, then the moment and the file line expected after OK.
struct TakeOverCase {
    const char* typed;
    QString text;
    DateTimeValue moment;
    QByteArray line;
};

TEST_F(CountdownFormTest, OkTakesOverSavesReloadsAndRedraws) {
    // The ü is expected as the single byte fc, and an empty text still leaves the blank after the
    // time.
    const TakeOverCase cases[] = {
        {"29022024120000", "Schalttag", makeDateTime(2024, 2, 29, 12),
         "Countdown=29.02.2024 12:00:00 Schalttag\r\n"},
        {"12062025093000", "Morgen früh", makeDateTime(2025, 6, 12, 9, 30),
         "Countdown=12.06.2025 09:30:00 Morgen fr\xfch\r\n"},
        {"01012026000000", "", makeDateTime(2026, 1, 1), "Countdown=01.01.2026 00:00:00 \r\n"},
    };
    for (const TakeOverCase& c : cases) {
        const bool closed = whileOpen([&] {
            // The focus is still in the date field when OK is clicked, so the click itself makes
            // the field be left and corrected first.
            typeDateTime(c.typed);
            dialog->findChild<QLineEdit*>("CountdownEdit")->setText(c.text);
            QTest::mouseClick(dialog->findChild<QPushButton*>("CountdownOKBitBtn"), Qt::LeftButton);
        });
        EXPECT_TRUE(closed) << c.typed;
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.typed;
        EXPECT_DOUBLE_EQ(document->liste().CountdownZeit, c.moment) << c.typed;
        EXPECT_EQ(document->liste().CountdownText, c.text) << c.typed;
        EXPECT_TRUE(fileBytes().contains(c.line)) << c.typed;
        EXPECT_TRUE(form->isVisible()) << c.typed;
        EXPECT_TRUE(form->findChild<QTimer*>("HideTimer")->isActive()) << c.typed;
        EXPECT_EQ(form->findChild<QLabel*>("Ende3Label")->text(), c.text) << c.typed;
        // The timer depends on the text, not on the moment: it runs for 29.02.2024, which is
        // already past, and stands still for the last case with its empty text.
        EXPECT_EQ(form->findChild<QTimer*>("CountdownTimer")->isActive(), !c.text.isEmpty())
            << c.typed;
    }
    EXPECT_EQ(form->findChild<QLabel*>("Ende1Label")->text(), "");
    EXPECT_EQ(form->findChild<QLabel*>("Ende2Label")->text(), "");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(CountdownFormTest, AnImpossibleDateIsRefusedOnOkAndNothingChanges) {
    const QByteArray before = fileBytes();
    const bool closed = whileOpen([&] {
        // Complete for the mask and unchanged by the correction, so the date is first refused on
        // OK.
        typeDateTime("31022025120000");
        dialog->findChild<QLineEdit*>("CountdownEdit")->setText("Nie");
        QTest::mouseClick(dialog->findChild<QPushButton*>("CountdownOKBitBtn"), Qt::LeftButton);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(messages.shown, QStringList({impossibleDate}));
    EXPECT_DOUBLE_EQ(document->liste().CountdownZeit, makeDateTime(2025, 12, 24, 18, 0, 5));
    EXPECT_EQ(document->liste().CountdownText, "Bescherung");
    EXPECT_EQ(fileBytes(), before);
    // The main form stays hidden, whereas a countdown that is taken over brings it up.
    EXPECT_FALSE(form->isVisible());
}

TEST_F(CountdownFormTest, AbbrAndEscChangeNothing) {
    const QByteArray before = fileBytes();
    // Esc is sent to the text field, because in the date field the first one may only take back
    // typing.
    const std::function<void()> cancels[] = {
        [&] {
            QTest::mouseClick(dialog->findChild<QPushButton*>("CountdownAbbrBitBtn"),
                              Qt::LeftButton);
        },
        [&] { QTest::keyClick(dialog->findChild<QLineEdit*>("CountdownEdit"), Qt::Key_Escape); },
    };
    for (const auto& cancel : cancels) {
        const bool closed = whileOpen([&] {
            typeDateTime("01012030000000");
            // Leaves the date field in the regular way, so a complete and corrected date is
            // waiting when the dialog is cancelled.
            dialog->findChild<QLineEdit*>("CountdownEdit")->setFocus(Qt::TabFocusReason);
            dialog->findChild<QLineEdit*>("CountdownEdit")->setText("Anders");
            cancel();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    EXPECT_DOUBLE_EQ(document->liste().CountdownZeit, makeDateTime(2025, 12, 24, 18, 0, 5));
    EXPECT_EQ(document->liste().CountdownText, "Bescherung");
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace
} // namespace geburtstage
