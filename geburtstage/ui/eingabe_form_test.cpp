// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eingabe_form.h"

#include "gt_form.h"
#include "incomplete_mask.h"
#include "testing/gt_form_fixture.h"
#include "widgets/message_box.h"
#include "widgets/qt_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

// googletest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace, where QString lives. Without it a failed comparison would print the text as a
// sequence of characters or bytes instead of a readable quoted string.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace geburtstage {
namespace {

// The bytes expected before the first entry of a saved list. Tests compare the whole file with
// this plus their entries, so a changed line end, a lost header line or the missing blank after
// the time also fails.
const QByteArray fileHead = "Song1=\r\nSong2=\r\nDelKey1=\r\nDelKey2=\r\n"
                            "Countdown=30.12.1899 00:00:00 \r\n";

// Opens without text translation, so "\r\n" reaches the comparison as two bytes. A file that
// cannot be opened gives the same empty result as an empty one, which still differs from any
// expectation that starts with fileHead.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Drives the dialog through real key and mouse events, because most of its rules hang on focus
// changes: leaving the date field loads that day's entry, leaving the text field writes it into
// the working ListBox, and OK passes that list to the document. GTFormFixture brings the document,
// the recorded messages and the data folder. The widgets are looked up by object name, since they
// are private members of the form.
class EingabeFormTest : public testing::Test, public GTFormFixture {
protected:
    // A fixed time keeps whatever reads the clock the same on each run.
    EingabeFormTest() { clock.set(makeDateTime(2025, 6, 11, 9, 30)); }

