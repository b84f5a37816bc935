// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/start_command.h"

#include "testing/temp_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// PATH holds only the folder for as long as it lives.
class PathOf {
public:
    // Keeps the old PATH for the destructor and replaces it whole, so no system folder can supply
    // a match.
    explicit PathOf(const QString& folder) : saved(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(folder));
    }
    ~PathOf() { qputenv("PATH", saved); }

private:
    QByteArray saved;
};

TEST(StartCommand, TakesTheNameInPathOnlyWhenItLeadsToThisProgram) {
    TempHome home;
    const QString own = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(own).fileName();
    QDir().mkpath(home.path() + "/bin");
    QDir().mkpath(home.path() + "/other");
    const QString link = home.path() + "/bin/" + name;
    ASSERT_TRUE(QFile::link(own, link));
    // Same name, different file: a comparison by name alone would accept it.
    writeTestFile(home.path() + "/other/" + name, "#!/bin/sh\n");
    // It must be executable, or the PATH search would skip it and the comparison of files would
    // never be tried.
    QFile(home.path() + "/other/" + name).setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    {
        PathOf path(home.path() + "/bin");
        // The link itself is expected, not its target.
        EXPECT_EQ(startCommand(), link);
    }
    {
        PathOf path(home.path() + "/other");
        EXPECT_EQ(startCommand(), own);
    }
    {
        // The folder does not exist, so the search finds nothing.
        PathOf path(home.path() + "/nothing");
        EXPECT_EQ(startCommand(), own);
    }
}

} // namespace
