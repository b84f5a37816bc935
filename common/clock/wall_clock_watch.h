// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <ctime>

class QSocketNotifier;

// Hears the wall clock being set: by hand, by a time service's step, or on waking
// from suspend. Timers count on a clock that stands still while the machine sleeps
// and knows nothing of a set clock, so whoever waits for a moment of the wall
// clock looks again when this speaks.
class WallClockWatch : public QObject {
    Q_OBJECT
public:
    explicit WallClockWatch(QObject* parent = nullptr);
    ~WallClockWatch() override;

    // False where the system cannot tell (no timerfd, or a timer it refused to arm);
    // nothing is signalled then.
    bool listening() const;

signals:
    void clockWasSet();

private:
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    time_t armedFor = 0;

    // Arms the timer far beyond the moment, in seconds since 1970.
    bool armBeyond(time_t moment);
    void readCancellation();
};