    // The main window loads the list; the dialog opens on the remembered day.
    void open(const QStringList& entries, const QString& edittag = "01.01.") {
        writeList(entries);
        gt = makeGTForm();
        // Must precede reopen(), whose takeMainList() takes over the remembered day.
        document->setEdittag(edittag);
        form = std::make_unique<TEingabeForm>(*document, messages);
        // Replaces the file dialog, which would block the test. The answer is read when the
        // chooser is called, so a test may set it after open(); an empty one counts as cancelled.
        form->choosePicture = [this](QWidget*, const QString& folder) {
            askedIn = folder;
            return answer;
        };
        reopen();
    }
    // Does what oeffnen() does but without its modal loop, so control returns to the test while
    // the dialog is on screen. It can be called again on the same form to check what a second
    // opening takes from the document.
    void reopen() {
        form->takeMainList();
        form->show();
        // QApplication::focusWidget() is null while no window of the program is active, and tab()
        // and enter() send their keys to that widget. A failed assertion here leaves just this
        // function; the calling test goes on.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QString listFile() const { return daten + "Geburtstage.ini"; }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void tab() { QTest::keyClick(focused(), Qt::Key_Tab); }
    void enter() { QTest::keyClick(focused(), Qt::Key_Return); }
    // Clicks into the date field and types over it from the start.
    void typeDate(const QString& digits) {
        QTest::mouseClick(form->findChild<QLineEdit*>("EingabeMaskEdit"), Qt::LeftButton);
        // The field overwrites in place and skips the dots, so from the start "2412" turns
        // "01.01." into "24.12.". Fewer digits leave the rest as it was: "1" gives "11.01.".
        QTest::keyClick(form->findChild<QLineEdit*>("EingabeMaskEdit"), Qt::Key_Home);
        QTest::keyClicks(form->findChild<QLineEdit*>("EingabeMaskEdit"), digits);
    }
    // Clicks into the text field and replaces its text.
    void typeText(const QString& text) {
        // The click has to come before the typing: if the date field had the focus, leaving it
        // loads the day's entry and would replace text entered earlier.
        QTest::mouseClick(form->findChild<QLineEdit*>("EingabeEdit"), Qt::LeftButton);
        form->findChild<QLineEdit*>("EingabeEdit")->selectAll();
        QTest::keyClicks(form->findChild<QLineEdit*>("EingabeEdit"), text);
    }
    // Lets the messages that wait for the focus change to end come out.
    QStringList shownMessages() {
        QCoreApplication::processEvents();
        return messages.shown;
    }
    // The folder needs its "/" at the end, as the sample's name is appended directly. The returned
    // path is the one to write into an entry behind the ">".
    QString copyPicture(const QString& sample, const QString& folder) {
        QDir().mkpath(folder);
        QFile::copy(QString(SAMPLE_FOLDER) + "/" + sample, folder + sample);
        return folder + sample;
    }

    // Members are destroyed in reverse order and before the base classes, so the form goes first,
    // then the main window, while the document and messages the form refers to still exist.
    std::unique_ptr<TGTForm> gt;
    std::unique_ptr<TEingabeForm> form;
    QString answer;
    QString askedIn;
};

// An entry line is the date, a blank, the text and, behind a ">", an optional picture path.
// "24.12. Heiligabend>" with a path is therefore spread over the date field, the text field and
// BildLabel, and the marker shows up in none of them.
TEST_F(EingabeFormTest, OpensOnTheRememberedDayWithItsEntry) {
    const QString stern = copyPicture("stern.bmp", daten);
    open({"24.12. Heiligabend>" + stern, "01.01. Neujahr"}, "24.12.");
    EXPECT_EQ(form->ListBox, document->liste().mainList);
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeMaskEdit")->text(), "24.12.");
    EXPECT_EQ(focused(), form->findChild<QLineEdit*>("EingabeMaskEdit"));
    // The day part comes up selected, so typing at once replaces it.
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeMaskEdit")->selectedText(), "24");
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Heiligabend");
    EXPECT_EQ(form->findChild<QLabel*>("BildLabel")->text(), stern);
    EXPECT_TRUE(form->findChild<QLabel*>("EingabeImage")->isVisible());
    EXPECT_EQ(form->findChild<QLabel*>("EingabeImage")->pixmap().size(), QImage(stern).size());

    typeDate("0101");
    tab();
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Neujahr");
    // "---" stands for an entry without a picture. An empty label is a different state: the entry
    // names a picture that was not found.
    EXPECT_EQ(form->findChild<QLabel*>("BildLabel")->text(), "---");
}

TEST_F(EingabeFormTest, AddChangeAndDeleteByTypingAndStepping) {
    open({"24.12. Heiligabend", "01.01. Neujahr", "10.03. Frühling"}, "09.03.");
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "");

    typeText("Geburtstag Anna #80");
    tab();
    // The list was opened out of order; committing one entry puts all of it in calendar order,
    // with the new day between 01.01. and 10.03.
    EXPECT_EQ(form->ListBox, QStringList({"01.01. Neujahr", "09.03. Geburtstag Anna #80",
                                          "10.03. Frühling", "24.12. Heiligabend"}));

    click(form->findChild<QToolButton*>("TagPSpeedButton"));
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeMaskEdit")->text(), "10.03.");
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Frühling");
    QTest::mouseClick(form->findChild<QLineEdit*>("EingabeEdit"), Qt::LeftButton);
    QTest::keyClick(form->findChild<QLineEdit*>("EingabeEdit"), Qt::Key_End);
    QTest::keyClicks(form->findChild<QLineEdit*>("EingabeEdit"), "sanfang");
    // Enter commits the text as Tab does but leaves the focus in the field, so the same day can be
    // edited further.
    enter();
    EXPECT_EQ(focused(), form->findChild<QLineEdit*>("EingabeEdit"));
    EXPECT_TRUE(form->ListBox.contains("10.03. Frühlingsanfang"));

    typeDate("2412");
    enter();
    EXPECT_EQ(focused(), form->findChild<QLineEdit*>("EingabeEdit"));
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Heiligabend");
    // Triggering the action empties the text field; the entry leaves the list when the following
    // Tab commits the empty text.
    form->findChild<QAction*>("DelItem")->trigger();
    tab();
    EXPECT_EQ(form->ListBox, QStringList({"01.01. Neujahr", "09.03. Geburtstag Anna #80",
                                          "10.03. Frühlingsanfang"}));

