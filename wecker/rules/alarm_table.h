// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace wecker {

// One accepted line of "Weckzeit.ini".
struct AlarmEntry {
    // Monday first.
    std::array<bool, 7> days{};
    // As read from the line; values out of range are kept and never ring.
    int hour = 0;
    int minute = 0;
    QString message;
    QString sound;

    // hour × 100 + minute, as in 905 for 09:05.
    int timeCode() const { return hour * 100 + minute; }
    bool canRing() const { return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59; }
};

struct AlarmTable {
    QList<AlarmEntry> entries;
    int hourOffset = 0;
};

// Room the table has; accepted lines after the last one that fits are ignored.
constexpr int maxAlarmEntries = 100;
constexpr int maxLineLength = 255;
constexpr int maxFieldLength = 63;

// The offset of the header line: "h+" and the two characters after it, else the
// same with "h-", else 0. Letter case matters.
int readHourOffset(const QString& header);

// An alarm line in its fixed columns; empty when hour or minute cannot be read.
std::optional<AlarmEntry> readAlarmLine(const QString& line);

// The table the lines of the file give: line 1 is the header, every further line
// an alarm. Lines are cut to 255 characters and lose stray CRs first.
AlarmTable ladeweckzeit(const QStringList& lines);

// The hour shifted by the table's offset, wrapped once into 0 to 23.
int offsetstunde(int hour, int hourOffset);

// The table written when the file is missing, and the editor's first text.
QStringList defaultTable();

} // namespace wecker
