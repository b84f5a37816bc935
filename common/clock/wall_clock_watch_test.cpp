#include "clock/wall_clock_watch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

// Sets the wall clock to what it reads, which costs it the microseconds between.
bool setClockToItself() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return clock_settime(CLOCK_REALTIME, &now) == 0;
}

TEST(WallClockWatch, SpeaksEachTimeTheClockIsSet) {
    WallClockWatch watch;
    ASSERT_TRUE(watch.listening());
    QSignalSpy spy(&watch, &WallClockWatch::clockWasSet);
    if (!setClockToItself())
        GTEST_SKIP() << "setting the clock needs CAP_SYS_TIME: " << std::strerror(errno);
    ASSERT_TRUE(spy.wait(30000));
    // Armed again: a second change is heard as well.
    ASSERT_TRUE(setClockToItself());
    ASSERT_TRUE(spy.wait(30000));
    EXPECT_EQ(spy.count(), 2);
}

} // namespace
