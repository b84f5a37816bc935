// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "install_run.h"

#include "copydatei.h"
#include "makelink.h"
#include "steps.h"

#include "base/posix_path.h"
#include "desktop/desktop_entry.h"
#include "desktop/folders.h"
#include "settings/registry.h"
#include "settings/store_keys.h"

namespace setup {

namespace {

using privileged::MachineEntry;
using privileged::Top;

// Carries out an install plan as a small state machine. The start stage checks the choice and
// fixes the target folder, then the planned files are copied one per step, and the registry
// entries and shortcuts follow in steps of their own. What belongs to the machine is sent through
// the root channel as single steps; the Run value and the desktop shortcut are written directly.
// The stage and the success flag are shared by all the stage methods, and a failure sends the run
// to its end without the stages that remain.
bool writeEntry(privileged::RootChannel& root, MachineEntry kind, const QString& key,
                const RegistryEntry& entry) {
    bool ok = true;
    for (const RegistryValue& value : entry.values) {
        const privileged::Step step =
            value.type == ValueType::DWord
                ? privileged::setMachineNumber(kind, key, value.name, value.number)
                : privileged::setMachineText(kind, key, value.name, value.text);
        // The call stands before "&& ok" so that the remaining values are still sent after one has
        // failed.
        ok = root.perform(step) && ok;
    }
    return ok;
}

// Without a Run key there is no autostart to write; a value that cannot be
// written where the key is fails the run.
bool writeRunValue(const InstallChoice& choice, const QString& base) {
    std::optional<RegistryKey> key =
        RegistryKey::openForWriting(Hive::CurrentUser, store_keys::run, false);
    return !key || key->writeString(base, installedProgram(choice.package, choice.target));
}

bool writeRegistry(privileged::RootChannel& root, const InstallChoice& choice,
                   const QString& base) {
    // Each result is stored before they are joined; joined directly, a failed Run value would keep
    // the other two entries from being written.
    const bool runValue = !choice.autostart || writeRunValue(choice, base);
    const bool appPath = writeEntry(root, MachineEntry::AppPath, choice.package.programmExe,
                                    appPathEntry(choice.package, choice.target));
    const bool uninstall = writeEntry(root, MachineEntry::Uninstall, base,
                                      uninstallEntry(choice.package, choice.target, base));
    return runValue && appPath && uninstall;
}

// A path of the menu of all users as names below it; none when it lies elsewhere.
std::optional<QStringList> menuNames(const QString& path) {
    return posix_path::namesFrom(folders::commonPrograms(), path);
}

// The results of the removals are not looked at, so old shortcuts that are missing do not fail the
// run. The folder comes after its files because it is only removed when empty.
void removeOldShortcuts(privileged::RootChannel& root, const InstallChoice& choice) {
    const std::optional<OldShortcuts> old = oldShortcuts(choice.commonPrograms, choice.package);
    if (!old)
        return;
    for (const QString& file : old->files) {
        if (const std::optional<QStringList> names = menuNames(file))
            root.perform(privileged::removeFile(Top::Menu, *names));
    }
    if (const std::optional<QStringList> names = menuNames(old->folder))
        root.perform(privileged::removeEmptyFolder(Top::Menu, *names));
}

// The desktop is the user's: its shortcut is written here; the menu's are root's.
// Whether every shortcut was made; each is tried.
bool makeShortcuts(privileged::RootChannel& root, const InstallChoice& choice,
                   const QString& menu) {
    // The closing "/" makes the prefix test below match only paths inside the desktop folder, not
    // a neighbour whose name merely begins the same way.
    const QString desktop = choice.commonDesktop + "/";
    bool ok = true;
    for (const Shortcut& link :
         shortcuts(choice.package, choice.target, menu, desktop, choice.desktop)) {
        if (link.linkFile.startsWith(desktop)) {
            ok =
                makelink(link.linkFile, link.target, link.arguments, link.icon, link.description) &&
                ok;
            continue;
        }
        const DesktopEntry entry =
            linkEntry(link.linkFile, link.target, link.arguments, link.icon, link.description);
        const std::optional<QStringList> names = menuNames(link.linkFile);
        // A link file outside the menu gives no names, which counts as a failure without asking
        // the root side.
        ok = names && root.perform(privileged::writeMenuEntry(*names, desktopEntryText(entry))) &&
             ok;
    }
    return ok;
}

} // namespace

InstallRun::InstallRun(const InstallChoice& choice, InstallProgress& progress,
                       privileged::RootChannel& root)
    : choice(choice), progress(progress), root(root) {}

// Gives true while another call is needed. After the end it gives false again and changes nothing.
bool InstallRun::step() {
    switch (stage) {
    case Stage::Start:
        return start();
    case Stage::Files:
        return copyNextFile();
    case Stage::Registry:
        // This stage is entered only while ok is true, so the assignment cannot hide an earlier
        // failure.
        ok = writeRegistry(root, choice, base);
        return afterRegistry();
    case Stage::Links: {
        // The menu path was built from choice.commonPrograms but is resolved against
        // folders::commonPrograms(); the two must agree, or there are no names and the stage
        // fails.
        const std::optional<QStringList> names = menuNames(menu);
        // The menu folder has to exist before the shortcuts; when it cannot be made, none is
        // tried, not even the one on the desktop.
        ok = names && root.perform(privileged::makeFolders(Top::Menu, *names)) &&
             makeShortcuts(root, choice, menu);
        if (ok)
            progress.show("OK");
        return finish();
    }
    case Stage::Done:
        break;
    }
    return false;
}

// The flag alone would not do, as it starts out true.
bool InstallRun::succeeded() const {
    return stage == Stage::Done && ok;
}

bool InstallRun::start() {
    const std::optional<QString> judgedBase = baseName(choice.package.programmExe);
    const std::optional<QString> judgedTarget =
        installFolder(choice.target, folders::programFiles());
    ok = judgedBase && judgedTarget && packageStaysInItsFolders(choice.package);
    if (ok) {
        base = *judgedBase;
        // From here on the judged folder replaces the one given, so copies, registry entries and
        // shortcuts all use the same target.
        choice.target = *judgedTarget;
        // value() throws when there are no names, so this line relies on installFolder giving only
        // folders below the program files.
        target = posix_path::namesFrom(folders::programFiles(), choice.target).value();
        ok = root.perform(privileged::makeFolders(Top::ProgramFiles, target));
    }
    if (!ok)
        return finish();
    package = contained_tree::openTop(".");
    files = filesToCopy(choice.package);
    stage = Stage::Files;
    // The first file belongs to the same step as the checks, so no pause comes between them.
    return copyNextFile();
}

// The package's files, read from the current folder and written below T; the
// folders of an entry are made below T, never beside it.
bool InstallRun::copyNextFile() {
    if (nextFile == files.size())
        return afterFiles();
    const FileCopy& file = files[nextFile++];
    // The text is shown even when an earlier file failed: the run still walks through the
    // remaining entries.
    progress.show(file.progressText);
    // A path that cannot be split into names becomes an empty list, which fails the copy below.
    const QStringList names = posix_path::relativeNames(file.relative).value_or(QStringList());
    // For "Bilder/Rahmen.jpg" this makes "Bilder" below the target. It also happens after a failed
    // copy; only the copying itself stops then.
    if (names.size() > 1)
        root.perform(
            privileged::makeFolders(Top::ProgramFiles, target + names.mid(0, names.size() - 1)));
    if (ok)
        ok = !names.isEmpty() &&
             copydatei(root, package.get(), file.source, target + names, file.program);
    // True even after the last file: the next call finds none left and moves on, so the registry
    // text gets a step of its own.
    return true;
}

bool InstallRun::afterFiles() {
    progress.show("Set registry");
    // After a failed copy no registry entry is written, and the run goes through to its end within
    // this same step.
    if (!ok)
        return afterRegistry();
    stage = Stage::Registry;
    return true;
}

// Reached after success and failure alike, so the older shortcuts are removed in both cases.
bool InstallRun::afterRegistry() {
    progress.show("Create link");
    removeOldShortcuts(root, choice);
    menu = menuFolder(choice.commonPrograms, choice.package);
    if (!ok)
        return finish();
    stage = Stage::Links;
    return true;
}

// Only the failure text is shown here; "OK" has already been shown by the links stage.
bool InstallRun::finish() {
    if (!ok)
        progress.show("Error");
    stage = Stage::Done;
    return false;
}

bool runInstall(const InstallChoice& choice, InstallProgress& progress,
                privileged::RootChannel& root) {
    InstallRun run(choice, progress, root);
    while (run.step()) {
    }
    return run.succeeded();
}

} // namespace setup
