// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Setup.ini" through the install plan, which is never carried out: every
// desktop entry the plan would write reads back by the Desktop Entry rules as
// the shortcut it stands for.
#include "fuzz_home.h"

#include "base/line_file.h"
#include "base/posix_path.h"
#include "desktop/desktop_entry_reading.h"
#include "install_plan.h"
#include "makelink.h"
#include "package_description.h"

#include <QProcess>

using namespace setup;

namespace {

// The list form of the function for a single text, which it calls for each word. A word left empty
// is still appended, so the number of words stays the same and lists can be compared by position.
QStringList withoutControlCharacters(const QStringList& words) {
    QStringList kept;
    for (const QString& word : words)
        kept += withoutControlCharacters(word);
    return kept;
}

// Sends a shortcut through building, writing as text and reading back. Control characters are the
// one difference allowed, so the expected side is stripped of them before each comparison.
void checkShortcut(const Shortcut& link) {
    const DesktopEntry written =
        linkEntry(link.linkFile, link.target, link.arguments, link.icon, link.description);
    const std::optional<DesktopEntry> read = readDesktopEntry(desktopEntryText(written));
    require(read.has_value(), "a shortcut's entry does not read");
    require(read->name == withoutControlCharacters(written.name), "name");
    require(read->program == withoutControlCharacters(written.program), "program");
    require(read->arguments == withoutControlCharacters(written.arguments), "arguments");
    require(read->workingFolder == withoutControlCharacters(written.workingFolder), "folder");
    require(read->icon == withoutControlCharacters(written.icon), "icon");
    require(read->comment == withoutControlCharacters(written.comment), "comment");
    if (link.arguments.size() > 1) {
        const QStringList words = QProcess::splitCommand(link.arguments);
        // The entry's argument list may begin with words that are not the shortcut's own, so only
        // its tail is compared: with three arguments read and two words split from the shortcut,
        // mid(1) leaves the last two.
        require(read->arguments.mid(read->arguments.size() - words.size()) ==
                    withoutControlCharacters(words),
                "the shortcut's arguments");
    }
}

// A package that passes the check writes nothing outside T, the menu folder and
// the desktop, and reads nothing outside the package.
void checkStaysInItsFolders(const PackageDescription& package, const QString& target,
                            const QString& menu, const QString& desktop) {
    // The promise is made only for packages that pass this check; for others there is nothing to
    // hold.
    if (!packageStaysInItsFolders(package))
        return;
    for (const FileCopy& file : filesToCopy(package)) {
        require(!file.relative.startsWith('/') && !file.source.startsWith('/'), "absolute file");
        // Compared name by name, so a file called "a..b" is fine while a ".." step anywhere in the
        // path fails.
        for (const QString& name : file.relative.split('/'))
            require(name != "..", "a file steps out of T");
    }
    for (const Shortcut& link : shortcuts(package, target, menu, desktop, true)) {
        // A link that does not start with the menu folder has to start with the desktop's. What
        // remains behind that folder must be one plain name, which rules out a subfolder.
        const QString folder = link.linkFile.startsWith(menu) ? menu : desktop;
        require(link.linkFile.startsWith(folder), "a shortcut outside its folder");
        require(posix_path::isPlainName(link.linkFile.mid(folder.size())),
                "a shortcut's name is no plain name");
    }
}

// The folder field's text becomes T only as a folder strictly below /opt, other
// than the maker's, in the clean form the entries store.
void checkInstallFolder(const QString& field) {
    // Refusing the field is a valid answer. The rules below bind only a folder that was accepted.
    const std::optional<QString> folder = installFolder(field, "/opt");
    if (!folder)
        return;
    require(folder->startsWith("/opt/") && folder->endsWith('/') && *folder != "/opt/Quendrix/",
            "T outside the program files");
    // Looks for doubled slashes and dot steps in the result, which would give one folder several
    // spellings.
    require(!folder->contains("//") && !folder->contains("/./") && !folder->contains("/../"),
            "T not clean");
    require(field.size() <= 255 && field.endsWith('/'), "T from a cut field");
    // Asked of the field and not of the result, because cleaning hides the step: "/opt/a/../b/"
    // could come out as a harmless looking "/opt/b/".
    for (const QString& name : field.split('/'))
        require(name != "..", "T from a field that steps up");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const PackageDescription package = readSetupLines(decodeLines(bytes));
    // The same bytes are read twice, from memory and through a real file, and both ways must agree
    // on the file list and the program.
    const std::optional<PackageDescription> fromFile =
        readSetupIni(writeFuzzFile("Setup.ini", bytes));
    require(fromFile && fromFile->fileList == package.fileList &&
                fromFile->programmExe == package.programmExe,
            "the file reads as its bytes");
    for (const QString& value : {package.programmName, package.programmExe, package.version,
                                 package.parameter, package.symbol, package.beschreibung})
        require(value.size() <= 255 && !value.endsWith(' '), "value cut and trimmed");

    // A program name without a base name is allowed; one that has it must give a name without any
    // folder part.
    if (const std::optional<QString> base = baseName(package.programmExe))
        require(!base->isEmpty() && !base->contains('/') && !base->contains('\\'), "base name");
    const QString target = "/opt/Quendrix/" + package.programmOrdner + "/";
    const QList<FileCopy> files = filesToCopy(package);
    // Holds even for an empty file list, as the program and the uninstaller are always copied.
    require(files.size() >= 2, "program and uninstaller");
    // The results of these calls are not compared with anything; they run so that a crash in them
    // shows. Where there is no base name, "x" keeps uninstallEntry() in the run.
    appPathEntry(package, target);
    uninstallEntry(package, target, baseName(package.programmExe).value_or("x"));
    oldShortcuts("/usr/share/applications", package);
    const QString menu = menuFolder("/usr/share/applications", package);
    for (const Shortcut& link : shortcuts(package, target, menu, fuzzHome() + "/Desktop/", true))
        checkShortcut(link);
    // Gets the same target, menu and desktop as the loop above, so both checks look at the same
    // shortcuts.
    checkStaysInItsFolders(package, target, menu, fuzzHome() + "/Desktop/");
    // Tried as it stands and then set below "/opt/Quendrix/", since few inputs would spell out a
    // folder under /opt by themselves and reach the checks on an accepted one.
    checkInstallFolder(package.programmOrdner);
    checkInstallFolder("/opt/Quendrix/" + package.programmOrdner + "/");
    return 0;
}
