// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The day's notification, shown by the notification server dunst on a private X
// display and session bus, and answered through it.

#include "../gt_form.h"
#include "../gt_pictures.h"
#include "desktop/freedesktop_notification.h"
#include "testing/dunst_server.h"
#include "testing/gt_form_fixture.h"

#include <QGroupBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Moves a settable clock across midnight, fires the form's timer by hand and reads back from dunst
// what was shown. The form starts ten seconds before the 12th with entries for yesterday and
// tomorrow, so the notice falls due when the date changes. The tests check that it comes once,
// brings the hidden window back and carries the day's text.
class DunstNotification : public testing::Test, public GTFormFixture {
protected:
    DunstNotification() {
        clock.set(makeDateTime(2025, 6, 11, 23, 59, 50));
        writeList({entry(-1, "Gestern"), entry(1, "Anna & Bert #1990|Carla <3")});
        form = makeGTForm();
        form->setNotification(&notification);
        timer = form->findChild<QTimer*>("AnzeigeTimer");
        timer->start();
    }

    // Declared before form and so destroyed after it, as the form is given its address.
    FreedesktopNotification notification{"Geburtstage", "example.quendrix.Geburtstage",
                                         programPicture().toImage()};
    DunstServer dunst;
    std::unique_ptr<TGTForm> form;
    QTimer* timer = nullptr;
};

TEST_F(DunstNotification, ANewDayIsNotifiedOnceAndItsActionShowsTheWindow) {
    fire(timer);
    form->insymbol();
    // 23:59:50 plus 15 seconds is 00:00:05 on the 12th, so tomorrow's entry becomes today's.
    clock.advanceSeconds(15);
    fire(timer);
    form->insymbol();
    ASSERT_FALSE(form->isVisible());
    ASSERT_TRUE(waitFor([&] { return dunst.displayed() == 1; }));
    const QStringList offered = dunst.menu();
    ASSERT_EQ(offered.size(), 1) << offered.join('\n').toStdString();
    EXPECT_TRUE(offered.constFirst().startsWith("#Anzeigen (Nicht vergessen 12.06.2025) ["))
        << offered.constFirst().toStdString();

    // Still the 12th: another tick and a direct anzeigen must not add a second notice.
    clock.advanceSeconds(60);
    fire(timer);
    form->anzeigen(true);
    form->insymbol();

    ASSERT_TRUE(dunst.pickAction());
    ASSERT_TRUE(waitFor([&] { return form->isVisible(); }));
    EXPECT_TRUE(form->findChild<QGroupBox*>("HeuteGroupBox")->isVisible());
    EXPECT_EQ(dunst.displayed(), 1) << "once, and the one shown stays";

    form->close();
    form = makeGTForm();
    form->setNotification(&notification);
    form->findChild<QTimer*>("AnzeigeTimer")->start();
    fire(form->findChild<QTimer*>("AnzeigeTimer"));
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(dunst.displayed(), 1) << "not again after a restart that day";
    EXPECT_TRUE(dunst.history().empty());
}

TEST_F(DunstNotification, TheNoticeListsTheDayAsThePanelWithItsUrgency) {
    clock.advanceSeconds(15);
    fire(timer);
    ASSERT_TRUE(waitFor([&] { return dunst.displayed() == 1; }));
    // Withdrawing moves the notice from the display to the history, where its fields can be read
    // one by one.
    notification.withdraw();
    ASSERT_TRUE(waitFor([&] { return dunst.history().size() == 1u; }));
    const DunstNotice notice = dunst.history().front();
    EXPECT_EQ(notice.appName, "Geburtstage");
    EXPECT_EQ(notice.summary, "Nicht vergessen 12.06.2025");
    // The bar splits the entry into two lines and #1990 becomes the age, 2025 - 1990 = 35.
    EXPECT_EQ(notice.body, "Anna & Bert 35\nCarla <3");
    EXPECT_EQ(notice.urgency, "normal");
}

} // namespace
} // namespace geburtstage
