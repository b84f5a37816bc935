// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "install_plan.h"

#include "base/posix_path.h"
#include "contained_files/install_layout.h"
#include "settings/store_keys.h"

namespace setup {

namespace {

// Turns a package description and the chosen folder into plain lists of file copies, registry
// entries and shortcuts, writing nothing itself. installFolder and packageStaysInItsFolders are
// the gates: the builders below join paths by mere concatenation and check nothing, so both must
// have passed first. A folder given as target, menu or desktop must end in "/". One test, the ">"
// in an entry, decides for checking, copying and linking alike whether it is a shortcut or a file.
constexpr qsizetype linkFieldLength = 250;
// The longest folder text accepted: 255 characters pass, 256 are refused.
constexpr qsizetype folderFieldLength = 255;
const QString linkSuffix = QStringLiteral(".desktop");

QString asPath(const QString& windowsOrLinux) {
    QString path = windowsOrLinux;
    return path.replace('\\', '/');
}

std::optional<Shortcut> linkShortcut(const QString& entry, const QString& target,
                                     const QString& menu) {
    const qsizetype arrow = entry.indexOf('>');
    const QString name = entry.left(arrow);
    // This cut bounds everything after the ">" together: both semicolons must lie within these 250
    // characters, or there is no shortcut, and a description reaching beyond them is shortened.
    QString rest = entry.mid(arrow + 1, linkFieldLength);
    qsizetype semicolon = rest.indexOf(';');
    if (semicolon < 0)
        return std::nullopt;
    const QString file = rest.left(semicolon);
    rest = rest.mid(semicolon + 1, linkFieldLength);
    semicolon = rest.indexOf(';');
    if (semicolon < 0)
        return std::nullopt;
    return Shortcut{menu + name + linkSuffix,
                    target + asPath(file),
                    rest.left(semicolon),
                    {},
                    rest.mid(semicolon + 1, linkFieldLength)};
}

bool isShortcutEntry(const QString& entry) {
    return entry.contains('>');
}

// A name of the menu or the desktop that the removal's sweep will meet again.
bool isVisibleName(const QString& name) {
    return posix_path::isPlainName(name) && !name.startsWith('.');
}

// A file to copy into T: a relative path without "..", none of its names hidden
// from the removal's sweep, which would then leave it and T behind.
bool isVisiblePath(const QString& file) {
    const std::optional<QStringList> names = posix_path::relativeNames(asPath(file));
    if (!names)
        return false;
    for (const QString& name : *names) {
        if (name.startsWith('.'))
            return false;
    }
    return true;
}

// A file within T: empty (T itself) or a relative path without "..".
bool staysInTarget(const QString& file) {
    return file.isEmpty() || posix_path::relativeNames(asPath(file)).has_value();
}

bool shortcutStays(const QString& entry) {
    if (!isVisibleName(entry.left(entry.indexOf('>'))))
        return false;
    // Parsing with the same function that builds the shortcut keeps check and result in step. The
    // "/" given as target is taken off again by mid(1), so "Uhr>..\x;;" is judged as "../x". An
    // entry that yields no shortcut passes, since shortcuts() passes over it too.
    const std::optional<Shortcut> link = linkShortcut(entry, "/", "/");
    return !link || staysInTarget(link->target.mid(1));
}

} // namespace

std::optional<QString> installFolder(const QString& fieldText, const QString& programFiles) {
    if (fieldText.size() > folderFieldLength || !fieldText.endsWith('/'))
        return std::nullopt;
    const std::optional<QStringList> below = posix_path::namesFrom(programFiles, fieldText);
    // An empty list means the program files folder itself; the maker's folder is refused only when
    // it stands alone, not as the parent of a deeper folder.
    if (!below || below->isEmpty() || *below == QStringList{install_layout::makerFolder})
        return std::nullopt;
    // The unchecked dereference relies on namesFrom having accepted the same text. The "/" is put
    // back because the builders append names directly.
    return posix_path::joined(*posix_path::absoluteNames(fieldText)) + "/";
}

bool packageStaysInItsFolders(const PackageDescription& package) {
    if (!isVisibleName(package.programmExe) || !isVisibleName(package.programmName) ||
        !staysInTarget(package.symbol))
        return false;
    // One entry out of place refuses the whole package, before anything is planned from it.
    for (const QString& entry : package.fileList) {
        const bool stays = isShortcutEntry(entry) ? shortcutStays(entry) : isVisiblePath(entry);
        if (!stays)
            return false;
    }
    return true;
}

std::optional<QString> baseName(const QString& programmExe) {
    if (programmExe.contains('/') || programmExe.contains('\\'))
        return std::nullopt;
    // "Uhr.exe" has its dot at index 3 of 7 and becomes "Uhr"; "Uhr.sh" stays whole. The size test
    // keeps the index from going negative, and ".exe" leaves an empty base, which is refused
    // below.
    const bool hasExtension = programmExe.size() >= 4 && programmExe[programmExe.size() - 4] == '.';
    const QString base = hasExtension ? programmExe.chopped(4) : programmExe;
    if (base.isEmpty())
        return std::nullopt;
    return base;
}

QList<FileCopy> filesToCopy(const PackageDescription& package) {
    QList<FileCopy> files = {
        {package.programmExe, package.programmExe, package.programmExe, true},
        {uninstallerFile, uninstallerFile, uninstallerFile, true},
    };
    for (const QString& entry : package.fileList) {
        // The progress text keeps the entry as written, while source and destination use "/". The
        // program flag stays false here.
        if (!isShortcutEntry(entry))
            files.append({entry, asPath(entry), asPath(entry)});
    }
    return files;
}

QString installedProgram(const PackageDescription& package, const QString& target) {
    return target + package.programmExe;
}

RegistryEntry appPathEntry(const PackageDescription& package, const QString& target) {
    // The unnamed value holds the program's full path, "Path" its folder without the final "/", so
    // target may not be empty.
    return {store_keys::appPath(package.programmExe),
            {
                {"", ValueType::String, installedProgram(package, target)},
                {"Path", ValueType::String, target.chopped(1)},
            }};
}

RegistryEntry uninstallEntry(const PackageDescription& package, const QString& target,
                             const QString& base) {
    RegistryEntry entry{store_keys::uninstallEntry(base), {}};
    QList<RegistryValue>& values = entry.values;
    values.append(
        {"DisplayName", ValueType::String, install_layout::displayName(package.programmName)});
    values.append({"DisplayIcon", ValueType::String, installedProgram(package, target)});
    if (!package.version.isEmpty())
        values.append({"DisplayVersion", ValueType::String, package.version});
    // A size of 100 or less is left out, 101 is written. Being positive here, it keeps its value
    // in the unsigned cast; the number has its own field, so the text stays empty.
    if (package.groesse > 100)
        values.append(
            {"EstimatedSize", ValueType::DWord, {}, static_cast<quint32>(package.groesse)});
    values.append({"InstallLocation", ValueType::String, target});
    // The base that names this key is also the uninstaller's argument, as in "/opt/X/Uninstall
    // Uhr".
    values.append({"UninstallString", ValueType::String, target + uninstallerFile + " " + base});
    values.append({"Publisher", ValueType::String, QStringLiteral(QUENDRIX_PUBLISHER)});
    values.append({"HelpLink", ValueType::String, QStringLiteral(QUENDRIX_HOME_PAGE)});
    return entry;
}

QString menuFolder(const QString& commonPrograms, const PackageDescription& package) {
    return install_layout::menuFolder(commonPrograms, package.programmName);
}

QList<Shortcut> shortcuts(const PackageDescription& package, const QString& target,
                          const QString& menu, const QString& desktop, bool onDesktop) {
    const Shortcut program{menu + package.programmName + linkSuffix,
                           installedProgram(package, target), package.parameter, package.symbol,
                           package.beschreibung};
    QList<Shortcut> links = {program};
    if (onDesktop) {
        // The desktop shortcut is a copy that differs only in where its link file lies.
        Shortcut onTheDesktop = program;
        onTheDesktop.linkFile = desktop + package.programmName + linkSuffix;
        links.append(onTheDesktop);
    }
    for (const QString& entry : package.fileList) {
        if (!isShortcutEntry(entry))
            continue;
        if (const std::optional<Shortcut> link = linkShortcut(entry, target, menu))
            links.append(*link);
    }
    return links;
}

std::optional<OldShortcuts> oldShortcuts(const QString& commonPrograms,
                                         const PackageDescription& package) {
    // Without a name the folder would be the menu itself.
    if (package.programmName.isEmpty())
        return std::nullopt;
    // Here commonPrograms comes without a final "/": "/m" and "Uhr" give the folder "/m/Uhr/" with
    // "Uhr.desktop" and "Uninstall Uhr.desktop" in it.
    const QString folder = commonPrograms + "/" + package.programmName + "/";
    return OldShortcuts{{folder + package.programmName + linkSuffix,
                         folder + "Uninstall " + package.programmName + linkSuffix},
                        folder};
}

} // namespace setup
