// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_box.h"
#include "desktop/bring_forward.h"
#include "import_inbox.h"
#include "testing/gt_form_fixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// The running copy as main wires it: the claimed title, the main window and the
// inbox on the same document.
class ImportInboxTest : public testing::Test, public GTFormFixture {
protected:
    void SetUp() override {
        clock.set(makeDateTime(2025, 6, 11, 9));
        writeList({entry(0, "Heute"), entry(3, "Zuletzt")});
        claim = claimOrWake(infoJubelboteTitle);
        ASSERT_TRUE(claim);
        form = makeGTForm();
        inbox = std::make_unique<ImportInbox>(*claim, *document);
        form->anzeigen(false);
    }
    // As an import started beside this copy hands its lines over.
    static bool handOver(quint32 message, const QByteArray& data) {
        return runBesideEventLoop(
            [&] { return postWindowData(infoJubelboteTitle, message, data); });
    }
    // The same, and what this copy answers.
    static std::optional<ImportAnswer> ask(const QStringList& lines) {
        WindowAnswer answer;
        runBesideEventLoop([&] {
            answer = askWindow(infoJubelboteTitle, importLinesMessage, importLinesData(lines),
                               answerWaitMs);
            return true;
        });
        if (answer.outcome != WindowAnswer::Outcome::Answered)
            return std::nullopt;
        return importAnswerFromData(answer.answer);
    }
    static constexpr int answerWaitMs = 20000;
    std::optional<QStringList> savedList() const { return readLineFile(daten + "Geburtstage.ini"); }
    QString morgen() const { return form->findChild<QLabel*>("MorgenLabel")->text(); }

    std::unique_ptr<WindowMessageReceiver> claim;
    std::unique_ptr<TGTForm> form;
    std::unique_ptr<ImportInbox> inbox;
};

TEST_F(ImportInboxTest, HandedOverLinesAreWrittenShownAndThenAnswered) {
    const QString anna = entry(1, "Anna #1990");
    const auto answer = ask({entry(0, "Heute"), anna});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind, ImportAnswer::Kind::Written);
    EXPECT_EQ(answer->added, 1);
    EXPECT_EQ(answer->alreadyThere, 1);
    EXPECT_EQ(savedList()->mid(5), (QStringList{entry(0, "Heute"), anna, entry(3, "Zuletzt")}));
    EXPECT_EQ(morgen(), "Anna 35");
    EXPECT_TRUE(messages.shown.isEmpty());
}

// An open dialog holds its own copy of the list and writes it back on OK: the
// handed-over lines must come after it, or they would be lost.
TEST_F(ImportInboxTest, LinesWaitUntilAModalDialogHasClosed) {
    QSignalSpy arrived(claim.get(), &WindowMessageReceiver::dataArrived);
    QDialog dialog(form.get());
    const QString anna = entry(1, "Anna #1990");
    const bool closed = runWhileOpen(
        dialog, [&] { dialog.exec(); },
        [&] {
            const auto answer = ask({anna});
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->kind, ImportAnswer::Kind::Waiting);
            EXPECT_EQ(arrived.size(), 1);
            EXPECT_FALSE(savedList()->contains(anna));
            changeList([](EventList& list) { list.mainList.append("24.12. Weihnachten"); });
            document->store(document->liste());
            dialog.accept();
        });
    ASSERT_TRUE(closed);
    ASSERT_TRUE(waitFor([&] { return savedList()->contains(anna); }));
    EXPECT_TRUE(savedList()->contains("24.12. Weihnachten"));
    EXPECT_EQ(morgen(), "Anna 35");
}

// Ended with a dialog open, the program drops the dialog's copy of the list: the
// lines that waited for it go in then, rather than being lost.
TEST_F(ImportInboxTest, LinesStillWaitingGoInWhenTheProgramEnds) {
    QDialog dialog(form.get());
    const QString anna = entry(1, "Anna #1990");
    runWhileOpen(
        dialog, [&] { dialog.exec(); },
        [&] {
            ASSERT_TRUE(ask({anna}));
            inbox->programEnds();
            EXPECT_TRUE(savedList()->contains(anna));
        });
    EXPECT_EQ(savedList()->filter(anna).size(), 1);
}

TEST_F(ImportInboxTest, OtherDataAndEmptyBlocksChangeNothing) {
    QSignalSpy arrived(claim.get(), &WindowMessageReceiver::dataArrived);
    const auto before = savedList();
    ASSERT_TRUE(handOver(importLinesMessage + 1, importLinesData({entry(1, "Fremd")})));
    ASSERT_TRUE(handOver(importLinesMessage, QByteArray()));
    ASSERT_TRUE(waitFor([&] { return arrived.size() == 2; }));
    EXPECT_EQ(savedList(), before);
}

// Any process of the user may write to the channel: what it hands over must be
// what an import makes of a card, a day and a name with an age, or nothing goes in.
TEST_F(ImportInboxTest, LinesThatNoImportMakesAreRefusedWhole) {
    const QString day = entry(1, "").left(6);
    const QString month = day.mid(3, 2);
    const QString dayOnly = day.left(2);
    const QStringList foreign{
        dayOnly + ">" + month + "/../../../etc/shadow",
        day + " Eve >bild.jpg",
        dayOnly + "\n" + month + ". Eve",
        day + " Eve\r",
        day + " Eve\x07",
        day + " Eve #1980 #1970",
        day + " Eve | Mallory",
        day + " ",
        "32.13. Eve",
        "30.02. Eve",
        day + " Eve #19800",
        "[Einstellungen]",
        day + " " + QString(300, 'e'),
    };
    const auto before = savedList();
    for (const QString& line : foreign) {
        const auto answer = ask({entry(1, "Anna #1990"), line});
        ASSERT_TRUE(answer) << line.toStdString();
        EXPECT_EQ(answer->kind, ImportAnswer::Kind::Failed) << line.toStdString();
        EXPECT_EQ(savedList(), before) << line.toStdString();
    }
    EXPECT_TRUE(messages.shown.isEmpty());
    const auto answer = ask({entry(1, "Anna #1990"), entry(2, "Hochzeitstag Bernd Braun")});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind, ImportAnswer::Kind::Written);
    EXPECT_EQ(answer->added, 2);
}

} // namespace
} // namespace geburtstage
