// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/reg_command.h"

#include "base/atomic_file.h"
#include "settings/registry.h"

#include <optional>

namespace {

// Turns an argument list into one registry operation and collects the text to print.
// runRegCommand() parses the list into an Arguments, hands it to the run function of the command,
// and turns a Failure thrown on the way into the error line and exit code 1. Normal output goes
// through print() into the string that the shared output pointer names, so print() works only
// while runRegCommand() has it set. Query and export walk down the keys by recursion and open each
// subkey by its full path.
const char* const usage =
    "usage: quendrix-reg query|add|delete KEY [/v NAME | /ve] [/t TYPE] [/d DATA] [/s] [/f]\n"
    "       quendrix-reg export KEY FILE";

// Thrown where a command cannot go on; runRegCommand() catches it, so callers get a result and not
// this exception.
struct Failure {
    QString message;
};

// The defaults stand for omitted options: an add without /t writes a REG_SZ.
struct Arguments {
    QString command;
    Hive hive = Hive::CurrentUser;
    QString hiveName; // HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE
    // The path below the hive, without backslashes at its end; empty means the hive's root.
    QString key;
    QString file;
    // nullopt addresses the whole key and an empty string its default value, so the two must stay
    // apart: a delete with the first removes the key, with the second one value.
    std::optional<QString> value; // /v NAME or /ve
    QString type = QStringLiteral("REG_SZ");
    QString data;
    // Tells an omitted /d from an empty one. For REG_DWORD the omitted one counts as 0, while the
    // empty text is refused by parseDWord().
    bool dataGiven = false;
    bool recursive = false;
};

// What the running command prints.
QString* output = nullptr;

// Needs output to be set; it is null outside runRegCommand().
void print(const QString& text) {
    *output += text;
}

// Accepts "/v", "-v" and "/V" alike. The rest of the argument is compared as a whole, so "/ve" is
// not taken for "/v".
bool isOption(const QString& argument, const char* name) {
    return (argument.startsWith('/') || argument.startsWith('-')) &&
           argument.mid(1).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Splits at the first backslash: "hkcu\Software\Demo\" gives the current user's hive and the key
// "Software\Demo". Only the root is put in upper case, for the comparison; the rest keeps its
// spelling because it is printed later.
void parseKey(const QString& text, Arguments& arguments) {
    const qsizetype slash = text.indexOf('\\');
    const QString root = (slash < 0 ? text : text.left(slash)).toUpper();
    if (root == "HKCU" || root == "HKEY_CURRENT_USER") {
        arguments.hive = Hive::CurrentUser;
        arguments.hiveName = "HKEY_CURRENT_USER";
    } else if (root == "HKLM" || root == "HKEY_LOCAL_MACHINE") {
        arguments.hive = Hive::LocalMachine;
        arguments.hiveName = "HKEY_LOCAL_MACHINE";
    } else {
        throw Failure{"ERROR: Invalid key name; it starts with HKCU\\ or HKLM\\."};
    }
    arguments.key = slash < 0 ? QString() : text.mid(slash + 1);
    while (arguments.key.endsWith('\\'))
        arguments.key.chop(1);
}

// Reads the command, the key, for export the file, and then the options in any order. A repeated
// option replaces the earlier one, and the last of /v and /ve counts. An option that the command
// has no use for is refused, such as /d with query.
Arguments parse(const QStringList& list) {
    if (list.size() < 2)
        throw Failure{QString::fromLatin1(usage)};
    Arguments arguments;
    arguments.command = list[0].toLower();
    if (!QStringList{"query", "add", "delete", "export"}.contains(arguments.command))
        throw Failure{"ERROR: Unknown operation \"" + list[0] + "\"."};
    parseKey(list[1], arguments);
    qsizetype i = 2;
    if (arguments.command == "export") {
        if (list.size() < 3)
            throw Failure{"ERROR: export needs a file name."};
        arguments.file = list[2];
        i = 3;
    }
    // Moves i onto the option's argument, and the loop's own ++i then steps past it. The argument
    // is taken as it stands even if it looks like an option: "/d /f" gives the data "/f".
    auto next = [&](const char* option) {
        if (i + 1 >= list.size())
            throw Failure{QString("ERROR: /%1 needs an argument.").arg(option)};
        return list[++i];
    };
    for (; i < list.size(); ++i) {
        const QString& argument = list[i];
        if (isOption(argument, "v") && arguments.command != "export")
            arguments.value = next("v");
        else if (isOption(argument, "ve") && arguments.command != "export")
            arguments.value = QString();
        else if (isOption(argument, "t") && arguments.command == "add")
            arguments.type = next("t").toUpper();
        else if (isOption(argument, "d") && arguments.command == "add") {
            arguments.data = next("d");
            arguments.dataGiven = true;
        } else if (isOption(argument, "s") && arguments.command == "query")
            arguments.recursive = true;
        else if (isOption(argument, "f") || isOption(argument, "y"))
            continue;
        else
            throw Failure{"ERROR: Invalid argument \"" + argument + "\"."};
    }
    // Runs for each command, but only add accepts /t, so for the others this sees the default
    // REG_SZ.
    if (!QStringList{"REG_SZ", "REG_EXPAND_SZ", "REG_DWORD"}.contains(arguments.type))
        throw Failure{"ERROR: Unsupported type \"" + arguments.type + "\"."};
    return arguments;
}

const QString notFound =
    QStringLiteral("ERROR: The system was unable to find the specified registry key or value.");

// An empty parent adds no separator, so the subkeys of a hive's root do not start with a
// backslash.
QString joinKey(const QString& parent, const QString& name) {
    return parent.isEmpty() ? name : parent + '\\' + name;
}

// For display only; lookups need the empty name.
QString displayName(const QString& name) {
    return name.isEmpty() ? QStringLiteral("(Default)") : name;
}

// The value as "TYPE    DATA" for query.
QString queryLine(const RegistryKey& key, const QString& name) {
    // The type is asked first because each read answers only for its own type. Every call looks
    // the value up again, and value_or() covers one that has gone or changed in between.
    switch (key.valueType(name)) {
    case ValueType::String:
        return "REG_SZ    " + key.readString(name).value_or(QString());
    case ValueType::ExpandString:
        return "REG_EXPAND_SZ    " + key.readExpandString(name).value_or(QString());
    case ValueType::DWord:
        return "REG_DWORD    0x" + QString::number(key.readDWord(name).value_or(0), 16);
    case ValueType::Missing:
        break;
    }
    return QString();
}

// Prints the key's path and values, then its subkeys: just their paths, or with /s each in full by
// recursion. The path has to be the full one below the hive, because subkeys are opened by it and
// not through their parent.
void query(const Arguments& arguments, const RegistryKey& key, const QString& path) {
    print("\n" + joinKey(arguments.hiveName, path) + "\n");
    for (const QString& name : key.valueNames())
        print("    " + displayName(name) + "    " + queryLine(key, name) + "\n");
    for (const QString& sub : key.subKeyNames()) {
        const QString subPath = joinKey(path, sub);
        if (!arguments.recursive) {
            print(joinKey(arguments.hiveName, subPath) + "\n");
            continue;
        }
        // A subkey that cannot be opened is left out of the listing and does not end the query.
        if (auto subKey = RegistryKey::openReadOnly(arguments.hive, subPath))
            query(arguments, *subKey, subPath);
    }
}

int runQuery(const Arguments& arguments) {
    const auto key = RegistryKey::openReadOnly(arguments.hive, arguments.key);
    if (!key)
        throw Failure{notFound};
    if (arguments.value) {
        if (key->valueType(*arguments.value) == ValueType::Missing)
            throw Failure{notFound};
        QString name = *arguments.value; // shown as stored
        // The name typed may differ from the stored one in case: "/v homepage" prints "Homepage"
        // if the key lists it so. Without a match, as for the default value's empty name, the
        // typed name stays.
        for (const QString& stored : key->valueNames()) {
            if (stored.compare(name, Qt::CaseInsensitive) == 0)
                name = stored;
        }
        print("\n" + joinKey(arguments.hiveName, arguments.key) + "\n    " + displayName(name) +
              "    " + queryLine(*key, name) + "\n\n");
        return 0;
    }
    query(arguments, *key, arguments.key);
    print("\n");
    return 0;
}

// Takes decimal digits, or hexadecimal ones after "0x": "0x1F" gives 31. The text is read as 64
// bits so that 4294967296, one more than fits, is seen as too large and refused, not cut down to
// 0.
quint32 parseDWord(const QString& text) {
    bool ok = false;
    const qulonglong number = text.startsWith("0x", Qt::CaseInsensitive)
                                  ? text.mid(2).toULongLong(&ok, 16)
                                  : text.toULongLong(&ok, 10);
    if (!ok || number > 0xffffffffULL)
        throw Failure{"ERROR: \"" + text + "\" is no 32-bit number."};
    return static_cast<quint32>(number);
}

// Without /v or /ve it only makes sure that the key exists. An omitted /d writes an empty text for
// the string types and 0 for REG_DWORD.
int runAdd(const Arguments& arguments) {
    auto key = RegistryKey::openForWriting(arguments.hive, arguments.key, true);
    if (!key)
        throw Failure{"ERROR: The key cannot be created or written."};
    if (arguments.value) {
        const QString& name = *arguments.value;
        bool ok = false;
        if (arguments.type == "REG_DWORD")
            ok = key->writeDWord(name, parseDWord(arguments.dataGiven ? arguments.data : "0"));
        else if (arguments.type == "REG_EXPAND_SZ")
            ok = key->writeExpandString(name, arguments.data);
        else
            ok = key->writeString(name, arguments.data);
        if (!ok)
            throw Failure{"ERROR: The value \"" + name + "\" cannot be written."};
    }
    print("The operation completed successfully.\n");
    return 0;
}

// Removes one value with /v or /ve, else the key and all below it. After a failure the key is
// opened read-only to choose the message: if that works, the key exists but could not be changed,
// otherwise it is reported as not found.
int runDelete(const Arguments& arguments) {
    if (!arguments.value) {
        if (!deleteRegistryTree(arguments.hive, arguments.key))
            throw Failure{RegistryKey::openReadOnly(arguments.hive, arguments.key)
                              ? "ERROR: The key cannot be deleted."
                              : notFound};
    } else {
        auto key = RegistryKey::openForWriting(arguments.hive, arguments.key, false);
        if (!key)
            throw Failure{RegistryKey::openReadOnly(arguments.hive, arguments.key)
                              ? "ERROR: The key cannot be opened for writing."
                              : notFound};
        // deleteValue() takes a missing value as no error, so it has to be looked for here if the
        // user is to hear of it.
        if (key->valueType(*arguments.value) == ValueType::Missing)
            throw Failure{notFound};
        if (!key->deleteValue(*arguments.value))
            throw Failure{"ERROR: The value \"" + *arguments.value + "\" cannot be deleted."};
    }
    print("The operation completed successfully.\n");
    return 0;
}

QString quoted(const QString& text) {
    QString escaped = text;
    // Backslashes must be doubled first; done second, the step would also double those put before
    // the quotes. The text C:\a"b becomes "C:\\a\"b".
    escaped.replace('\\', QStringLiteral("\\\\")).replace('"', QStringLiteral("\\\""));
    return '"' + escaped + '"';
}

// hex(N): the string as UTF-16LE with its terminating NUL, as regedit writes it.
QString hexString(int kind, const QString& text) {
    QStringList bytes;
    // Each UTF-16 unit gives two bytes, the low one first, so "A" with its NUL becomes
    // 41,00,00,00.
    for (QChar c : text + QChar(0)) {
        bytes << QString::asprintf("%02x", c.unicode() & 0xff)
              << QString::asprintf("%02x", c.unicode() >> 8);
    }
    QString line = QString("hex(%1):").arg(kind);
    // After every 24 bytes the line goes on in a new one, marked by a backslash after the comma.
    // The last byte gets neither, so no continuation is left open at the end.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        line += bytes[i];
        if (i + 1 < bytes.size())
            line += (i % 24 == 23) ? QStringLiteral(",\\\n  ") : QStringLiteral(",");
    }
    return line;
}

// quoted() leaves control characters as they are, and a line break inside the quotes would split
// the export's line. Strings for which this is true are written as hex.
bool hasControlCharacter(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x20)
            return true;
    }
    return false;
}

