// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makelink.h"

#include "testing/temp_home.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace setup {

namespace {

// Runs makelink in a temporary home and checks the entry it leaves on disk. Tests that need a real
// program call executable() first, since linkEntry looks at the target's file type and
// permissions. The entry is then read back as one text or as a list of its non-empty lines. A file
// that cannot be opened reads as empty text.
QString entryText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList entryLines(const QString& path) {
    return entryText(path).split('\n', Qt::SkipEmptyParts);
}

struct Program {
    QString folder;
    QString path;
};

Program executable(const TempHome& home) {
    const QString path = home.file("opt/Quendrix/Geb/Geburtstage");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    file.close();
    // Without the execute bit linkEntry would take the script for a document and write xdg-open.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder ends in a slash because linkEntry keeps it in the working folder and puts it
    // straight before a relative icon name.
    return {home.path() + "/opt/Quendrix/Geb/", path};
}

TEST(Makelink, WritesAnEntryThatStartsTheProgramInItsFolder) {
    TempHome home;
    const Program program = executable(home);
    const QString link = home.file("menu/Geburtstage.desktop");
    ASSERT_TRUE(makelink(link, program.path, "-a \"b c\"", "Geb.png", "Erinnert"));
    // Comparing the whole list also fixes the order of the keys and rules out extra ones.
    EXPECT_EQ(entryLines(link),
              (QStringList{"[Desktop Entry]", "Type=Application", "Version=1.0", "Name=Geburtstage",
                           "Comment=Erinnert", "Icon=" + program.folder + "Geb.png",
                           "Exec=" + program.path + " -a \"b c\"", "Path=" + program.folder,
                           "Terminal=false"}));
    EXPECT_TRUE(QFileInfo(link).isExecutable());
}

TEST(Makelink, ThresholdsForArgumentsIconAndDescription) {
    TempHome home;
    const Program program = executable(home);
    const QString link = home.file("menu/G.desktop");
    // These values sit exactly on the limits, with 1, 5 and 1 characters, and are dropped.
    ASSERT_TRUE(makelink(link, program.path, "x", "a.ico", "d"));
    const QString text = entryText(link);
    EXPECT_FALSE(text.contains("Icon="));
    EXPECT_FALSE(text.contains("Comment="));
    // The line end right after the path shows that no argument follows.
    EXPECT_TRUE(text.contains("Exec=" + program.path + "\n"));

    // One character more than above (2, 6 and 2) is enough for the values to be kept; the same
    // link file is written again.
    ASSERT_TRUE(makelink(link, program.path, "-x", "/i.ico", "de"));
    EXPECT_TRUE(entryText(link).contains("Exec=" + program.path + " -x\n"));
    EXPECT_TRUE(entryText(link).contains("Icon=/i.ico\n"));
    EXPECT_TRUE(entryText(link).contains("Comment=de\n"));
}

TEST(Makelink, DocumentIsOpenedWithTheDefaultProgram) {
    TempHome home;
    const QString document = home.file("opt/Q/Hilfe.txt");
    // An empty file without the execute bit is enough to make linkEntry choose xdg-open.
    QFile(document).open(QIODevice::WriteOnly);
    const QString link = home.file("menu/Hilfe.desktop");
    ASSERT_TRUE(makelink(link, document, "", "", "Hilfetext"));
    EXPECT_TRUE(entryText(link).contains("Exec=xdg-open " + document + "\n"));
}

TEST(Makelink, ValuesCannotAddLinesOrKeys) {
    TempHome home;
    const Program program = executable(home);
    const QString link = home.file("menu/Evil.desktop");
    ASSERT_TRUE(makelink(link, program.path, "\"a\nExec=rm\" %f $HOME `x`", "",
                         "  zwei\nZeilen\r\n[Desktop Action x]\\ "));
    // A line break inside a value must not start a new line, so one Exec line and one group header
    // are all that may be found at a line start.
    const QStringList lines = entryLines(link);
    EXPECT_EQ(lines.filter(QRegularExpression("^Exec=")).size(), 1);
    EXPECT_EQ(lines.filter(QRegularExpression("^\\[")).size(), 1);
    // Blanks at both ends become \s, line breaks \n and \r, and the backslash is doubled.
    EXPECT_TRUE(lines.contains("Comment=\\s\\szwei\\nZeilen\\r\\n[Desktop Action x]\\\\\\s"));
    // A percent sign is doubled so that %f is no field code. The dollar sign and the backticks are
    // escaped twice, once for the quoted argument and once for the string value, hence two
    // backslashes in the file.
    EXPECT_TRUE(lines.contains("Exec=" + program.path +
                               " \"a\\nExec=rm\" %%f \"\\\\$HOME\" \"\\\\`x\\\\`\""))
        << entryText(link).toStdString();
    // This check runs only where the tool is installed; elsewhere the test ends with the
    // comparisons above.
    if (const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
        !validate.isEmpty()) {
        QProcess check;
        check.start(validate, {link});
        check.waitForFinished();
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }
}

TEST(Makelink, UnwritableLinkFileFails) {
    TempHome home;
    const Program program = executable(home);
    EXPECT_FALSE(makelink(home.path() + "/no/folder/G.desktop", program.path, "", "", ""));
}

} // namespace

} // namespace setup
