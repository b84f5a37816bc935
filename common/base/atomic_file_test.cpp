// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/atomic_file.h"
#include "base/line_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Root may write every file, so the writer runs as this ordinary user then.
constexpr uid_t ordinaryUser = 65534;

QByteArray readBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray name(const QString& path) {
    return QFile::encodeName(path);
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    ::stat(name(path).constData(), &info);
    return info.st_mode & 07777;
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Runs the writer in a child process, as an ordinary user and with an optional
// limit on the size of a file it writes; returns the writer's error text.
QString writeAsUser(const QString& path, const QByteArray& bytes, rlim_t sizeLimit) {
    int channel[2];
    if (::pipe(channel) != 0)
        return "pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{sizeLimit, sizeLimit};
        if (sizeLimit != RLIM_INFINITY)
            ::setrlimit(RLIMIT_FSIZE, &limit);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(ordinaryUser) != 0 ||
                                 ::setuid(ordinaryUser) != 0))
            ::_exit(1);
        const QByteArray error = writeFileAtomically(path, bytes).toUtf8();
        const bool sent = ::write(channel[1], error.constData(), error.size()) == error.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray error;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        error.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed";
    return QString::fromUtf8(error);
}

// Hands what the test made to the ordinary user, as if that user had made it.
void giveToUser(const QString& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(name(path).constData(), ordinaryUser, ordinaryUser), 0)
            << path.toStdString();
    }
}

struct WriterCase {
    const char* what;
    // Prepares the folders "a" and "b" below the root; the writer gets "a/list.ini".
    void (*prepare)(const QString& root);
    rlim_t sizeLimit;
    int error;        // 0: the write succeeds
    bool linkStays;   // "a/list.ini" stays a link to "b/list.ini", which gets the content
    mode_t mode;      // of the file the content lands in
    bool foreignLink; // the link belongs to root, not to the user who writes
};

const QByteArray oldContent = "old\r\n";
const QByteArray newContent = QByteArray(200, 'n');

void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(name(path).constData(), mode), 0);
}

void plainFile(const QString& root) {
    writeBytes(root + "/a/list.ini", oldContent);
    setMode(root + "/a/list.ini", 0640);
}

void missingFile(const QString&) {}

void linkToOtherFolder(const QString& root) {
    writeBytes(root + "/b/list.ini", oldContent);
    setMode(root + "/b/list.ini", 0600);
    ASSERT_EQ(::symlink("../b/list.ini", name(root + "/a/list.ini").constData()), 0);
}

void readOnlyFile(const QString& root) {
    writeBytes(root + "/a/list.ini", oldContent);
    setMode(root + "/a/list.ini", 0444);
}

void readOnlyFolder(const QString& root) {
    writeBytes(root + "/a/list.ini", oldContent);
    setMode(root + "/a/list.ini", 0644);
    setMode(root + "/a", 0555);
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

TEST(AtomicFile, ReplacesTheTargetOrLeavesItWhole) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t fresh = 0666 & ~mask;
    const WriterCase cases[] = {
        {"plain file", plainFile, RLIM_INFINITY, 0, false, 0640, false},
        {"missing file", missingFile, RLIM_INFINITY, 0, false, fresh, false},
        {"link to a file in another folder", linkToOtherFolder, RLIM_INFINITY, 0, true, 0600,
         false},
        {"link of another user", linkToOtherFolder, RLIM_INFINITY, 0, false, fresh, true},
        {"read-only file in a writable folder", readOnlyFile, RLIM_INFINITY, EACCES, false, 0444,
         false},
        {"read-only folder", readOnlyFolder, RLIM_INFINITY, EACCES, false, 0644, false},
        {"file-size limit mid-write", plainFile, 64, EFBIG, false, 0640, false},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.foreignLink && ::geteuid() != 0)
            continue; // only root can make a link that belongs to another user
        QTemporaryDir dir;
        const QString root = dir.path();
        const QString path = root + "/a/list.ini";
        const QString other = root + "/b/list.ini";
        ASSERT_TRUE(QDir().mkpath(root + "/a"));
        ASSERT_TRUE(QDir().mkpath(root + "/b"));
        setMode(root, 0755);
        c.prepare(root);
        for (const QString& made : {root, root + "/a", root + "/b", path, other}) {
            const QFileInfo info(made);
            if ((info.exists() || info.isSymLink()) && !(c.foreignLink && made == path))
                giveToUser(made);
        }
        const bool existed = QFileInfo(path).exists() && !c.foreignLink;

        const QString error = writeAsUser(path, newContent, c.sizeLimit);

        EXPECT_EQ(error, c.error ? systemError(c.error) : QString());
        const QString file = c.linkStays ? other : path;
        EXPECT_EQ(QFileInfo(path).isSymLink(), c.linkStays || (c.error && c.foreignLink));
        EXPECT_EQ(readBytes(file), c.error ? (existed ? oldContent : QByteArray()) : newContent);
        EXPECT_EQ(modeOf(file), c.mode);
        if (::geteuid() == 0) {
            EXPECT_EQ(QFileInfo(file).ownerId(), ordinaryUser);
        }
        if (c.foreignLink) {
            EXPECT_EQ(readBytes(other), oldContent);
        }
        // No new file is left behind beside the target or the link.
        EXPECT_EQ(folderEntries(root + "/a"), QStringList{"list.ini"});
        EXPECT_EQ(folderEntries(root + "/b"),
                  QFileInfo::exists(other) ? QStringList{"list.ini"} : QStringList());
        setMode(root + "/a", 0755);
    }
}

// A process killed at any step of a save leaves the old list or the new one. The
// saving child is traced and stops at every entry to and exit from a system call;
// run after run it is killed one stop later, from before the writer's first call
// to after its last, so every step is hit whatever the machine's load.
TEST(AtomicFile, KillDuringSaveLeavesOneWholeList) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Geburtstage.ini";
    const auto list = [](char tag) {
        QStringList lines;
        for (int i = 0; i < 2000; ++i)
            lines.append(QString("%1.%2. Eintrag %3 ")
                             .arg(i % 28 + 1, 2, 10, QChar('0'))
                             .arg(i % 12 + 1, 2, 10, QChar('0'))
                             .arg(i) +
                         QString(20, QChar(tag)));
        return lines;
    };
    const QByteArray firstBytes = encodeLines(list('a'));
    const QByteArray secondBytes = encodeLines(list('b'));

    int seenFirst = 0;
    int seenSecond = 0;
    for (int stops = 0;; ++stops) {
        writeBytes(path, firstBytes);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
                ::_exit(2);
            ::raise(SIGSTOP);
            writeFileAtomically(path, secondBytes);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the saving child cannot be traced here";
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL);
        bool finished = false;
        for (int stop = 0; stop < stops && !finished; ++stop) {
            ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            finished = WIFEXITED(status);
        }
        if (!finished) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        const QByteArray now = readBytes(path);
        ASSERT_TRUE(now == firstBytes || now == secondBytes)
            << "killed after " << stops << " stops: " << now.size() << " bytes";
        (now == firstBytes ? seenFirst : seenSecond)++;
        if (finished)
            break;
    }
    // Killed before its first step the writer left the old list, and run to its
    // end the new one.
    EXPECT_GT(seenFirst, 0);
    EXPECT_GT(seenSecond, 0);
}
