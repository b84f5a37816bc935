// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datetime_value.h"

// The boundaries of the wall clock a tick can wait for.
enum class WallBoundary { Second, Minute, Midnight };

// Milliseconds from now to the next boundary of the wall clock, counted as the
// clock's time of day is (to the nearest millisecond). Never 0: a tick that lands
// on a boundary waits for the next one.
int msToNext(WallBoundary boundary, DateTimeValue now);

// Whether the two moments lie in different seconds, minutes or days, in whichever
// order they come (a clock set back counts too).
bool crossed(WallBoundary boundary, DateTimeValue from, DateTimeValue to);
