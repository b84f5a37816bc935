// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktop_entry_reading.h"

namespace {

// The blank is absent, unlike in the writer's list, because execArguments ends an unquoted word
// there before this check sees it.
bool isReservedOutsideQuotes(QChar c) {
    static const QString reserved = QStringLiteral("\t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// These are the four characters that execWord puts a backslash before; the two must stay in step,
// or written entries would not read back.
bool isEscapedInQuotes(QChar c) {
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

QString trimmedBlanks(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    // Stopping at first keeps the length from going negative: for a text of blanks alone both ends
    // meet and the result is empty.
    qsizetype last = text.size();
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        --last;
    return text.mid(first, last - first);
}

// "%%" is a "%"; any other field code is left as it stands.
QString withoutDoubledPercent(const QString& word) {
    QString text;
    // The first "%" is added and its partner skipped, so a pair is used up at once: "%%%%" gives
    // "%%", and "%f" stays "%f".
    for (qsizetype i = 0; i < word.size(); ++i) {
        text += word[i];
        if (word[i] == '%' && i + 1 < word.size() && word[i + 1] == '%')
            ++i;
    }
    return text;
}

} // namespace

// One pass from left to right, so that an escaped backslash is used up before the next character
// is judged: backslash, backslash, n gives a backslash and an n, not a line feed. A backslash at
// the very end, or before a character without a meaning here, is kept.
QString unescapedEntryValue(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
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

QMap<QString, QString> desktopEntryValues(const QByteArray& bytes) {
    QMap<QString, QString> values;
    bool inMainGroup = false;
    for (QByteArray line : bytes.split('\n')) {
        // Lines are split at LF, so a file with CRLF ends would otherwise leave a CR on each value
        // and on the group header, which has to match exactly.
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = QString::fromUtf8(line);
        if (text.startsWith('[')) {
            inMainGroup = text == QStringLiteral("[Desktop Entry]");
            continue;
        }
        // Only the first "=" separates, so a value may contain more of them.
        const qsizetype equals = text.indexOf('=');
        if (!inMainGroup || text.startsWith('#') || equals < 0)
            continue;
        QString value = text.mid(equals + 1);
        // Blanks are trimmed before unescaping. The other way round, the blanks that "\s" stands
        // for would be trimmed as well.
        while (value.startsWith(' ') || value.startsWith('\t'))
            value.remove(0, 1);
        while (value.endsWith(' ') || value.endsWith('\t'))
            value.chop(1);
        values.insert(trimmedBlanks(text.left(equals)), unescapedEntryValue(value));
    }
    return values;
}

// At the top of each round i stands on a separating blank or on the first character of a word.
// Blanks are skipped one at a time, so several in a row make no empty word; only a quoted pair
// with nothing inside does.
std::optional<QStringList> execArguments(const QString& exec) {
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = exec.size();
    while (i < n) {
        if (exec[i] == ' ') {
            ++i;
            continue;
        }
        QString word;
        if (exec[i] == '"') {
            // The end is checked first in each round, so an open quote is refused before exec[i]
            // is read past the end. A backslash is skipped and the character after it added
            // without being judged, which keeps an escaped quote from closing the word.
            for (++i;; ++i) {
                if (i == n)
                    return std::nullopt;
                if (exec[i] == '"')
                    break;
                if (exec[i] == '\\') {
                    if (i + 1 == n || !isEscapedInQuotes(exec[i + 1]))
                        return std::nullopt;
                    ++i;
                }
                word += exec[i];
            }
            ++i;
            // A closing quote must end the word, so "a"b is refused here. The reverse, a"b", fails
            // below, where a quote is reserved.
            if (i < n && exec[i] != ' ')
                return std::nullopt;
        } else {
            for (; i < n && exec[i] != ' '; ++i) {
                if (isReservedOutsideQuotes(exec[i]))
                    return std::nullopt;
                word += exec[i];
            }
        }
        // "%%" is undone after the quotes, for quoted and plain words alike, mirroring execWord,
        // which doubles "%" before quoting.
        words += withoutDoubledPercent(word);
    }
    if (words.isEmpty())
        return std::nullopt;
    return words;
}

std::optional<DesktopEntry> readDesktopEntry(const QByteArray& bytes) {
    const QMap<QString, QString> values = desktopEntryValues(bytes);
    // Only the presence of the keys is asked, so an empty Name passes; an empty Exec fails below
    // for want of a word.
    if (!values.contains("Name") || !values.contains("Exec"))
        return std::nullopt;
    const std::optional<QStringList> words = execArguments(values.value("Exec"));
    if (!words)
        return std::nullopt;
    DesktopEntry entry;
    entry.name = values.value("Name");
    // execArguments does not return an empty list, so first() is valid; with a single word, mid(1)
    // gives no arguments.
    entry.program = words->first();
    entry.arguments = words->mid(1);
    entry.workingFolder = values.value("Path");
    entry.icon = values.value("Icon");
    entry.comment = values.value("Comment");
    // Only the exact text "true" switches it on; a missing key gives an empty value and so false.
    entry.autostart = values.value("X-GNOME-Autostart-enabled") == "true";
    return entry;
}
