#include "copydatei.h"

#include "testing/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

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

TEST(Copydatei, CopiesContentTimeAndPermissions) {
    TempHome home;
    const QDateTime when = QDateTime::fromString("2021-03-04T05:06:07.123", Qt::ISODate);
    for (const qsizetype size : {qsizetype(0), qsizetype(65536), qsizetype(65536 * 3 + 17)}) {
        const QString source = home.file("package/file" + QString::number(size));
        writeFile(source, pattern(size), when);
        QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString destination = home.file("target/file");

        ASSERT_TRUE(copydatei(source, destination)) << size;
        EXPECT_EQ(readFile(destination), pattern(size));
        EXPECT_EQ(QFileInfo(destination).lastModified(), when);
        EXPECT_TRUE(QFileInfo(destination).isExecutable());
    }
    EXPECT_EQ(QDir(home.path() + "/target").entryList(QDir::Files), QStringList{"file"});
}

TEST(Copydatei, RelativeSourceIsInTheCurrentFolderAndReplacesTheDestination) {
    TempHome home;
    writeFile(home.file("package/Wecker"), "neu");
    writeFile(home.file("target/Wecker"), "alt und länger");
    const QString before = QDir::currentPath();
    QDir::setCurrent(home.path() + "/package");
    const bool copied = copydatei("Wecker", home.path() + "/target/Wecker");
    QDir::setCurrent(before);
    EXPECT_TRUE(copied);
    EXPECT_EQ(readFile(home.path() + "/target/Wecker"), "neu");
}

TEST(Copydatei, MissingSourceOrUnwritableDestinationFails) {
    TempHome home;
    writeFile(home.file("package/a"), "a");
    EXPECT_FALSE(copydatei(home.path() + "/package/missing", home.path() + "/b"));
    EXPECT_FALSE(QFile::exists(home.path() + "/b"));
    EXPECT_FALSE(copydatei(home.path() + "/package/a", home.path() + "/no/such/folder/a"));
    EXPECT_FALSE(copydatei(home.path() + "/package/a", home.path() + "/package"));
}

// A full disk: writes beyond the file size limit fail as they would with ENOSPC.
TEST(Copydatei, FailedWriteLeavesTheOldFileAndNoCutCopy) {
    TempHome home;
    const QString source = home.file("package/big");
    writeFile(source, pattern(300 * 1024));
    const QString destination = home.file("target/big");
    writeFile(destination, "old program");

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 100 * 1024;
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool copied = copydatei(source, destination);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(copied);
    EXPECT_EQ(readFile(destination), "old program");
    EXPECT_EQ(QDir(home.path() + "/target").entryList(QDir::Files), QStringList{"big"});
}

} // namespace
