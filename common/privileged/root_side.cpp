// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "root_side.h"

#include "machine_store.h"

#include "desktop/folders.h"

#include <QFile>

#include <filesystem>
#include <sys/stat.h>

namespace privileged {

namespace {

// Compared with the first name of paths below both the program files and the menu, so the two
// trees have to use the same folder name.
const std::string makerFolder = "Quendrix";

// An empty list passes, so a step that needs a name has to check the count itself, as
// isProgramFolder does.
bool allSafe(const contained_tree::Names& names) {
    for (const std::string& name : names) {
        if (!isSafeName(name))
            return false;
    }
    return true;
}

// The menu's sweep passes over names beginning with ".": none is made there.
bool noneHidden(const contained_tree::Names& names) {
    for (const std::string& name : names) {
        // front() needs a name that is not empty. isAllowed therefore runs allSafe, which refuses
        // "", before it comes here.
        if (name.front() == '.')
            return false;
    }
    return true;
}

bool isDesktopEntry(const contained_tree::Names& names) {
    const std::string suffix = ".desktop";
    // The size must be greater than the suffix's: ".desktop" alone has no name before the suffix,
    // and a shorter name would make the subtraction below wrap around. "a.desktop" is compared
    // from position 9 - 8 = 1.
    return !names.empty() && names.back().size() > suffix.size() &&
           names.back().compare(names.back().size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A program's own folder below the program files: anything but the maker's
// folder itself.
bool isProgramFolder(const contained_tree::Names& names) {
    return !names.empty() && !(names.size() == 1 && names[0] == makerFolder);
}

bool isInProgramFolder(const contained_tree::Names& names) {
    // Judges the folder the file lies in by dropping the last name: {maker, "x"} leaves the
    // maker's folder and is refused, {maker, "G", "x"} leaves {maker, "G"} and passes. The size
    // check comes first, so end() - 1 stays valid.
    return names.size() >= 2 && isProgramFolder({names.begin(), names.end() - 1});
}

// Below the maker's menu folder, never that folder itself.
bool isInMakersMenu(const contained_tree::Names& names) {
    return names.size() >= 2 && names[0] == makerFolder;
}

bool isInstallStep(const Step& step) {
    // The removal's sweep passes over hidden names: such a file would stay, and T with it.
    if (step.top == Top::ProgramFiles && !noneHidden(step.names))
        return false;
    switch (step.action) {
    case Action::MakeFolders:
        // Folders may be nested to any depth in a program folder, but the menu takes exactly one
        // level below the maker's folder.
        return step.top == Top::ProgramFiles ? isProgramFolder(step.names)
                                             : step.top == Top::Menu && step.names.size() == 2 &&
                                                   step.names[0] == makerFolder;
    case Action::CopyFile:
        return step.top == Top::ProgramFiles && isInProgramFolder(step.names);
    case Action::WriteMenuEntry:
        return step.top == Top::Menu && isInMakersMenu(step.names) && isDesktopEntry(step.names);
    // The shortcuts of the older layout: a folder named like the product.
    case Action::RemoveFile:
        return step.top == Top::Menu && step.names.size() == 2 && isDesktopEntry(step.names);
    case Action::RemoveEmptyFolder:
        return step.top == Top::Menu && step.names.size() == 1;
    case Action::SetMachineValue:
        return isSafeName(step.key) && isEntryValue(step.entry, step.valueName, step.kind);
    // Removal kinds, NameProduct and any action added later are refused until a case lists them.
    default:
        return false;
    }
}

bool isRemovalStep(const Step& step) {
    switch (step.action) {
    case Action::RemoveFile:
        // The autostart folder is flat, so exactly one name is taken. A menu file falls through to
        // the next return and is refused there.
        if (step.top == Top::SystemAutostart)
            return step.names.size() == 1 && isDesktopEntry(step.names);
        return step.top == Top::ProgramFiles && isInProgramFolder(step.names);
    case Action::RemoveEmptyFolder:
    case Action::RemoveFilesBelow:
        return step.top == Top::Menu && isInMakersMenu(step.names);
    case Action::RemoveTree:
        return step.top == Top::ProgramFiles && isProgramFolder(step.names);
    case Action::DeleteMachineEntry:
    case Action::NameProduct:
        // A key counts as one name: "" would mean the parent key and "G\H" a nested one, and
        // isSafeName refuses both.
        return isSafeName(step.key);
    default:
        return false;
    }
}

const std::string& topPath(const RootTops& tops, Top top) {
    switch (top) {
    case Top::ProgramFiles:
        return tops.programFiles;
    case Top::Menu:
        return tops.menu;
    case Top::SystemAutostart:
        break;
    }
    return tops.systemAutostart;
}

// The tops are fixed system folders: made where missing, as the system resolves
// their paths.
contained_tree::Fd openTop(const std::string& path, bool create) {
    if (create) {
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
    }
    return contained_tree::openTop(path);
}

// Installed files are root's and get their mode from what they are: programs run,
// the rest is read, whatever bits the package gave them.
mode_t installedMode(bool program) {
    return program ? 0755 : 0644;
}

bool copyFile(int top, const Step& step) {
    struct stat info {};
    // The open descriptor is examined, not a path, so what is checked is what gets copied.
    // Folders, pipes and devices are refused.
    if (step.file < 0 || ::fstat(step.file, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return contained_tree::replaceFile(top, step.names, step.file, installedMode(step.program),
                                       &info.st_mtim);
}

std::string pathOf(const QString& folder) {
    return QFile::encodeName(folder).toStdString();
}

} // namespace

RootTops RootTops::current() {
    return {pathOf(folders::programFiles()), pathOf(folders::commonPrograms()),
            pathOf(folders::commonStartup()), pathOf(folders::machineStore())};
}

bool isSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // char may be signed, and then a UTF-8 byte such as 0xc3 would be negative and count as
        // below 0x20. The cast keeps bytes from 0x80 up acceptable.
        if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\')
            return false;
    }
    return true;
}

bool isAllowed(const Step& step, Purpose purpose) {
    if (!allSafe(step.names) || (step.top == Top::Menu && !noneHidden(step.names)))
        return false;
    return purpose == Purpose::Install ? isInstallStep(step) : isRemovalStep(step);
}

// The parameter is moved from, so the scopes read this->tops. That member has to stay declared
// before install and removal, as members are initialised in the order of declaration.
RootSide::RootSide(RootTops tops, Purpose purpose)
    : tops(std::move(tops)), purpose(purpose), install(this->tops.programFiles),
      removal(this->tops.programFiles, this->tops.machineStore) {}

bool RootSide::perform(const Step& step) {
    // Must come before admit, which remembers what it admits: a step of the wrong shape is turned
    // away here and so cannot settle which product this side serves.
    if (!isAllowed(step, purpose))
        return false;
    if (!(purpose == Purpose::Install ? install.admit(step) : removal.admit(step)))
        return false;
    // admit has already read the entry, which is all this step does.
    if (step.action == Action::NameProduct)
        return true;
    if (step.action == Action::SetMachineValue || step.action == Action::DeleteMachineEntry)
        return performStoreStep(step, tops.machineStore);
    return performFileStep(step);
}

bool RootSide::performFileStep(const Step& step) {
    // Only MakeFolders may create a missing top; any other file step fails when its top is not
    // there.
    const contained_tree::Fd top =
        openTop(topPath(tops, step.top), step.action == Action::MakeFolders);
    if (!top.isOpen())
        return false;
    switch (step.action) {
    case Action::MakeFolders:
        return contained_tree::makeFolders(top.get(), step.names, 0755);
    case Action::CopyFile:
        return copyFile(top.get(), step);
    case Action::WriteMenuEntry:
        return contained_tree::replaceFile(top.get(), step.names, step.bytes, 0644);
    case Action::RemoveFile:
        return contained_tree::removeFile(top.get(), step.names);
    case Action::RemoveEmptyFolder:
        return contained_tree::removeEmptyFolder(top.get(), step.names);
    case Action::RemoveFilesBelow:
        // The sweep's outcome is not passed on: the step counts as done even where nothing could
        // be swept.
        contained_tree::removeFilesBelow(top.get(), step.names);
        return true;
    case Action::RemoveTree:
        return contained_tree::removeTree(top.get(), step.names);
    default:
        return false;
    }
}

} // namespace privileged
