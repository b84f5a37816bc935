// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/command_line_option.h"

#include <gtest/gtest.h>

// Runs a table of first arguments through isCommandLineOption and names the failing one. A bare
// "--" counts because only the prefix is compared; "-" and empty text match neither test.
TEST(CommandLineOption, OwnOptionsAreDoubleDashAndHQtsAreSingleDash) {
    const struct {
        const char* argument;
        bool commandLine;
    } cases[] = {
        {"--help", true}, {"-h", true},        {"--import", true},
        {"--", true},     {"-session", false}, {"-platform", false},
        {"-", false},     {"", false},         {"datei.vcf", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isCommandLineOption(c.argument), c.commandLine) << c.argument;
}
