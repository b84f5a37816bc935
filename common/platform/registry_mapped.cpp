/*
 * Answers for the registry keys that have no plain stored content here: some values are computed
 * from the system's folders, and the user's Run key is a view of the .desktop files in the
 * autostart folder. The tables mappedKeys and fixedValues drive the key and value lookups, with
 * names compared without regard to case. The autostart functions go through entryFiles to find
 * files and through entryCommand to read them. autostartEntry and entryCommand are inverses: a
 * change to quoting, "%" doubling or escaping in one needs the matching change in the other.
 */
#include "platform/registry_mapped.h"

#include "base/atomic_file.h"
#include "platform/folders.h"
#include "platform/registry_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace registry_detail {

namespace {

// One row ties a key, given by hive and full path, to the way it is served; paths are split at the
// backslash before they are compared.
struct MappedKey {
    Hive hive;
    const char* path;
    Mapping mapping;
};

// The paths the programs use, matched without regard to case. "CurrentControlSet"
// is the usual alias of "ControlSet001".
const MappedKey mappedKeys[] = {
    {Hive::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", Mapping::Autostart},
    {Hive::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
     Mapping::Fixed},
    {Hive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", Mapping::StoredWithFixed},
    {Hive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
     Mapping::Fixed},
    {Hive::LocalMachine, "SYSTEM\\ControlSet001\\Control\\Nls\\Language", Mapping::Fixed},
    {Hive::LocalMachine, "SYSTEM\\CurrentControlSet\\Control\\Nls\\Language", Mapping::Fixed},
};

struct FixedValue {
    Hive hive;
    // Compared as it stands with the result of foldedPath, so a capital letter in this column
    // would keep the row from matching.
    const char* key; // the key's path lower-cased
    const char* name;
    // Called at each lookup, so the value follows the folder as it is then and is not frozen when
    // the table is built.
    std::function<QString()> data;
};

const QList<FixedValue>& fixedValues() {
    static const QList<FixedValue> values = {
        {Hive::CurrentUser, "software\\microsoft\\windows\\currentversion\\explorer\\shell folders",
         "Personal", folders::documents},
        {Hive::CurrentUser, "software\\microsoft\\windows\\currentversion\\explorer\\shell folders",
         "Desktop", folders::desktop},
        {Hive::CurrentUser, "software\\microsoft\\windows\\currentversion\\explorer\\shell folders",
         "Local AppData", folders::localAppData},
        {Hive::LocalMachine, "software\\microsoft\\windows\\currentversion", "ProgramFilesDir",
         folders::programFiles},
        {Hive::LocalMachine,
         "software\\microsoft\\windows\\currentversion\\explorer\\shell folders", "Common Programs",
         folders::commonPrograms},
        {Hive::LocalMachine,
         "software\\microsoft\\windows\\currentversion\\explorer\\shell folders", "Common Startup",
         folders::commonStartup},
        // The desktop of the user who runs Setup; for now the current user's.
        {Hive::LocalMachine,
         "software\\microsoft\\windows\\currentversion\\explorer\\shell folders", "Common Desktop",
         folders::desktop},
        {Hive::LocalMachine, "system\\controlset001\\control\\nls\\language", "InstallLanguage",
         folders::installLanguage},
        {Hive::LocalMachine, "system\\currentcontrolset\\control\\nls\\language", "InstallLanguage",
         folders::installLanguage},
    };
    return values;
}

QStringList components(const char* path) {
    return QString::fromLatin1(path).split('\\');
}

// True when the first list is the start of the second (names without case).
bool startsWith(const QStringList& whole, const QStringList& start) {
    // The second parameter is the possible beginning: with whole {"Software", "Microsoft"} and
    // start {"software"} the result is true. An empty start, the root of a hive, fits every path.
    if (start.size() > whole.size())
        return false;
    for (qsizetype i = 0; i < start.size(); ++i) {
        if (folded(whole[i]) != folded(start[i]))
            return false;
    }
    return true;
}

const QString desktopSuffix = QStringLiteral(".desktop");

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
    // Names in the registry ignore case but file names do not, so several files can stand for one
    // value. For "Foo", the files FOO.desktop, Foo.desktop and foo.desktop come out as Foo, FOO,
    // foo.
    const QString wanted = folded(name);
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        if (!file.endsWith(desktopSuffix))
            continue;
        const QString base = file.chopped(desktopSuffix.size());
        if (base == name)
            found.prepend(dir.filePath(file));
        else if (folded(base) == wanted)
            found.append(dir.filePath(file));
    }
    return found;
}

// Characters a quoted Exec argument escapes with a backslash.
const QString quotedSpecials = QStringLiteral("\"`$\\");

QString unquotedArgument(const QString& exec) {
    // Anything that is not a single quoted word is returned unchanged, such as a bare command line
    // with arguments.
    if (exec.size() < 2 || !exec.startsWith('"') || !exec.endsWith('"'))
        return exec;
    QString plain;
    for (qsizetype i = 1; i + 1 < exec.size(); ++i) {
        // The bound i + 2 keeps the closing quote from being taken as an escaped character. A bare
        // quote in the middle means several words, as in "a" "b", and the text is given back
        // whole.
        if (exec[i] == '\\' && i + 2 < exec.size() && quotedSpecials.contains(exec[i + 1]))
            ++i;
        else if (exec[i] == '"')
            return exec;
        plain += exec[i];
    }
    return plain;
}

// The Exec of an entry that starts, read by the Desktop Entry rules.
std::optional<QString> entryCommand(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Stays empty without an Exec line in the main group; with several, the last one counts.
    std::optional<QString> exec;
    bool inMainGroup = false;
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = QString::fromUtf8(line);
        if (text.startsWith('[')) {
            // Other groups, such as those for extra actions, can have an Exec of their own that
            // must not be mistaken for the command.
            inMainGroup = text.trimmed() == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = text.indexOf('=');
        if (!inMainGroup || text.startsWith('#') || equals < 0)
            continue;
        const QString key = text.left(equals).trimmed();
        QString value = text.mid(equals + 1);
        // Blanks after "=" are no part of the value. They go before unescaping, so a leading blank
        // written as "\s" survives.
        while (!value.isEmpty() && (value[0] == ' ' || value[0] == '\t'))
            value.remove(0, 1);
        // Undoes autostartEntry step by step in reverse: string escapes first, then "%%", then the
        // quotes. A Hidden or disabled entry ends the reading with no value, whatever Exec said,
        // as it would start nothing.
        if (key == QStringLiteral("Exec"))
            exec = unquotedArgument(
                unescapeEntryValue(value).replace(QStringLiteral("%%"), QStringLiteral("%")));
        else if (key == QStringLiteral("Hidden") && value.trimmed() == QStringLiteral("true"))
            return std::nullopt;
        else if (key == QStringLiteral("X-GNOME-Autostart-enabled") &&
                 value.trimmed() == QStringLiteral("false"))
            return std::nullopt;
    }
    return exec;
}

} // namespace

