// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "step.h"

#include "steps.h"

#include <gtest/gtest.h>

namespace privileged {

namespace {

// Checks the encoding from both sides: steps made by the builders must come back equal, and
// damaged or oversized bytes must give no step. The number with its high bits set and the names
// with umlauts exercise bytes above 0x7f.
TEST(Step, EveryKindSurvivesTheWire) {
    const Step steps[] = {
        makeFolders(Top::Menu, {"Quendrix", "Geburtstage"}),
        copyFile({"Quendrix", "Geburtstage", "Geburtstage"}, 7, true),
        writeMenuEntry({"Quendrix", "G", "G.desktop"}, "[Desktop Entry]\nName=G\n"),
        removeTree(Top::ProgramFiles, {"Quendrix", QString::fromUtf8("Grüße")}),
        removeFile(Top::SystemAutostart, {"G.desktop"}),
        setMachineText(MachineEntry::Uninstall, "G", "DisplayName", QString::fromUtf8("Q Grüße")),
        setMachineNumber(MachineEntry::Uninstall, "G", "EstimatedSize", 0xfedcba98),
        deleteMachineEntry(MachineEntry::WowUninstall, "G"),
    };
    for (const Step& step : steps) {
        const std::optional<Step> back = decode(encode(step));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, step);
        // The equality above ignores file, so it needs its own check: copyFile was given 7, and
        // the decoded step keeps the default.
        EXPECT_EQ(back->file, -1) << "a descriptor never travels inside the bytes";
    }
}

TEST(Step, BytesThatAreNoWholeStepAreRefused) {
    const std::string whole = encode(removeTree(Top::ProgramFiles, {"Quendrix", "G"}));
    for (size_t cut = 0; cut < whole.size(); ++cut)
        EXPECT_FALSE(decode(whole.substr(0, cut))) << cut;
    EXPECT_FALSE(decode(whole + "x"));
    // Bytes 0 and 1 are action and top; 0x0b is 11, one past the last action, NameProduct, which
    // is 10.
    for (const size_t at : {size_t(0), size_t(1)}) {
        for (const char value : {'\0', '\x0b', '\xff'}) {
            std::string changed = whole;
            changed[at] = value;
            EXPECT_FALSE(decode(changed)) << at << " " << int(value);
        }
    }
    std::string manyNames = whole;
    // Byte 2 is the lowest of the name count, so 2 names become 255, above the limit of 64.
    manyNames[2] = '\xff';
    EXPECT_FALSE(decode(manyNames));
    // The entry alone fills largestStep, so the fields around it push the encoding over.
    EXPECT_FALSE(decode(encode(writeMenuEntry({"a.desktop"}, QByteArray(largestStep, 'x')))));
}

} // namespace

} // namespace privileged
