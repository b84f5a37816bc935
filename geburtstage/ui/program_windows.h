// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/clock.h"
#include "clock/wall_clock_watch.h"
#include "desktop/desktop_state.h"
#include "desktop/freedesktop_notification.h"
#include "widgets/message_box.h"

#include <memory>

class SystemSound;
class WindowMessageReceiver;

namespace geburtstage {

class EventListDocument;
class ImportInbox;
class TAboutBox;
class TCountdownForm;
class TEditForm;
class TEingabeForm;
class TGTForm;
class THelpForm;
class TTestForm;

// A running copy: the document, the main window and the windows it opens, wired
// by name. The About window answers a second start from the first moment on; the
// other dialogs are built when first opened, which keeps them out of the start.
// The windows hold the document, clock and message boxes; the destructor closes
// them first, whatever the order of the members.
class ProgramWindows {
public:
    // The channel is this copy's, claimed under the About window's title; the
    // About window and the import inbox each take their own kind of frame from it.
    // The sound outlives the windows.
    ProgramWindows(WindowMessageReceiver& channel, SystemSound& sound);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Shows the main window and starts its display timer; a failure of the start
    // is shown next, from the event loop.
    void start();
    // The program ends: imported lines still waiting for a dialog go into the list.
    void programEnds();

private:
    SystemClock clock;
    SystemMessageBoxes messages;
    SystemDesktopState desktop;
    WallClockWatch clockWatch;
    FreedesktopNotification notification;
    std::unique_ptr<EventListDocument> document;
    std::unique_ptr<TGTForm> GTForm;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<ImportInbox> importInbox;
    std::unique_ptr<TEingabeForm> EingabeForm;
    std::unique_ptr<TCountdownForm> CountdownForm;
    std::unique_ptr<TEditForm> EditForm;
    std::unique_ptr<TTestForm> TestForm;
    std::unique_ptr<THelpForm> HelpForm;

    void openEingabeForm();
    void openCountdownForm();
    void openEditForm();
    void openTestForm();
    void openHelpForm();
    void openAboutBox();
};

} // namespace geburtstage