    click(form->findChild<QPushButton*>("EingabeOKBitBtn"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(document->liste().mainList, form->ListBox);
    // The "ü" is expected as the single byte 0xFC. The escape ends there because "h" is no
    // hexadecimal digit; a following letter from a to f would be read as part of it.
    EXPECT_EQ(fileBytes(listFile()), fileHead + "01.01. Neujahr\r\n09.03. Geburtstag Anna #80\r\n"
                                                "10.03. Fr\xfchlingsanfang\r\n");
    EXPECT_TRUE(gt->isVisible());
    EXPECT_TRUE(gt->findChild<QTimer*>("HideTimer")->isActive());
    // The remembered day is the last one displayed, even though its entry has just been deleted.
    EXPECT_EQ(document->Edittag(), "24.12.");
}

// OK commits the displayed day even if nothing was typed. As /weg/foto.jpg does not exist, the
// label is empty and the rewritten line loses its path: "05.05. Foto>/weg/foto.jpg" becomes
// "05.05. Foto". The missing picture raises no message.
TEST_F(EingabeFormTest, OkWithoutChangeRewritesTheDayAndSavesInCalendarOrder) {
    open({"24.12. Heiligabend", "05.05. Foto>/weg/foto.jpg", "01.01. Neujahr"}, "05.05.");
    EXPECT_EQ(form->findChild<QLabel*>("BildLabel")->text(), "");
    click(form->findChild<QPushButton*>("EingabeOKBitBtn"));
    EXPECT_EQ(fileBytes(listFile()),
              fileHead + "01.01. Neujahr\r\n05.05. Foto\r\n24.12. Heiligabend\r\n");
    EXPECT_TRUE(shownMessages().isEmpty());
}

TEST_F(EingabeFormTest, AbbrAfterSeveralEditsLeavesListAndFileUntouched) {
    open({"24.12. Heiligabend", "01.01. Neujahr"}, "01.01.");
    // Read after open(), so that the comparison covers just what the dialog does.
    const QByteArray before = fileBytes(listFile());
    const QStringList mainList = document->liste().mainList;
    typeText("Anders");
    typeDate("0202");
    enter();
    // Enter in the date field has moved the focus here, and 02.02. has no entry, so the keys go
    // into an empty field without selecting first.
    QTest::keyClicks(form->findChild<QLineEdit*>("EingabeEdit"), "Neu");
    typeDate("2412");
    enter();
    form->findChild<QAction*>("DelItem")->trigger();
    tab();
    // Guards the checks below: had the edits not reached the working list, an unchanged main list
    // after Abbr. would prove nothing.
    ASSERT_NE(form->ListBox, mainList);

    click(form->findChild<QPushButton*>("EingabeAbbrBitBtn"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(document->liste().mainList, mainList);
    EXPECT_EQ(fileBytes(listFile()), before);
    // Abbr. drops the edits but keeps the day, so the next opening starts on 24.12., with its
    // deleted entry back from the document's list.
    EXPECT_EQ(document->Edittag(), "24.12.");

    reopen();
    EXPECT_EQ(form->ListBox, mainList);
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Heiligabend");
}

// Several lines may share a date, and the dialog works on the last of them. "Dritter" is shown and
// replaced first; after sorting, "Ersetzt" stands before the other two, so "Zweiter" is now last
// and is the one shown and deleted next. The other lines of that date stay.
TEST_F(EingabeFormTest, OnlyTheLastLineOfADateIsShownReplacedAndDeleted) {
    open({"05.05. Erster", "06.05. Danach", "05.05. Zweiter", "05.05. Dritter"}, "05.05.");
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Dritter");
    typeText("Ersetzt");
    tab();
    EXPECT_EQ(form->ListBox,
              QStringList({"05.05. Ersetzt", "05.05. Erster", "05.05. Zweiter", "06.05. Danach"}));

    typeDate("0505");
    tab();
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Zweiter");
    form->findChild<QAction*>("DelItem")->trigger();
    tab();
    EXPECT_EQ(form->ListBox, QStringList({"05.05. Ersetzt", "05.05. Erster", "06.05. Danach"}));
}

// A text of one character counts as no entry unless a picture goes with it: "A" alone is dropped
// on commit, while "B" with a chosen picture is stored.
TEST_F(EingabeFormTest, OneCharacterTextNeedsAPictureToStay) {
    const QString noten = copyPicture("noten.jpg", daten);
    open({}, "07.07.");
    typeText("A");
    tab();
    EXPECT_TRUE(form->ListBox.isEmpty());

    typeText("B");
    answer = noten;
    click(form->findChild<QPushButton*>("BildsuchBitBtn"));
    // The chooser starts in the data folder when no other picture folder has been used.
    EXPECT_EQ(askedIn, daten);
    EXPECT_EQ(focused(), form->findChild<QLineEdit*>("EingabeEdit"));
    EXPECT_EQ(form->findChild<QLabel*>("BildLabel")->text(), noten);
    EXPECT_TRUE(form->findChild<QLabel*>("EingabeImage")->isVisible());
    tab();
    EXPECT_EQ(form->ListBox, QStringList({"07.07. B>" + noten}));
}

TEST_F(EingabeFormTest, MarkerTypedIntoTheTextStartsAPicturePath) {
    open({}, "08.08.");
    typeText("Kino>Abend");
    tab();
    // The commit stores the typed text unchanged; the ">" takes effect when the day is loaded
    // again. Then "Kino" is the text and "Abend" a picture path that leads to no file, so the next
    // commit writes the line without it.
    EXPECT_EQ(form->ListBox, QStringList({"08.08. Kino>Abend"}));

    typeDate("0808");
    tab();
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Kino");
    EXPECT_EQ(form->findChild<QLabel*>("BildLabel")->text(), "");
    tab();
    EXPECT_EQ(form->ListBox, QStringList({"08.08. Kino"}));
}

// Each break character becomes one blank, so "\n" gives one and "\r\n" gives two. The list file
// holds one entry per line, and a break kept in the text would split the entry in two when the
// file is read.
TEST_F(EingabeFormTest, PastedLineBreaksBecomeBlanks) {
    open({}, "04.04.");
    QApplication::clipboard()->setText("Anna\nBerta\r\nCarla");
    typeText("Von ");
    QTest::keyClick(form->findChild<QLineEdit*>("EingabeEdit"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Von Anna Berta  Carla");
    click(form->findChild<QPushButton*>("EingabeOKBitBtn"));
    EXPECT_EQ(fileBytes(listFile()), fileHead + "04.04. Von Anna Berta  Carla\r\n");
}

TEST_F(EingabeFormTest, LongTextsAreCut) {
    const QString long300 = QString(300, 'x');
    // The date and its blank take 7 characters, so 1093 more make a line of 1100, beyond the 1024
    // a whole line may have.
    const QString long1100 = "02.02. " + QString(1093, 'y');
    open({"01.01. " + long300, long1100}, "01.01.");
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), long300.left(255));
    // The focus is still in the date field from opening, so no text field is left here and the 300
    // characters of 01.01. are not written back shortened.
    typeDate("0303");
    enter();
    QTest::keyClicks(form->findChild<QLineEdit*>("EingabeEdit"), "Neu");
    tab();
    EXPECT_EQ(form->ListBox, QStringList({"01.01. " + long300, long1100.left(1024), "03.03. Neu"}));
    typeDate("0101");
    enter();
    tab();
    // Going through the text field is enough to rewrite the entry, now with the 255 characters the
    // field can hold.
    EXPECT_EQ(form->ListBox.first(), "01.01. " + long300.left(255));
}

// The deletion empties the text field, but what follows depends on the focus. From the date field,
// the next move loads the day again and brings the entry back, even when that move is a click on
// OK. From the text field, leaving commits the empty text and the entry is gone.
TEST_F(EingabeFormTest, EintragEntfernenDeletesOnlyFromTheTextField) {
    open({"05.05. Bleibt"}, "05.05.");
    ASSERT_EQ(focused(), form->findChild<QLineEdit*>("EingabeMaskEdit"));
    form->findChild<QAction*>("DelItem")->trigger();
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "");
    tab();
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Bleibt");

    typeDate("0505");
    tab();
    QTest::mouseClick(form->findChild<QLineEdit*>("EingabeMaskEdit"), Qt::LeftButton);
    form->findChild<QAction*>("DelItem")->trigger();
    click(form->findChild<QPushButton*>("EingabeOKBitBtn"));
    EXPECT_EQ(document->liste().mainList, QStringList({"05.05. Bleibt"}));

    reopen();
    QTest::mouseClick(form->findChild<QLineEdit*>("EingabeEdit"), Qt::LeftButton);
    form->findChild<QAction*>("DelItem")->trigger();
    click(form->findChild<QPushButton*>("EingabeOKBitBtn"));
    EXPECT_TRUE(document->liste().mainList.isEmpty());
    EXPECT_EQ(fileBytes(listFile()), fileHead);
}

TEST_F(EingabeFormTest, LeavingTheDateFieldCorrectsDayAndMonth) {
    open({"31.02. Nie"}, "01.01.");
    // Day and month are limited separately: "0000" rises to 01.01. and "3213" falls to 31.12. Each
    // month is allowed 31 days, so "3102" stays 31.02. and finds its entry.
    const std::pair<QString, QString> cases[] = {
        {"0000", "01.01."},
        {"3213", "31.12."},
        {"3102", "31.02."},
    };
    for (const auto& [typed, corrected] : cases) {
        typeDate(typed);
        tab();
        EXPECT_EQ(form->findChild<QLineEdit*>("EingabeMaskEdit")->text(), corrected)
            << typed.toStdString();
    }
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Nie");
    typeText("Nie wirklich");
    click(form->findChild<QPushButton*>("EingabeOKBitBtn"));
    EXPECT_EQ(fileBytes(listFile()), fileHead + "31.02. Nie wirklich\r\n");
}

TEST_F(EingabeFormTest, IncompleteDateIsRefusedAndTheFocusKept) {
    open({"01.01. Neujahr"}, "01.01.");
    typeDate("1");
    // Typing "1" over "01.01." gives "11.01." with the cursor behind the first digit; Delete then
    // blanks the second, which leaves the mask incomplete.
    QTest::keyClick(form->findChild<QLineEdit*>("EingabeMaskEdit"), Qt::Key_Delete);
    ASSERT_EQ(form->findChild<QLineEdit*>("EingabeMaskEdit")->displayText(), "1_.01.");

    tab();
    EXPECT_EQ(shownMessages(), QStringList({incompleteMaskMessage}));
    EXPECT_EQ(focused(), form->findChild<QLineEdit*>("EingabeMaskEdit"));

    QTest::mouseClick(form->findChild<QLineEdit*>("EingabeEdit"), Qt::LeftButton);
    click(form->findChild<QPushButton*>("EingabeOKBitBtn"));
    click(form->findChild<QPushButton*>("EingabeAbbrBitBtn"));
    click(form->findChild<QPushButton*>("BildsuchBitBtn"));
    // One message from the Tab and one from each of the four clicks. Each click tries to take the
    // focus from the date field and is refused, so neither OK nor Abbr. closes the dialog.
    EXPECT_EQ(shownMessages().size(), 5);
    EXPECT_EQ(focused(), form->findChild<QLineEdit*>("EingabeMaskEdit"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->ListBox, QStringList({"01.01. Neujahr"}));

    // Esc takes back what was typed; the next Esc closes.
    QTest::keyClick(form->findChild<QLineEdit*>("EingabeMaskEdit"), Qt::Key_Escape);
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeMaskEdit")->text(), "01.01.");
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(form->findChild<QLineEdit*>("EingabeMaskEdit"), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(document->Edittag(), "01.01.");
}

// One step, run once by button and once by key. The selected text is the part the step works on:
// the day for the Tag buttons, the month for the Monat buttons, also when the step stops at an
// end.
struct StepCase {
    QString from;
    const char* button;
    Qt::Key key;
    QString to;
    QString selected;
};

// The date field's keys step as the buttons beside it, which the keyboard does not reach.
TEST_F(EingabeFormTest, SteppingButtonsAndKeysStopAtTheEnds) {
    open({"02.01. Zwei", "31.02. Spaet"}, "01.01.");
    // Day steps stay within the month: 01.05. does not go back to 30.04. Month steps stay within
    // the year and keep the day, so 31.01. goes on to 31.02.
    const StepCase cases[] = {
        {"01.01.", "TagPSpeedButton", Qt::Key_Up, "02.01.", "02"},
        {"31.12.", "TagPSpeedButton", Qt::Key_Up, "31.12.", "31"},
        {"01.05.", "TagMSpeedButton", Qt::Key_Down, "01.05.", "01"},
        {"03.01.", "TagMSpeedButton", Qt::Key_Down, "02.01.", "02"},
        {"31.01.", "MonatPSpeedButton", Qt::Key_PageUp, "31.02.", "02"},
        {"15.12.", "MonatPSpeedButton", Qt::Key_PageUp, "15.12.", "12"},
        {"15.01.", "MonatMSpeedButton", Qt::Key_PageDown, "15.01.", "01"},
        {"31.03.", "MonatMSpeedButton", Qt::Key_PageDown, "31.02.", "02"},
    };
    for (const StepCase& c : cases) {
        for (const bool byKey : {false, true}) {
            QString digits = c.from;
            // Works on a copy, since remove() changes the string and the case is used again for
            // the second run. The dots go because the mask supplies them: "31.12." is typed as
            // "3112".
            typeDate(digits.remove('.'));
            if (byKey)
                QTest::keyClick(focused(), c.key);
            else
                click(form->findChild<QToolButton*>(c.button));
            EXPECT_EQ(form->findChild<QLineEdit*>("EingabeMaskEdit")->text(), c.to)
                << c.from.toStdString() << " by key " << byKey;
            EXPECT_EQ(form->findChild<QLineEdit*>("EingabeMaskEdit")->selectedText(), c.selected)
                << c.from.toStdString() << " by key " << byKey;
            EXPECT_EQ(focused(), form->findChild<QLineEdit*>("EingabeMaskEdit"));
        }
    }
    // The last step ended on 31.02. with the focus still in the date field, so stepping loads the
    // entry by itself.
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Spaet");

    // From the text field a step first commits the day it leaves.
    typeText("Zweiunddreissig");
    click(form->findChild<QToolButton*>("MonatPSpeedButton"));
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeMaskEdit")->text(), "31.03.");
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "");
    EXPECT_EQ(form->ListBox, QStringList({"02.01. Zwei", "31.02. Zweiunddreissig"}));
}

TEST_F(EingabeFormTest, PicturesAreChosenRemovedAndFoundAgain) {
    const QString stern = copyPicture("stern.bmp", daten);
    const QString noten = copyPicture("noten.jpg", home.path() + "/bilder/");
    // The first path leads nowhere here, but a file of the same name lies in the data folder and
    // is used instead.
    open({"01.01. Umgezogen>C:\\Alt\\stern.bmp", "02.02. Foto>" + noten}, "01.01.");
    EXPECT_EQ(form->findChild<QLabel*>("BildLabel")->text(), stern);
    EXPECT_TRUE(form->findChild<QLabel*>("EingabeImage")->isVisible());
    tab();
    // The first Tab loads the day, the second leaves the text field and writes the entry with the
    // path that was found.
    tab();
    EXPECT_EQ(form->ListBox.first(), "01.01. Umgezogen>" + stern);

    // Cancelled: the entry keeps its picture.
    answer.clear();
    click(form->findChild<QPushButton*>("BildsuchBitBtn"));
    EXPECT_EQ(form->findChild<QLabel*>("BildLabel")->text(), stern);

    // Chosen from the pop-up while the date field has the focus.
    typeDate("0202");
    answer = stern;
    // The date is typed but not yet left. Choosing a picture moves the focus to the text field
    // first, so the text "Foto" is loaded before the new picture replaces the entry's own.
    form->findChild<QAction*>("BildsuchItem")->trigger();
    EXPECT_EQ(focused(), form->findChild<QLineEdit*>("EingabeEdit"));
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Foto");
    EXPECT_EQ(form->findChild<QLabel*>("BildLabel")->text(), stern);
    tab();
    EXPECT_EQ(form->ListBox.last(), "02.02. Foto>" + stern);

    typeDate("0202");
    enter();
    form->findChild<QAction*>("BilddelItem")->trigger();
    EXPECT_FALSE(form->findChild<QLabel*>("EingabeImage")->isVisible());
    EXPECT_EQ(form->findChild<QLabel*>("BildLabel")->text(), "---");
    tab();
    EXPECT_EQ(form->ListBox.last(), "02.02. Foto");
    EXPECT_TRUE(shownMessages().isEmpty());
}

// A picture file that exists but cannot be decoded differs from a missing one: it is reported once
// with its path, and OK keeps the path in the entry.
TEST_F(EingabeFormTest, UnreadablePictureIsReportedAndTheEntryKept) {
    QDir().mkpath(daten);
    const QString broken = daten + "kaputt.jpg";
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein Bild");
    file.close();
    open({"03.03. Kaputt>" + broken}, "03.03.");
    const QStringList shown = shownMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(broken)) << shown.first().toStdString();
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->text(), "Kaputt");
    EXPECT_FALSE(form->findChild<QLabel*>("EingabeImage")->isVisible());

    click(form->findChild<QPushButton*>("EingabeOKBitBtn"));
    EXPECT_EQ(fileBytes(listFile()), fileHead + "03.03. Kaputt>" + broken.toUtf8() + "\r\n");
}

TEST_F(EingabeFormTest, OeffnenTakesTheMainListAndTheRememberedDay) {
    open({"01.01. Neujahr"}, "01.01.");
    form->reject();
    // Changes the document while the form still holds the list from its first opening, so "Neu"
    // can appear just if oeffnen() takes the list again.
    changeList([](EventList& list) { list.mainList = {"09.09. Neu"}; });
    document->setEdittag("09.09.");
    QString shownText;
    // oeffnen() blocks in its modal loop, so the check is queued beforehand and runs inside it.
    // The reject() ends the loop; without it the test would hang.
    QTimer::singleShot(0, [&] {
        shownText = form->findChild<QLineEdit*>("EingabeEdit")->text();
        form->reject();
    });
    EXPECT_EQ(form->oeffnen(), QDialog::Rejected);
    EXPECT_EQ(shownText, "Neu");
}

TEST_F(EingabeFormTest, LayoutTabOrderAndHints) {
    open({}, "01.01.");
    EXPECT_EQ(form->windowTitle(), "Eingabe");
    EXPECT_EQ(form->size(), QSize(304, 266));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeMaskEdit")->geometry(), QRect(8, 32, 56, 24));
    EXPECT_EQ(form->findChild<QLabel*>("EingabeImage")->geometry(), QRect(136, 8, 153, 153));
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->geometry(), QRect(8, 168, 281, 24));
    EXPECT_EQ(form->findChild<QLabel*>("BildLabel")->geometry(), QRect(8, 200, 281, 14));
    EXPECT_EQ(form->findChild<QPushButton*>("EingabeOKBitBtn")->geometry(),
              QRect(215, 232, 73, 25));
    EXPECT_EQ(form->findChild<QPushButton*>("EingabeOKBitBtn")->text(), "OK");
    EXPECT_EQ(form->findChild<QPushButton*>("EingabeAbbrBitBtn")->text(), "Abbr.");
    EXPECT_EQ(form->findChild<QPushButton*>("BildsuchBitBtn")->text(), "Bild suchen");
    EXPECT_EQ(form->findChild<QToolButton*>("TagPSpeedButton")->statusTip(), "Nächster Tag");
    EXPECT_EQ(form->findChild<QToolButton*>("MonatMSpeedButton")->statusTip(), "Vorheriger Monat");
    EXPECT_EQ(form->findChild<QPushButton*>("EingabeOKBitBtn")->statusTip(), "Abschluss Eingabe");
    EXPECT_EQ(form->findChild<QPushButton*>("EingabeOKBitBtn")->toolTip(), "");

    // The 100 extra pixels of width move the picture to the right, from 136 to 236, and widen the
    // text field from 281 to 381. The extra height moves neither of them.
    form->resize(404, 300);
    EXPECT_EQ(form->findChild<QLabel*>("EingabeImage")->geometry(), QRect(236, 8, 153, 153));
    EXPECT_EQ(form->findChild<QLineEdit*>("EingabeEdit")->geometry(), QRect(8, 168, 381, 24));

    // Starts from the date field, which has the focus on opening, and comes back to it after one
    // round. The four stepping buttons are not part of it.
    const QWidget* expected[] = {form->findChild<QLineEdit*>("EingabeEdit"),
                                 form->findChild<QPushButton*>("BildsuchBitBtn"),
                                 form->findChild<QPushButton*>("EingabeAbbrBitBtn"),
                                 form->findChild<QPushButton*>("EingabeOKBitBtn"),
                                 form->findChild<QLineEdit*>("EingabeMaskEdit")};
    for (const QWidget* next : expected) {
        tab();
        EXPECT_EQ(focused(), next) << next->objectName().toStdString();
    }

    // Enter in a field never closes the dialog.
    enter();
    enter();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(focused(), form->findChild<QLineEdit*>("EingabeEdit"));
}

// Qt's own dialog, with the German texts the program loads at start.
TEST_F(EingabeFormTest, ThePictureDialogSpeaksGerman) {
    // Has to outlive the dialog. When it is destroyed at the end of the test, Qt removes the
    // translator from the application, so other tests keep their texts.
    const std::unique_ptr<QTranslator> german(loadGermanQtTexts());
    ASSERT_TRUE(german) << "Qt's German texts are not installed";
    writeList({});
    gt = makeGTForm();
    // Built by hand instead of through open(), which would replace choosePicture; here the form's
    // own chooser has to bring up the real dialog.
    form = std::make_unique<TEingabeForm>(*document, messages);
    reopen();
    typeText("Mit Bild");

    QStringList texts;
    // The click further down does not return while the file dialog is open, so this runs in the
    // dialog's event loop: it waits for the dialog, collects its texts and rejects it to let the
    // click finish. If no dialog appears, the texts stay empty and the comparisons fail.
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        waitFor([&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible();
        });
        if (!dialog)
            return;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            texts.append(button->text());
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts.append(label->text());
        dialog->reject();
    });
    click(form->findChild<QPushButton*>("BildsuchBitBtn"));
    for (const QString expected :
         {"&Öffnen", "Abbrechen", "Suchen in:", "Datei&name:", "Dateien des Typs:"})
        EXPECT_TRUE(texts.contains(expected))
            << expected.toStdString() << " not in " << texts.join(" | ").toStdString();
}

} // namespace
} // namespace geburtstage
