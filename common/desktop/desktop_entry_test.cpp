// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktop_entry.h"
#include "desktop/desktop_entry_reading.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntry, StringValuesRoundTrip) {
    // Texts that already look like escapes are the hard ones: a backslash followed by s must come
    // back as those two characters, not as a blank.
    const QStringList cases = {"", " ", "a b", "\\s", "x\\", "\n\n", " a\tb\r\n c ", "\\\\n"};
    for (const QString& text : cases) {
        // A raw line feed would end the line in the file and let the rest of the value pass as a
        // key of its own.
        EXPECT_FALSE(escapedEntryValue(text).contains('\n'));
        EXPECT_EQ(unescapedEntryValue(escapedEntryValue(text)), text) << text.toStdString();
    }
    EXPECT_EQ(escapedEntryValue(" a b "), QString("\\sa b\\s"));
}

// Blanks at the ends are judged once dropped control characters are gone, and a
// word of nothing but them still stands as an empty word.
TEST(DesktopEntry, ControlCharactersAreDroppedBeforeEscaping) {
    EXPECT_EQ(escapedEntryValue(QString("\x01 /opt/x/ \x7f")), QString("\\s/opt/x/\\s"));
    EXPECT_EQ(execValue("prog", {QString("\x01\x02"), "b"}), QString("prog \"\" b"));

    DesktopEntry entry;
    entry.name = "Link";
    entry.program = "/opt/x/prog";
    // The control character is joined on as a QChar because "\x04a" in a literal would be read as
    // the single character 0x4a. Once it is dropped, " a " remains with a blank at each end.
    entry.arguments = {QString("\x03"), " " + QString(QChar(4)) + "a "};
    entry.workingFolder = QString("\x05 /opt/x/");
    const std::optional<DesktopEntry> read = readDesktopEntry(desktopEntryText(entry));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->arguments, QStringList({"", " a "}));
    EXPECT_EQ(read->workingFolder, QString(" /opt/x/"));
}

TEST(DesktopEntry, EntriesReadBackByTheRules) {
    DesktopEntry entry;
    entry.name = " Anna's \"Liste\" ";
    entry.program = "/home/u/Anna's/Geb urt$tage";
    // Each argument passes both layers: "a\b" is quoted with its backslash doubled, then doubled
    // again as a string value. "100%" is written as "100%%" and halved on reading, and the line
    // feed stays in its quoted word until the string escaping turns it into "\n".
    entry.arguments = {"", "100%", "a\\b", "`x`", "tab\there", "line\nbreak", "#;|&<>~*?()"};
    entry.workingFolder = "/home/u/Anna's/";
    entry.icon = "icon";
    entry.comment = "Kommentar\\n";
    const std::optional<DesktopEntry> read = readDesktopEntry(desktopEntryText(entry));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, entry.name);
    EXPECT_EQ(read->program, entry.program);
    EXPECT_EQ(read->arguments, entry.arguments);
    EXPECT_EQ(read->workingFolder, entry.workingFolder);
    EXPECT_EQ(read->icon, entry.icon);
    EXPECT_EQ(read->comment, entry.comment);
}

TEST(DesktopEntry, ExecOutsideTheRulesIsRefused) {
    // Every case must fail as a whole; no words are handed back from the part before the error, as
    // with x;y.
    for (const QString exec : {"", "   ", "/home/u/Anna's/G", "\"open", "a\"b\"", "\"a\"b",
                               "\"a\\qb\"", "a\tb", "$HOME/x", "x;y"})
        EXPECT_FALSE(execArguments(exec)) << exec.toStdString();
    // Unescaped from C++, the last word is "\\\"" in quotes, which gives a backslash and a quote.
    // The two blanks after a make no empty word, and "%%" becomes one "%".
    EXPECT_EQ(execArguments("a  \"b c\" %% \"\\\\\\\"\""), QStringList({"a", "b c", "%", "\\\""}));
}

} // namespace
