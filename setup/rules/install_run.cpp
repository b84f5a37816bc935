#include "install_run.h"

#include "copydatei.h"
#include "makelink.h"

#include "base/posix_path.h"
#include "platform/folders.h"
#include "platform/invoking_user.h"
#include "platform/registry.h"
#include "platform/store_keys.h"

#include <QDir>
#include <QFile>

namespace setup {

namespace {

bool writeEntry(const RegistryEntry& entry) {
    std::optional<RegistryKey> key =
        RegistryKey::openForWriting(Hive::LocalMachine, entry.key, true);
    if (!key)
        return false;
    bool ok = true;
    for (const RegistryValue& value : entry.values) {
        if (value.type == ValueType::DWord)
            ok = key->writeDWord(value.name, value.number) && ok;
        else
            ok = key->writeString(value.name, value.text) && ok;
    }
    return ok;
}

// The Run value lives in the user's home, so the user writes it.
void writeRunValue(const InstallChoice& choice, const QString& base) {
    invoking_user::asInvokingUser([&] {
        std::optional<RegistryKey> key =
            RegistryKey::openForWriting(Hive::CurrentUser, store_keys::run, false);
        if (key)
            key->writeString(base, installedProgram(choice.package, choice.target));
    });
}

bool writeRegistry(const InstallChoice& choice, const QString& base) {
    if (choice.autostart)
        writeRunValue(choice, base);
    const bool appPath = writeEntry(appPathEntry(choice.package, choice.target));
    const bool uninstall = writeEntry(uninstallEntry(choice.package, choice.target, base));
    return appPath && uninstall;
}

void removeOldShortcuts(const InstallChoice& choice) {
    const std::optional<OldShortcuts> old = oldShortcuts(choice.commonPrograms, choice.package);
    if (!old)
        return;
    for (const QString& file : old->files)
        QFile::remove(file);
    QDir().rmdir(old->folder);
}

// The desktop is the user's: its shortcut is written as the user.
void makeShortcuts(const InstallChoice& choice, const QString& menu) {
    const QString desktop = choice.commonDesktop + "/";
    for (const Shortcut& link :
         shortcuts(choice.package, choice.target, menu, desktop, choice.desktop)) {
        const auto make = [&] {
            makelink(link.linkFile, link.target, link.arguments, link.icon, link.description);
        };
        if (link.linkFile.startsWith(desktop))
            invoking_user::asInvokingUser(make);
        else
            make();
    }
}

// T is made name by name below the program files folder, following no link.
FolderHandle makeTarget(const QString& target) {
    const QString programFiles = folders::programFiles();
    const std::optional<QStringList> names = posix_path::namesFrom(programFiles, target);
    if (!names || !QDir().mkpath(programFiles))
        return FolderHandle();
    return FolderHandle::openTop(programFiles).below(*names, true);
}

} // namespace

InstallRun::InstallRun(const InstallChoice& choice, InstallProgress& progress)
    : choice(choice), progress(progress) {}

bool InstallRun::step() {
    switch (stage) {
    case Stage::Start:
        return start();
    case Stage::Files:
        return copyNextFile();
    case Stage::Registry:
        ok = writeRegistry(choice, base);
        return afterRegistry();
    case Stage::Links:
        QDir().mkpath(menu);
        ok = QDir(menu).exists();
        if (ok) {
            makeShortcuts(choice, menu);
            progress.show("OK");
        }
        return finish();
    case Stage::Done:
        break;
    }
    return false;
}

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
        choice.target = *judgedTarget;
        target = makeTarget(choice.target);
        ok = target.isOpen();
    }
    if (!ok)
        return finish();
    package = FolderHandle::openTop(".");
    files = filesToCopy(choice.package);
    stage = Stage::Files;
    return copyNextFile();
}

// The package's files, read from the current folder and written below T; the
// folders of an entry are made below T, never beside it.
bool InstallRun::copyNextFile() {
    if (nextFile == files.size())
        return afterFiles();
    const FileCopy& file = files[nextFile++];
    progress.show(file.progressText);
    const QStringList names = posix_path::relativeNames(file.relative).value_or(QStringList());
    if (names.size() > 1)
        target.below(names.mid(0, names.size() - 1), true);
    if (ok)
        ok = copydatei(package, file.source, target, file.relative);
    return true;
}

bool InstallRun::afterFiles() {
    progress.show("Set registry");
    if (!ok)
        return afterRegistry();
    stage = Stage::Registry;
    return true;
}

bool InstallRun::afterRegistry() {
    progress.show("Create link");
    removeOldShortcuts(choice);
    menu = menuFolder(choice.commonPrograms, choice.package);
    if (!ok)
        return finish();
    stage = Stage::Links;
    return true;
}

bool InstallRun::finish() {
    if (!ok)
        progress.show("Error");
    stage = Stage::Done;
    return false;
}

bool runInstall(const InstallChoice& choice, InstallProgress& progress) {
    InstallRun run(choice, progress);
    while (run.step()) {
    }
    return run.succeeded();
}

} // namespace setup
