// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the desktop is ready for a window to come forward, in the place of
// asking for the foreground window: a screen exists and the screen is not locked
// or blanked by the screen saver.
class DesktopState {
public:
    virtual ~DesktopState() = default;
    virtual bool ready() const = 0;
};

class SystemDesktopState : public DesktopState {
public:
    bool ready() const override;
};

// What org.freedesktop.ScreenSaver on the session bus says; false when there is no
// session bus, no such service, or no answer within half a second.
bool screenSaverActive();
