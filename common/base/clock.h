// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datetime_value.h"

// Where windows and timers get "now" from, so tests can set the day and the hour.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTimeValue now() const = 0;
};

// The local wall clock, read at every call.
class SystemClock : public Clock {
public:
    DateTimeValue now() const override;
};

// A clock that stands still until a test moves it.
class FixedClock : public Clock {
public:
    explicit FixedClock(DateTimeValue moment = 0) : moment(moment) {}
    DateTimeValue now() const override { return moment; }
    void set(DateTimeValue value) { moment = value; }
    void advanceSeconds(double seconds) { moment += seconds / 86400.0; }

private:
    DateTimeValue moment;
};

// A moment from its parts; the parts must form a valid date and time.
DateTimeValue makeDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0);
