#pragma once

#include <QObject>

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

    // False where the system cannot tell (no timerfd); nothing is ever signalled then.
    bool listening() const { return notifier != nullptr; }

signals:
    void clockWasSet();

private:
    int fd = -1;
    QSocketNotifier* notifier = nullptr;

    bool arm();
    void readCancellation();
};
