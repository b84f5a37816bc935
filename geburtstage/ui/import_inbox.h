// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>

class WindowMessageReceiver;

namespace geburtstage {

class EventListDocument;

// What an import started while a copy runs posts to that copy: the new lines.
constexpr quint32 importLinesMessage = 0x8191;

QByteArray importLinesData(const QStringList& lines);
// Any process of the user may write to the channel: the lines are taken only when
// each is one an import makes of a card ("dd.mm. Name", " #yyyy" after it when the
// card has the year), so no picture, key or broken line gets into the list.
std::optional<QStringList> importLinesFromData(const QByteArray& data);

// What the running copy answers an import.
struct ImportAnswer {
    enum class Kind {
        Written, // the names are in the list file
        Waiting, // a dialog is open; they go in when it closes, or when the program ends
        Failed,  // the list could not be read or written; nothing was taken
    };
    Kind kind = Kind::Failed;
    int added = 0;
    int alreadyThere = 0;
    QStringList noRoom;
    QString failure; // why it failed, in a sentence
};

QByteArray importAnswerData(const ImportAnswer& answer);
std::optional<ImportAnswer> importAnswerFromData(const QByteArray& data);

// Takes the lines an import hands over into the document, which puts them into the
// list file and tells the windows, and answers the importer once they are in the
// file. While a modal dialog is open, which may hold an edited copy of the list
// that its OK writes back, the lines wait until it has closed.
class ImportInbox : public QObject {
    Q_OBJECT
public:
    ImportInbox(WindowMessageReceiver& channel, EventListDocument& document,
                QObject* parent = nullptr);

    // The program ends: what still waits goes into the list, since no dialog can
    // write back over it any more.
    void programEnds();

signals:
    // Lines could not be taken; the text of the message the window shows. Sent
    // from the event loop, so no box opens inside the channel's read.
    void failed(const QString& message);

private:
    struct Waiting {
        QStringList lines;
        quint64 sender;
        bool toldToWait;
    };

    WindowMessageReceiver& channel;
    EventListDocument& document;
    QList<Waiting> waiting;
    QTimer retry;

    void arrived(quint32 message, const QByteArray& data, quint64 sender);
    void take();
    void takeWaiting();
};

} // namespace geburtstage
