// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The notification server dunst that on_private_desktop.sh --dunst started, read
// and worked through dunstctl as a user's scripts would. Its configuration puts
// each notice's urgency in front of the text its history keeps.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

struct DunstNotice {
    QString appName;
    QString summary;
    QString body;
    // "low", "normal" or "critical".
    QString urgency;
};

// dunst keeps its history for as long as it runs, over all tests of a run: an
// object sees the notices gone since its creation.
class DunstServer {
public:
    DunstServer();
    // How many notices are on the screen.
    int displayed() const;
    // The notices gone from the screen since the object's creation, the latest first.
    std::vector<DunstNotice> history() const;
    // Picks the action of the notice at the top, as a click would.
    bool pickAction() const;
    // The lines dunst's context menu offers, one per action of the notices on the
    // screen, as "#LABEL (SUMMARY) [ID,KEY]".
    QStringList menu() const;

private:
    std::size_t before = 0;
    std::vector<DunstNotice> everyNotice() const;
};
