// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "install_plan.h"
#include "package_description.h"

#include "channel.h"

#include "contained_files/contained_tree.h"

#include <QList>
#include <QString>

namespace setup {

// Where the install run shows its progress line.
class InstallProgress {
public:
    virtual ~InstallProgress() = default;
    virtual void show(const QString& text) = 0;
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
// The last progress text is "OK" when every one of these was done, else "Error". Nothing done
// before a failure is undone. A T or a package that would reach outside its folders (installFolder,
// packageStaysInItsFolders) fails before anything is written. This process does
// what belongs to the user (the Run value, the desktop shortcut) and reads the
// package; the root side does the rest, a step at a time.
//
// The run goes in steps with a pause between them: one step per file, then the
// store entries, then the shortcuts, so that the window can show each text for a
// while without blocking.
class InstallRun {
public:
    InstallRun(const InstallChoice& choice, InstallProgress& progress,
               privileged::RootChannel& root);

    // Does the next step; true when another one follows after a pause.
    bool step();
    // Whether the run is over and went well.
    bool succeeded() const;

private:
    enum class Stage { Start, Files, Registry, Links, Done };

    InstallChoice choice;
    InstallProgress& progress;
    privileged::RootChannel& root;
    QString base;
    contained_tree::Fd package;
    QStringList target; // T's names below the program files
    QList<FileCopy> files;
    qsizetype nextFile = 0;
    QString menu;
    Stage stage = Stage::Start;
    bool ok = true;

    bool start();
    bool copyNextFile();
    bool afterFiles();
    bool afterRegistry();
    bool finish();
};

// The whole run at once, without pauses; gives whether it went well.
bool runInstall(const InstallChoice& choice, InstallProgress& progress,
                privileged::RootChannel& root);

} // namespace setup
