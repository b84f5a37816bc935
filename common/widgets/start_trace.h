// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// For the benchmarks: where QUENDRIX_START_TRACE is set, prints
// "quendrix-start <what>" on stderr when the widget is next painted, once.
void traceNextPaint(QWidget* widget, const char* what);
