// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/day_panels.h"
#include "rules/event_list.h"

#include "base/clock.h"
#include "base/line_file.h"

#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Whatever the date, the sample shows at least one panel.
TEST(SampleList, ShowsSomethingOnEveryDayOfALeapAndACommonYear) {
    const auto lines = readLineFile(SAMPLE_LIST);
    ASSERT_TRUE(lines);
    EventList list;
    readEventLines(list, *lines);
    ASSERT_GT(list.mainList.size(), 100);
    for (DateTimeValue day = makeDateTime(2024, 1, 1); day < makeDateTime(2026, 1, 1); day += 1) {
        EXPECT_GT(layoutDay(list.mainList, day, {}).matchCount, 0)
            << anzeigeCaption(day).toStdString();
    }
}

} // namespace
} // namespace geburtstage
