#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class WindowMessageReceiver;

namespace geburtstage {

class EventListDocument;

// What an import started while a copy runs posts to that copy: the new lines.
constexpr quint32 importLinesMessage = 0x8191;

QByteArray importLinesData(const QStringList& lines);
QStringList importLinesFromData(const QByteArray& data);

// Takes the lines an import hands over into the document, which merges, writes and
// redraws, so the list is only ever written by the running copy. While a modal
// dialog is open, which may hold an edited copy of the list that its OK writes
// back, the lines wait until it has closed.
class ImportInbox : public QObject {
    Q_OBJECT
public:
    ImportInbox(WindowMessageReceiver& receiver, EventListDocument& document,
                QObject* parent = nullptr);

private:
    EventListDocument& document;
    QStringList waiting;
    QTimer retry;

    void take();
};

} // namespace geburtstage