Mapping mappingOf(Hive hive, const QStringList& key) {
    for (const MappedKey& mapped : mappedKeys) {
        const QStringList path = components(mapped.path);
        // Equal length together with startsWith means the same path; a key above or below a mapped
        // one gives None.
        if (mapped.hive == hive && path.size() == key.size() && startsWith(key, path))
            return mapped.mapping;
    }
    return Mapping::None;
}

bool belowMappedKey(Hive hive, const QStringList& key) {
    for (const MappedKey& mapped : mappedKeys) {
        const QStringList path = components(mapped.path);
        // Keys below a StoredWithFixed key are left out, as that key has ordinary stored content
        // beside its fixed values. So a key under the user's Run is reported, but one under the
        // machine's CurrentVersion is not on account of that row.
        if (mapped.hive == hive && mapped.mapping != Mapping::StoredWithFixed &&
            key.size() > path.size() && startsWith(key, path))
            return true;
    }
    return false;
}

bool alwaysExists(Hive hive, const QStringList& key) {
    for (const MappedKey& mapped : mappedKeys) {
        // The arguments are turned round here: the key may be any ancestor of a mapped path, so
        // "Software" and the hive's root exist even with nothing stored.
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
        // The component right after the key is the child's name. For the machine's "SYSTEM" that
        // gives ControlSet001 and CurrentControlSet.
        const QString name = path[key.size()];
        // Several rows can share a child: both machine rows under Windows lead to CurrentVersion,
        // which must be listed once.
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
        if (value.hive == hive && path == QLatin1String(value.key))
            names.append(QString::fromLatin1(value.name));
    }
    return names;
}

std::optional<QString> fixedValue(Hive hive, const QStringList& key, const QString& name) {
    const QString path = foldedPath(key);
    for (const FixedValue& value : fixedValues()) {
        if (value.hive == hive && path == QLatin1String(value.key) &&
            folded(name) == folded(QString::fromLatin1(value.name)))
            return value.data();
    }
    return std::nullopt;
}

bool isPlainEntryName(const QString& name) {
    // The name becomes a file name, so a slash would lead out of the autostart folder. A leading
    // dot would make a hidden file, which the listing in entryFiles passes over.
    return !name.isEmpty() && !name.contains('/') && !name.startsWith('.') &&
           !hasControlCharacter(name);
}

