// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/drive_type.h"

#include "testing/temp_home.h"

#include <gtest/gtest.h>

namespace {

// Rows expecting true need the temporary home and "/" on a local file system. For
// "noch/nicht/da.txt" the names da.txt, nicht and noch are dropped in turn until statfs succeeds
// on the home; relative and Windows paths yield no names.
TEST(DriveType, AbsoluteLocalPathsAreFixedOthersNot) {
    TempHome home;
    const struct {
        QString path;
        bool fixed;
    } cases[] = {
        {home.path(), true},
        {home.path() + "/Documents/", true},
        {home.path() + "/noch/nicht/da.txt", true},
        {"/", true},
        {"", false},
        {"Daten", false},
        {"./Daten", false},
        {"D:\\Daten\\Prog", false},
        {"\\\\server\\share\\Daten", false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(isfixed(row.path), row.fixed) << row.path.toStdString();
}

} // namespace
