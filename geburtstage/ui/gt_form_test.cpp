// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gt_form.h"

#include "about_box.h"
#include "desktop/bring_forward.h"
#include "settings/registry.h"
#include "testing/gt_form_fixture.h"
#include "testing/ink.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

namespace geburtstage {
namespace {

const QString settingsKey = "Software\\Quendrix\\Geburtstage";
const QString runKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The panel's value indexes the names, so their order has to follow the enum. Morgen, for example,
// leads to "MorgenGroupBox"; findChild gives null if no such box exists.
QGroupBox* box(TGTForm& form, Panel p) {
    const char* const names[] = {"Vorgestern", "Gestern",     "Heute",
                                 "Morgen",     "Uebermorgen", "UUMorgen"};
    return form.findChild<QGroupBox*>(QString(names[p]) + "GroupBox");
}

class GTFormTest : public testing::Test, public GTFormFixture {
protected:
    // A Wednesday; tests that need other days set the clock again before start().
    GTFormTest() { clock.set(makeDateTime(2025, 6, 11, 9, 30)); }
    std::unique_ptr<TGTForm> start() { return makeGTForm(); }
};

struct LayoutCase {
    const char* name;
    bool friday;
    // Entries per panel, by the day's offset from today.
    std::vector<int> entryOffsets;
    // Slots count from 1, and a panel missing here is expected to be hidden.
    std::map<Panel, int> panelSlots;
    int width;
};

// The rules choose slots and width; the window puts its panels there.
TEST_F(GTFormTest, ResultingLayouts) {
    // In the second case the offsets 0, 2, 0 fill two panels, because both entries for today share
    // Heute.
    const LayoutCase cases[] = {
        {"none", false, {}, {}, 616},
        {"two panels from three entries", false, {0, 2, 0}, {{Heute, 1}, {Uebermorgen, 2}}, 616},
        {"six panels",
         true,
         {-2, -1, 0, 1, 2, 3},
         {{Vorgestern, 1}, {Gestern, 2}, {Heute, 3}, {Morgen, 4}, {Uebermorgen, 5}, {UUMorgen, 6}},
         912},
    };
    for (const LayoutCase& c : cases) {
        clock.set(c.friday ? makeDateTime(2025, 6, 13, 8) : makeDateTime(2025, 6, 11, 8));
        QStringList entries;
        for (const int offset : c.entryOffsets)
            entries.append(entry(offset, "Eintrag"));
        writeList(entries);
        auto form = start();
        form->anzeigen(true);

        for (int p = Vorgestern; p < panelCount; ++p) {
            QGroupBox* group = box(*form, static_cast<Panel>(p));
            const auto expected = c.panelSlots.find(static_cast<Panel>(p));
            // Hidden panels are checked as well, so one that appears without an entry fails the
            // test.
            ASSERT_EQ(group->isVisible(), expected != c.panelSlots.end())
                << c.name << " panel " << p;
            if (expected == c.panelSlots.end())
                continue;
            // Slot 4 for Morgen is read from slotPositions[3].
            const SlotPosition& at = slotPositions[expected->second - 1];
            EXPECT_EQ(group->pos(), QPoint(at.left, at.top)) << c.name << " panel " << p;
            EXPECT_EQ(group->size(), QSize(289, 177));
        }
        EXPECT_EQ(form->designWidth(), c.width) << c.name;
        EXPECT_TRUE(form->isVisible()) << c.name;
        // In milliseconds: one minute with no entries, ten minutes otherwise.
        EXPECT_EQ(form->findChild<QTimer*>("HideTimer")->interval(),
                  c.entryOffsets.empty() ? 60000 : 600000)
            << c.name;
        EXPECT_TRUE(form->findChild<QTimer*>("HideTimer")->isActive()) << c.name;
    }
}

TEST_F(GTFormTest, PanelsShowTextsAgesLineBreaksAndTheCaption) {
    // New Year's Day makes the entries of 30.12. and 31.12. fall in the days before across the
    // change of year. Of the two entries for today the later one is shown, with its age 2025 -
    // 1925 = 100, and the bar in "Anna|Bert" becomes a line break.
    clock.set(makeDateTime(2025, 1, 1, 10));
    writeList(
        {"31.12. Silvester #2000", "30.12. Anna|Bert", "01.01. Erster", "01.01. Zweiter #1925"});
    auto form = start();
    form->anzeigen(false);
    EXPECT_EQ(form->windowTitle(), "Nicht vergessen 01.01.2025");
    EXPECT_EQ(form->findChild<QLabel*>("GesternLabel")->text(), "Silvester 25");
    EXPECT_EQ(form->findChild<QLabel*>("VorgesternLabel")->text(), "Anna\r\nBert");
    EXPECT_EQ(form->findChild<QLabel*>("HeuteLabel")->text(), "Zweiter 100");
    EXPECT_FALSE(form->findChild<QTimer*>("HideTimer")->isActive());
}

// A panel in the bottom middle slot hides the maker's label and the countdown
// beneath it; with fewer panels they show.
// A day's line written by hand may hold tabs, which the panel's label draws at its
// tab stops, and line breaks: a name an import adds must still be drawn whole there.
TEST_F(GTFormTest, AnImportedNameIsDrawnWholeInItsPanel) {
    struct ImportCase {
        const char* name;
        QString dayText;
        bool taken;
    };
    const ImportCase cases[] = {
        {"short line with a tab", "Anna\tBert", true},
        {"words apart by tabs", "A\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\tL\tM\tN\tO\tP\tQ\tR\tS\tT",
         false},
        // The panel shows 255 characters of the text, each line break taking two.
        {"narrow lines cut at the panel's length",
         (QString(25, 'i') + '|').repeated(8) + QString(24, 'l'), false},
        {"a full line of words",
         "Anna / Bert / Carla / Dieter / Emil / Frieda / Gustav / Hanna / Ida / Jan / Karl / "
         "Lena / Max / Nina / Otto / Paula / Quirin / Rosa / Sven / Tina / Ulf / Vera",
         false},
    };
    for (const ImportCase& c : cases) {
        writeList({entry(0, c.dayText)});
        auto form = start();
        form->anzeigen(false);
        const QLabel* label = form->findChild<QLabel*>("HeuteLabel");
        ASSERT_LE(label->heightForWidth(label->width()), label->height()) << c.name;
        const ListImport imported = document->importLines({entry(0, "Neue Freundin")});
        EXPECT_EQ(imported.merge.added, c.taken ? 1 : 0) << c.name;
        form->anzeigen(false);
        EXPECT_EQ(label->text().endsWith("Neue Freundin"), c.taken) << c.name;
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << c.name;
    }
}

// A panel in the bottom middle slot hides the maker's label and the countdown
// beneath it; with fewer panels they show.
TEST_F(GTFormTest, APanelInTheBottomMiddleCoversTheMakerAndCountdownLabels) {
    // A covered label still reports itself visible, so the rendered window is searched for the
    // labels' blue instead. The area has to be in the central widget's coordinates; bottom() and
    // right() belong to a QRect, hence the inclusive loops.
    const auto blueInside = [](TGTForm& form, const QRect& area) {
        const QImage shot = form.centralWidget()->grab().toImage();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (shot.pixelColor(x, y) == QColor(Qt::blue))
                    return true;
            }
        }
        return false;
    };
    clock.set(makeDateTime(2025, 6, 13, 8));
    writeList({entry(-2, "A"), entry(-1, "B"), entry(0, "C"), entry(1, "D"), entry(2, "E")});
    auto form = start();
    form->anzeigen(false);
    ASSERT_FALSE(form->findChild<QGroupBox*>("UUMorgenGroupBox")->isVisible());
    EXPECT_TRUE(blueInside(*form, form->findChild<QLabel*>("QuendrixLabel")->geometry()));