std::optional<QString> readAutostart(const QString& name) {
    if (!isPlainEntryName(name))
        return std::nullopt;
    for (const QString& file : entryFiles(name)) {
        // A disabled or unreadable file gives nothing, and the search goes on to the next spelling
        // of the name.
        if (auto command = entryCommand(file))
            return command;
    }
    return std::nullopt;
}

bool writeAutostart(const QString& name, const QString& command) {
    // Tab, CR and LF are let through because escapeEntryValue has an escape for each; other
    // control characters have none and are refused.
    if (!isPlainEntryName(name) || hasControlCharacter(command, QStringLiteral("\t\r\n")))
        return false;
    const QString folder = folders::userAutostart();
    if (!QDir().mkpath(folder))
        return false;
    const QStringList existing = entryFiles(name);
    // Reuses the file that is already there under any spelling, so that writing "foo" after "Foo"
    // replaces the entry and does not add a second one that would also start.
    const QString path =
        existing.isEmpty() ? folder + '/' + name + desktopSuffix : existing.first();
    return writeFileAtomically(path, autostartEntry(name, command)).isEmpty();
}

bool deleteAutostart(const QString& name) {
    if (!isPlainEntryName(name))
        return false;
    bool ok = true;
    // Every spelling has to go, or the value would reappear under another one. Standing before
    // "&&", remove runs even after an earlier failure; with no file at all the result is true.
    for (const QString& file : entryFiles(name))
        ok = QFile::remove(file) && ok;
    return ok;
}

QStringList autostartNames() {
    QStringList names;
    QDir dir(folders::userAutostart());
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        const QString base = file.chopped(desktopSuffix.size());
        // The suffix is tested before base is used, since chopping a file of another kind leaves a
        // meaningless name. Entries that would not start are not listed, in line with
        // readAutostart.
        if (file.endsWith(desktopSuffix) && isPlainEntryName(base) &&
            entryCommand(dir.filePath(file)))
            names.append(base);
    }
    return names;
}

QString escapeEntryValue(const QString& value) {
    qsizetype first = 0;
    // first and last enclose the part between the outer blanks; " a b " becomes "\sa b\s", with
    // the inner blank untouched. In a value of blanks alone each one is escaped.
    while (first < value.size() && value[first] == ' ')
        ++first;
    qsizetype last = value.size();
    while (last > first && value[last - 1] == ' ')
        --last;
    QString escaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == '\\')
            escaped += QStringLiteral("\\\\");
        else if (c == '\n')
            escaped += QStringLiteral("\\n");
        else if (c == '\t')
            escaped += QStringLiteral("\\t");
        else if (c == '\r')
            escaped += QStringLiteral("\\r");
        else if (c == ' ' && (i < first || i >= last))
            escaped += QStringLiteral("\\s");
        else
            escaped += c;
    }
    return escaped;
}

QString unescapeEntryValue(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        // Takes the escaped character along with its backslash, so in "\\n" the two backslashes
        // pair up first and the result is a backslash and an "n", not a line break. Unknown
        // escapes keep their backslash.
        const QChar next = value[++i];
        if (next == 's')
            text += ' ';
        else if (next == 'n')
            text += '\n';
        else if (next == 't')
            text += '\t';
        else if (next == 'r')
            text += '\r';
        else if (next == '\\')
            text += '\\';
        else
            text += QString('\\') + next;
    }
    return text;
}

QString quotedArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        // Covers quoting alone; doubling "%" and escaping for the file are left to autostartEntry.
        if (quotedSpecials.contains(c))
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

QByteArray autostartEntry(const QString& name, const QString& command) {
    // A command line with arguments normally stays as it is, since no file bears the whole text as
    // its name, and the desktop splits it at the blanks as intended.
    QString exec = command;
    // A program path with blanks, written bare as the programs do, would start
    // nothing: the desktop splits Exec at blanks. Quote it as one argument.
    if (command.contains(' ') && QFileInfo(command).isFile())
        exec = quotedArgument(command);
    // Comes after the isFile check, which needs the real path, and before escaping. The path
    // /opt/my app/50% becomes "/opt/my app/50%%" with its quotes, and entryCommand turns that back
    // into the bare path.
    exec.replace('%', QStringLiteral("%%")); // a literal "%", no field code
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=") +
                         escapeEntryValue(name) + QStringLiteral("\nExec=") +
                         escapeEntryValue(exec) +
                         QStringLiteral("\nX-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

} // namespace registry_detail
