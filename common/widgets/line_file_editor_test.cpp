// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/form_helpers.h"
#include "widgets/line_file_editor.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The editor inside a dialog, the harder host: a dialog takes Enter and Esc.
class LineFileEditorTest : public testing::Test {
protected:
    // The geometry test's first figures rest on this size. The two counters show which button
    // reported, and how often.
    LineFileEditorTest() {
        dialog.resize(384, 262);
        QObject::connect(&editor, &LineFileEditor::okClicked, [this] { ++oks; });
        QObject::connect(&editor, &LineFileEditor::cancelClicked, [this] { ++cancels; });
    }
    // The children are found by object name, so renaming one in the editor makes these lookups
    // return null.
    QPlainTextEdit* memo() const { return editor.findChild<QPlainTextEdit*>("Memo"); }
    QPushButton* button(const char* name) const { return editor.findChild<QPushButton*>(name); }
    // Types through key events at the end of the text, as a user would, so the modified flag and
    // the key handling take part. "\nb" starts with an empty piece, so Return is pressed first and
    // then b.
    void typeLines(const QString& text) {
        memo()->moveCursor(QTextCursor::End);
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(memo(), Qt::Key_Return);
            QTest::keyClicks(memo(), lines[i]);
        }
    }

    // Must be declared before the editor. Members go in reverse order, so the editor leaves its
    // parent first; otherwise the dialog would delete a child that is not on the heap.
    QDialog dialog;
    LineFileEditor editor{pixelFont("Courier New", 13), QIcon(), 41, &dialog};
    int oks = 0;
    int cancels = 0;
};

TEST_F(LineFileEditorTest, ReadsBackOneLinePerTextLineWithoutAnEmptyLastLine) {
    struct Case {
        QString text;
        QStringList lines;
    };
    // Covers no text, a last line with and without its break, and empty lines at either end. The
    // last case holds a no-break space, which has to come back as one.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\nb", {"", "b"}},
        {QString::fromUtf8("Dr.\u00a0M\u00fcller"), {QString::fromUtf8("Dr.\u00a0M\u00fcller")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Goes around setLines(), so the breaks stand in the memo exactly as the case writes them.
        memo()->setPlainText(c.text);
        EXPECT_EQ(editor.lines(), c.lines);
    }
}

TEST_F(LineFileEditorTest, LinesSetAreReadBackUnchangedAndUnmodifiedUntilTyping) {
    const QStringList lines = {"", QString::fromUtf8("1111111 09:00 Dr.\u00a0M\u00fcller"), "x"};
    // Raised first, so the check below shows that setLines() itself clears the flag.
    editor.setModified(true);
    editor.setLines(lines);
    EXPECT_EQ(editor.lines(), lines);
    EXPECT_FALSE(editor.isModified());
    typeLines("y");
    EXPECT_TRUE(editor.isModified());
    editor.setModified(false);
    EXPECT_FALSE(editor.isModified());
}

TEST_F(LineFileEditorTest, TheMemoGrowsWithTheWindowAndTheButtonsKeepToTheCorners) {
    // The layout gives the editor its size only when the dialog is shown.
    dialog.show();
    // The width is 384 - 2 * 8 = 368, the height 262 - 8 - 41 = 213.
    EXPECT_EQ(memo()->geometry(), QRect(8, 8, 368, 213));
    EXPECT_EQ(button("EditAbbrBitBtn")->geometry(), QRect(8, 229, 75, 25));
    // The left edge is 384 - 8 - 75 = 301.
    EXPECT_EQ(button("EditOKBitBtn")->geometry(), QRect(301, 229, 75, 25));
    dialog.resize(500, 400);
    // The memo takes up all the growth, 116 pixels across and 138 down, while the buttons move
    // without changing size.
    EXPECT_EQ(memo()->geometry(), QRect(8, 8, 484, 351));
    EXPECT_EQ(button("EditAbbrBitBtn")->geometry(), QRect(8, 367, 75, 25));
    EXPECT_EQ(button("EditOKBitBtn")->geometry(), QRect(417, 367, 75, 25));
    // This is the family asked for, so the test passes where the font is not installed.
    EXPECT_EQ(memo()->font().family(), "Courier New");
    EXPECT_EQ(memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(LineFileEditorTest, EnterGoesIntoTheMemoEscClosesNothingAndTheButtonsReport) {
    dialog.show();
    editor.setFocus();
    // The dialog remembers its focus widget even while it is not the active window.
    EXPECT_EQ(dialog.focusWidget(), memo());
    editor.setLines({"a"});
    typeLines("\nb");
    QTest::keyClick(memo(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(editor.lines(), QStringList({"a", "b"}));
    EXPECT_EQ(oks + cancels, 0);

    // Esc is tried from a button too, as the key then reaches the editor without passing through
    // the memo.
    button("EditAbbrBitBtn")->setFocus();
    QTest::keyClick(button("EditAbbrBitBtn"), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(button("EditOKBitBtn"), Qt::LeftButton);
    QTest::mouseClick(button("EditAbbrBitBtn"), Qt::LeftButton);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
    // The buttons only emit signals; closing the window is left to whoever receives them.
    EXPECT_TRUE(dialog.isVisible());
}

// Tab is typed into the memo; with Ctrl the keyboard leaves it for the buttons and
// comes back.
TEST_F(LineFileEditorTest, TabGoesIntoTheMemoCtrlTabReachesTheButtons) {
    dialog.show();
    // QApplication::focusWidget() gives a widget only in the active window, so the focus checks
    // below need this.
    QApplication::setActiveWindow(&dialog);
    editor.setFocus();
    editor.setLines({"a"});
    memo()->moveCursor(QTextCursor::End);
    QTest::keyClick(memo(), Qt::Key_Tab);
    EXPECT_EQ(editor.lines(), QStringList({"a\t"}));
    EXPECT_EQ(QApplication::focusWidget(), memo());

    // The focus follows the order in which the editor creates its children: memo, Abbr., OK.
    QTest::keyClick(memo(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), button("EditAbbrBitBtn"));
    // From a button plain Tab is enough, since the filter and the typed tab concern the memo
    // alone.
    QTest::keyClick(button("EditAbbrBitBtn"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button("EditOKBitBtn"));
    QTest::keyClick(button("EditOKBitBtn"), Qt::Key_Space);
    EXPECT_EQ(oks, 1);
    QTest::keyClick(button("EditOKBitBtn"), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(button("EditAbbrBitBtn"), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), memo());
    // Backwards from the memo the focus wraps round to the last button.
    QTest::keyClick(memo(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), button("EditOKBitBtn"));
    // The text still has its one tab, so the Ctrl combinations typed nothing.
    EXPECT_EQ(editor.lines(), QStringList({"a\t"}));
}

} // namespace
