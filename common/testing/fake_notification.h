// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A stand-in for the desktop's notifications in window tests: it keeps the notice
// shown now and picks its action as the user would.
//
//     FakeNotification notification;
//     ... window under test gets &notification ...
//     ASSERT_TRUE(notification.shown);
//     EXPECT_EQ(notification.shown->actionLabel, "Anzeigen");
//     notification.pickAction();

#include "desktop/desktop_notification.h"

#include <optional>

class FakeNotification : public DesktopNotification {
public:
    // The notice on the desktop now; none before the first or after a withdrawal.
    std::optional<Notice> shown;
    int shows = 0;
    int withdrawals = 0;

    void show(const Notice& notice, std::function<void()> onAction) override {
        shown = notice;
        action = std::move(onAction);
        ++shows;
    }
    void withdraw() override {
        if (shown)
            ++withdrawals;
        shown.reset();
        action = nullptr;
    }
    // Nothing when no notice is shown.
    void pickAction() {
        if (!shown || !action)
            return;
        const std::function<void()> picked = action;
        picked();
    }

private:
    std::function<void()> action;
};
