// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/folders.h"
#include "testing/temp_home.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(Folders, RuntimeFolderMustBePrivate) {
    TempHome home;
    EXPECT_EQ(folders::runtime(), home.path() + "/runtime");

    const QString open = home.path() + "/open";
    QDir().mkpath(open);
    // Set outright, as the mode mkpath gives depends on the umask. 0755 & 077 leaves 055, so
    // runtime() must refuse the folder although it is the user's own.
    chmod(QFile::encodeName(open).constData(), 0755);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open));
    const QString chosen = folders::runtime();
    EXPECT_NE(chosen, open);
    struct stat info {};
    // Has to stop the test on failure: info would stay zeroed, and a mode of 0 would pass the next
    // check.
    ASSERT_EQ(stat(QFile::encodeName(chosen).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST(Folders, MachineSideMovesBelowTheTestRoot) {
    TempHome home;
    EXPECT_EQ(folders::programFiles(), home.systemRoot() + "/opt");
    EXPECT_EQ(folders::commonPrograms(), home.systemRoot() + "/usr/local/share/applications");
    EXPECT_EQ(folders::commonStartup(), home.systemRoot() + "/etc/xdg/autostart");
    EXPECT_EQ(folders::userAutostart(), home.path() + "/config/autostart");
    EXPECT_EQ(folders::documents(), home.path() + "/Documents");
}

TEST(Folders, InstallLanguageFromTheFirstLocaleVariableSet) {
    // The variables stand in the order they are looked up. In the second row LC_MESSAGES is set
    // and wins over the German LANG, giving "0409"; an empty value counts as not set.
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", "0407"},
        {"", "en_US.UTF-8", "de_DE.UTF-8", "0409"},
        {"de_AT", "en_US", "en_US", "0407"},
        {"", "", "", "0409"},
        {"", "", "C", "0409"},
    };
    // The environment belongs to the whole process, so later tests would see the last row.
    // EXPECT_EQ lets a failing row go on to the restoring lines.
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    for (const Case& c : cases) {
        qputenv("LC_ALL", c.all);
        qputenv("LC_MESSAGES", c.messages);
        qputenv("LANG", c.lang);
        EXPECT_EQ(folders::installLanguage(), c.expected) << c.all << c.messages << c.lang;
    }
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_MESSAGES", saved[1]);
    qputenv("LANG", saved[2]);
}
