// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/registry_mapped.h"

#include "base/atomic_file.h"
#include "desktop/desktop_entry_reading.h"
#include "desktop/folders.h"
#include "settings/registry_store.h"
#include "settings/store_keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace registry_detail {

namespace {

// Serves the keys that are mapped onto the system and not kept in the store. One table gives the
// mapping of each such key, another the fixed values with a function that supplies their text;
// both are searched without regard to case. The autostart functions treat a value of the Run key
// as a desktop entry file: writing makes an entry from the command with autostartEntry(), and
// reading turns its Exec back with autostartCommand(). These two must stay each other's reverse,
// or a command would change between write and read.
struct MappedKey {
    Hive hive;
    const char* path;
    Mapping mapping;
};

// The paths the programs use, matched without regard to case.
const MappedKey mappedKeys[] = {
    {Hive::CurrentUser, store_keys::run, Mapping::Autostart},
    {Hive::CurrentUser, store_keys::userShellFolders, Mapping::Fixed},
    {Hive::LocalMachine, store_keys::currentVersion, Mapping::StoredWithFixed},
    {Hive::LocalMachine, store_keys::machineShellFolders, Mapping::Fixed},
    {Hive::LocalMachine, store_keys::language, Mapping::Fixed},
    {Hive::LocalMachine, store_keys::currentLanguage, Mapping::Fixed},
};

// data is a function and not a text, so the folder or language is asked for at each read and not
// when the table is built.
struct FixedValue {
    Hive hive;
    const char* key;
    const char* name;
    std::function<QString()> data;
};

// The static inside the function is built at the first call, so the table is ready even if another
// static's initialisation asks for it.
const QList<FixedValue>& fixedValues() {
    static const QList<FixedValue> values = {
        {Hive::CurrentUser, store_keys::userShellFolders, "Personal", folders::documents},
        {Hive::CurrentUser, store_keys::userShellFolders, "Desktop", folders::desktop},
        {Hive::CurrentUser, store_keys::userShellFolders, "Local AppData", folders::localAppData},
        {Hive::LocalMachine, store_keys::currentVersion, "ProgramFilesDir", folders::programFiles},
        {Hive::LocalMachine, store_keys::machineShellFolders, "Common Programs",
         folders::commonPrograms},
        {Hive::LocalMachine, store_keys::machineShellFolders, "Common Startup",
         folders::commonStartup},
        // The desktop of the user who runs Setup; for now the current user's.
        {Hive::LocalMachine, store_keys::machineShellFolders, "Common Desktop", folders::desktop},
        {Hive::LocalMachine, store_keys::language, "InstallLanguage", folders::installLanguage},
        {Hive::LocalMachine, store_keys::currentLanguage, "InstallLanguage",
         folders::installLanguage},
    };
    return values;
}

// The caller folds its key once with foldedPath(); only the table's side is folded here.
bool isFixedValueKey(const FixedValue& value, const QString& foldedKey) {
    return foldedKey == folded(QString::fromLatin1(value.key));
}

// Keeps empty parts, unlike the split of a caller's path, so a path in the table must have no
// leading, trailing or doubled backslash.
QStringList components(const char* path) {
    return QString::fromLatin1(path).split('\\');
}

// True when the first list is the start of the second (names without case).
bool startsWith(const QStringList& whole, const QStringList& start) {
    // The longer list is the first argument: (A, B, C) with (A, B) is true, and the other way
    // round ends here. Equal lists and an empty start give true.
    if (start.size() > whole.size())
        return false;
    for (qsizetype i = 0; i < start.size(); ++i) {
        if (folded(whole[i]) != folded(start[i]))
            return false;
    }
    return true;
}

const QString desktopSuffix = QStringLiteral(".desktop");

// allowed names control characters to let through: writeAutostart() accepts tabs and line breaks
// in a command, while names may hold none.
bool hasControlCharacter(const QString& text, const QString& allowed = QString()) {
    for (QChar c : text) {
        if ((c.unicode() < 0x20 || c.unicode() == 0x7f) && !allowed.contains(c))
            return true;
    }
    return false;
}

// The autostart files of the name in any case, the exact case first.
QStringList entryFiles(const QString& name) {
    QDir dir(folders::userAutostart());
    QStringList found;
    const QString wanted = folded(name);
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        if (!file.endsWith(desktopSuffix))
            continue;
        const QString base = file.chopped(desktopSuffix.size());
        // The exact match goes to the front because writeAutostart() overwrites the first file and
        // readAutostart() tries it first. For "App" the order is App.desktop, then APP.desktop.
        if (base == name)
            found.prepend(dir.filePath(file));
        else if (folded(base) == wanted)
            found.append(dir.filePath(file));
    }
    return found;
}

