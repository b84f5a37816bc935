// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit_form.h"

#include "gt_form.h"
#include "testing/gt_form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace geburtstage {
namespace {

// Runs the list editor against a real Geburtstage.ini and checks the memo, the bytes on disk, the
// document's list and the main window. The constructor writes the file and builds the main window
// and the editor around one document. Each test then acts through whileOpen, because oeffnen
// blocks until the dialog closes, and looks at the results afterwards. Some tests change the list
// in memory through changeList first, so that a reload from disk can be told from none.
class EditFormTest : public testing::Test, public GTFormFixture {
protected:
    // The clock stands at 11 June 2025, so the entry "11.06. Jürgen" is today's and one for 12.06.
    // is tomorrow's. listBytes has its value already, since member initialisers run before this
    // body.
    EditFormTest() {
        clock.set(makeDateTime(2025, 6, 11, 9, 30));
        QDir().mkpath(daten);
        writeFile(listBytes);
        form = makeGTForm();
        dialog = std::make_unique<TEditForm>(*document, messages);
    }

    // Opens the editor as its command does and runs the steps while it is up; true
    // when the steps closed it.
    bool whileOpen(const std::function<void()>& steps) {
        return runWhileOpen(
            *dialog, [&] { dialog->oeffnen(); }, steps);
    }

