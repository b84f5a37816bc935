/*
 * Turns a program, its arguments and a few labels into the text of a launcher file and writes it
 * to disk. Values pass through two layers: execValue quotes each word of the command line, then
 * escapedValue escapes the whole line as a string value. Readers undo the layers in the opposite
 * order, so the two must not be swapped or merged.
 */
#include "platform/desktop_entry.h"

#include "base/atomic_file.h"

#include <QFile>

#include <algorithm>

namespace {

bool isReservedInExec(QChar c) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

QString quotedWord(const QString& word) {
    QString text = word;
    // Doubled whether or not quotes follow; "%" is not among the reserved characters, so it does
    // not bring on quoting by itself.
    text.replace("%", "%%");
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

// Blanks at either end become "\s", since readers may trim them.
QString escapedValue(const QString& value) {
    qsizetype inner = 0;
    // In a value of blanks alone inner runs to the end and innerEnd stays there, so each blank
    // becomes "\s".
    while (inner < value.size() && value[inner] == ' ')
        ++inner;
    qsizetype innerEnd = value.size();
    while (innerEnd > inner && value[innerEnd - 1] == ' ')
        --innerEnd;
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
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
        else if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            text += c;
    }
    return text;
}

void addLine(QString& text, const char* key, const QString& value) {
    if (!value.isEmpty())
        text += QString::fromLatin1(key) + "=" + escapedValue(value) + "\n";
}

} // namespace

QString execValue(const QString& program, const QStringList& arguments) {
    QStringList words = {quotedWord(program)};
    for (const QString& argument : arguments)
        words += quotedWord(argument);
    return words.join(' ');
}

QByteArray desktopEntryText(const DesktopEntry& entry) {
    QString text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + escapedValue(entry.name) + "\n";
    addLine(text, "Comment", entry.comment);
    addLine(text, "Icon", entry.icon);
    // An argument a$b is quoted to "a\$b" and then stands in the file as "a\\$b", since the second
    // layer doubles the backslash of the first.
    text += "Exec=" + escapedValue(execValue(entry.program, entry.arguments)) + "\n";
    addLine(text, "Path", entry.workingFolder);
    text += "Terminal=false\n";
    return text.toUtf8();
}

QString writeDesktopEntry(const QString& path, const DesktopEntry& entry) {
    const QString error = writeFileAtomically(path, desktopEntryText(entry));
    if (!error.isEmpty())
        return error;
    // Mode 0755, set once the file is in place under its final name.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther);
    return QString();
}
