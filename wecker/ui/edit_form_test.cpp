// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/weck_form_fixture.h"

#include "rules/alarm_table.h"
#include "testing/next_message_box.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace wecker {
namespace {

// Drives the table editor against a table file on disk and checks four results: the text in the
// field, the bytes of the file, the parsed table and the messages. Most tests build the windows
// with startWith(), act through the field and the two buttons, then compare. The widgets are
// looked up by object name at each call, so the editor must exist before memo() or a button is
// used. To provoke read and write errors, several tests put a folder at the path of the table
// file.
class EditFormTest : public testing::Test, public WeckFormFixture {
protected:
    QPlainTextEdit* memo() const { return editForm->findChild<QPlainTextEdit*>("Memo"); }
    QPushButton* okButton() const { return editForm->findChild<QPushButton*>("EditOKBitBtn"); }
    QPushButton* abbrButton() const { return editForm->findChild<QPushButton*>("EditAbbrBitBtn"); }
    // A missing file gives empty bytes, just like an empty one; a test that cares about the
    // difference asks QFile::exists().
    QByteArray tableBytes() const {
        QFile file(daten + "Weckzeit.ini");
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Types at the end of the present text. A line break becomes a press of Return between two
    // lines: "\nX" splits into an empty line and "X", so Return comes first and then X.
    void typeIntoMemo(const QString& text) {
        memo()->moveCursor(QTextCursor::End);
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(memo(), Qt::Key_Return);
            QTest::keyClicks(memo(), lines[i]);
        }
    }
    // Counts only what is signalled after this call, so it belongs after the creation of the main
    // window and before the step under test.
    void countEnds() {
        QObject::connect(form.get(), &TWeckForm::programEnded, [this] { ++ends; });
    }
    // A write replaces the file by a new one, so a file left alone keeps its inode.
    ino_t tableInode() const {
        struct stat status {};
        ::stat(QFile::encodeName(daten + "Weckzeit.ini").constData(), &status);
        return status.st_ino;
    }
    int ends = 0;
    // Whether text is drawn in the leftmost quarter of the field.
    bool inkInTheFirstColumns() const {
        const QImage picture = memo()->viewport()->grab().toImage();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width() / 4; ++x) {
                // Anything darker than middle grey counts as text, which relies on dark letters on
                // a light field.
                if (qGray(picture.pixel(x, y)) < 128)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(EditFormTest, FirstStartWritesTheFiveDefaultLinesReadsThemAndShowsThem) {
    createMainWindow();
    ASSERT_FALSE(QFile::exists(daten + "Weckzeit.ini"));
    QSignalSpy reads(document.get(), &AlarmTableDocument::changed);
    createEditor();
    // The read follows in a pause of the event loop, not a sleep.
    EXPECT_TRUE(document->table().entries.isEmpty());
    // The table was written while the editor was created; only the reading waits for the 250 ms
    // timer, well within the five seconds wait() allows by default.
    ASSERT_TRUE(reads.wait());

    EXPECT_EQ(tableBytes(), QByteArray("MDMDFSS Zeit: Meldung>Sound  h+0\r\n"
                                       "1111100 09:00 Kaffeepause>Kaffee.wav\r\n"
                                       "1111100 12:00 Mittagspause>Mittag.wav\r\n"
                                       "1111000 16:00 Feierabend>Feierabend.wav\r\n"
                                       "0000100 13:00 Feierabend>Feierabend.wav\r\n"));
    // Five lines make four entries: the first line is the header, which carries the hour offset
    // and no alarm.
    EXPECT_EQ(document->table().entries.size(), 4);
    editForm->show();
    EXPECT_EQ(memo()->toPlainText().split('\n'), defaultTable());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(EditFormTest, AnExistingTableIsNeverTouchedAtStartAndIsShownAtEachShowing) {
    startWith({"Eigene Kopfzeile h+1", "1111111 07:30 Aufstehen"});
    const QByteArray before = tableBytes();
    // The offset is found in the header although the rest of that line is the user's own wording.
    EXPECT_EQ(document->table().hourOffset, 1);

    editForm->show();
    EXPECT_EQ(memo()->toPlainText(), "Eigene Kopfzeile h+1\n1111111 07:30 Aufstehen");
    // Filling the field must not count as an edit, because OK writes the file whenever the field
    // is marked as modified.
    EXPECT_FALSE(memo()->document()->isModified());
    EXPECT_EQ(tableBytes(), before);
    EXPECT_EQ(memo()->font().family(), "Courier New");
    EXPECT_EQ(memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(EditFormTest, OkWithoutChangeWritesNothingButAnAlarmOfThisMinuteRingsAgain) {
    // The empty string is the header line; the alarms begin on the second line.
    startWith({"", "1111111 09:00 Kaffee"});
    tickAt(monday(9, 0, 0));
    form->AusItemClick();
    ASSERT_FALSE(find<QFrame>("WeckPanel")->isVisible());
    const ino_t before = tableInode();

    form->WeckzeitItemClick();
    ASSERT_TRUE(editForm->isVisible());
    okButton()->click();
    EXPECT_EQ(tableInode(), before);

    EXPECT_FALSE(editForm->isVisible());
    EXPECT_TRUE(messages.shown.isEmpty());
    // OK loads the table even when nothing was written. After that load the alarm switched off at
    // 9:00:00 rings again, as 9:00:30 is still the same minute.
    tickAt(monday(9, 0, 30));
    EXPECT_TRUE(ringing());
}

TEST_F(EditFormTest, OkAfterAnEditWritesTheLinesAndReadsThem) {
    startWith({"", "1111111 09:00 Kaffee"});
    editForm->show();
    typeIntoMemo("\n1111111 09:01 Tee");
    okButton()->click();

    EXPECT_EQ(tableBytes(), QByteArray("\r\n1111111 09:00 Kaffee\r\n1111111 09:01 Tee\r\n"));
    // The second entry comes from the file, not from the field: OK saves first and then loads what
    // was saved.
    ASSERT_EQ(document->table().entries.size(), 2);
    EXPECT_EQ(document->table().entries[1].message, "Tee");
    EXPECT_FALSE(editForm->isVisible());
}

// The field's plain text would turn the no-break space into a blank.
TEST_F(EditFormTest, AnEditElsewhereKeepsANoBreakSpaceByteForByte) {
    startWith({"", QString::fromUtf8("1111111 09:00 Dr.\u00a0M\u00fcller")});
    editForm->show();
    typeIntoMemo("\n1111111 09:01 Tee");
    okButton()->click();

    // The file holds one byte for each of these characters: A0 for the no-break space and FC for
    // the ü, not the two-byte forms of UTF-8.
    EXPECT_EQ(tableBytes(),
              QByteArray("\r\n1111111 09:00 Dr.\xa0M\xfcller\r\n1111111 09:01 Tee\r\n"));
}

TEST_F(EditFormTest, EditsFollowedByAbbrLeaveTheFileAndAreGoneAtTheNextShowing) {
    startWith({"", "1111111 09:00 Kaffee"});
    const QByteArray before = tableBytes();
    // The first round leaves through the button, the second through the window's close box; both
    // must discard the edits alike.
    for (bool closeBox : {false, true}) {
        editForm->show();
        typeIntoMemo("\n1111111 10:00 Nie");
        if (closeBox)
            editForm->close();
        else
            abbrButton()->click();
        EXPECT_FALSE(editForm->isVisible());
        EXPECT_EQ(tableBytes(), before);
        EXPECT_EQ(document->table().entries.size(), 1);

        // FormShow() fills the field from the file again, which is what drops the line typed
        // before.
        editForm->show();
        EXPECT_EQ(memo()->toPlainText(), "\n1111111 09:00 Kaffee");
        editForm->hide();
    }
}

TEST_F(EditFormTest, TheTextFieldHasTheFocusAtEveryShowing) {
    startWith({"", "1111111 09:00 Kaffee"});
    for (QPushButton* closing : {abbrButton(), okButton()}) {
        SCOPED_TRACE(closing->text().toStdString());
        form->WeckzeitItemClick();
        EXPECT_EQ(editForm->focusWidget(), memo());
        // A hidden window remembers which of its widgets had the focus. With the focus on the
        // button, the next showing would start there if FormShow() did not move it to the field.
        closing->setFocus();
        QTest::mouseClick(closing, Qt::LeftButton);
        ASSERT_FALSE(editForm->isVisible());

        form->WeckzeitItemClick();
        EXPECT_EQ(editForm->focusWidget(), memo());
        editForm->hide();
    }
}

TEST_F(EditFormTest, ChoosingWeckzeitenAgainDoesNotLoadTheFileAgain) {
    startWith({"", "1111111 09:00 Kaffee"});
    form->WeckzeitItemClick();
    typeIntoMemo("X");
    // A window that is already visible gets no new show event, so FormShow() does not run and the
    // typed X survives.
    form->WeckzeitItemClick();
    EXPECT_EQ(memo()->toPlainText(), "\n1111111 09:00 KaffeeX");
    EXPECT_TRUE(memo()->document()->isModified());
}

TEST_F(EditFormTest, WithTheFileDeletedTheEditorKeepsItsTextAndOkDependsOnAChange) {
    startWith({"", "1111111 09:00 Kaffee"});
    editForm->show();
    editForm->hide();
    ASSERT_TRUE(QFile::remove(daten + "Weckzeit.ini"));

    // For a missing file fileLines() returns nothing and sets no error, so FormShow() leaves the
    // earlier text in place and shows no message.
    editForm->show();
    EXPECT_EQ(memo()->toPlainText(), "\n1111111 09:00 Kaffee");
    // This edit is what makes OK write the file anew.
    typeIntoMemo(" und Kuchen");
    okButton()->click();
    EXPECT_EQ(tableBytes(), QByteArray("\r\n1111111 09:00 Kaffee und Kuchen\r\n"));
    EXPECT_EQ(document->table().entries[0].message, "Kaffee und Kuchen");
    EXPECT_FALSE(form->programHasEnded());

    ASSERT_TRUE(QFile::remove(daten + "Weckzeit.ini"));
    countEnds();
    editForm->show();
    // Without an edit OK writes nothing, so load() finds no file and empties the table, and an
    // empty table ends the program.
    okButton()->click();
    EXPECT_EQ(messages.shown, QStringList{"Kein Wecker aktiv !"});
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(form->programHasEnded());
    EXPECT_TRUE(document->table().entries.isEmpty());
}

TEST_F(EditFormTest, AFailedWriteOnOkKeepsTheWindowOpenWithItsEditsAndReadsNothing) {
    startWith({"", "1111111 09:00 Kaffee"});
    editForm->show();
    typeIntoMemo("\n1111111 10:00 Neu");
    // Nothing can replace a folder by a file, not even with every right.
    ASSERT_TRUE(QFile::remove(daten + "Weckzeit.ini"));
    ASSERT_TRUE(QDir().mkdir(daten + "Weckzeit.ini"));

    okButton()->click();

    EXPECT_EQ(messages.shown,
              QStringList{"Schreibfehler " + daten + "Weckzeit.ini: Ist ein Ordner"});
    EXPECT_TRUE(editForm->isVisible());
    EXPECT_TRUE(memo()->document()->isModified());
    EXPECT_TRUE(memo()->toPlainText().endsWith("10:00 Neu"));
    // The entry is the one read at the start. OK returns before load() when the write fails; a
    // load here would have emptied the table and ended the program.
    EXPECT_EQ(document->table().entries.size(), 1);
    EXPECT_FALSE(form->programHasEnded());
}

// The real box belongs to the main window, which would take the keyboard once it closes.
TEST_F(EditFormTest, AfterTheWriteErrorBoxTheEditorHasTheKeyboardAgain) {
    QDir().mkpath(daten);
    // The table must be in place before the windows are built, otherwise creating the editor would
    // write the default one.
    writeLineFile(daten + "Weckzeit.ini", {"", "1111111 09:00 Kaffee"});
    RealBoxWindows windows(*this);
    TWeckForm& weckForm = windows.weckForm;
    TEditForm& editor = windows.editor;
    weckForm.show();
    weckForm.WeckzeitItemClick();
    QApplication::setActiveWindow(&editor);
    auto* field = editor.findChild<QPlainTextEdit*>("Memo");
    field->moveCursor(QTextCursor::End);
    QTest::keyClicks(field, "x");
    ASSERT_TRUE(QFile::remove(daten + "Weckzeit.ini"));
    ASSERT_TRUE(QDir().mkdir(daten + "Weckzeit.ini"));

    // Has to be ready before the click, since the box opens and closes again while click() is
    // still running.
    NextMessageBox box;
    editor.findChild<QPushButton*>("EditOKBitBtn")->click();

    ASSERT_TRUE(box.text.startsWith("Schreibfehler "));
    // The window system hands over activation in its own time, so the test waits for it instead of
    // checking once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &editor; }));
    EXPECT_TRUE(field->hasFocus());
    // The key goes to whichever widget has the focus, not to the field by name. Only if that is
    // the field does the y land behind the x typed earlier.
    QTest::keyClicks(QApplication::focusWidget(), "y");
    EXPECT_TRUE(field->toPlainText().endsWith("Kaffeexy"));
}

TEST_F(EditFormTest, ATableWithALineTooLongToEditIsRefusedAndKeepsRinging) {
    // The longest line still accepted: the editor refuses a line only when it has more than 4096
    // characters.
    const QString longest(4096, 'W');
    startWith({"", "1111111 09:00 Kaffee", longest});
    editForm->show();
    ASSERT_TRUE(editForm->isVisible());
    EXPECT_EQ(memo()->document()->findBlockByNumber(2).text(), longest);
    EXPECT_TRUE(inkInTheFirstColumns()) << "the line begins at the field's left edge";
    memo()->horizontalScrollBar()->setValue(memo()->horizontalScrollBar()->maximum());
    EXPECT_TRUE(inkInTheFirstColumns()) << "scrolled to the line's end";
    editForm->hide();

    // Ten megabytes without a line break.
    const QByteArray table = "\r\n1111111 09:00 Kaffee\r\n" + QByteArray(10 * 1024 * 1024, 'x');
    QFile file(daten + "Weckzeit.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(table);
    file.close();

    form->WeckzeitItemClick();
    EXPECT_EQ(messages.shown,
              QStringList{"Die Datei " + daten +
                          QString::fromUtf8("Weckzeit.ini enthält eine Zeile mit mehr als 4096 "
                                            "Zeichen und kann hier nicht bearbeitet werden.")});
    EXPECT_FALSE(editForm->isVisible());
    EXPECT_EQ(tableBytes(), table);
    // The refused editor stays hidden, so the alarm check is not paused, and the table read at the
    // start still holds the 9:00 alarm. The huge file was never loaded into the document.
    tickAt(monday(9, 0, 0));
    EXPECT_TRUE(ringing());
}

TEST_F(EditFormTest, AFileThatCannotBeLoadedAtShowingIsReported) {
    startWith({"", "1111111 09:00 Kaffee"});
    ASSERT_TRUE(QFile::remove(daten + "Weckzeit.ini"));
    ASSERT_TRUE(QDir().mkdir(daten + "Weckzeit.ini"));
    editForm->show();
    // The plain system text, without the "Schreibfehler" and path that precede it when a write
    // fails.
    EXPECT_EQ(messages.shown, QStringList{"Ist ein Ordner"});
    // The editor has not been shown before, so the field still holds the default lines its
    // constructor put there.
    EXPECT_EQ(memo()->toPlainText(), defaultTable().join('\n'));
}

TEST_F(EditFormTest, ADefaultTableThatCannotBeWrittenIsReportedAndNothingIsRead) {
    createMainWindow();
    countEnds();
    // With its folder gone the file counts as missing, so creating the editor tries to write the
    // default table and fails.
    ASSERT_TRUE(QDir(daten).removeRecursively());

    createEditor();

    EXPECT_EQ(messages.shown, QStringList{"Schreibfehler " + daten +
                                          "Weckzeit.ini: Datei oder Ordner nicht vorhanden"});
    // The failed write returns before the timer is started. No load follows, so no empty table is
    // announced that would end the program.
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(document->table().entries.isEmpty());
}

TEST_F(EditFormTest, ATableThatCannotBeReadAtStartEndsTheProgram) {
    // This makes a folder with the name of the table file. QFile::exists() is true for a folder
    // too, so no default table is written and load() runs at once.
    QDir().mkpath(daten + "Weckzeit.ini");
    createMainWindow();
    // Must come before createEditor(), because the program already ends while the editor is being
    // created.
    countEnds();
    createEditor();

    EXPECT_EQ(messages.shown, QStringList{"Kein Wecker aktiv !"});
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(form->programHasEnded());
}

TEST_F(EditFormTest, WhileTheEditorIsVisibleTheAlarmCheckPauses) {
    startWith({"", "1111111 09:00 Kaffee"});
    form->WeckzeitItemClick();
    tickAt(monday(9, 0, 0));
    EXPECT_FALSE(find<QFrame>("WeckPanel")->isVisible());
    abbrButton()->click();
    // Still within the minute of 9:00, so the alarm held back at second 0 rings once the editor is
    // gone.
    tickAt(monday(9, 0, 1));
    EXPECT_TRUE(ringing());
}

TEST_F(EditFormTest, TheFieldGrowsWithTheWindowAndTheButtonsKeepToTheCorners) {
    startWith({""});
    editForm->show();
    // In the window of 384 by 262 the field gets 384 - 2 * 8 = 368 in width and 262 - 8 - 41 = 213
    // in height. The 41 below it are a gap of 8, a button of 25 and a margin of 8.
    EXPECT_EQ(memo()->geometry(), QRect(8, 8, 368, 213));
    EXPECT_EQ(abbrButton()->geometry(), QRect(8, 229, 75, 25));
    EXPECT_EQ(okButton()->geometry(), QRect(301, 229, 75, 25));
    editForm->resize(500, 400);
    // The same margins at 500 by 400: 500 - 16 = 484 and 400 - 8 - 41 = 351. The buttons keep
    // their size, and OK moves to 500 - 8 - 75 = 417.
    EXPECT_EQ(memo()->geometry(), QRect(8, 8, 484, 351));
    EXPECT_EQ(abbrButton()->geometry(), QRect(8, 367, 75, 25));
    EXPECT_EQ(okButton()->geometry(), QRect(417, 367, 75, 25));
}

} // namespace
} // namespace wecker