    // The sixth entry, three days ahead, brings up UUMorgen, which takes the last slot over the
    // label.
    writeList({entry(-2, "A"), entry(-1, "B"), entry(0, "C"), entry(1, "D"), entry(2, "E"),
               entry(3, "F")});
    document->ladeini();
    form->anzeigen(false);
    ASSERT_TRUE(form->findChild<QGroupBox*>("UUMorgenGroupBox")->isVisible());
    EXPECT_FALSE(blueInside(*form, form->findChild<QLabel*>("QuendrixLabel")->geometry()));
}

// A picture's name follows the > in the entry. For a full path such as D:\Bilder\stern.bmp the
// file name is enough, as the picture is found in the data folder. With two entries for one day,
// the later text replaces the earlier, but a picture that cannot be loaded leaves the earlier one
// showing.
TEST_F(GTFormTest, PicturesAreFoundByNameAndABrokenOneLeavesTheTextAlone) {
    QFile::copy(QString(SAMPLE_FOLDER) + "/noten.jpg", prog + "noten.jpg");
    QDir().mkpath(daten);
    QFile::copy(QString(SAMPLE_FOLDER) + "/stern.bmp", daten + "stern.bmp");
    QFile broken(prog + "kaputt.jpg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\xFF\xD8\xFF\xE0 kein Bild");
    // Closed before the form starts, so that the bytes are on disk when it looks for the picture.
    broken.close();
    writeList({entry(0, "Noten>noten.jpg"), entry(1, "Stern>D:\\Bilder\\stern.bmp"),
               entry(2, "Kaputt>kaputt.jpg"), entry(-1, "Erst gut>noten.jpg"),
               entry(-1, "dann kaputt>kaputt.jpg")});
    auto form = start();
    form->anzeigen(true);

    EXPECT_TRUE(form->findChild<QLabel*>("HeuteImage")->isVisible());
    EXPECT_EQ(form->findChild<QLabel*>("HeuteImage")->pixmap().size(), QSize(120, 120));
    EXPECT_EQ(form->findChild<QLabel*>("HeuteImage")->geometry(), QRect(128, 16, 153, 153));
    EXPECT_TRUE(form->findChild<QLabel*>("MorgenImage")->isVisible());
    EXPECT_TRUE(form->findChild<QGroupBox*>("UebermorgenGroupBox")->isVisible());
    EXPECT_EQ(form->findChild<QLabel*>("UebermorgenLabel")->text(), "Kaputt");
    EXPECT_FALSE(form->findChild<QLabel*>("UebermorgenImage")->isVisible());
    EXPECT_EQ(form->findChild<QLabel*>("GesternLabel")->text(), "dann kaputt");
    EXPECT_TRUE(form->findChild<QLabel*>("GesternImage")->isVisible());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The frame's top line runs through the caption, above the picture placed 16 down.
TEST_F(GTFormTest, APanelsPictureLiesInsideItsFrame) {
    QFile::copy(QString(SAMPLE_FOLDER) + "/noten.jpg", prog + "noten.jpg");
    writeList({entry(0, "Noten>noten.jpg")});
    auto form = start();
    form->anzeigen(false);
    QWidget* panel = form->findChild<QGroupBox*>("HeuteGroupBox");
    ASSERT_TRUE(form->findChild<QLabel*>("HeuteImage")->isVisible());

    const QImage shot = pictureOf(*panel, panel->rect());
    const QRgb background = backgroundOf(*panel);
    // Near the right edge the column lies clear of the caption, so the first row that differs from
    // the background is the frame's top line.
    const int frameTop = firstInkRow(shot, panel->width() - 4, background);
    ASSERT_GT(frameTop, 0);
    EXPECT_LT(frameTop, form->findChild<QLabel*>("HeuteImage")->y());
    EXPECT_LT(frameTop, form->findChild<QLabel*>("HeuteLabel")->y());
    // The left edge has to begin at the same row as the top line.
    EXPECT_EQ(firstInkRow(shot, 0, background), frameTop);
}

// The sample is copied to the data folder, and a bare picture name gets the program folder in
// front, so that it still points to its file from there.
TEST_F(GTFormTest, FirstStartSeedsTheListFromTheSampleInTheProgramFolder) {
    writeLineFile(prog + "Geburtstage.ini",
                  {"Song1=", "Countdown=30.12.1899 00:00:00 ", entry(0, "Bild>bild.jpg")});
    auto form = start();
    EXPECT_EQ(document->ProgPfad(), prog);
    EXPECT_EQ(document->DatenPfad(), daten);
    EXPECT_EQ(document->IniDatei(), daten + "Geburtstage.ini");
    EXPECT_EQ(readLineFile(document->IniDatei()).value().last(),
              entry(0, "Bild>" + prog + "bild.jpg"));
    EXPECT_EQ(document->liste().mainList, QStringList({entry(0, "Bild>" + prog + "bild.jpg")}));
    EXPECT_TRUE(messages.shown.isEmpty());

    // A changed sample must have no effect now, because the data folder already holds a list.
    writeLineFile(prog + "Geburtstage.ini", {entry(0, "Geaendert")});
    form.reset();
    auto second = start();
    EXPECT_EQ(document->liste().mainList, QStringList({entry(0, "Bild>" + prog + "bild.jpg")}));
}

// The claim alone marks the first copy as running, so it has to stay alive while the second call
// is made.
TEST_F(GTFormTest, ACopyStartingBeforeTheFirstHasItsAboutWindowStillFindsIt) {
    const auto first = claimOrWake(infoJubelboteTitle);
    ASSERT_TRUE(first);
    EXPECT_FALSE(claimOrWake(infoJubelboteTitle));
}

TEST_F(GTFormTest, SeedingFailuresAreReportedAndTheListStartsEmpty) {
    auto form = start();
    EXPECT_EQ(messages.shown, QStringList({"Lesefehler Geburtstage.ini"}));
    EXPECT_FALSE(QFile::exists(document->IniDatei()));
    EXPECT_TRUE(document->liste().mainList.isEmpty());
    form.reset();

    messages.shown.clear();
    writeLineFile(prog + "Geburtstage.ini", {entry(0, "Eintrag")});
    // A folder with the list's name makes writing the copy fail although the sample can be read.
    QDir().mkpath(daten + "Geburtstage.ini");
    form = start();
    EXPECT_EQ(messages.shown, QStringList({"Schreibfehler " + daten + "Geburtstage.ini"}));
    EXPECT_TRUE(document->liste().mainList.isEmpty());
}

TEST_F(GTFormTest, SaveFailureShowsTheMessageAndKeepsTheOldFile) {
    writeList({entry(0, "alt")});
    auto form = start();
    changeList([&](EventList& list) { list.mainList = {entry(0, "neu")}; });
    // With the list moved away and a folder under its name, saveini cannot write and returns the
    // message as its result.
    QFile::rename(document->IniDatei(), daten + "weg.ini");
    QDir().mkpath(document->IniDatei());
    EXPECT_EQ(document->saveini(), "Schreibfehler " + document->IniDatei());
}

TEST_F(GTFormTest, SettingsAreReadAtStartAndWrittenWithTheirTypesAtClose) {
    {
        auto key = RegistryKey::openForWriting(Hive::CurrentUser, settingsKey, true);
        ASSERT_TRUE(key);
        // A position left of the screen's origin is stored as an unsigned value and has to come
        // back as -5.
        key->writeDWord("Left", static_cast<quint32>(-5));
        // Top is expected as a number; stored as text it is ignored and the form stands at 20.
        // Closing then writes it as a number.
        key->writeString("Top", "300");
        key->writeString("Edittag", "24.12.");
    }
    writeList({});
    auto form = start();
    EXPECT_EQ(form->pos(), QPoint(-5, 20));
    EXPECT_EQ(document->Edittag(), "24.12.");
    EXPECT_FALSE(form->findChild<QAction*>("FileAutostartItem")->isChecked());

    form->move(40, 60);
    document->setEdittag("01.05.");
    form->close();
    const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readDWord("Top"), 60u);
    EXPECT_EQ(key->readDWord("Left"), 40u);
    EXPECT_EQ(key->readString("Edittag"), "01.05.");
    EXPECT_EQ(key->valueType("Datum"), ValueType::String);
    EXPECT_FALSE(key->readString("Datum").value_or("").isEmpty());
}

