// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "target_folder.h"

#include "desktop/folders.h"

#include <QList>
#include <gtest/gtest.h>

namespace setup {

namespace {

// Checks both folder rules with tables of input and expected text, the first covering names with
// slashes or backslashes at either end, inside, or none at all.
TEST(ProgramFolder, IsComposedBelowTheMakersFolder) {
    const QList<QPair<QString, QString>> cases = {
        {"Geburtstage", "/Quendrix/Geburtstage/"},
        {"\\Wecker", "/Quendrix/Wecker/"},
        {"Wecker\\", "/Quendrix/Wecker/"},
        {"/Wecker/", "/Quendrix/Wecker/"},
        {"", "/Quendrix/"},
        {"Quendrix", "/Quendrix/Quendrix/"},
        {"A\\B", "/Quendrix/A/B/"},
    };
    for (const auto& [name, folder] : cases)
        EXPECT_EQ(composeProgramFolder(name), folder) << name.toStdString();
}

TEST(FolderField, IsNormalisedOnLeaving) {
    const QString fallback = folders::programFiles() + "/Prgme/";
    // The cases lie around both limits: 9 characters give the fallback and 10 do not; 254 still
    // get their slash, while 301 are cut to 255 with no room for one. Characters of the code page
    // such as "€" survive, and π becomes "?".
    const QList<QPair<QString, QString>> cases = {
        {"D:\\X", fallback},
        {"/srv/X", fallback},
        {"", fallback},
        {"123456789", fallback},
        {"1234567890", "1234567890/"},
        {"/srv/Programs", "/srv/Programs/"},
        {"/opt/Quendrix/Wecker/", "/opt/Quendrix/Wecker/"},
        {"/opt/Ünïcode€", "/opt/Ünïcode€/"},
        {QString::fromUtf8("/opt/Zahl\u03c0/"), "/opt/Zahl?/"},
        {"/" + QString(300, 'a'), "/" + QString(254, 'a')},
        {"/" + QString(253, 'a'), "/" + QString(253, 'a') + "/"},
    };
    for (const auto& [text, normal] : cases)
        EXPECT_EQ(normaliseFolderField(text), normal) << text.toStdString();
}

} // namespace

} // namespace setup
