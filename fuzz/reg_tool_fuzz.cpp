// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The store tool's arguments: up to four commands (arguments cut at NUL bytes,
// commands at two) on a fresh store. A command that succeeds leaves what it
// said, and every export reads back, by a reader of the format of its own, as
// the keys and values in the store.
#include "fuzz_home.h"

#include "desktop/desktop_entry_reading.h"
#include "desktop/folders.h"
#include "settings/reg_command.h"
#include "settings/registry.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace {

// One value of a key, in the form that readExport() and storedValues() both produce. The
// comparison covers all fields, so the one a type does not use has to keep its default on both
// sides: text for "dword", number for the other two.
struct ExportedValue {
    QString type; // "sz", "expand", "dword"
    QString text;
    quint32 number = 0;
    bool operator==(const ExportedValue&) const = default;
};

using ExportedKey = QMap<QString, ExportedValue>;

// A quoted text at the start of the rest; "\\" and "\"" stand for the character.
std::optional<QString> quotedText(const QString& line, qsizetype& i) {
    // On success i stands just behind the closing quote, which lets the caller check what follows.
    // Without an opening quote i does not move.
    if (i >= line.size() || line[i] != '"')
        return std::nullopt;
    QString text;
    for (++i; i < line.size(); ++i) {
        if (line[i] == '"') {
            ++i;
            return text;
        }
        // Steps over the backslash so that the next character is taken as it is, even a quote:
        // a\"b reads as a"b.
        if (line[i] == '\\' && i + 1 < line.size())
            ++i;
        text += line[i];
    }
    // The line ended before a closing quote.
    return std::nullopt;
}

// Reads UTF-16 text written as bytes in hex, low byte first, with a closing NUL:
// "41,00,42,00,00,00" gives "AB". An empty list splits into one empty piece and fails as an odd
// count.
std::optional<QString> hexString(const QString& list) {
    const QStringList bytes = list.split(',');
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    QString text;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        bool low = false;
        bool high = false;
        // The shift binds tighter than the "|", so only the second byte moves up: "e4,00" gives
        // 0x00e4.
        const char16_t c =
            char16_t(bytes[i].toUInt(&low, 16) | bytes[i + 1].toUInt(&high, 16) << 8);
        if (!low || !high)
            return std::nullopt;
        text += QChar(c);
    }
    // The closing NUL is part of the stored form, not of the text: it must be there and is dropped
    // before comparing.
    if (!text.endsWith(QChar(0)))
        return std::nullopt;
    text.chop(1);
    return text;
}

// The exported file as key paths and their values; empty when it breaks the format.
std::optional<QMap<QString, ExportedKey>> readExport(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split('\n');
    // takeFirst() also removes the header, so the loop below sees only keys, values, comments and
    // blank lines.
    if (lines.isEmpty() || lines.takeFirst() != "Windows Registry Editor Version 5.00")
        return std::nullopt;
    QMap<QString, ExportedKey> keys;
    QString current;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        // A long hex list goes on over several lines, each but the last ending in a backslash.
        // They are joined without the indent, so "41,00,\" and "  00,00" become "41,00,00,00".
        while (line.endsWith('\\') && n + 1 < lines.size())
            line = line.chopped(1) + lines[++n].trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            // The only "]" allowed is the one that closes the line.
            if (!line.endsWith(']') || line.indexOf(']') != line.size() - 1)
                return std::nullopt;
            current = line.mid(1, line.size() - 2);
            // The bare lookup creates the entry, so a key without values is still checked against
            // the store.
            keys[current];
            continue;
        }
        // A value line before the first key belongs nowhere.
        if (current.isEmpty())
            return std::nullopt;
        qsizetype i = 0;
        QString name;
        // "@" is the key's default value, kept under the empty name. i is set to the "=", where
        // quotedText() leaves it for a named value.
        if (line.startsWith("@=")) {
            i = 1;
        } else {
            const std::optional<QString> quoted = quotedText(line, i);
            if (!quoted || i >= line.size() || line[i] != '=')
                return std::nullopt;
            name = *quoted;
        }
        const QString data = line.mid(i + 1);
        ExportedValue value;
        if (data.startsWith('"')) {
            // at must reach the end of the data: text after the closing quote breaks the format.
            qsizetype at = 0;
            const std::optional<QString> text = quotedText(data, at);
            if (!text || at != data.size())
                return std::nullopt;
            value = {"sz", *text};
        } else if (data.startsWith("dword:") && data.size() == 14) {
            // The length 14 is "dword:" and exactly eight hex digits, so the number always fits 32
            // bits.
            bool ok = false;
            value = {"dword", {}, quint32(data.mid(6).toUInt(&ok, 16))};
            if (!ok)
                return std::nullopt;
        } else if (data.startsWith("hex(1):") || data.startsWith("hex(2):")) {
            const std::optional<QString> text = hexString(data.mid(7));
            if (!text)
                return std::nullopt;
            // Position 4 is the digit in the brackets. Type 1 is a plain string in hex form and
            // gets the same "sz" as a quoted one, so the comparison does not depend on which form
            // the export chose.
            value = {data[4] == '1' ? "sz" : "expand", *text};
        } else {
            return std::nullopt;
        }
        // insert() would quietly replace an earlier value, so a name given twice under one key is
        // refused first.
        if (keys[current].contains(name))
            return std::nullopt;
        keys[current].insert(name, value);
    }
    return keys;
}

