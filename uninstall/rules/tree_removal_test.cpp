// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tree_removal.h"

#include "testing/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace uninstall {

namespace {

// Builds small file trees in a temporary home, runs the listing and removal functions on them and
// then checks on disk what is gone and what is left. LinkedTree gives most tests the same starting
// state: a tree to remove, a folder beside it, and links from the first into the second. The calls
// take a trusted folder first and the path to work on second, and the tests vary both. The last
// test works on /proc instead of a tree of its own.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

// A tree with nested folders, dot names, and links to a folder and a file
// outside it, below a trusted folder.
struct LinkedTree {
    QString trusted;
    QString top;
    QString outside;
    explicit LinkedTree(const TempHome& home)
        : trusted(home.path()), top(home.path() + "/tree/"), outside(home.path() + "/outside/") {
        touch(top + "a.txt");
        touch(top + "b/c.txt");
        touch(top + "b/d/e.txt");
        touch(top + ".versteckt/f.txt");
        touch(outside + "wichtig.txt");
        touch(outside + "tief/auch.txt");
        // QFile::link takes the target first and the link's name second, so both links lie inside
        // the tree and point out of it.
        QFile::link(outside, top + "zu-draussen");
        QFile::link(outside + "wichtig.txt", top + "b/zur-datei");
    }
};

TEST(TreeRemoval, ListsSkipDotNamesAndTakeLinksAsFiles) {
    TempHome home;
    const LinkedTree tree(home);
    // zu-draussen points to a folder but is listed without a trailing slash and without its
    // contents, which is how a link counts as a file.
    EXPECT_EQ(listdateien(tree.trusted, tree.top),
              (QStringList{tree.top + "a.txt", tree.top + "b/c.txt", tree.top + "b/d/e.txt",
                           tree.top + "b/zur-datei", tree.top + "zu-draussen"}));
    EXPECT_EQ(listordner(tree.trusted, tree.top),
              (QStringList{tree.top, tree.top + "b/", tree.top + "b/d/"}));
}

TEST(TreeRemoval, RemovesTheTreeButNothingALinkPointsTo) {
    TempHome home;
    const LinkedTree tree(home);
    // The dot folder has to go first, since a skipped dot name would keep the tree's top folder in
    // place.
    QDir(tree.top + ".versteckt").removeRecursively();

    removeTree(tree.trusted, tree.top);
    EXPECT_FALSE(QFileInfo::exists(tree.top));
    EXPECT_TRUE(QFile::exists(tree.outside + "wichtig.txt"));
    EXPECT_TRUE(QFile::exists(tree.outside + "tief/auch.txt"));
}

TEST(TreeRemoval, ADotNameKeepsItsFolder) {
    TempHome home;
    const LinkedTree tree(home);
    removeTree(tree.trusted, tree.top);
    // Without QDir::Hidden the dot folder would be missing from this list and the comparison would
    // fail.
    EXPECT_EQ(QDir(tree.top).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{".versteckt"});
    EXPECT_TRUE(QFile::exists(tree.top + ".versteckt/f.txt"));
}

// No link is followed on the way down from the trusted folder, wherever it
// stands; only the trusted folder's own path is taken as it is.
TEST(TreeRemoval, NoLinkBelowTheTrustedFolderIsFollowed) {
    TempHome home;
    const LinkedTree tree(home);
    const QString viaLink = tree.top + "zu-draussen/";
    removeTree(tree.trusted, viaLink);
    removeTree(tree.trusted, viaLink + "tief/");
    deleteFiles(tree.trusted, {viaLink + "wichtig.txt", viaLink + "tief/auch.txt"});
    EXPECT_FALSE(deleteBelow(tree.trusted, viaLink + "wichtig.txt"));
    EXPECT_TRUE(listdateien(tree.trusted, viaLink).isEmpty());
    // isSymLink looks at the link itself, so this proves that the link was kept as well as its
    // target.
    EXPECT_TRUE(QFileInfo(tree.top + "zu-draussen").isSymLink());
    EXPECT_TRUE(QFile::exists(tree.outside + "wichtig.txt"));
    EXPECT_TRUE(QFile::exists(tree.outside + "tief/auch.txt"));

    QFile::link(tree.trusted, home.path() + "/trusted-link");
    removeTree(home.path() + "/trusted-link", home.path() + "/trusted-link/tree/b/");
    EXPECT_FALSE(QFileInfo::exists(tree.top + "b"));
}

// Only what lies strictly below the trusted folder is reached, judged by the
// POSIX rules.
TEST(TreeRemoval, NothingOutsideTheTrustedFolder) {
    TempHome home;
    const LinkedTree tree(home);
    const QString top = tree.top;
    // The first path is the trusted folder itself, which is not below itself. The fifth starts
    // with "/../", which POSIX resolves to the root, so it names the existing folder b and is
    // still refused. The last three are not absolute paths.
    for (const QString& folder :
         {top, top + "../outside/", top + "b/../../outside/", home.path() + "/outside/",
          QString("/../") + top.mid(1) + "b/", QString(":b/"), QString("b/"), QString()}) {
        SCOPED_TRACE(folder.toStdString());
        removeTree(top, folder);
        EXPECT_FALSE(deleteBelow(top, folder + "c.txt"));
        EXPECT_TRUE(QFile::exists(top + "b/c.txt"));
        EXPECT_TRUE(QFile::exists(tree.outside + "wichtig.txt"));
    }
}

TEST(TreeRemoval, AFileSystemRootIsNeverSwept) {
    // Checked beforehand too, so that a failure after the call can be laid to the call.
    EXPECT_TRUE(QFileInfo("/proc/self").exists());
    removeTree("/", "/proc/");
    EXPECT_TRUE(QFileInfo("/proc/self").exists());
}

} // namespace

} // namespace uninstall