// The Exec of an entry that starts, as the command it was written for.
std::optional<QString> entryCommand(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QMap<QString, QString> values = desktopEntryValues(file.readAll());
    // An entry that is hidden, switched off or without an Exec does not start, so it counts as a
    // missing value although its file exists.
    if (values.value(QStringLiteral("Hidden")) == QStringLiteral("true") ||
        values.value(QStringLiteral("X-GNOME-Autostart-enabled")) == QStringLiteral("false") ||
        !values.contains(QStringLiteral("Exec")))
        return std::nullopt;
    return autostartCommand(values.value(QStringLiteral("Exec")));
}

} // namespace

// Equal length together with startsWith() means the same path without regard to case; keys above
// or below a mapped one give None.
Mapping mappingOf(Hive hive, const QStringList& key) {
    for (const MappedKey& mapped : mappedKeys) {
        const QStringList path = components(mapped.path);
        if (mapped.hive == hive && path.size() == key.size() && startsWith(key, path))
            return mapped.mapping;
    }
    return Mapping::None;
}

// StoredWithFixed keys are passed over because their subkeys live in the store. The length must be
// greater, so a mapped key is not below itself.
bool belowMappedKey(Hive hive, const QStringList& key) {
    for (const MappedKey& mapped : mappedKeys) {
        const QStringList path = components(mapped.path);
        if (mapped.hive == hive && mapped.mapping != Mapping::StoredWithFixed &&
            key.size() > path.size() && startsWith(key, path))
            return true;
    }
    return false;
}

bool alwaysExists(Hive hive, const QStringList& key) {
    for (const MappedKey& mapped : mappedKeys) {
        // The mapped path is the whole and the key its start, the reverse of mappingOf(). This
        // holds for the mapped key itself, the keys above it and the empty root.
        if (mapped.hive == hive && startsWith(components(mapped.path), key))
            return true;
    }
    return false;
}

QStringList mappedSubKeyNames(Hive hive, const QStringList& key) {
    QStringList names;
    for (const MappedKey& mapped : mappedKeys) {
        const QStringList path = components(mapped.path);
        if (mapped.hive != hive || path.size() <= key.size() || !startsWith(path, key))
            continue;
        // The component right after the key is its direct child: for the path A\B\C and the key A
        // it is B.
        const QString name = path[key.size()];
        // Several mapped paths can share a child, which is listed once in the spelling of the
        // first.
        bool known = false;
        for (const QString& other : names)
            known = known || folded(other) == folded(name);
        if (!known)
            names.append(name);
    }
    return names;
}

QStringList fixedValueNames(Hive hive, const QStringList& key) {
    QStringList names;
    const QString path = foldedPath(key);
    for (const FixedValue& value : fixedValues()) {
        if (value.hive == hive && isFixedValueKey(value, path))
            names.append(QString::fromLatin1(value.name));
    }
    return names;
}

// data() runs only for the value that matches. An empty text from it still counts as a value,
// unlike nullopt.
std::optional<QString> fixedValue(Hive hive, const QStringList& key, const QString& name) {
    const QString path = foldedPath(key);
    for (const FixedValue& value : fixedValues()) {
        if (value.hive == hive && isFixedValueKey(value, path) &&
            folded(name) == folded(QString::fromLatin1(value.name)))
            return value.data();
    }
    return std::nullopt;
}

