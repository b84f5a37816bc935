// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "copydatei.h"
#include "steps.h"

#include "base/file_size_limit.h"
#include "desktop/folders.h"
#include "testing/root_side_thread.h"
#include "testing/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>

namespace setup {

namespace {

QByteArray pattern(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes,
               const QDateTime& modified = QDateTime()) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.flush();
    if (modified.isValid())
        file.setFileTime(modified, QFileDevice::FileModificationTime);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies from a package folder of a temporary home into a program folder of its
// machine, through a root side as Setup does.
struct CopyFolders {
    explicit CopyFolders(const TempHome& home)
        : packagePath(home.path() + "/package"),
          targetPath(folders::programFiles() + "/Quendrix/Ziel"),
          root(privileged::Purpose::Install) {
        QDir().mkpath(packagePath);
        root.channel().perform(
            privileged::makeFolders(privileged::Top::ProgramFiles, {"Quendrix", "Ziel"}));
        package = contained_tree::openTop(packagePath.toStdString());
    }
    // The destination as the names it has below the target, split at each "/" as
    // they come, so that no check of the window side stands in the way.
    bool copy(const QString& source, const QString& destination, bool program = false) {
        const QStringList names = QStringList{"Quendrix", "Ziel"} + destination.split('/');
        return copydatei(root.channel(), package.get(), source, names, program);
    }
    QString packagePath;
    QString targetPath;
    contained_tree::Fd package;
    RootSideThread root;
};

mode_t modeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

TEST(Copydatei, CopiesContentAndTime) {
    TempHome home;
    CopyFolders folders(home);
    const QDateTime when = QDateTime::fromString("2021-03-04T05:06:07.123", Qt::ISODate);
    for (const qsizetype size : {qsizetype(0), qsizetype(65536), qsizetype(65536 * 3 + 17)}) {
        const QString name = "file" + QString::number(size);
        writeFile(folders.packagePath + "/" + name, pattern(size), when);
        const QString destination = folders.targetPath + "/file";

        ASSERT_TRUE(folders.copy(name, "file")) << size;
        EXPECT_EQ(readFile(destination), pattern(size));
        EXPECT_EQ(QFileInfo(destination).lastModified(), when);
    }
    EXPECT_EQ(QDir(folders.targetPath).entryList(QDir::Files), QStringList{"file"});
}

// Installed files are the installer's and get their mode from what they are:
// programs run, the rest is read, whatever the package's bits said.
TEST(Copydatei, ModesComeFromWhatTheFileIs) {
    TempHome home;
    CopyFolders folders(home);
    const struct {
        mode_t packageMode;
        bool program;
        mode_t installed;
    } cases[] = {
        {0777, false, 0644}, {0777, true, 0755},  {0600, true, 0755},  {0644, true, 0755},
        {0700, false, 0644}, {0666, false, 0644}, {0400, false, 0644}, {04755, false, 0644},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.packageMode) + (row.program ? " program" : ""));
        const QString source = folders.packagePath + "/datei";
        QFile::remove(source);
        writeFile(source, "x");
        ::chmod(QFile::encodeName(source).constData(), row.packageMode);
        ASSERT_TRUE(folders.copy("datei", "datei", row.program));
        EXPECT_EQ(modeOf(folders.targetPath + "/datei"), row.installed);
        EXPECT_EQ(QFileInfo(folders.targetPath + "/datei").ownerId(), ::geteuid());
    }
}

TEST(Copydatei, ReplacesTheDestinationInASubfolder) {
    TempHome home;
    CopyFolders folders(home);
    writeTestFile(folders.packagePath + "/Bilder/Glocke.png", "neu");
    writeTestFile(folders.targetPath + "/Bilder/Glocke.png", "alt und länger");
    EXPECT_TRUE(folders.copy("Bilder/Glocke.png", "Bilder/Glocke.png"));
    EXPECT_EQ(readFile(folders.targetPath + "/Bilder/Glocke.png"), "neu");
}

// Nothing outside the package is read, nothing outside the target written, and
// no link is followed on either side.
TEST(Copydatei, StaysInsideBothFolders) {
    TempHome home;
    CopyFolders folders(home);
    writeFile(home.file("geheim/schluessel"), "geheim");
    writeFile(home.file("package/a"), "a");
    QFile::link(home.path() + "/geheim/schluessel", folders.packagePath + "/zum-schluessel");
    QFile::link(home.path() + "/geheim", folders.packagePath + "/zum-ordner");
    QFile::link(home.path() + "/geheim", folders.targetPath + "/hinaus");
    QFile::link(home.path() + "/geheim/schluessel", folders.targetPath + "/ueber");
    ::mkfifo(QFile::encodeName(folders.packagePath + "/rohr").constData(), 0600);
    const struct {
        const char* source;
        const char* destination;
    } cases[] = {
        {"zum-schluessel", "x"},
        {"zum-ordner/schluessel", "x"},
        {"../geheim/schluessel", "x"},
        {"/etc/passwd", "x"},
        {"rohr", "x"},
        {"missing", "x"},
        {"a", "../a"},
        {"a", "/tmp/a"},
        {"a", "hinaus/a"},
        {"a", "no/such/folder/a"},
        {"a", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.source) + " -> " + row.destination);
        EXPECT_FALSE(folders.copy(row.source, row.destination));
    }
    EXPECT_EQ(QDir(home.path() + "/geheim").entryList(QDir::Files), QStringList{"schluessel"});
    EXPECT_EQ(readFile(home.path() + "/geheim/schluessel"), "geheim");
    EXPECT_FALSE(QFile::exists(home.path() + "/a"));
    EXPECT_FALSE(QFile::exists(home.systemRoot() + "/opt/Quendrix/a"));

    // A link in the target is replaced by the copy, never written through.
    EXPECT_TRUE(folders.copy("a", "ueber"));
    EXPECT_FALSE(QFileInfo(folders.targetPath + "/ueber").isSymLink());
    EXPECT_EQ(readFile(home.path() + "/geheim/schluessel"), "geheim");
}

// A size limit (ulimit -f) mid-copy: the program is not killed, the copy fails
// and leaves the old file and no cut copy. Run in a child, as the limit and the
// signal's disposition belong to the whole process.
TEST(Copydatei, FileSizeLimitIsAFailedWrite) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempHome home;
    CopyFolders folders(home);
    writeFile(folders.packagePath + "/big", pattern(300 * 1024));
    writeFile(folders.targetPath + "/big", "old program");

    EXPECT_EXIT(
        {
            reportFileSizeLimitAsWriteError();
            rlimit limited{};
            getrlimit(RLIMIT_FSIZE, &limited);
            limited.rlim_cur = 100 * 1024;
            setrlimit(RLIMIT_FSIZE, &limited);
            std::exit(folders.copy("big", "big") ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(folders.targetPath + "/big"), "old program");
    EXPECT_EQ(QDir(folders.targetPath).entryList(QDir::Files), QStringList{"big"});
}

} // namespace

} // namespace setup