// The store's side of the comparison, with the same type words as readExport(). Each read is
// dereferenced without a check because valueType() has just named the type it asks for.
ExportedKey storedValues(const RegistryKey& key) {
    ExportedKey values;
    for (const QString& name : key.valueNames()) {
        switch (key.valueType(name)) {
        case ValueType::String:
            values.insert(name, {"sz", *key.readString(name)});
            break;
        case ValueType::ExpandString:
            values.insert(name, {"expand", *key.readExpandString(name)});
            break;
        case ValueType::DWord:
            values.insert(name, {"dword", {}, *key.readDWord(name)});
            break;
        case ValueType::Missing:
            break;
        }
    }
    return values;
}

void checkExport(const QString& file) {
    QFile exported(file);
    require(exported.open(QIODevice::ReadOnly), "export reported but no file");
    const std::optional<QMap<QString, ExportedKey>> keys = readExport(exported.readAll());
    require(keys.has_value(), "the export does not read back");
    for (auto it = keys->cbegin(); it != keys->cend(); ++it) {
        // "HKEY_CURRENT_USER\Software\X" splits into the root and "Software\X"; a path without a
        // backslash is the root itself, opened with an empty key path.
        const qsizetype slash = it.key().indexOf('\\');
        const QString root = slash < 0 ? it.key() : it.key().left(slash);
        const Hive hive = root == "HKEY_LOCAL_MACHINE" ? Hive::LocalMachine : Hive::CurrentUser;
        const auto key =
            RegistryKey::openReadOnly(hive, slash < 0 ? QString() : it.key().mid(slash + 1));
        require(key.has_value(), "an exported key is not in the store");
        // The maps are compared whole, so a value found only in the export fails just as one found
        // only in the store.
        require(storedValues(*key) == it.value(), "exported values differ from the store");
    }
}

// value tells three cases apart: not set when the command names no value and only makes the key,
// empty for the default value ("/ve"), otherwise the name after "/v". The type is REG_SZ unless
// "/t" says otherwise.
struct Added {
    std::optional<QString> value;
    QString type = "REG_SZ";
    QString data;
};

// What an add that succeeded wrote, read as the tool reads its options.
Added added(const QStringList& arguments) {
    Added result;
    // Starts behind "add" and the key. An option given twice keeps its last setting.
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString option = arguments[i].mid(1).toLower();
        const bool hasNext = i + 1 < arguments.size();
        if (!arguments[i].startsWith('/') && !arguments[i].startsWith('-'))
            continue;
        // Taking the next argument also steps over it, so in "/v /d" the second word is the
        // value's name and not an option. An option that lacks its argument at the end is passed
        // over.
        if (option == "v" && hasNext)
            result.value = arguments[++i];
        else if (option == "ve")
            result.value = QString();
        else if (option == "t" && hasNext)
            result.type = arguments[++i].toUpper();
        else if (option == "d" && hasNext)
            result.data = arguments[++i];
    }
    return result;
}

