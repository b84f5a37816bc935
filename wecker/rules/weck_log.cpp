// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/weck_log.h"

#include "base/append_file.h"
#include "base/date_text.h"
#include "base/line_file.h"
#include "rules/alarm_check.h"

namespace wecker {

// Builds the month's file name and the log line from the same moment, and schreiblog joins the two
// by appending. Only the clock time goes through the hour offset; the date and the file's month
// come from the unshifted moment.
QString logFilePath(const QString& dataFolder, DateTimeValue now) {
    const CalendarDate date = decodeDate(now);
    return dataFolder + "Log" + zweistellig(date.year) + zweistellig(date.month) + ".txt";
}

QString logLine(LogKind kind, DateTimeValue now, int hourOffset) {
    const CalendarDate date = decodeDate(now);
    const AlarmMoment moment = alarmMoment(now, hourOffset);
    // Both prefixes are eight characters long, so the dates line up below each other.
    const QString prefix = kind == LogKind::Start ? "Start : " : "Stop  : ";
    return prefix + zweistellig(date.day) + "." + zweistellig(date.month) + "." +
           zweistellig(date.year) + "  " + clockText(moment.hour, moment.minute, moment.second);
}

void schreiblog(const QString& dataFolder, LogKind kind, DateTimeValue now, int hourOffset) {
    appendToFile(logFilePath(dataFolder, now), encodeLines({logLine(kind, now, hourOffset)}));
}

} // namespace wecker
