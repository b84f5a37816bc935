// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// What a program tells the desktop beside its window: one bubble with one action.
struct Notice {
    enum class Urgency { Normal, Critical };

    QString summary;
    // Plain text; line breaks as "\n".
    QString body;
    // Critical ones stay until answered.
    Urgency urgency = Urgency::Normal;
    QString actionLabel;
};

// The one notification a program keeps on the desktop. A desktop without a
// notification service shows nothing and the program goes on as before.
class DesktopNotification {
public:
    virtual ~DesktopNotification() = default;
    // Replaces the notice shown before; the action runs on the GUI thread when the
    // user picks it on this notice.
    virtual void show(const Notice& notice, std::function<void()> action) = 0;
    // Takes the notice off the desktop; nothing when none is shown.
    virtual void withdraw() = 0;
};