    // Replaces the whole file, as WriteOnly truncates it. ASSERT_TRUE needs a function returning
    // void and leaves only this one, not the calling test. The bytes are on disk once the QFile
    // closes at the end of the scope.
    void writeFile(const QByteArray& bytes) const {
        QFile file(daten + "Geburtstage.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray fileBytes() const {
        // A file that cannot be opened gives empty bytes, the same as an empty file.
        QFile file(document->IniDatei());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Inserting through the cursor marks the memo's document as modified, as typing does, so OK
    // takes the writing path. The memo has no line break after its last entry, so a text for a new
    // line must begin with "\n".
    void typeAtEnd(const QString& text) {
        dialog->findChild<QPlainTextEdit*>("Memo")->moveCursor(QTextCursor::End);
        dialog->findChild<QPlainTextEdit*>("Memo")->insertPlainText(text);
    }

    // \xfc is the single byte for "ü" in the list file's code page. Lines end in CR LF, and the
    // blank after the countdown's time belongs to the data.
    const QByteArray listBytes = "Song1=\r\nSong2=\r\nDelKey1=\r\nDelKey2=\r\n"
                                 "Countdown=30.12.1899 00:00:00 \r\n11.06. J\xfcrgen\r\n";
    std::unique_ptr<TGTForm> form;
    // Declared after the main window, so it is destroyed before it.
    std::unique_ptr<TEditForm> dialog;
};

TEST_F(EditFormTest, ShowsTheFileAndKeepsEnterAndEscForTheMemo) {
    whileOpen([&] {
        EXPECT_EQ(dialog->windowTitle(), "Edit");
        EXPECT_EQ(dialog->size(), QSize(624, 441));
        // The memo keeps 8 pixels at the left, top and right and 39 below: 624 - 16 = 608 wide and
        // 441 - 8 - 39 = 394 high.
        EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("Memo")->geometry(), QRect(8, 8, 608, 394));
        EXPECT_EQ(dialog->findChild<QPushButton*>("EditAbbrBitBtn")->geometry(),
                  QRect(8, 408, 75, 25));
        EXPECT_EQ(dialog->findChild<QPushButton*>("EditOKBitBtn")->geometry(),
                  QRect(541, 408, 75, 25));
        EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("Memo")->toPlainText(),
                  "Song1=\nSong2=\nDelKey1=\nDelKey2=\n"
                  "Countdown=30.12.1899 00:00:00 \n11.06. Jürgen");
        EXPECT_FALSE(dialog->findChild<QPlainTextEdit*>("Memo")->document()->isModified());
        EXPECT_TRUE(dialog->findChild<QPlainTextEdit*>("Memo")->hasFocus());

        // The margins hold after resizing: the memo becomes 700 - 16 = 684 by 500 - 47 = 453, and
        // OK moves to 700 - 8 - 75 = 617 and 500 - 8 - 25 = 467.
        dialog->resize(700, 500);
        EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("Memo")->geometry(), QRect(8, 8, 684, 453));
        EXPECT_EQ(dialog->findChild<QPushButton*>("EditOKBitBtn")->geometry(),
                  QRect(617, 467, 75, 25));

        typeAtEnd("x");
        QTest::keyClick(dialog->findChild<QPlainTextEdit*>("Memo"), Qt::Key_Return);
        QTest::keyClick(dialog->findChild<QPlainTextEdit*>("Memo"), Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(
            dialog->findChild<QPlainTextEdit*>("Memo")->toPlainText().endsWith("Jürgenx\n"));
    });
}

TEST_F(EditFormTest, BothOeffnenCommandsOpenItFilled) {
    form->setDialogs({.EditForm = [&] { dialog->oeffnen(); }});
    for (QAction* command :
         {form->findChild<QAction*>("FileOpenItem"), form->findChild<QAction*>("OeffnenItem")}) {
        // Emptied for each command, so text left from the round before cannot pass the check.
        dialog->findChild<QPlainTextEdit*>("Memo")->clear();
        QString memo;
        // Queued before the trigger, because the command returns only after the dialog has closed.
        // The timer fires inside the dialog's own event loop, and its reject ends that loop. If
        // another window were the modal one, memo would stay empty and the check would fail.
        QTimer::singleShot(0, dialog.get(), [&] {
            if (QApplication::activeModalWidget() == dialog.get())
                memo = dialog->findChild<QPlainTextEdit*>("Memo")->toPlainText();
            dialog->reject();
        });
        command->trigger();
        EXPECT_TRUE(memo.endsWith("11.06. Jürgen")) << command->objectName().toStdString();
    }
}

TEST_F(EditFormTest, OkWithoutAChangeLeavesTheFileAloneButReloadsAndRedraws) {
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    QFile file(document->IniDatei());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The time stamp is set three days back, so that a write, even one of identical bytes, would
    // show up as a newer time.
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();
    // With the list emptied in memory, "Jürgen" can be back in HeuteLabel only if OK read the file
    // again.
    changeList([](EventList& list) { list.mainList.clear(); });

    const bool closed = whileOpen([&] {
        QTest::mouseClick(dialog->findChild<QPushButton*>("EditOKBitBtn"), Qt::LeftButton);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(fileBytes(), listBytes);
    EXPECT_EQ(QFileInfo(document->IniDatei()).lastModified(), old);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->findChild<QTimer*>("HideTimer")->isActive());
    EXPECT_EQ(form->findChild<QLabel*>("HeuteLabel")->text(), "Jürgen");
}

TEST_F(EditFormTest, OkAfterAChangeWritesCodePageAndCrLfThenRedraws) {
    const bool closed = whileOpen([&] {
        typeAtEnd("\n12.06. Zoë\n");
        QTest::mouseClick(dialog->findChild<QPushButton*>("EditOKBitBtn"), Qt::LeftButton);
    });
    EXPECT_TRUE(closed);
    // The line break typed last ends the new line and adds no empty one to the file.
    EXPECT_EQ(fileBytes(), listBytes + "12.06. Zo\xeb\r\n");
    EXPECT_EQ(document->liste().mainList, QStringList({"11.06. Jürgen", "12.06. Zoë"}));
    EXPECT_TRUE(form->findChild<QGroupBox*>("MorgenGroupBox")->isVisible());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The memo's plain text would turn the no-break space into a blank.
TEST_F(EditFormTest, AnEditElsewhereKeepsANoBreakSpaceByteForByte) {
    const QByteArray withNoBreakSpace = listBytes + "12.06. Dr.\xa0M\xfcller\r\n";
    // The dialog exists already but reads the file only when it is shown, so the new bytes are
    // what it loads.
    writeFile(withNoBreakSpace);
    const bool closed = whileOpen([&] {
        typeAtEnd("\n13.06. Zoë\n");
        QTest::mouseClick(dialog->findChild<QPushButton*>("EditOKBitBtn"), Qt::LeftButton);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(fileBytes(), withNoBreakSpace + "13.06. Zo\xeb\r\n");
}

TEST_F(EditFormTest, AbbrKeepsTheFileAndTheNextOpeningShowsItAgain) {
    whileOpen([&] {
        typeAtEnd("\n12.06. Weg");
        QTest::mouseClick(dialog->findChild<QPushButton*>("EditAbbrBitBtn"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(fileBytes(), listBytes);
    // FormShow fills the memo from the file again, which drops the text typed before the cancel.
    whileOpen([&] {
        EXPECT_FALSE(dialog->findChild<QPlainTextEdit*>("Memo")->toPlainText().contains("Weg"));
    });
}

TEST_F(EditFormTest, AMissingFileKeepsTheMemoAndOkAfterAChangeCreatesIt) {
    // The first opening fills the memo, as the constructor loads nothing. With the file gone, the
    // second finds no file and leaves that text standing.
    whileOpen([] {});
    QFile::remove(document->IniDatei());
    const bool closed = whileOpen([&] {
        EXPECT_TRUE(
            dialog->findChild<QPlainTextEdit*>("Memo")->toPlainText().endsWith("11.06. Jürgen"));
        typeAtEnd(" neu");
        QTest::mouseClick(dialog->findChild<QPushButton*>("EditOKBitBtn"), Qt::LeftButton);
    });
    EXPECT_TRUE(closed);
    // replace changes the array in place, so it works on a copy of the constant listBytes.
    EXPECT_EQ(fileBytes(), QByteArray(listBytes).replace("J\xfcrgen", "J\xfcrgen neu"));
}

TEST_F(EditFormTest, AFailedWriteShowsTheErrorKeepsTheTextAndDoesNotReload) {
    changeList([](EventList& list) { list.mainList = {"unverändert"}; });
    // A hundred lines of 11 characters plus CR LF make 1300 bytes, far above the limit of 200 set
    // below, while the 83 bytes of listBytes alone would fit.
    const QString added = "\n" + QStringList(100, "12.06. Lang").join('\n');
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
    // write fail with an error that the dialog can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);

    whileOpen([&] {
        typeAtEnd(added);
        rlimit small = saved;
        // Only the soft limit is lowered, so the process may raise it again. It applies to every
        // file the process writes and is therefore put back right after the click.
        small.rlim_cur = 200;
        setrlimit(RLIMIT_FSIZE, &small);
        QTest::mouseClick(dialog->findChild<QPushButton*>("EditOKBitBtn"), Qt::LeftButton);
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->findChild<QPlainTextEdit*>("Memo")->toPlainText().endsWith(added));
    });
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(messages.shown, QStringList({"Schreibfehler " + document->IniDatei() +
                                           QString::fromUtf8(": Datei zu groß")}));
    EXPECT_EQ(fileBytes(), listBytes);
    // No half-written helper file may be left beside the list.
    EXPECT_EQ(QDir(daten).entryList(QDir::Files), QStringList({"Geburtstage.ini"}));
    EXPECT_EQ(document->liste().mainList, QStringList({"unverändert"}));
}

} // namespace
} // namespace geburtstage
