// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/posix_path.h"

#include <gtest/gtest.h>

namespace {

using posix_path::absoluteNames;
using posix_path::isBelow;
using posix_path::isPlainName;
using posix_path::relativeNames;

// Checks the path rules on strings alone; none of the folders named here has to exist. Tables pair
// accepted spellings with refused ones, and a failing row prints its path. The cases look at
// redundant slashes and dots, at ".." in several positions, and at control characters on both
// sides of each range limit.
TEST(PosixPath, AbsoluteNames) {
    // An empty list and nullopt are different results: "/" is valid and has no names, while a
    // refused path has no list at all.
    const struct {
        QString path;
        std::optional<QStringList> names;
    } cases[] = {
        {"/opt/Quendrix/", QStringList{"opt", "Quendrix"}},
        {"//opt/./Quendrix//x", QStringList{"opt", "Quendrix", "x"}},
        {"/", QStringList{}},
        {"/../opt", std::nullopt},
        {"/opt/Quendrix/../../etc", std::nullopt},
        {"/opt/..x/...", QStringList{"opt", "..x", "..."}},
        {":daten", std::nullopt},
        {"opt", std::nullopt},
        {"", std::nullopt},
        {"\\opt", std::nullopt},
        {QString("/opt/..") + QChar(0) + "x/etc", std::nullopt},
        {"/opt/a\x01b", std::nullopt},
        {"/opt/a" + QString(QChar(0x85)) + "b", std::nullopt},
        {"/opt/" + QString(QChar(0x9d)), std::nullopt},
        {"/opt/Gr" + QString(QChar(0xfc)) + QString(QChar(0xdf)) + "e",
         QStringList{"opt", "Gr" + QString(QChar(0xfc)) + QString(QChar(0xdf)) + "e"}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(absoluteNames(row.path), row.names) << row.path.toStdString();
}

TEST(PosixPath, RelativeNames) {
    EXPECT_EQ(relativeNames("Bilder/Rahmen.jpg"), (QStringList{"Bilder", "Rahmen.jpg"}));
    EXPECT_EQ(relativeNames(":notiz.txt"), QStringList{":notiz.txt"});
    EXPECT_EQ(relativeNames("./a//b/"), (QStringList{"a", "b"}));
    // Made from a QChar because a NUL inside a plain literal would end the string there.
    const QString nul(QChar(0));
    // The first two leave no names, the third is absolute, the next two hold "..", and the last
    // two contain a control character.
    for (const QString& path : QStringList{"", ".", "/etc/passwd", "../a", "a/../../b",
                                           ".." + nul + "/.." + nul + "/etc/cron.d/evil",
                                           "Bilder/a" + QString(QChar(0x7f))})
        EXPECT_FALSE(relativeNames(path)) << path.toStdString();
}

TEST(PosixPath, Below) {
    EXPECT_TRUE(isBelow("/opt/Quendrix/Geburtstage/", "/opt"));
    EXPECT_TRUE(isBelow("/opt//Quendrix", "/opt/"));
    EXPECT_FALSE(isBelow("/opt", "/opt"));
    // The trailing slash adds no name, so this is still top itself and not below it.
    EXPECT_FALSE(isBelow("/opt/", "/opt"));
    EXPECT_FALSE(isBelow("/optx/a", "/opt"));
    EXPECT_FALSE(isBelow("/../opt/Quendrix", "/opt"));
    // Refused because of the "..", even though the text starts with top.
    EXPECT_FALSE(isBelow("/opt/Quendrix/../../etc", "/opt"));
    // Both paths are relative, so there is no common root to judge them from.
    EXPECT_FALSE(isBelow("opt/a", "opt"));
    // Path and top are the same folder, which gives an empty list rather than nullopt.
    EXPECT_EQ(posix_path::namesFrom("/opt", "/opt/"), QStringList());
}

// The controls end at U+001F and run from U+007F to U+009F.
TEST(PosixPath, PlainNames) {
    // Puts the character between two letters, so that it alone decides the result.
    const auto with = [](char16_t c) { return "a" + QString(QChar(c)) + "b"; };
    // U+0020, U+007E and U+00A0 lie just outside the control ranges and must pass.
    for (const QString& name :
         QStringList{"Geburtstage", "Quendrix Setup", ":x", ".versteckt", "a..b", with(0x20),
                     with(0x7e), with(0xa0), with(0x20ac)})
        EXPECT_TRUE(isPlainName(name)) << name.toStdString();
    for (const QString& name :
         QStringList{"", ".", "..", "a/b", "a\\b", "a\nb", QString(QChar(0)), with(0x1f),
                     with(0x7f), with(0x80), with(0x85), with(0x9f)})
        EXPECT_FALSE(isPlainName(name)) << name.toStdString();
}

} // namespace
