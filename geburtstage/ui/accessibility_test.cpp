// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_box.h"
#include "countdown_form.h"
#include "desktop/bring_forward.h"
#include "edit_form.h"
#include "eingabe_form.h"
#include "gt_form.h"
#include "help_form.h"
#include "test_form.h"
#include "testing/accessible_tree.h"
#include "testing/gt_form_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Every window as a screen reader walks it: a name for each control, the panels'
// captions and lines, the pictures described by their entries.
class AccessibilityTest : public testing::Test, public GTFormFixture {
protected:
    AccessibilityTest() {
        clock.set(makeDateTime(2025, 6, 11, 9, 30));
        // The entries below name these files after ">", so they are put in the program folder
        // before the form is made.
        for (const QString name : {"noten.jpg", "stern.bmp"})
            QFile::copy(QString(SAMPLE_FOLDER) + "/" + name, prog + name);
        // Yesterday, today and tomorrow seen from 11 June: one entry for each panel, with a
        // picture for the first and the last.
        writeList({entry(-1, "Anna #1990>noten.jpg"), entry(0, "Bert|und Clara"),
                   entry(1, "Dora>stern.bmp")});
        gt = makeGTForm();
    }

    // The window as it shows, and what its walk finds silent.
    static std::string silentIn(QWidget& window) {
        // The window is shown and its pending events are handled first, so the walk sees the
        // controls in the state a user meets. An empty result means that no control lacks a name.
        window.show();
        QCoreApplication::processEvents();
        return unnamedControls(&window).join(" | ").toStdString();
    }

    std::unique_ptr<TGTForm> gt;
};

TEST_F(AccessibilityTest, EveryDialogNamesEachControl) {
    // On a day with a picture, which reads as the entry's text.
    document->setEdittag("10.06.");
    TEingabeForm eingabe(*document, messages);
    eingabe.takeMainList();
    EXPECT_EQ(silentIn(eingabe), "");
    // Makes sure that the picture is really there, so the description checked next belongs to a
    // visible image.
    ASSERT_TRUE(eingabe.findChild<QLabel*>("EingabeImage")->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(eingabe.findChild<QLabel*>("EingabeImage"))
                  ->text(QAccessible::Description),
              "Anna #1990");
    TCountdownForm countdown(*document, messages);
    EXPECT_EQ(silentIn(countdown), "");
    TEditForm edit(*document, messages);
    EXPECT_EQ(silentIn(edit), "");
    TTestForm test(*document, clock, messages);
    EXPECT_EQ(silentIn(test), "");
    THelpForm help;
    EXPECT_EQ(silentIn(help), "");
    // Declared before the About window, which keeps using the receiver, and so destroyed after it.
    const auto claim = claimOrWake(infoJubelboteTitle);
    ASSERT_TRUE(claim);
    TAboutBox about(*claim);
    EXPECT_EQ(silentIn(about), "");
}

TEST_F(AccessibilityTest, TheMainWindowReadsThePanelsCaptionsLinesAndPictures) {
    gt->anzeigen(false);
    EXPECT_EQ(silentIn(*gt), "");
    const QStringList outline = accessibleOutline(gt.get());
    // Anna reads as 35 because 2025 - 1990 = 35, the "|" in Bert's entry becomes a line break, and
    // Heute has no Graphic line since Bert's entry names no picture.
    const QStringList panels = {"Grouping GesternGroupBox: Gestern",
                                "StaticText GesternLabel: Anna 35",
                                "Graphic GesternImage: Gestern",
                                "Grouping HeuteGroupBox: Heute",
                                "StaticText HeuteLabel: Bert\r\nund Clara",
                                "Grouping MorgenGroupBox: Morgen",
                                "StaticText MorgenLabel: Dora",
                                "Graphic MorgenImage: Morgen"};
    // Finds where the panels begin; the eight lines from there must match without a gap, so an
    // extra or a missing control between them fails the test.
    const qsizetype first = outline.indexOf(panels.first());
    ASSERT_GE(first, 0) << outline.join('\n').toStdString();
    EXPECT_EQ(outline.mid(first, panels.size()), panels) << outline.join('\n').toStdString();
    // A picture's name is its panel, its description the entry's text, without which two pictures
    // would tell a listener nothing about the person.
    for (const auto& [image, text] :
         {std::pair{"GesternImage", "Anna 35"}, {"MorgenImage", "Dora"}}) {
        QAccessibleInterface* picture =
            QAccessible::queryAccessibleInterface(gt->findChild<QLabel*>(image));
        EXPECT_EQ(picture->text(QAccessible::Description), text) << image;
    }
    // The menus are looked up one by one, so their place in the outline is left open.
    for (const char* menu : {"MenuItem : Datei", "MenuItem : Weiteres", "MenuItem : Hilfe"})
        EXPECT_TRUE(outline.contains(menu)) << menu;
}

} // namespace
} // namespace geburtstage
