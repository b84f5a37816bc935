// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/key_line.h"

#include <gtest/gtest.h>

// Runs readKeyLine over a table of lines and compares key and value with what is expected, naming
// the line when a case fails.
TEST(KeyLine, KeyBeforeTheFirstEqualsValueWithoutTrailingBlanks) {
    struct Case {
        QString line;
        // False where no "=" is present; key and value are then not compared.
        bool read;
        QString key;
        QString value;
    };
    // A tab stops the trimming, so only the blank after it goes, and 300 letters shrink to 255.
    const Case cases[] = {
        {"AUTOSTART=ein ", true, "AUTOSTART", "ein"},
        {" AUTOSTART=EIN", true, " AUTOSTART", "EIN"},
        {QString::fromUtf8("grÖsse=1=2"), true, QString::fromUtf8("GRÖSSE"), "1=2"},
        {"=x", true, "", "x"},
        {"DATEI", false, "", ""},
        {"DATEI=" + QString(300, 'a'), true, "DATEI", QString(255, 'a')},
        {"DATEI=a  \t ", true, "DATEI", "a  \t"},
    };
    for (const Case& c : cases) {
        const std::optional<KeyLine> line = readKeyLine(c.line);
        ASSERT_EQ(line.has_value(), c.read) << c.line.toStdString();
        if (line) {
            EXPECT_EQ(line->key, c.key) << c.line.toStdString();
            EXPECT_EQ(line->value, c.value) << c.line.toStdString();
        }
    }
}
