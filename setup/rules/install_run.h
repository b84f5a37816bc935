#pragma once

#include "package_description.h"

#include <QString>

// What the window does while the install runs: show a text in the progress line
// and wait between steps.
class InstallProgress {
public:
    virtual ~InstallProgress() = default;
    virtual void show(const QString& text) = 0;
    virtual void pause() = 0;
};

struct InstallChoice {
    PackageDescription package;
    QString target; // T, ending in "/"
    QString commonPrograms;
    QString commonDesktop;
    bool autostart = false;
    bool desktop = true;
};

// The install run: copies the package from the current folder into T, writes the
// Run value, the application path and uninstall entries, and makes the shortcuts.
// Gives ok; the last progress text is "OK" or "Error". Nothing done before a
// failure is undone. A T or a package that would reach outside its folders
// (installFolder, packageStaysInItsFolders) fails before anything is written.
// What lands in the invoking user's home is written as that user.
bool runInstall(const InstallChoice& choice, InstallProgress& progress);
