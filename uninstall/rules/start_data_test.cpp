// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_data.h"

#include "desktop/folders.h"
#include "settings/registry.h"
#include "testing/temp_home.h"

#include <gtest/gtest.h>

namespace uninstall {

namespace {

// Both prefixes end in a backslash, so a test only appends the program's name.
const QString entryKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
const QString wowEntryKey =
    QStringLiteral("SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");

// Sets the locale the install language follows for the test's length.
class Language {
public:
    // The old value is saved in the initialiser, before the body overwrites it.
    explicit Language(const char* locale) : saved(qgetenv("LC_ALL")) { qputenv("LC_ALL", locale); }
    // If LC_ALL was not set, it comes back empty, which POSIX treats like unset.
    ~Language() { qputenv("LC_ALL", saved); }

private:
    QByteArray saved;
};

// ASSERT_TRUE leaves only this helper, not the calling test: the missing key is not used, the test
// is marked as failed, and its later checks still run.
void writeEntry(const QString& key, const QList<QPair<QString, QString>>& values) {
    auto entry = RegistryKey::openForWriting(Hive::LocalMachine, key, true);
    ASSERT_TRUE(entry);
    for (const auto& [name, data] : values)
        entry->writeString(name, data);
}

// Spells out the default of readStartData once more, with the "/" it appends; a change of the
// placeholder has to be made in both places.
QString placeholder() {
    return folders::system("tmp/XXXXXXXX") + "/";
}

TEST(StartData, NameEntryProductAndInstallFolder) {
    struct Case {
        const char* what;
        QStringList arguments;
        // A function rather than finished data, because the rows are built before any TempHome
        // exists. It is run later, inside the row's own home.
        std::function<void()> store;
        bool allowed;
        QString displayName;
        QString product;
        // Three outcomes are told apart: a folder, none for the placeholder, and an empty string
        // for an "UninstallString" that was read but has no folder part.
        std::optional<QString> installFolder; // none: the placeholder
        bool installFolderRead;
    };
    const QString installed = "/opt/Quendrix/Geburtstage/";
    const auto entry = [&](const QString& key) {
        // Captures by copy, since key refers to a temporary that is gone when the row runs.
        return [=] {
            writeEntry(key, {{"DisplayName", "Quendrix Geburtstage"},
                             {"UninstallString", installed + "Uninstall Geburtstage"}});
        };
    };
    // The products show the rule for the display name: its first nine characters, the length of
    // "Quendrix " with the blank, are dropped. "Geburtstage" alone therefore leaves "ge".
    const QList<Case> cases = {
        {"no arguments", {}, entry(entryKey + "Geburtstage"), false, "", "", std::nullopt, false},
        {"64-bit entry",
         {"Geburtstage"},
         entry(entryKey + "Geburtstage"),
         true,
         "Quendrix Geburtstage",
         "Geburtstage",
         installed,
         true},
        {"Wow6432Node entry only",
         {"Geburtstage"},
         entry(wowEntryKey + "Geburtstage"),
         true,
         "Quendrix Geburtstage",
         "Geburtstage",
         installed,
         true},
        {"64-bit entry first",
         {"Geburtstage"},
         [&] {
             // This entry has no "UninstallString" while the Wow6432Node one has; the expected
             // placeholder shows that the second entry does not fill gaps in the first.
             writeEntry(entryKey + "Geburtstage", {{"DisplayName", "Quendrix Neu"}});
             entry(wowEntryKey + "Geburtstage")();
         },
         true,
         "Quendrix Neu",
         "Neu",
         std::nullopt,
         false},
        {"no entry", {"Geburtstage"}, [] {}, false, "Geburtstage", "ge", std::nullopt, false},
        {"entry without UninstallString",
         {"Geburtstage"},
         [&] {
             // The removal is allowed, yet the folder stays the placeholder and installFolderRead
             // stays false.
             writeEntry(entryKey + "Geburtstage", {{"DisplayName", "Quendrix Geburtstage"}});
         },
         true,
         "Quendrix Geburtstage",
         "Geburtstage",
         std::nullopt,
         false},
        {"display name not a plain string",
         {"Mein", "Programm"},
         [&] {
             auto key =
                 RegistryKey::openForWriting(Hive::LocalMachine, entryKey + "Mein Programm", true);
             // Expandable strings are not ValueType::String, so both values are passed over. The
             // display name falls back to "Mein Programm", which without its first nine characters
             // is "ramm".
             key->writeExpandString("DisplayName", "Quendrix X");
             key->writeExpandString("UninstallString", "/opt/X/Uninstall X");
         },
         true,
         "Mein Programm",
         "ramm",
         std::nullopt,
         false},
        {"short display name",
         {"Kurz"},
         [&] {
             // Eight characters, one fewer than are dropped, so the product is empty.
             writeEntry(entryKey + "Kurz", {{"DisplayName", "Quendrix"}});
         },
         true,
         "Quendrix",
         "",
         std::nullopt,
         false},
        {"UninstallString without a folder",
         {"Kurz"},
         [&] {
             // No "/" at all: the install folder becomes empty instead of the placeholder, and it
             // counts as read.
             writeEntry(entryKey + "Kurz", {{"UninstallString", "Uninstall Kurz"}});
         },
         true,
         "Kurz",
         "",
         QString(),
         true},
        // An empty name would open the Uninstall key itself, "A\B" a key below another.
        {"empty argument",
         {""},
         entry(entryKey + "Geburtstage"),
         false,
         "",
         "",
         std::nullopt,
         false},
        {"name with a backslash",
         {"A\\B"},
         entry(entryKey + "A\\B"),
         false,
         "A\\B",
         "",
         std::nullopt,
         false},
        {"name that climbs",
         {".."},
         entry(entryKey + "Geburtstage"),
         false,
         "..",
         "",
         std::nullopt,
         false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Must come before store(), which writes into this home's registry; a new one for each row
        // keeps entries of earlier rows out.
        TempHome home;
        row.store();
        const StartData data = readStartData(row.arguments);
        EXPECT_EQ(removalAllowed(data), row.allowed);
        EXPECT_EQ(data.displayName, row.displayName);
        EXPECT_EQ(data.product, row.product);
        EXPECT_EQ(data.installFolder, row.installFolder.value_or(placeholder()));
        EXPECT_EQ(data.installFolderRead, row.installFolderRead);
        EXPECT_EQ(data.name, row.arguments.join(' '));
        EXPECT_EQ(data.exeName, data.name);
        // Filled in for refused names as well. With no arguments the name is empty and the path
        // ends in two slashes.
        EXPECT_EQ(data.dataFolder, folders::localAppData() + "/Quendrix/" + data.name + "/");
    }
}

// Nothing is written here, so the values come from what TempHome provides. The default for
// localAppData is the placeholder, so that check passes only if the store's value was taken.
TEST(StartData, ShellFoldersFromTheStore) {
    TempHome home;
    const StartData data = readStartData({"Geburtstage"});
    EXPECT_EQ(data.desktop, folders::desktop());
    EXPECT_EQ(data.localAppData, folders::localAppData());
    EXPECT_EQ(data.commonPrograms, folders::commonPrograms());
    EXPECT_EQ(data.commonStartup, folders::commonStartup());
    EXPECT_EQ(data.commonDesktop, folders::desktop());
}

TEST(StartData, QuestionAndClosingLinesInBothLanguages) {
    TempHome home;
    // Written once for all rows, which differ only in locale and arguments.
    writeEntry(entryKey + "Geburtstage",
               {{"DisplayName", "Quendrix Geburtstage"},
                {"UninstallString", "/opt/Quendrix/Geburtstage/Uninstall Geburtstage"}});
    struct Case {
        const char* locale;
        QStringList arguments;
        QString frage12;
        QString frage34;
        QString closing;
    };
    // The last row has no arguments: name, display name and product are empty, which leaves two
    // blanks in a row in the question and the closing line, and the folder shown is the
    // placeholder.
    const QList<Case> cases = {
        {"de_DE.UTF-8",
         {"Geburtstage"},
         QString::fromUtf8("Soll Quendrix Geburtstage vollständig entfernt werden"),
         QString::fromUtf8(
             "und alle Dateien im Ordner /opt/Quendrix/Geburtstage/ gelöscht werden ?"),
         "Quendrix Geburtstage wurde entfernt"},
        {"en_GB.UTF-8",
         {"Geburtstage"},
         "Uninstall Quendrix Geburtstage ",
         "and delete all files in folder /opt/Quendrix/Geburtstage/ ?",
         "Quendrix Geburtstage is deleted"},
        {"de_DE",
         {},
         QString::fromUtf8("Soll  vollständig entfernt werden"),
         QString::fromUtf8("und alle Dateien im Ordner ") + placeholder() +
             QString::fromUtf8(" gelöscht werden ?"),
         "Quendrix  wurde entfernt"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.locale);
        // Has to be set before readStartData, which settles the language, and lasts until the end
        // of the row.
        Language language(row.locale);
        const StartData data = readStartData(row.arguments);
        const UninstallTexts& texts = uninstallTexts(data.german);
        EXPECT_EQ(frage12Text(texts, data), row.frage12);
        EXPECT_EQ(frage34Text(texts, data), row.frage34);
        EXPECT_EQ(closingText(texts, data), row.closing);
    }
}

} // namespace

} // namespace uninstall
