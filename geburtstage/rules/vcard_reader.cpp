// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/vcard_reader.h"

#include "base/date_text.h"
#include "base/side_by_side.h"
#include "rules/code_page_letters.h"
#include "rules/vcard_content_line.h"

#include <QSet>
#include <QThread>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace geburtstage {

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");
// Apple's address book labels a date of a property group as the anniversary.
const QString appleAnniversaryLabel = "_$!<Anniversary>!$_";
// Android writes events other than the birthday as a custom line of this kind;
// its third field is the event's type, 1 the anniversary.
const QString androidEvent = "vnd.android.cursor.item/contact_event";
const QString androidAnniversary = "1";
constexpr qsizetype lineLength = 255;

struct Card {
    bool version21 = false;
    QString fullName;
    QString structuredName;
    QList<VCardDate> birthdays;
    QList<VCardDate> anniversaries;
    bool hasDate = false;
    // Labelled dates: which one is the anniversary is known only once the card's
    // labels are read.
    QList<VCardContentLine> groupDates;
    QSet<QByteArray> anniversaryGroups;
};

bool isAnniversary(const QByteArray& name) {
    return name == "ANNIVERSARY" || name == "X-ANNIVERSARY" || name == "X-MS-ANNIVERSARY" ||
           name == "X-EVOLUTION-ANNIVERSARY";
}

