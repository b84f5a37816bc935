#include "import_inbox.h"

#include "event_list_document.h"
#include "platform/single_instance.h"

#include <QApplication>

namespace geburtstage {

namespace {

constexpr int modalCheckMs = 500;

} // namespace

QByteArray importLinesData(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toUtf8();
}

QStringList importLinesFromData(const QByteArray& data) {
    if (data.isEmpty())
        return {};
    return QString::fromUtf8(data).split(QLatin1Char('\n'));
}

ImportInbox::ImportInbox(WindowMessageReceiver& receiver, EventListDocument& document,
                         QObject* parent)
    : QObject(parent), document(document) {
    retry.setSingleShot(true);
    retry.setInterval(modalCheckMs);
    connect(&retry, &QTimer::timeout, this, &ImportInbox::take);
    connect(&receiver, &WindowMessageReceiver::dataArrived, this,
            [this](quint32 message, const QByteArray& data) {
                if (message != importLinesMessage)
                    return;
                waiting += importLinesFromData(data);
                take();
            });
}

void ImportInbox::take() {
    if (waiting.isEmpty())
        return;
    if (QApplication::activeModalWidget()) {
        retry.start();
        return;
    }
    const QStringList lines = waiting;
    waiting.clear();
    document.importLines(lines);
}

} // namespace geburtstage
