// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSocketNotifier;

// Wakes the event loop at a moment to the millisecond. The kernel lets the event
// loop's own wait for a timer end up to a thousandth of it late (at most 100 ms)
// when nothing else wakes the machine; a timerfd's expiry has no such slack. Armed
// beside a timer with the same interval, it wakes the loop when the timer is due.
// The interval is relative, so a clock faked by an offset still holds.
class ExactWake : public QObject {
    Q_OBJECT
public:
    explicit ExactWake(QObject* parent = nullptr);
    ~ExactWake() override;

    // Replaces an earlier arming.
    void armIn(int ms);

private:
    int fd = -1;
    QSocketNotifier* notifier = nullptr;

    void drain();
};
