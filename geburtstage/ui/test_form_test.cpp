// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_form.h"

#include "gt_form.h"
#include "rules/song_choice.h"
#include "testing/gt_form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace geburtstage {
namespace {

// What one line looks like in the dialog. The defaulted comparison covers all three strings, so a
// single EXPECT_EQ checks a line.
struct Shown {
    QString caption;
    QString text;
    QString hint;
    bool operator==(const Shown&) const = default;
};

// The test library finds this by argument-dependent lookup, so it has to stand in the namespace of
// Shown.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "{" << shown.caption.toStdString() << " | " << shown.text.toStdString() << " | "
         << shown.hint.toStdString() << "}";
}

class TestFormTest : public testing::Test, public GTFormFixture {
protected:
    // Wires the dialog to the main window with the same two signals as ProgramWindows does. One
    // dialog serves the whole test, so repeated openings also show whether old content is left
    // over.
    TestFormTest() {
        clock.set(makeDateTime(2024, 6, 5, 10, 0));
        writeList({});
        form = makeGTForm();
        dialog = std::make_unique<TTestForm>(*document, clock, messages);
        form->setDialogs({.TestForm = [&] { dialog->oeffnen(); }});
        QObject::connect(dialog.get(), &TTestForm::machausWanted, form.get(), &TGTForm::machaus);
        QObject::connect(dialog.get(), &TTestForm::playliedWanted, form.get(), &TGTForm::playlied);
    }

    // Opens the browser through the main window's command and runs the steps while it
    // is up.
    void whileOpen(const std::function<void()>& steps) {
        runWhileOpen(
            *dialog, [&] { form->findChild<QAction*>("FileCheckItem")->trigger(); }, steps);
    }

    // Changes the file alone; a test that needs the loaded document to follow has to call ladeini.
    void writeLines(const QStringList& lines) const { writeLineFile(document->IniDatei(), lines); }

    // The labels are private members, so they are found by object name. The hint is read from the
    // tooltip.
    Shown shown() const {
        return {dialog->findChild<QGroupBox*>("GroupBox")->title(),
                dialog->findChild<QLabel*>("GrLabel")->text(),
                dialog->findChild<QLabel*>("GrLabel")->toolTip()};
    }
    void weiter() {
        QTest::mouseClick(dialog->findChild<QPushButton*>("WeiterBitBtn"), Qt::LeftButton);
    }
    void zurueck() {
        QTest::mouseClick(dialog->findChild<QPushButton*>("ZurueckBitBtn"), Qt::LeftButton);
    }
    // Sends a press and a release to the middle of the label, which the dialog's event filter
    // takes as a click.
    void clickText() { QTest::mouseClick(dialog->findChild<QLabel*>("GrLabel"), Qt::LeftButton); }

    // The folder must end with a slash, since the file name is simply appended.
    QString copySample(const QString& sample, const QString& folder) const {
        QDir().mkpath(folder);
        QFile::copy(QString(SAMPLE_FOLDER) + "/" + sample, folder + sample);
        return folder + sample;
    }

    // Declared before the dialog, so the dialog, whose signals it receives, is destroyed first.
    std::unique_ptr<TGTForm> form;
    std::unique_ptr<TTestForm> dialog;
};

