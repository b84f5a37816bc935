// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import_inbox.h"

#include "base/datetime_value.h"
#include "desktop/single_instance.h"
#include "event_list_document.h"

#include <QApplication>
#include <QRegularExpression>

#include <algorithm>

namespace geburtstage {

namespace {

// Takes list lines from an import in another process into the running copy's document and answers
// the sender. arrived() drops foreign messages, refuses a block with a bad line in it and queues
// the rest; take() either empties the queue or, under a modal dialog, tells the senders to wait
// and looks again later. The data functions come in pairs, a writer and a reader, so a change to a
// format must be made in both.
constexpr int modalCheckMs = 500;
// What a day panel reads of a line, and so what an import writes at most.
constexpr qsizetype maxImportLine = 255;
// A leap year lets 29.02. through, while 30.02. is still refused.
constexpr int anyLeapYear = 2000;

const QByteArray writtenWord = "geschrieben";
const QByteArray waitingWord = "wartet";
const QByteArray failedWord = "fehler";

QString quoted(const QString& path) {
    return QString::fromUtf8("„") + path + QString::fromUtf8("“");
}

// Only Done sets a kind; both failures rely on the Failed that a new ImportAnswer starts with.
ImportAnswer answerFor(const ListImport& imported, const QString& iniDatei) {
    ImportAnswer answer;
    switch (imported.outcome) {
    case ListImport::Outcome::Done:
        answer.kind = ImportAnswer::Kind::Written;
        answer.added = imported.merge.added;
        answer.alreadyThere = imported.merge.alreadyThere;
        answer.noRoom = imported.merge.noRoom;
        break;
    case ListImport::Outcome::Unreadable:
        answer.failure = quoted(iniDatei) + " kann nicht gelesen werden: " + imported.why;
        break;
    case ListImport::Outcome::Unwritable:
        answer.failure = quoted(iniDatei) + " kann nicht geschrieben werden: " + imported.why;
        break;
    }
    return answer;
}

// The window's own message, as its other reads and saves word it.
QString windowMessage(const ListImport& imported, const QString& iniDatei) {
    const QString kind =
        imported.outcome == ListImport::Outcome::Unreadable ? "Lesefehler " : "Schreibfehler ";
    return kind + iniDatei + ": " + imported.why;
}

// The characters that mean something in a list line are never part of a name.
bool isImportLine(const QString& line) {
    // "03.01. Anna #1990" matches. The first character after the date's space may not be another
    // space, and since # is barred from the name, a second year as in "Eve #1980 #1970" finds no
    // match.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        "([0-9][0-9])\\.([0-9][0-9])\\. [^ #>|][^#>|]*( #[0-9]{4})?"));
    const QRegularExpressionMatch parts = form.match(line);
    // The pattern lets a name end in spaces, so that is tested here. size() counts UTF-16 units,
    // not letters.
    if (!parts.hasMatch() || line.size() > maxImportLine || line.endsWith(' '))
        return false;
    const int day = parts.captured(1).toInt();
    const int month = parts.captured(2).toInt();
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(anyLeapYear, month))
        return false;
    // The name's character class also admits tabs, carriage returns and other control characters,
    // which are caught only here.
    return std::none_of(line.cbegin(), line.cend(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QByteArray importLinesData(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toUtf8();
}

std::optional<QStringList> importLinesFromData(const QByteArray& data) {
    // Splitting empty data would give one empty line and so a refusal; a block of no lines is
    // valid instead.
    if (data.isEmpty())
        return QStringList();
    const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (!isImportLine(line))
            return std::nullopt;
    return lines;
}

QByteArray importAnswerData(const ImportAnswer& answer) {
    switch (answer.kind) {
    case ImportAnswer::Kind::Written:
        // Four parts, the last one kept even when empty: one new and one known entry give
        // "geschrieben", "1", "1" and "". noRoom is joined with spaces, so its items must not
        // contain any.
        return writtenWord + '\n' + QByteArray::number(answer.added) + '\n' +
               QByteArray::number(answer.alreadyThere) + '\n' +
               answer.noRoom.join(QLatin1Char(' ')).toUtf8();
    case ImportAnswer::Kind::Waiting:
        return waitingWord;
    case ImportAnswer::Kind::Failed:
        break;
    }
    // The reason has to stay on one line, as the reader accepts exactly two parts here.
    return failedWord + '\n' + answer.failure.toUtf8();
}

std::optional<ImportAnswer> importAnswerFromData(const QByteArray& data) {
    const QList<QByteArray> parts = data.split('\n');
    ImportAnswer answer;
    if (parts.size() == 1 && parts[0] == waitingWord) {
        answer.kind = ImportAnswer::Kind::Waiting;
        return answer;
    }
    if (parts.size() == 2 && parts[0] == failedWord) {
        answer.failure = QString::fromUtf8(parts[1]);
        return answer;
    }
    bool addedRead = false;
    bool alreadyRead = false;
    if (parts.size() != 4 || parts[0] != writtenWord)
        return std::nullopt;
    answer.kind = ImportAnswer::Kind::Written;
    answer.added = parts[1].toInt(&addedRead);
    answer.alreadyThere = parts[2].toInt(&alreadyRead);
    // toInt gives 0 for text that is no number, so the flags tell a real 0 from a broken answer.
    if (!addedRead || !alreadyRead)
        return std::nullopt;
    answer.noRoom = QString::fromUtf8(parts[3]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return answer;
}

ImportInbox::ImportInbox(WindowMessageReceiver& channel, EventListDocument& document,
                         QObject* parent)
    : QObject(parent), channel(channel), document(document) {
    retry.setSingleShot(true);
    retry.setInterval(modalCheckMs);
    connect(&retry, &QTimer::timeout, this, &ImportInbox::take);
    connect(&channel, &WindowMessageReceiver::dataArrived, this, &ImportInbox::arrived);
}

void ImportInbox::arrived(quint32 message, const QByteArray& data, quint64 sender) {
    if (message != importLinesMessage)
        return;
    const std::optional<QStringList> lines = importLinesFromData(data);
    if (!lines) {
        ImportAnswer refused;
        refused.failure = QString::fromUtf8("darunter sind Zeilen, die kein Import macht");
        channel.answerData(sender, importAnswerData(refused));
        return;
    }
    waiting.append({*lines, sender, false});
    take();
}

void ImportInbox::take() {
    if (waiting.isEmpty())
        return;
    if (QApplication::activeModalWidget()) {
        ImportAnswer wait;
        wait.kind = ImportAnswer::Kind::Waiting;
        // New arrivals can join the queue while a dialog is open, so each sender is told once, at
        // the first check that meets its lines, and not again every half second.
        for (Waiting& lines : waiting) {
            if (!lines.toldToWait)
                channel.answerData(lines.sender, importAnswerData(wait));
            lines.toldToWait = true;
        }
        retry.start();
        return;
    }
    takeWaiting();
}

void ImportInbox::programEnds() {
    retry.stop();
    takeWaiting();
}

// Each import is answered on its own, with what its own lines did.
void ImportInbox::takeWaiting() {
    // The queue is emptied before the first import, so lines that arrive during the loop land in
    // the new queue and cannot disturb the one being walked.
    const QList<Waiting> taken = std::exchange(waiting, {});
    for (const Waiting& lines : taken) {
        const ListImport imported = document.importLines(lines.lines);
        channel.answerData(lines.sender,
                           importAnswerData(answerFor(imported, document.IniDatei())));
        if (imported.outcome != ListImport::Outcome::Done) {
            // The text is built now and carried along, because imported is gone by the time the
            // event loop runs this. With the inbox as context, the call is dropped if the inbox
            // has been destroyed.
            QMetaObject::invokeMethod(
                this,
                [this, message = windowMessage(imported, document.IniDatei())] {
                    emit failed(message);
                },
                Qt::QueuedConnection);
        }
    }
}

} // namespace geburtstage
