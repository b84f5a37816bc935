// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "package_description.h"

#include "base/line_file.h"
#include "testing/temp_home.h"

#include <QFile>
#include <gtest/gtest.h>

namespace setup {

namespace {

// Checks how lines of "Setup.ini" become a package description. A LineCase pairs input lines with
// the result they must give, and the parameterised test runs readSetupLines on one case at a time.
// Two further tests go through readSetupIni instead, to cover a missing file and the decoding of
// the bytes.
struct LineCase {
    const char* name;
    QStringList lines;
    PackageDescription expected;
};

// Expected values start from the struct's own defaults, so a case names only the fields its lines
// change. It thereby checks that the others were left alone, not what their defaults are. The
// parameter is a plain function pointer, so the lambdas passed in cannot capture anything.
PackageDescription with(void (*change)(PackageDescription&)) {
    PackageDescription package;
    change(package);
    return package;
}

class SetupLines : public testing::TestWithParam<LineCase> {};

TEST_P(SetupLines, GiveTheDescription) {
    const PackageDescription read = readSetupLines(GetParam().lines);
    const PackageDescription& expected = GetParam().expected;
    // Compared field by field, which names the wrong field on failure; a field added to the struct
    // needs its own line here to be covered.
    EXPECT_EQ(read.programmName, expected.programmName);
    EXPECT_EQ(read.programmExe, expected.programmExe);
    EXPECT_EQ(read.programmOrdner, expected.programmOrdner);
    EXPECT_EQ(read.version, expected.version);
    EXPECT_EQ(read.parameter, expected.parameter);
    EXPECT_EQ(read.symbol, expected.symbol);
    EXPECT_EQ(read.beschreibung, expected.beschreibung);
    EXPECT_EQ(read.groesse, expected.groesse);
    EXPECT_EQ(read.autostart, expected.autostart);
    EXPECT_EQ(read.fileList, expected.fileList);
}

// 45 characters longer than the limit of 255.
const QString longValue = QString(300, 'x');

// The function at the end takes the test names from the cases, so these must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetupLines,
    testing::Values(
        LineCase{"Empty", {}, PackageDescription{}},
        LineCase{"AllKeys",
                 {"PROGRAMMNAME=Geburtstage", "PROGRAMMEXE=Geburtstage", "PROGRAMMORDNER=Geb",
                  "VERSION=2.1", "PARAMETER=-x", "SYMBOL=Geb.png", "BESCHREIBUNG=Erinnert",
                  "GROESSE=1500", "AUTOSTART=EIN"},
                 with([](PackageDescription& p) {
                     p.programmName = "Geburtstage";
                     p.programmExe = "Geburtstage";
                     p.programmOrdner = "Geb";
                     p.version = "2.1";
                     p.parameter = "-x";
                     p.symbol = "Geb.png";
                     p.beschreibung = "Erinnert";
                     p.groesse = 1500;
                     // Only EIN, in either case, turns autostart on; the cases below show JA
                     // leaving it off and a later AUS turning it off again.
                     p.autostart = true;
                 })},
        LineCase{"AutostartLowerCaseTrailingBlank",
                 {"AUTOSTART=ein "},
                 with([](PackageDescription& p) { p.autostart = true; })},
        LineCase{"AutostartJa", {"AUTOSTART=JA"}, PackageDescription{}},
        LineCase{"AutostartLaterAus", {"AUTOSTART=EIN", "AUTOSTART=AUS"}, PackageDescription{}},
        LineCase{"KeyInLowerCase", {"autostart=EIN"}, with([](PackageDescription& p) {
                     // The key is brought to upper case before it is compared, but blanks around
                     // it are not removed, as the next two cases show.
                     p.autostart = true;
                 })},
        LineCase{"KeyWithLeadingBlank", {" AUTOSTART=EIN"}, PackageDescription{}},
        LineCase{"BlanksAroundKey", {"DATEI = a.txt"}, PackageDescription{}},
        LineCase{"UmlautKeyNotUpperCased", {"gröSSE=5"}, PackageDescription{}},
        LineCase{"SizeWithUnit", {"GROESSE=1500 KB"}, with([](PackageDescription& p) {
                     // Reading stops at the first character that is no digit, so the unit is
                     // ignored. In the next case "abc" has no digits and gives 0, which replaces
                     // the earlier 500.
                     p.groesse = 1500;
                 })},
        LineCase{"SizeWithoutDigits", {"GROESSE=500", "GROESSE=abc"}, PackageDescription{}},
        LineCase{"SizeHexAndSign", {"GROESSE= $1F"}, with([](PackageDescription& p) {
                     // The leading blank is skipped and "$" marks hexadecimal: 1 * 16 + 15 = 31.
                     p.groesse = 31;
                 })},
        LineCase{
            "SizeNegative", {"GROESSE=-7"}, with([](PackageDescription& p) { p.groesse = -7; })},
        LineCase{"ValueKeepsLeadingBlanksAndLaterEquals",
                 {"BESCHREIBUNG= a=b  "},
                 with([](PackageDescription& p) { p.beschreibung = " a=b"; })},
        LineCase{"ValueCutAt255", {"PROGRAMMNAME=" + longValue}, with([](PackageDescription& p) {
                     // The cut counts the value alone, without the key and the "=".
                     p.programmName = QString(255, 'x');
                 })},
        LineCase{"EmptyVersion", {"VERSION="}, with([](PackageDescription& p) { p.version = ""; })},
        LineCase{"LineWithoutEquals", {"PROGRAMMNAME"}, PackageDescription{}},
        LineCase{"UnknownKey", {"SPRACHE=de"}, PackageDescription{}},
        LineCase{"LastValueWins",
                 {"PROGRAMMEXE=a", "PROGRAMMEXE=b"},
                 with([](PackageDescription& p) { p.programmExe = "b"; })},
        LineCase{"FileListInOrder",
                 {"DATEI=a.txt", "LINK=H>h.txt;;x", "datei=Bilder\\c.jpg  "},
                 with([](PackageDescription& p) {
                     // DATEI and LINK share one list in the order of the lines; the key in lower
                     // case counts too, and the trailing blanks are gone.
                     p.fileList = {"a.txt", "H>h.txt;;x", "Bilder\\c.jpg"};
                 })}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(SetupIni, MissingFileIsNoDescription) {
    TempHome home;
    EXPECT_FALSE(readSetupIni(home.path() + "/Setup.ini"));
}

// The file is read in Windows-1252, so a UTF-8 byte-order mark becomes part of the
// first key.
TEST(SetupIni, ByteOrderMarkSpoilsTheFirstLine) {
    TempHome home;
    QFile file(home.path() + "/Setup.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Mixes both kinds of line end, which must not leave a carriage return in the values.
    file.write("\xEF\xBB\xBFPROGRAMMNAME=Wecker\r\nPROGRAMMEXE=Wecker\nVERSION=3\xE4\r\n");
    file.close();
    const std::optional<PackageDescription> read = readSetupIni(file.fileName());
    ASSERT_TRUE(read);
    // The spoiled key matches nothing, so the default stands; the following lines are read as
    // usual.
    EXPECT_EQ(read->programmName, "Quendrix Setup");
    EXPECT_EQ(read->programmExe, "Wecker");
    // The single byte E4 is "ä" in Windows-1252; on its own it would not be valid UTF-8.
    EXPECT_EQ(read->version, QString::fromUtf8("3ä"));
}

} // namespace

} // namespace setup
