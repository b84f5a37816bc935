// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contained_files/contained_tree.h"

#include "testing/temp_home.h"
#include "testing/tree_snapshot.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>

namespace {

using contained_tree::Names;

// A top folder with a file and a folder of its own and a link out of it, beside
// a folder whose files must stay as they are.
struct Top {
    // QFile::link takes the target first, so hinaus is a link inside the top that leads to
    // draussen beside it. Both ziel and the empty leer exist there, so a refused case is refused
    // for its path and not because nothing is there to reach; leer is empty because a filled
    // folder could not be removed even if it were reached.
    explicit Top(const TempHome& home) : path(home.path() + "/top") {
        writeTestFile(path + "/datei", "drin");
        QDir().mkpath(path + "/ordner");
        writeTestFile(home.path() + "/draussen/ziel", "draussen");
        QDir().mkpath(home.path() + "/draussen/leer");
        QFile::link(home.path() + "/draussen", path + "/hinaus");
        fd = contained_tree::openTop(path.toStdString());
    }
    QString path;
    contained_tree::Fd fd;
};

// Every operation of the layer on the names; true when any of them got through.
bool anyGetsThrough(int top, const Names& names) {
    // The call stands left of "|| through" in the lines below so that each operation runs, even
    // after an earlier one got through. Written the other way round, the first success would skip
    // the rest, and the later snapshot would miss what they change.
    bool through = contained_tree::open(top, names, O_RDONLY).isOpen();
    through =
        contained_tree::open(top, names, O_WRONLY | O_CREAT | O_TRUNC, 0644).isOpen() || through;
    through = contained_tree::makeFolders(top, names, 0755) || through;
    through = contained_tree::replaceFile(top, names, std::string("ersetzt"), 0644) || through;
    through = contained_tree::removeFile(top, names) || through;
    through = contained_tree::removeEmptyFolder(top, names) || through;
    through = !contained_tree::filesBelow(top, names).empty() || through;
    // isMountRoot is also true for a folder that cannot be reached, so false means that the names
    // led somewhere and counts as getting through.
    return !contained_tree::isMountRoot(top, names) || through;
}

// No name is checked here: what holds is the kernel's containment alone.
TEST(ContainedTree, TheKernelRefusesEveryWayOutWhateverTheNamesHold) {
    TempHome home;
    const Top top(home);
    const std::string draussen = (home.path() + "/draussen").toStdString();
    // The lengths 4 and 3 keep the NUL byte inside the string; without them it would end at "..".
    // Such a name differs from ".." as a std::string but reads as ".." once it is passed on as a C
    // string.
    const Names cases[] = {
        {".."},
        {"..", "draussen", "ziel"},
        {"..", "draussen", "leer"},
        {std::string("..\0x", 4), "draussen", "ziel"},
        {std::string("..\0", 3), "draussen", "leer"},
        {"../draussen/ziel"},
        {"ordner/../../draussen/leer"},
        {draussen + "/ziel"},
        {draussen + "/leer"},
        {"hinaus", "ziel"},
        {"hinaus", "leer"},
        {"hinaus/leer"},
        {"/proc/self/cwd"},
        {"..", "top", "hinaus", "leer"},
    };
    // Taken after Top has made its files and before the first case, over the whole home, so that a
    // change in draussen shows up as well as one in the top.
    const TreeSnapshot before = snapshotTree(home.path());
    for (const Names& names : cases) {
        // The brackets show where one name ends, telling [..][draussen][ziel] from the single name
        // [../draussen/ziel] in a failure message.
        std::string shown;
        for (const std::string& name : names)
            shown += "[" + name + "]";
        SCOPED_TRACE(shown);
        EXPECT_FALSE(anyGetsThrough(top.fd.get(), names));
    }
    EXPECT_EQ(changedOutside(before, snapshotTree(home.path()), {}), QStringList());
}

TEST(ContainedTree, WorksBelowTheTop) {
    TempHome home;
    const Top top(home);
    const int fd = top.fd.get();
    // replaceFile needs the folder to exist, so both levels are made first, in one call.
    ASSERT_TRUE(contained_tree::makeFolders(fd, {"neu", "tiefer"}, 0755));
    ASSERT_TRUE(
        contained_tree::replaceFile(fd, {"neu", "tiefer", "datei"}, std::string("inhalt"), 0640));
    EXPECT_EQ(QFile::permissions(top.path + "/neu/tiefer/datei"),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser |
                  QFile::WriteUser);
    // ordner is missing here because it holds no file. hinaus is listed as a file and not entered,
    // so ziel does not appear.
    EXPECT_EQ(contained_tree::filesBelow(fd, {}),
              (std::vector<Names>{{"datei"}, {"hinaus"}, {"neu", "tiefer", "datei"}}));
    EXPECT_EQ(contained_tree::foldersBelow(fd, {"neu"}),
              (std::vector<Names>{{"neu"}, {"neu", "tiefer"}}));
    // The link itself goes, never what it points to.
    EXPECT_TRUE(contained_tree::removeFile(fd, {"hinaus"}));
    EXPECT_TRUE(QFile::exists(home.path() + "/draussen/ziel"));
    // neu still holds tiefer, so it must stay. The lines after this clear from the deepest level
    // up: first the file, then the folder that it leaves empty.
    EXPECT_FALSE(contained_tree::removeEmptyFolder(fd, {"neu"}));
    EXPECT_TRUE(contained_tree::removeFile(fd, {"neu", "tiefer", "datei"}));
    EXPECT_TRUE(contained_tree::removeEmptyFolder(fd, {"neu", "tiefer"}));
}

} // namespace
