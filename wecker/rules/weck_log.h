// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datetime_value.h"

#include <QString>

namespace wecker {

// The optional log of starts and stops: one file a month in the data folder.

enum class LogKind { Start, Stop };

// The data folder followed by "Log", year, month and ".txt", as in "Log202412.txt":
// the month of the system date.
QString logFilePath(const QString& dataFolder, DateTimeValue now);

// "Start : 03.12.2024  07:45:10", or "Stop  : " before the same; the hour is
// shifted by the offset, the date stays the system's.
QString logLine(LogKind kind, DateTimeValue now, int hourOffset);

// Appends the line with CR LF. A file that can be neither opened nor created
// drops the line without a word.
void schreiblog(const QString& dataFolder, LogKind kind, DateTimeValue now, int hourOffset);

} // namespace wecker