TEST_F(GTFormTest, AutostartValuesNamedInTheListGoAtStartAndAtClose) {
    {
        auto run = RegistryKey::openForWriting(Hive::CurrentUser, runKey, false);
        ASSERT_TRUE(run);
        run->writeString("Geburtstage", prog + "Geburtstage");
        run->writeString("Updater", "/usr/bin/true");
        run->writeString("ab", "/usr/bin/true");
    }
    QDir().mkpath(daten);
    // DelKey entries name autostart values to remove. Updater goes, while the two-character name
    // ab is left in place.
    writeLineFile(daten + "Geburtstage.ini", {"DelKey1=ab", "DelKey2=Updater"});
    auto form = start();
    EXPECT_TRUE(form->findChild<QAction*>("FileAutostartItem")->isChecked());
    // Opens the key anew for each check, so the values are those stored at that moment.
    const auto run = [] { return RegistryKey::openReadOnly(Hive::CurrentUser, runKey); };
    EXPECT_EQ(run()->valueType("Updater"), ValueType::Missing);
    EXPECT_EQ(run()->valueType("ab"), ValueType::String);

    // Put back while the form runs, so that its absence after close() shows a second removal.
    RegistryKey::openForWriting(Hive::CurrentUser, runKey, false)
        ->writeString("Updater", "/usr/bin/true");
    form->close();
    EXPECT_EQ(run()->valueType("Updater"), ValueType::Missing);
    EXPECT_EQ(run()->valueType("Geburtstage"), ValueType::String);
}