// The name becomes a file name in the autostart folder. A "/" would lead to another folder, and a
// file with a leading dot is hidden, so the listings here would not return it.
bool isPlainEntryName(const QString& name) {
    return !name.isEmpty() && !name.contains('/') && !name.startsWith('.') &&
           !hasControlCharacter(name);
}

std::optional<QString> readAutostart(const QString& name) {
    if (!isPlainEntryName(name))
        return std::nullopt;
    // An entry that does not start does not end the search; a file whose name differs only in case
    // may still give a command.
    for (const QString& file : entryFiles(name)) {
        if (auto command = entryCommand(file))
            return command;
    }
    return std::nullopt;
}

bool writeAutostart(const QString& name, const QString& command) {
    if (!isPlainEntryName(name) || hasControlCharacter(command, QStringLiteral("\t\r\n")))
        return false;
    const QString folder = folders::userAutostart();
    if (!QDir().mkpath(folder))
        return false;
    // An existing file is written again even if its name differs in case, so that "app" does not
    // add a second file beside App.desktop.
    const QStringList existing = entryFiles(name);
    const QString path =
        existing.isEmpty() ? folder + '/' + name + desktopSuffix : existing.first();
    return writeFileAtomically(path, desktopEntryText(autostartEntry(name, command))).isEmpty();
}

bool deleteAutostart(const QString& name) {
    if (!isPlainEntryName(name))
        return false;
    // Removes the files of the name in any case, including entries that are switched off; one left
    // behind could still answer for the value. remove() stands before the && so that one failure
    // does not keep the others from being tried. Without a file the result is true.
    bool ok = true;
    for (const QString& file : entryFiles(name))
        ok = QFile::remove(file) && ok;
    return ok;
}

// Lists a file only if it has a plain name and an entry that starts, the same conditions that
// readAutostart() sets.
QStringList autostartNames() {
    QStringList names;
    QDir dir(folders::userAutostart());
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        const QString base = file.chopped(desktopSuffix.size());
        if (file.endsWith(desktopSuffix) && isPlainEntryName(base) &&
            entryCommand(dir.filePath(file)))
            names.append(base);
    }
    return names;
}

namespace {

// The command as its Exec would hold it if written as it is.
QString asExec(const QString& command) {
    // A percent sign starts a field code in an Exec, so a literal one is doubled: "50%" becomes
    // "50%%".
    return QString(command).replace('%', QStringLiteral("%%"));
}

// True when the Exec holds exactly one quoted program: the form written for a
// command that is no command line by the rules.
bool isOneProgram(const QString& exec, const std::optional<QStringList>& words) {
    // A single word is not enough: it is written again with execWord() and must give the same
    // text, so another spelling of that word does not count.
    return words && words->size() == 1 && execWord(words->first()) == exec;
}

} // namespace

bool isCommandLine(const QString& command) {
    // A command that names an existing file is a program as a whole, even with spaces in its path.
    // The answer therefore depends on what is on the disk at the time.
    if (QFileInfo(command).isFile())
        return false;
    const QString exec = asExec(command);
    const std::optional<QStringList> words = execArguments(exec);
    // A text that already looks like one quoted program is no command line either: stored as it
    // is, it would lose its quotes in autostartCommand().
    return words && !isOneProgram(exec, words);
}

// Fills either commandLine or program, as isCommandLine() decides. program is for a command that
// must come back as one word when the entry is read.
DesktopEntry autostartEntry(const QString& name, const QString& command) {
    DesktopEntry entry;
    entry.name = name;
    if (isCommandLine(command))
        entry.commandLine = command;
    else
        entry.program = command;
    entry.autostart = true;
    return entry;
}

// One quoted program gives back its bare word. Other text, including an Exec that cannot be split
// into words, only has its percent signs halved: "app 50%%" becomes "app 50%".
QString autostartCommand(const QString& exec) {
    const std::optional<QStringList> words = execArguments(exec);
    if (isOneProgram(exec, words))
        return words->first();
    return QString(exec).replace(QStringLiteral("%%"), QStringLiteral("%"));
}

} // namespace registry_detail
