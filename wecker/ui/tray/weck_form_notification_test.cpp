// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ring's notification, shown by the notification server dunst on a private X
// display and session bus, and answered through it.

#include "desktop/freedesktop_notification.h"
#include "testing/dunst_server.h"
#include "testing/wait_for.h"
#include "testing/weck_form_fixture.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace wecker {
namespace {

// Lets the form ring at a set time and checks through a real notification server that the notice
// appears, can stop the ring and goes away with it. tickAt drives the form's tick, the form sends
// its notice through FreedesktopNotification, and dunst tells what is displayed and what has gone
// into its history. The notices travel over the bus, so the tests wait for a count before they
// build on it.
class DunstNotification : public testing::Test, public WeckFormFixture {
protected:
    DunstNotification() {
        startWith(
            {"MDMDFSS Zeit: Meldung>Sound  h+0", "1111111 09:00 Kaffee & Kuchen <3>Kaffee.wav"});
        form->setNotification(&notification);
        form->show();
    }
    // The notification is a member here and dies before the form in the base class, whose
    // klingelaus would still call withdraw on it.
    ~DunstNotification() override { form->setNotification(nullptr); }

    FreedesktopNotification notification{"Wecker", "example.quendrix.Wecker",
                                         QImage(":/wecker/pictures/WeckerSymbol.png")};
    DunstServer dunst;
};

TEST_F(DunstNotification, TheActionStopsTheRingAndTheNoticeGoes) {
    tickAt(monday(9, 0, 0));
    ASSERT_TRUE(ringing());
    ASSERT_TRUE(waitFor([&] { return dunst.displayed() == 1; }));
    const QStringList offered = dunst.menu();
    ASSERT_EQ(offered.size(), 1) << offered.join('\n').toStdString();
    EXPECT_TRUE(offered.constFirst().startsWith("#Wecker stoppen (Wecker) ["))
        << offered.constFirst().toStdString();

    ASSERT_TRUE(dunst.pickAction());
    // The pick comes back as the callback given in notifyRing, which runs AusItemClick while the
    // panel is showing.
    ASSERT_TRUE(waitFor([&] { return !ringing(); }));
    // klingelaus stops the player only when it is playing or paused, so this also shows that the
    // sound had started.
    EXPECT_TRUE(player.calls.contains("stop")) << player.calls.join(", ").toStdString();
    ASSERT_TRUE(waitFor([&] { return dunst.displayed() == 0; })) << "withdrawn";
    const std::vector<DunstNotice> history = dunst.history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].appName, "Wecker");
    EXPECT_EQ(history[0].summary, "Wecker");
    // The table line's last > separates message and sound, so <3 belongs to the message. A
    // notification body can carry markup, yet & and < must arrive as typed.
    EXPECT_EQ(history[0].body, "Kaffee & Kuchen <3");
    EXPECT_EQ(history[0].urgency, "critical");
}

TEST_F(DunstNotification, OKInTheWindowWithdrawsTheNotice) {
    tickAt(monday(9, 0, 0));
    ASSERT_TRUE(waitFor([&] { return dunst.displayed() == 1; }));
    QTest::mouseClick(find<QPushButton>("OKBitBtn"), Qt::LeftButton);
    // The click runs AusItemClick directly, so the ring is over at once; only the notice's
    // withdrawal has to cross the bus.
    EXPECT_FALSE(ringing());
    EXPECT_TRUE(waitFor([&] { return dunst.displayed() == 0; }));
    EXPECT_EQ(dunst.history().size(), 1u);
}

TEST_F(DunstNotification, ANoticeStoppedBeforeTheServerAnsweredIsClosedOnItsAnswer) {
    tickAt(monday(9, 0, 0));
    ASSERT_TRUE(waitFor([&] { return dunst.displayed() == 1; }));
    form->AusItemClick();
    ASSERT_TRUE(waitFor([&] { return dunst.history().size() == 1u; }));
    // Read again, the table rings its minute once more; OK comes before any answer.
    document->load();
    // 09:00:30 lies in the minute that has already rung. It is due again only because the
    // document's changed signal resets minuteCheck.
    tickAt(monday(9, 0, 30));
    ASSERT_TRUE(ringing());
    form->AusItemClick();
    // A count of two proves that the second notice reached the server and was closed; zero
    // displayed would also hold if it had never arrived.
    EXPECT_TRUE(waitFor([&] { return dunst.history().size() == 2u; }));
    EXPECT_EQ(dunst.displayed(), 0);
}

} // namespace
} // namespace wecker