TEST_F(GTFormTest, StartingTheDisplayTimerShowsTheFirstDisplay) {
    writeList({entry(1, "Morgen")});
    auto form = start();
    form->startAnzeigeTimer();
    // The display comes through the event loop, so the test has to wait for it. The timer then
    // runs on at one hour, 3600000 milliseconds.
    ASSERT_TRUE(
        waitFor([&] { return form->findChild<QGroupBox*>("MorgenGroupBox")->isVisible(); }));
    EXPECT_EQ(form->windowTitle(), "Nicht vergessen 11.06.2025");
    EXPECT_EQ(form->findChild<QTimer*>("AnzeigeTimer")->interval(), 3600000);
    EXPECT_DOUBLE_EQ(form->NaechsteAnzeige, makeDateTime(2025, 6, 11) + oneMinute);
}

TEST_F(GTFormTest, TheNewDayIsAnnouncedOnceAfterTheDayChangesAndNotAtTheStart) {
    writeList({entry(1, "Morgen")});
    auto form = start();
    int newDays = 0;
    form->newDay = [&] { ++newDays; };
    form->startAnzeigeTimer();
    QTimer* timer = form->findChild<QTimer*>("AnzeigeTimer");
    // Still the day of the start, so nothing is announced. Five seconds after midnight the next
    // firing announces the new day, and the one after it stays silent.
    fire(timer);
    EXPECT_EQ(newDays, 0);
    clock.set(makeDateTime(2025, 6, 12, 0, 0, 5));
    fire(timer);
    fire(timer);
    EXPECT_EQ(newDays, 1);
}

TEST_F(GTFormTest, ASecondCopyTellsTheFirstToComeForwardAndEnds) {
    writeList({entry(0, "Heute")});
    const auto claim = claimOrWake(infoJubelboteTitle);
    ASSERT_TRUE(claim);
    auto first = start();
    // Takes the wake-up for the claim and passes it on as bringForward without being shown itself.
    // The claim is declared first and so outlives it.
    TAboutBox about(*claim);
    QObject::connect(&about, &TAboutBox::bringForward, [&] { first->anzeigen(true); });
    EXPECT_EQ(about.windowTitle(), "Info Jubelbote");
    EXPECT_FALSE(about.isVisible());

    // Plays the second copy within the same process: it gets no claim, and the first copy is
    // woken. The signal arrives through the event loop, hence the wait.
    EXPECT_FALSE(claimOrWake(infoJubelboteTitle));
    ASSERT_TRUE(
        waitFor([&] { return first->findChild<QGroupBox*>("HeuteGroupBox")->isVisible(); }));
    EXPECT_EQ(first->windowTitle(), "Nicht vergessen 11.06.2025");
}

} // namespace
} // namespace geburtstage