// Adds the key's section to out and then those of its subkeys, so a parent stands before its
// children. As in query(), a subkey that cannot be opened is left out.
void exportKey(const Arguments& arguments, const RegistryKey& key, const QString& path,
               QString& out) {
    out += "\n[" + joinKey(arguments.hiveName, path) + "]\n";
    for (const QString& name : key.valueNames()) {
        // The bare @ stands for the default value; a value whose name is really "@" is told apart
        // by its quotes.
        const QString left = name.isEmpty() ? QStringLiteral("@") : quoted(name);
        switch (key.valueType(name)) {
        case ValueType::String: {
            const QString data = key.readString(name).value_or(QString());
            if (hasControlCharacter(data))
                out += left + "=" + hexString(1, data) + "\n";
            else
                out += left + "=" + quoted(data) + "\n";
            break;
        }
        case ValueType::ExpandString: {
            const QString data = key.readExpandString(name).value_or(QString());
            // The hex form is hard to read, so a comment line shows the text as well. It is left
            // out for text with control characters, where a line break would end the comment and
            // leave the rest as a line of its own.
            if (!hasControlCharacter(data))
                out += "; " + left + " (REG_EXPAND_SZ) = " + quoted(data) + "\n";
            out += left + "=" + hexString(2, data) + "\n";
            break;
        }
        case ValueType::DWord:
            // Padded to eight digits: 31 is written as 0000001f.
            out += left + "=dword:" + QString::asprintf("%08x", key.readDWord(name).value_or(0)) +
                   "\n";
            break;
        case ValueType::Missing:
            break;
        }
    }
    for (const QString& sub : key.subKeyNames()) {
        const QString subPath = joinKey(path, sub);
        if (auto subKey = RegistryKey::openReadOnly(arguments.hive, subPath))
            exportKey(arguments, *subKey, subPath, out);
    }
}

