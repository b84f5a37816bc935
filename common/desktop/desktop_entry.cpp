// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktop_entry.h"

#include "base/atomic_file.h"
#include "desktop/desktop_entry_reading.h"

#include <QFile>

#include <algorithm>

namespace {

// The blank counts as reserved here, so that a word holding one gets quotes; execArguments would
// otherwise split it there.
bool isReservedInExec(QChar c) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// Tab, CR and LF are kept because escapedEntryValue can write them as escapes.
bool isDropped(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7f;
}

// A value that is empty once control characters are gone gets no line at all. A value of blanks
// alone keeps its line, written as "\s".
void addLine(QString& text, const char* key, const QString& value) {
    if (!withoutControlCharacters(value).isEmpty())
        text += QString::fromLatin1(key) + "=" + escapedEntryValue(value) + "\n";
}

// The program an entry starts: what a session checks before starting it.
QString programOf(const DesktopEntry& entry, const QString& exec) {
    // TryExec holds a bare path without Exec's quoting, so the program is taken unquoted. For a
    // given command line it is the first word read back from exec; if that breaks the rules, the
    // empty result makes addLine leave TryExec out.
    if (entry.commandLine.isEmpty())
        return withoutControlCharacters(entry.program);
    const std::optional<QStringList> words = execArguments(exec);
    return words ? words->first() : QString();
}

} // namespace

QString withoutControlCharacters(const QString& text) {
    QString kept = text;
    kept.removeIf(isDropped);
    return kept;
}

QString escapedEntryValue(const QString& value) {
    const QString kept = withoutControlCharacters(value);
    // inner and innerEnd enclose the text between the outer blanks. For " a b " they are 1 and 4,
    // so the blanks at 0 and 4 become "\s" and the one at 2 stays. With blanks alone inner reaches
    // the end, and each of them is escaped.
    qsizetype inner = 0;
    while (inner < kept.size() && kept[inner] == ' ')
        ++inner;
    qsizetype innerEnd = kept.size();
    while (innerEnd > inner && kept[innerEnd - 1] == ' ')
        --innerEnd;
    QString text;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar c = kept[i];
        if (c == '\\')
            text += "\\\\";
        else if (c == '\n')
            text += "\\n";
        else if (c == '\t')
            text += "\\t";
        else if (c == '\r')
            text += "\\r";
        else if (c == ' ' && (i < inner || i >= innerEnd))
            text += "\\s";
        else
            text += c;
    }
    return text;
}

QString execWord(const QString& word) {
    QString text = withoutControlCharacters(word);
    text.replace("%", "%%");
    // An empty word needs quotes too, or it would vanish between the separating blanks and the
    // later arguments would move up.
    const bool needsQuotes =
        text.isEmpty() || std::any_of(text.cbegin(), text.cend(), isReservedInExec);
    if (!needsQuotes)
        return text;
    QString quoted = "\"";
    for (const QChar c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

QString execValue(const QString& program, const QStringList& arguments) {
    QStringList words = {execWord(program)};
    for (const QString& argument : arguments)
        words += execWord(argument);
    return words.join(' ');
}

QByteArray desktopEntryText(const DesktopEntry& entry) {
    // The command line is already quoted, so only "%" is doubled. replace changes the string it is
    // called on, hence the copy.
    const QString exec = entry.commandLine.isEmpty()
                             ? execValue(entry.program, entry.arguments)
                             : QString(entry.commandLine).replace("%", "%%");
    QString text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    // Name and Exec are written without addLine, so their lines are there even when empty;
    // readDesktopEntry refuses an entry that lacks either key.
    text += "Name=" + escapedEntryValue(entry.name) + "\n";
    addLine(text, "Comment", entry.comment);
    addLine(text, "Icon", entry.icon);
    // This is the second layer of escaping, on top of execWord's: "$" in a word becomes "\$" there
    // and "\\$" in the file. A reader undoes them in reverse, first the string value, then the
    // words.
    text += "Exec=" + escapedEntryValue(exec) + "\n";
    // A login after the program was removed skips the user's entry instead of
    // failing to start it.
    if (entry.autostart)
        addLine(text, "TryExec", programOf(entry, exec));
    addLine(text, "Path", entry.workingFolder);
    text += "Terminal=false\n";
    if (entry.autostart)
        text += "X-GNOME-Autostart-enabled=true\n";
    return text.toUtf8();
}

QString writeDesktopEntry(const QString& path, const DesktopEntry& entry) {
    const QString error = writeFileAtomically(path, desktopEntryText(entry));
    if (!error.isEmpty())
        return error;
    // Mode 0755, set only after the write has succeeded.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther);
    return QString();
}