void checkAdd(const QStringList& arguments) {
    // Only the root is compared in upper case; the key path behind the first backslash keeps its
    // case. "hkcu\Software\X" gives "HKCU" and "Software\X".
    const QString root = arguments[1].section('\\', 0, 0).toUpper();
    const Hive hive =
        root == "HKLM" || root == "HKEY_LOCAL_MACHINE" ? Hive::LocalMachine : Hive::CurrentUser;
    const QString key = arguments[1].contains('\\') ? arguments[1].section('\\', 1) : QString();
    const auto opened = RegistryKey::openReadOnly(hive, key);
    require(opened.has_value(), "added to a key that is not there");
    const Added value = added(arguments);
    // Without "/v" or "/ve" there is only the key to check, which was done above.
    if (!value.value)
        return;
    // The read gives an optional, so a value that is missing or of another type also fails the
    // comparison. For a number only the stored type is compared.
    if (value.type == "REG_SZ")
        require(opened->readString(*value.value) == value.data, "a string reads back otherwise");
    else if (value.type == "REG_EXPAND_SZ")
        require(opened->readExpandString(*value.value) == value.data,
                "an expandable string reads back otherwise");
    else
        require(opened->valueType(*value.value) == ValueType::DWord,
                "a number reads back otherwise");
}

// Every autostart entry is one desktops accept.
void checkAutostartEntries() {
    // Called after every command that succeeds, since a store command may also change the
    // autostart folder.
    const QDir folder(folders::userAutostart());
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile entry(folder.filePath(name));
        require(entry.open(QIODevice::ReadOnly), "an autostart entry cannot be read");
        require(readDesktopEntry(entry.readAll()).has_value(),
                "an autostart entry breaks the Desktop Entry rules");
    }
}

// Empties the folders that fuzzHome() set as XDG_CONFIG_HOME and as the system root. Without this,
// keys from an earlier input would remain, and a kept crash input might not fail again when run
// alone.
void resetStore() {
    QDir(fuzzHome() + "/config").removeRecursively();
    QDir(fuzzHome() + "/system").removeRecursively();
    QDir().mkpath(fuzzHome() + "/config");
    QDir().mkpath(fuzzHome() + "/system");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    resetStore();
    const QString exportFile = fuzzHome() + "/export.reg";
    // Begins with one empty command so that last() is valid for the first piece. "add", "HKCU\X",
    // "", "export" gives two commands, the empty piece opening the second.
    QList<QStringList> commands = {{}};
    for (const QByteArray& piece : fuzzPieces(data, size)) {
        if (piece.isEmpty())
            commands.append(QStringList());
        else
            commands.last().append(QString::fromUtf8(piece));
    }
    // The store is not reset between these commands, so a later one works on what the earlier ones
    // left.
    for (QStringList& arguments : commands.mid(0, 4)) {
        const bool exporting = !arguments.isEmpty() && arguments[0].toLower() == "export";
        // Exports go to one file of the fuzz home, never where the input says.
        if (exporting && arguments.size() > 2)
            arguments[2] = exportFile;
        // An export left by the previous command would otherwise let checkExport() pass for a
        // command that wrote nothing.
        QFile::remove(exportFile);
        const RegCommandResult result = runRegCommand(arguments);
        require(result.exitCode == 0 || result.exitCode == 1, "exit code");
        require((result.exitCode == 0) == result.error.isEmpty(), "an error on success");
        // A failed command only has to give its message and exit code 1; what it left in the store
        // is not examined.
        if (result.exitCode != 0)
            continue;
        if (exporting)
            checkExport(exportFile);
        else if (arguments[0].toLower() == "add")
            checkAdd(arguments);
        checkAutostartEntries();
    }
    return 0;
}