// The characters that mean something in a list line and control characters
// become blanks; what the code page cannot hold is made to fit it.
QString cleanName(const QString& text) {
    QString name = codePageLetters(text);
    for (QChar& c : name) {
        if (c == QLatin1Char('#') || c == QLatin1Char('>') || c == QLatin1Char('|') ||
            c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return name.simplified();
}

// "Family;Given;Additional;Prefix;Suffix" as "Prefix Given Additional Family Suffix";
// several values of one part stand side by side.
QString nameFromParts(const QString& text) {
    const QStringList parts = splitEscaped(text, QLatin1Char(';'));
    QStringList words;
    for (const int index : {3, 1, 2, 0, 4}) {
        if (index >= parts.size())
            continue;
        for (const QString& value : splitEscaped(parts[index], QLatin1Char(',')))
            words.append(unescaped(value));
    }
    return cleanName(words.join(QLatin1Char(' ')));
}

// The panels read only the first 255 characters of a line: a long name is cut so
// that the year stays in them.
QString entryLine(const VCardDate& date, const QString& text) {
    const QString head =
        zweistellig(date.day) + QLatin1Char('.') + zweistellig(date.month) + QLatin1String(". ");
    const QString year =
        date.year == 0 ? QString() : QStringLiteral(" #%1").arg(date.year, 4, 10, QLatin1Char('0'));
    QString kept = text.left(lineLength - head.size() - year.size());
    if (kept.size() < text.size() && kept.back().isHighSurrogate())
        kept.chop(1);
    return head + kept.trimmed() + year;
}

bool isMarker(const QByteArray& line, const char* marker) {
    return line.trimmed().compare(marker, Qt::CaseInsensitive) == 0;
}

// "AGENT:" with nothing after it: vCard 2.1 writes the agent's card on the lines
// that follow, inside the outer card.
bool startsEmbeddedCard(const QByteArray& pending) {
    const std::optional<VCardContentLine> content = parseContentLine(pending);
    return content && content->name == "AGENT" && content->value.trimmed().isEmpty();
}

class Reader {
public:
    Reader(VCardImport& result, const VCardMoment& now) : result(result), now(now) {}

    void take(QByteArray line) {
        if (line.startsWith(byteOrderMark))
            line.remove(0, byteOrderMark.size());
        if (embeddedDepth > 0) {
            if (isMarker(line, "BEGIN:VCARD"))
                ++embeddedDepth;
            else if (isMarker(line, "END:VCARD"))
                --embeddedDepth;
            return;
        }
        if (isMarker(line, "BEGIN:VCARD")) {
            // The agent is a card of its own, about another person: its lines are
            // not the outer card's, and its end is not the outer card's end.
            if (card && startsEmbeddedCard(pending)) {
                pending.clear();
                embeddedDepth = 1;
                return;
            }
            endCard();
            card.emplace();
            result.isVCard = true;
            return;
        }
        if (!card)
            return;
        if (isMarker(line, "END:VCARD")) {
            endCard();
            return;
        }
        if (!pending.isEmpty() && pendingQuotedPrintable && pending.endsWith('=')) {
            pending.chop(1);
            pending += line;
            return;
        }
        // vCard 2.1 folds only where a blank stands and keeps it.
        if (!pending.isEmpty() && (line.startsWith(' ') || line.startsWith('\t'))) {
            pending += card->version21 ? line : line.mid(1);
            return;
        }
        readPending();
        pending = line;
        pendingQuotedPrintable = startsQuotedPrintable(line);
    }

    void endCard() {
        readPending();
        if (!card)
            return;
        for (const VCardContentLine& date : std::as_const(card->groupDates)) {
            if (card->anniversaryGroups.contains(date.group))
                readDate(date, card->anniversaries);
        }
        const QString name = card->fullName.isEmpty() ? card->structuredName : card->fullName;
        if (!card->hasDate)
            ++result.withoutDate;
        if (name.isEmpty()) {
            result.unreadable += int(card->birthdays.size() + card->anniversaries.size());
        } else {
            for (const VCardDate& date : card->birthdays)
                result.lines.append(entryLine(date, name));
            for (const VCardDate& date : card->anniversaries)
                result.lines.append(entryLine(date, QLatin1String("Hochzeitstag ") + name));
        }
        card.reset();
    }

    // Where a reader that starts afresh would be as well.
    bool betweenCards() const { return !card && embeddedDepth == 0 && pending.isEmpty(); }

private:
    void readPending() {
        const QByteArray line = std::exchange(pending, QByteArray());
        if (line.trimmed().isEmpty())
            return;
        const std::optional<VCardContentLine> content = parseContentLine(line);
        if (!content) {
            ++result.unreadable;
            return;
        }
        const QByteArray& name = content->name;
        if (name == "VERSION") {
            card->version21 = content->value.trimmed() == "2.1";
        } else if (name == "FN" || name == "N") {
            const std::optional<QString> text = decodedValue(*content);
            if (!text) {
                ++result.unreadable;
                return;
            }
            QString& kept = name == "FN" ? card->fullName : card->structuredName;
            if (kept.isEmpty())
                kept = name == "FN" ? cleanName(unescaped(*text)) : nameFromParts(*text);
        } else if (name == "BDAY") {
            readDate(*content, card->birthdays);
        } else if (isAnniversary(name)) {
            readDate(*content, card->anniversaries);
        } else if (name == "X-ABDATE" && !content->group.isEmpty()) {
            card->groupDates.append(*content);
        } else if (name == "X-ABLABEL") {
            const std::optional<QString> label = decodedValue(*content);
            if (label && label->trimmed() == appleAnniversaryLabel)
                card->anniversaryGroups.insert(content->group);
        } else if (name == "X-ANDROID-CUSTOM") {
            readAndroidEvent(*content);
        }
    }

    // "kind;date;type;label;…": only the anniversary is taken.
    void readAndroidEvent(const VCardContentLine& content) {
        const std::optional<QString> text = decodedValue(content);
        if (!text)
            return;
        const QStringList fields = splitEscaped(*text, QLatin1Char(';'));
        if (fields.value(0) != androidEvent || fields.value(2) != androidAnniversary)
            return;
        VCardContentLine date = content;
        date.value = fields.value(1).toUtf8();
        date.parameters.clear();
        readDate(date, card->anniversaries);
    }

    void readDate(const VCardContentLine& content, QList<VCardDate>& dates) {
        const std::optional<QString> text = decodedValue(content);
        const QString value = text ? text->trimmed() : QString();
        if (text && value.isEmpty())
            return;
        card->hasDate = true;
        const bool isText = parameter(content, "VALUE").compare("text", Qt::CaseInsensitive) == 0;
        const std::optional<VCardDate> date =
            text && !isText ? readVCardDate(value, parameter(content, "X-APPLE-OMIT-YEAR"), now)
                            : std::nullopt;
        if (date)
            dates.append(*date);
        else
            ++result.unreadable;
    }

    VCardImport& result;
    const VCardMoment now;
    std::optional<Card> card;
    int embeddedDepth = 0;
    QByteArray pending;
    bool pendingQuotedPrintable = false;
};

// The lines from `start`, a line's start, up to `end`, a line's start or the end.
void readLines(Reader& reader, const QByteArray& bytes, qsizetype start, qsizetype end) {
    qsizetype lineStart = start;
    for (qsizetype i = start; i < end; ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        reader.take(bytes.mid(lineStart, i - lineStart));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < end)
        reader.take(bytes.mid(lineStart, end - lineStart));
}

void add(VCardImport& into, const VCardImport& part) {
    into.isVCard |= part.isVCard;
    into.lines += part.lines;
    into.withoutDate += part.withoutDate;
    into.unreadable += part.unreadable;
}

// Where the parts begin: the first at 0, each other at a card's first line.
QList<qsizetype> partStarts(const QByteArray& bytes, int parts) {
    QList<qsizetype> starts{0};
    for (qsizetype part = 1; part < parts; ++part) {
        const qsizetype at = bytes.indexOf("\nBEGIN:VCARD", bytes.size() * part / parts);
        if (at < 0)
            break;
        if (at + 1 > starts.back())
            starts.append(at + 1);
    }
    starts.append(bytes.size());
    return starts;
}

} // namespace

VCardImport readVCardsInParts(const QByteArray& bytes, const VCardMoment& now, int parts) {
    const QList<qsizetype> starts = partStarts(bytes, parts);
    const qsizetype found = starts.size() - 1;
    std::vector<VCardImport> results(found);
    std::vector<Reader> readers;
    readers.reserve(found);
    for (qsizetype part = 0; part < found; ++part)
        readers.emplace_back(results[part], now);
    runSideBySide(int(found), [&](int part) {
        readLines(readers[part], bytes, starts[part], starts[part + 1]);
    });

    // A part counts only where the part before it ended between cards (a card's
    // first line can stand inside another card); else the reader before reads on.
    VCardImport result;
    qsizetype reading = 0;
    for (qsizetype part = 1; part < found; ++part) {
        if (readers[reading].betweenCards()) {
            add(result, results[reading]);
            reading = part;
        } else {
            readLines(readers[reading], bytes, starts[part], starts[part + 1]);
        }
    }
    readers[reading].endCard();
    add(result, results[reading]);
    return result;
}

// A large address book is read in parts side by side: one for each 512 KB, at most four.
VCardImport readVCards(const QByteArray& bytes, const VCardMoment& now) {
    constexpr qsizetype partBytes = 512 * 1024;
    constexpr int maxParts = 4;
    const int parts = int(std::min<qsizetype>(std::min(QThread::idealThreadCount(), maxParts),
                                              bytes.size() / partBytes));
    return readVCardsInParts(bytes, now, parts);
}

} // namespace geburtstage
