#include "about_box.h"
#include "gt_form_fixture.h"
#include "import_inbox.h"
#include "platform/bring_forward.h"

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
    std::optional<QStringList> savedList() const { return readLineFile(daten + "Geburtstage.ini"); }
    QString morgen() const { return form->findChild<QLabel*>("MorgenLabel")->text(); }

    std::unique_ptr<WindowMessageReceiver> claim;
    std::unique_ptr<TGTForm> form;
    std::unique_ptr<ImportInbox> inbox;
};

TEST_F(ImportInboxTest, HandedOverLinesAreMergedWrittenInOrderAndShown) {
    const QString anna = entry(1, "Anna #1990");
    ASSERT_TRUE(handOver(importLinesMessage, importLinesData({entry(0, "Heute"), anna})));
    ASSERT_TRUE(waitFor([&] { return morgen() == "Anna 35"; }));
    EXPECT_EQ(savedList()->mid(5), (QStringList{entry(0, "Heute"), anna, entry(3, "Zuletzt")}));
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
            ASSERT_TRUE(handOver(importLinesMessage, importLinesData({anna})));
            ASSERT_TRUE(waitFor([&] { return arrived.size() == 1; }));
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

TEST_F(ImportInboxTest, OtherDataAndEmptyBlocksChangeNothing) {
    QSignalSpy arrived(claim.get(), &WindowMessageReceiver::dataArrived);
    const auto before = savedList();
    ASSERT_TRUE(handOver(importLinesMessage + 1, importLinesData({entry(1, "Fremd")})));
    ASSERT_TRUE(handOver(importLinesMessage, QByteArray()));
    ASSERT_TRUE(waitFor([&] { return arrived.size() == 2; }));
    EXPECT_EQ(savedList(), before);
}

} // namespace
} // namespace geburtstage
