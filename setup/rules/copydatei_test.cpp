#include "copydatei.h"

#include "platform/file_size_limit.h"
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

// Copies between the two folders of a temporary home, as Setup does between the
// package and T.
struct CopyFolders {
    explicit CopyFolders(const TempHome& home)
        : packagePath(home.path() + "/package"), targetPath(home.path() + "/target") {
        QDir().mkpath(packagePath);
        QDir().mkpath(targetPath);
        package = FolderHandle::openTop(packagePath);
        target = FolderHandle::openTop(targetPath);
    }
    bool copy(const QString& source, const QString& destination) const {
        return copydatei(package, source, target, destination);
    }
    QString packagePath;
    QString targetPath;
    FolderHandle package;
    FolderHandle target;
};

TEST(Copydatei, CopiesContentTimeAndPermissions) {
    TempHome home;
    const CopyFolders folders(home);
    const QDateTime when = QDateTime::fromString("2021-03-04T05:06:07.123", Qt::ISODate);
    for (const qsizetype size : {qsizetype(0), qsizetype(65536), qsizetype(65536 * 3 + 17)}) {
        const QString name = "file" + QString::number(size);
        const QString source = folders.packagePath + "/" + name;
        writeFile(source, pattern(size), when);
        QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString destination = folders.targetPath + "/file";

        ASSERT_TRUE(folders.copy(name, "file")) << size;
        EXPECT_EQ(readFile(destination), pattern(size));
        EXPECT_EQ(QFileInfo(destination).lastModified(), when);
        EXPECT_TRUE(QFileInfo(destination).isExecutable());
    }
    EXPECT_EQ(QDir(folders.targetPath).entryList(QDir::Files), QStringList{"file"});
}

TEST(Copydatei, ReplacesTheDestinationInASubfolder) {
    TempHome home;
    const CopyFolders folders(home);
    writeFile(home.file("package/Bilder/Glocke.png"), "neu");
    writeFile(home.file("target/Bilder/Glocke.png"), "alt und länger");
    EXPECT_TRUE(folders.copy("Bilder/Glocke.png", "Bilder/Glocke.png"));
    EXPECT_EQ(readFile(folders.targetPath + "/Bilder/Glocke.png"), "neu");
}

// Nothing outside the package is read, nothing outside the target written, and
// no link is followed on either side.
TEST(Copydatei, StaysInsideBothFolders) {
    TempHome home;
    const CopyFolders folders(home);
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
    const CopyFolders folders(home);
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