// The whole text is built in memory before the file is written, so a key that is not found leaves
// an existing file as it was. writeFileAtomically() answers with an error text, which is empty on
// success.
int runExport(const Arguments& arguments) {
    const auto key = RegistryKey::openReadOnly(arguments.hive, arguments.key);
    if (!key)
        throw Failure{notFound};
    QString out = QStringLiteral("Windows Registry Editor Version 5.00\n");
    exportKey(arguments, *key, arguments.key, out);
    const QString error = writeFileAtomically(arguments.file, out.toUtf8());
    if (!error.isEmpty())
        throw Failure{"ERROR: " + arguments.file + ": " + error};
    print("The operation completed successfully.\n");
    return 0;
}

} // namespace

// Calls must not overlap, since they share the output pointer. Text printed before a failure stays
// in the result beside the error.
RegCommandResult runRegCommand(const QStringList& arguments) {
    RegCommandResult result;
    output = &result.output;
    try {
        const Arguments parsed = parse(arguments);
        if (parsed.command == "query")
            result.exitCode = runQuery(parsed);
        else if (parsed.command == "add")
            result.exitCode = runAdd(parsed);
        else if (parsed.command == "delete")
            result.exitCode = runDelete(parsed);
        else
            result.exitCode = runExport(parsed);
    } catch (const Failure& failure) {
        result.error = failure.message;
        // The usage text has two lines, while the result promises one line for stderr.
        result.error.replace('\n', ' ');
        result.exitCode = 1;
    }
    // The string belongs to the local result, so the pointer must not outlive this call.
    output = nullptr;
    return result;
}
