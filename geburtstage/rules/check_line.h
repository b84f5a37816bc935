// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datetime_value.h"

#include <QString>
#include <QtGlobal>

namespace geburtstage {

// How the check browser understands one line of the list file, tested in this order.
enum class CheckLineKind { Song, RemovalKey, Countdown, Entry };

struct CheckLine {
    CheckLineKind kind = CheckLineKind::Entry;
    QString caption;
    // What the text label shows: a song's file name, a value, or an entry's text
    // with ages and line breaks; empty for an entry whose date is not a number.
    QString text;
    // The value as stored (an entry's "|" as a blank), also what a click plays with.
    QString hint;
    // The day and month a click plays for: today's, replaced by those an entry
    // line's date columns give, also a failed reading's leading digits.
    quint16 songDay = 0;
    quint16 songMonth = 0;
    // An entry's picture path as written after ">", not yet looked for.
    bool hasPicture = false;
    QString picture;
};

// The line as the browser shows it on the given day; ages count from its year.
CheckLine readCheckLine(const QString& line, const CalendarDate& today);

} // namespace geburtstage