TEST_F(TestFormTest, LayoutAndTheFirstLineOnOpening) {
    writeLines({"Song1=", "11.06. Anna"});
    // Before the first opening the label holds its placeholder and a general hint; showing the
    // dialog replaces both.
    EXPECT_EQ(dialog->findChild<QLabel*>("GrLabel")->text(), "...");
    EXPECT_EQ(dialog->findChild<QLabel*>("GrLabel")->toolTip(), "Gruß ( Text )");
    whileOpen([&] {
        EXPECT_EQ(dialog->windowTitle(), "Checking");
        EXPECT_EQ(dialog->size(), QSize(308, 230));
        EXPECT_EQ(dialog->findChild<QGroupBox*>("GroupBox")->geometry(), QRect(8, 8, 289, 177));
        EXPECT_EQ(dialog->findChild<QLabel*>("GrLabel")->geometry(), QRect(8, 16, 113, 153));
        EXPECT_EQ(dialog->findChild<QLabel*>("Image")->geometry(), QRect(128, 16, 153, 153));
        EXPECT_EQ(dialog->findChild<QLabel*>("DnLabel")->geometry(), QRect(136, 24, 137, 137));
        const struct {
            QPushButton* button;
            QString text;
            QString hint;
            QRect geometry;
        } buttons[] = {
            {dialog->findChild<QPushButton*>("ZurueckBitBtn"),
             "&Zurück",
             "Vorheriger Tag",
             {8, 192, 75, 25}},
            {dialog->findChild<QPushButton*>("WeiterBitBtn"),
             "&Weiter",
             "Nächster Tag",
             {88, 192, 75, 25}},
            {dialog->findChild<QPushButton*>("OKBitBtn"), "&OK", "OK", {224, 192, 75, 25}},
        };
        for (const auto& b : buttons) {
            EXPECT_EQ(b.button->text(), b.text);
            EXPECT_EQ(b.button->toolTip(), b.hint);
            EXPECT_EQ(b.button->geometry(), b.geometry);
        }
        EXPECT_TRUE(dialog->findChild<QPushButton*>("OKBitBtn")->isDefault());
        EXPECT_EQ(dialog->font().family(), "Arial");
        EXPECT_EQ(dialog->font().pixelSize(), 13);
        EXPECT_TRUE(dialog->font().bold());
        EXPECT_EQ(QApplication::activeModalWidget(), dialog.get());
        EXPECT_EQ(shown(), (Shown{"Song1", "Standart", "Standart"}));
        // A song line has no date of its own, so it takes the clock's: day 5, month 6.
        EXPECT_EQ(dialog->LiedTag, 5);
        EXPECT_EQ(dialog->LiedMonat, 6);

        // Return reaches the default button OK, although no button was clicked.
        QTest::keyClick(dialog.get(), Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(TestFormTest, StepsThroughEveryLineAndStopsAtBothEnds) {
    writeLines({"Song1=", "Song2=/home/u/Musik/feier.mp3", "DelKey1=ab", "DelKey2=Altlast",
                "Countdown=31.12.2024 23:59:59 Silvester", "11.06. Anna wird #90",
                "11.06. Opa #1930|Feier", "11.06. Jubiläum #5", "11.06. #x", "11.06. Kind #29",
                "; Kommentar"});
    // Ages are those reached during 2024, even with the birthday six days ahead: #90 gives 34, #5
    // is read as 2005 and gives 19, #29 as 2029 and gives -5. A "|" breaks the text but is a space
    // in the hint. A line that fits no form shows its first six characters as caption and no text.
    const QList<Shown> expected = {
        {"Song1", "Standart", "Standart"},
        {"Song2", "feier.mp3", "/home/u/Musik/feier.mp3"},
        {"DelKey1", "Keiner", "Keiner"},
        {"DelKey2", "Altlast", "Altlast"},
        {"Countdown", "31.12.2024 23:59:59 Silvester", "31.12.2024 23:59:59 Silvester"},
        {"11.06.", "Anna wird 34", "Anna wird #90"},
        {"11.06.", "Opa 94\r\nFeier", "Opa #1930 Feier"},
        {"11.06.", "Jubiläum 19", "Jubiläum #5"},
        {"11.06.", "x", "#x"},
        {"11.06.", "Kind -5", "Kind #29"},
        {"; Komm", "", ""},
    };
    whileOpen([&] {
        QList<Shown> forward = {shown()};
        // Eleven lines allow ten steps; the eleventh has to show the last line again.
        for (int i = 0; i < expected.size(); ++i) {
            weiter();
            forward.append(shown());
        }
        EXPECT_EQ(forward, expected + QList<Shown>{expected.last()});
        EXPECT_EQ(dialog->ItemIndex, expected.size() - 1);

        QList<Shown> back;
        for (int i = 0; i < expected.size(); ++i) {
            zurueck();
            back.append(shown());
        }
        // Skips the last line, because the first step back already leaves it. The remaining ten
        // and one repeat of the first line make eleven.
        QList<Shown> reversed(expected.crbegin() + 1, expected.crend());
        EXPECT_EQ(back, reversed + QList<Shown>{expected.first()});
    });
}

TEST_F(TestFormTest, PictureFoundShownByNameOrMissingWithItsNote) {
    const QString stern = copySample("stern.bmp", daten);
    copySample("noten.jpg", prog);
    QFile broken(daten + "kaputt.jpg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file exists and is found, but its content cannot be loaded as a picture, unlike the
    // missing file of the line before.
    broken.write("\xff\xd8\xff\xe0 no picture");
    broken.close();
    // One line per case: a full path, a foreign path found by its name, a file that is nowhere, a
    // damaged file found by its bare name, and no picture.
    writeLines({"11.06. Stern>" + stern, "12.06. Noten>C:\\Bilder\\noten.jpg",
                "13.06. Weg>/nirgends/weg.jpg", "14.06. Kaputt>kaputt.jpg", "15.06. Ohne"});
    whileOpen([&] {
        EXPECT_TRUE(dialog->findChild<QLabel*>("Image")->isVisible());
        EXPECT_EQ(dialog->findChild<QLabel*>("Image")->toolTip(), stern);
        EXPECT_EQ(dialog->findChild<QLabel*>("Image")->pixmap().size(), QImage(stern).size());
        EXPECT_FALSE(dialog->findChild<QLabel*>("DnLabel")->isVisible());

        weiter();
        EXPECT_TRUE(dialog->findChild<QLabel*>("Image")->isVisible());
        // The hint gives the place where the file was found, not the path stored in the line.
        EXPECT_EQ(dialog->findChild<QLabel*>("Image")->toolTip(), prog + "noten.jpg");
        EXPECT_EQ(dialog->findChild<QLabel*>("GrLabel")->text(), "Noten");

        weiter();
        EXPECT_FALSE(dialog->findChild<QLabel*>("Image")->isVisible());
        EXPECT_TRUE(dialog->findChild<QLabel*>("DnLabel")->isVisible());
        // The note carries the bare file name, without the folder of the stored path.
        EXPECT_EQ(dialog->findChild<QLabel*>("DnLabel")->text(),
                  "Das Bild\r\nweg.jpg\r\nist nicht vorhanden");
        EXPECT_EQ(dialog->findChild<QLabel*>("GrLabel")->text(), "Weg");

        weiter();
        // The dialog reports a damaged picture through a zero timer, so the event loop has to turn
        // before the message can be counted.
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialog->findChild<QLabel*>("Image")->isVisible());
        EXPECT_FALSE(dialog->findChild<QLabel*>("DnLabel")->isVisible());
        EXPECT_EQ(dialog->findChild<QLabel*>("GrLabel")->text(), "Kaputt");
        // One message in total: the missing picture before it was noted in the dialog, not in a
        // box.
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.shown.first().contains(daten + "kaputt.jpg"));

        weiter();
        // Nothing of the earlier pictures or notes may be left on a line without one.
        EXPECT_FALSE(dialog->findChild<QLabel*>("Image")->isVisible());
        EXPECT_FALSE(dialog->findChild<QLabel*>("DnLabel")->isVisible());
    });
}

TEST_F(TestFormTest, ClickOnTheTextPlaysWithTheSongDateAndTheHint) {
    // The dates and texts are chosen so that each of the first four clicks leads to a different
    // clip.
    writeLines({"Song1=", "01.05. x", "11.06. Anna|Ben #90", "24.12. Feier", "ab.12. Feier"});
    whileOpen([&] {
        // The song line plays for today with its value as the text.
        clickText();
        weiter();
        clickText();
        weiter();
        // The hint keeps the "#", which makes a birthday; the shown age would not.
        clickText();
        weiter();
        clickText();
        weiter();
        // Day 0 and today's month: no holiday, the text of an empty label plays nothing.
        clickText();
        // The day "ab" is no number and becomes 0; the month is then the clock's, not the 12 of
        // the line.
        EXPECT_EQ(dialog->LiedTag, 0);
        EXPECT_EQ(dialog->LiedMonat, 6);
    });
    // Five clicks but four clips, since the last one plays nothing.
    EXPECT_EQ(clips.played,
              QStringList({clipName(SongChoice::Party), clipName(SongChoice::MayDay),
                           clipName(SongChoice::Birthday), clipName(SongChoice::Christmas)}));
}

TEST_F(TestFormTest, SteppingAndHidingStopTheSong) {
    // A picture file serves as the song; the test asks the player whether it is playing, not what
    // is heard.
    const QString song = copySample("noten.jpg", daten + "lieder/");
    writeLines({"Song1=" + song, "11.06. Anna #90", "12.06. Ben #80"});
    // The song is the one the main window has loaded.
    document->ladeini();
    whileOpen([&] {
        weiter();
        clickText();
        EXPECT_TRUE(music.isPlaying());
        // Stepping on has to stop the song before the next click starts it again.
        weiter();
        EXPECT_FALSE(music.isPlaying());
        clickText();
        EXPECT_TRUE(music.isPlaying());
        // Closing hides the dialog, and the check follows at once, while the steps are still
        // running.
        QTest::mouseClick(dialog->findChild<QPushButton*>("OKBitBtn"), Qt::LeftButton);
        EXPECT_FALSE(music.isPlaying());
    });
}

TEST_F(TestFormTest, EachOpeningReadsTheFileAndNeverWritesIt) {
    writeLines({"11.06. Anna #90"});
    // Opens with another list first, so the second opening passes only if the file is read again.
    whileOpen([&] { weiter(); });

    writeLines({"Song1=", "24.12. Heiligabend|Feier", "01.01. Neujahr"});
    // An old file time reveals a write even if the same bytes were written back.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        // The inner block closes the file after its time is set and before it is opened again for
        // reading.
        QFile file(document->IniDatei());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QFile file(document->IniDatei());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    whileOpen([&] {
        EXPECT_EQ(shown(), (Shown{"Song1", "Standart", "Standart"}));
        // Stepping and clicking are the actions that might touch the file, so they run before it
        // is compared.
        weiter();
        clickText();
        weiter();
        clickText();
        zurueck();
    });
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_EQ(QFileInfo(document->IniDatei()).lastModified(), old);
}

TEST_F(TestFormTest, AnEmptyOrMissingFileOpensAnEmptyBoxWithoutStepping) {
    writeLines({"11.06. Anna #90"});
    // Shows a real line first; if the dialog did not clear itself, that text would remain in the
    // empty box below.
    whileOpen([] {});
    // First a file without lines, then no file: both have to look the same.
    for (const bool missing : {false, true}) {
        if (missing)
            QFile::remove(document->IniDatei());
        else
            writeLines({});
        whileOpen([&] {
            EXPECT_EQ(shown(), (Shown{"", "", ""})) << missing;
            EXPECT_FALSE(dialog->findChild<QPushButton*>("ZurueckBitBtn")->isEnabled());
            EXPECT_FALSE(dialog->findChild<QPushButton*>("WeiterBitBtn")->isEnabled());
            // The click still sends its signal, with day and month 0 and an empty text, and must
            // play nothing.
            clickText();
        });
        if (missing) {
            // Opening the dialog must not create the missing file.
            EXPECT_FALSE(QFile::exists(document->IniDatei()));
        }
    }
    EXPECT_TRUE(clips.played.isEmpty());

    writeLines({"11.06. Anna #90"});
    whileOpen([&] {
        // The buttons were disabled for the empty list and have to come back once there are lines.
        EXPECT_TRUE(dialog->findChild<QPushButton*>("WeiterBitBtn")->isEnabled());
        EXPECT_EQ(shown().text, "Anna 34");
    });
}

} // namespace
} // namespace geburtstage
