// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/seeding.h"

#include "base/line_file.h"
#include "testing/temp_home.h"

#include <QDir>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Checks the rule for a single line with a table of samples, then the whole seeding with files in
// a temporary home. The second test depends on its order: the sample is missing at first, then
// written, then used for a failing and a successful run.
struct SeedCase {
    QString sample;
    QString seeded;
};

TEST(SeededLine, ProgramFolderGoesAfterTheFirstMarker) {
    const QString prog = "/opt/Geburtstage/";
    // 7 characters of date and 293 of filler make 300, well over the limit of 255.
    const QString text300 = "01.01. " + QString(293, 'x');
    // In the 240-character row the ">" is the 248th character, so only "/opt/Ge" of the folder
    // fits. In the last row the ">" lies behind the first cut and is never found.
    const SeedCase cases[] = {
        {"12.08. Anna>anna.jpg", "12.08. Anna>/opt/Geburtstage/anna.jpg"},
        {"12.08. Anna>a>b.jpg", "12.08. Anna>/opt/Geburtstage/a>b.jpg"},
        {"Song1=", "Song1="},
        {text300, text300.left(255)},
        {"01.01. " + QString(240, 'y') + ">bild.jpg",
         ("01.01. " + QString(240, 'y') + ">/opt/Geburtstage/bild.jpg").left(255)},
        {text300 + ">spaet.jpg", text300.left(255)},
    };
    for (const SeedCase& c : cases)
        EXPECT_EQ(seededLine(c.sample, prog), c.seeded) << c.sample.toStdString();
}

TEST(SeedEventList, WritesTheSampleAndReportsWhatFailed) {
    TempHome home;
    const QString prog = home.path() + "/prog/";
    const QString list = home.path() + "/Documents/Geburtstage/Geburtstage.ini";
    QDir().mkpath(home.path() + "/Documents/Geburtstage");

    EXPECT_EQ(seedEventList(prog + "Geburtstage.ini", list, prog), SeedResult::SampleUnreadable);
    EXPECT_FALSE(QFile::exists(list));

    ASSERT_TRUE(
        writeLineFile(home.file("prog/Geburtstage.ini"), {"Song1=", "01.01. A>a.jpg"}).isEmpty());
    // The folder "fehlt" is not made here, so reading works and writing fails.
    EXPECT_EQ(seedEventList(prog + "Geburtstage.ini", home.path() + "/fehlt/Geburtstage.ini", prog),
              SeedResult::ListNotWritten);
    EXPECT_EQ(seedEventList(prog + "Geburtstage.ini", list, prog), SeedResult::Seeded);
    EXPECT_EQ(readLineFile(list).value(), QStringList({"Song1=", "01.01. A>" + prog + "a.jpg"}));
}

} // namespace
} // namespace geburtstage
