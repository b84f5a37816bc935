#include "tree_removal.h"

#include "platform/folders.h"
#include "testing/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

// A tree with nested folders, dot names, and links to a folder and a file
// outside it.
struct LinkedTree {
    QString top;
    QString outside;
    explicit LinkedTree(const TempHome& home)
        : top(home.path() + "/tree/"), outside(home.path() + "/outside/") {
        touch(top + "a.txt");
        touch(top + "b/c.txt");
        touch(top + "b/d/e.txt");
        touch(top + ".versteckt/f.txt");
        touch(outside + "wichtig.txt");
        touch(outside + "tief/auch.txt");
        QFile::link(outside, top + "zu-draussen");
        QFile::link(outside + "wichtig.txt", top + "b/zur-datei");
    }
};

TEST(TreeRemoval, ListsSkipDotNamesAndTakeLinksAsFiles) {
    TempHome home;
    const LinkedTree tree(home);
    EXPECT_EQ(listdateien(tree.top),
              (QStringList{tree.top + "a.txt", tree.top + "b/c.txt", tree.top + "b/d/e.txt",
                           tree.top + "b/zur-datei", tree.top + "zu-draussen"}));
    EXPECT_EQ(listordner(tree.top), (QStringList{tree.top, tree.top + "b/", tree.top + "b/d/"}));
}

TEST(TreeRemoval, RemovesTheTreeButNothingALinkPointsTo) {
    TempHome home;
    const LinkedTree tree(home);
    QDir(tree.top + ".versteckt").removeRecursively();

    removeTree(tree.top);
    EXPECT_FALSE(QFileInfo::exists(tree.top));
    EXPECT_TRUE(QFile::exists(tree.outside + "wichtig.txt"));
    EXPECT_TRUE(QFile::exists(tree.outside + "tief/auch.txt"));
}

TEST(TreeRemoval, ADotNameKeepsItsFolder) {
    TempHome home;
    const LinkedTree tree(home);
    removeTree(tree.top);
    EXPECT_EQ(QDir(tree.top).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{".versteckt"});
    EXPECT_TRUE(QFile::exists(tree.top + ".versteckt/f.txt"));
}

TEST(TreeRemoval, ATopThatIsALinkIsNotFollowed) {
    TempHome home;
    const LinkedTree tree(home);
    removeTree(tree.top + "zu-draussen/");
    EXPECT_TRUE(QFileInfo(tree.top + "zu-draussen").isSymLink());
    EXPECT_TRUE(QFile::exists(tree.outside + "wichtig.txt"));
}

TEST(TreeRemoval, WhichTreesMayGo) {
    TempHome home;
    const QString opt = folders::programFiles();
    const QStringList kept = {opt, opt + "/Quendrix", home.path() + "/data/Quendrix"};
    const struct {
        QString folder;
        bool allowed;
    } cases[] = {
        {opt + "/Quendrix/Geburtstage/", true},
        {home.path() + "/data/Quendrix/Geburtstage/", true},
        {home.path() + "/data/Quendrixe/", true},
        {opt + "/Quendrix/", false},
        {opt + "/Quendrix/Geburtstage/../", false},
        {opt + "/", false},
        {opt, false},
        {home.path() + "/data/", false},
        {home.path() + "/", false},
        {"/", false},
        {"/proc/", false}, // a mount point
        {"", false},
        {"Daten/", false},
        {"./", false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(mayRemoveTree(row.folder, kept), row.allowed) << row.folder.toStdString();
}

} // namespace
