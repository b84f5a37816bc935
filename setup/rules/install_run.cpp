#include "install_run.h"

#include "copydatei.h"
#include "install_plan.h"
#include "makelink.h"

#include "platform/folders.h"
#include "platform/invoking_user.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>

namespace {

bool copyFiles(const InstallChoice& choice, InstallProgress& progress) {
    bool ok = true;
    for (const FileCopy& file : filesToCopy(choice.package)) {
        progress.show(file.progressText);
        const qsizetype slash = file.relative.lastIndexOf('/');
        if (slash >= 0)
            QDir().mkpath(choice.target + file.relative.left(slash + 1));
        if (ok)
            ok = copydatei(file.source, choice.target + file.relative);
        progress.pause();
    }
    return ok;
}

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

// The Run value is the user's, so the autostart entry must be theirs as well.
void writeRunValue(const InstallChoice& choice, const QString& base) {
    std::optional<RegistryKey> key = RegistryKey::openForWriting(Hive::CurrentUser, runKey, false);
    if (!key)
        return;
    key->writeString(base, installedProgram(choice.package, choice.target));
    invoking_user::handOver(folders::userAutostart() + "/" + base + ".desktop");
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

void makeShortcuts(const InstallChoice& choice, const QString& menu) {
    const QString desktop = choice.commonDesktop + "/";
    for (const Shortcut& link :
         shortcuts(choice.package, choice.target, menu, desktop, choice.desktop)) {
        makelink(link.linkFile, link.target, link.arguments, link.icon, link.description);
        if (link.linkFile.startsWith(desktop))
            invoking_user::handOver(link.linkFile);
    }
}

bool install(const InstallChoice& choice, const QString& base, InstallProgress& progress) {
    QDir().mkpath(choice.target);
    if (!QDir(choice.target).exists())
        return false;
    bool ok = copyFiles(choice, progress);

    progress.show("Set registry");
    if (ok) {
        progress.pause();
        ok = writeRegistry(choice, base);
    }

    progress.show("Create link");
    removeOldShortcuts(choice);
    const QString menu = menuFolder(choice.commonPrograms, choice.package);
    if (ok) {
        progress.pause();
        QDir().mkpath(menu);
        ok = QDir(menu).exists();
    }
    if (ok) {
        makeShortcuts(choice, menu);
        progress.show("OK");
    }
    return ok;
}

} // namespace

bool runInstall(const InstallChoice& choice, InstallProgress& progress) {
    const std::optional<QString> base = baseName(choice.package.programmExe);
    const bool ok = base && install(choice, *base, progress);
    if (!ok)
        progress.show("Error");
    return ok;
}
