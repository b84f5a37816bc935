// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datetime_value.h"

#include <QString>

namespace geburtstage {

// What Ende1Label and Ende2Label show: the lead word and the time left.
struct CountdownLabels {
    QString lead;
    QString remaining;
    bool operator==(const CountdownLabels&) const = default;
};

// The time from now to the moment as "Noch" or "Nur noch" and days, hours,
// minutes and whole seconds, each with its singular or plural word; once the
// moment is reached, no lead word and "Das wars !".
CountdownLabels countdownText(DateTimeValue countdownZeit, DateTimeValue now);

} // namespace geburtstage
