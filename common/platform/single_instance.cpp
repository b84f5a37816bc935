#include "platform/single_instance.h"

#include "platform/folders.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QUrl>
#include <QtEndian>

#include <cstring>

namespace {

// A frame is the magic, then message, wParam and lParam, little-endian.
constexpr char frameMagic[4] = {'Q', 'W', 'M', '1'};
constexpr qint64 frameSize = 4 + 4 + 8 + 8;
constexpr int connectTimeoutMs = 1000;
constexpr int writeTimeoutMs = 1000;
constexpr int lockTimeoutMs = 5000;

QByteArray encodeFrame(quint32 message, quint64 wParam, qint64 lParam) {
    QByteArray frame(frameSize, Qt::Uninitialized);
    char* out = frame.data();
    memcpy(out, frameMagic, sizeof frameMagic);
    qToLittleEndian(message, out + 4);
    qToLittleEndian(wParam, out + 8);
    qToLittleEndian(lParam, out + 16);
    return frame;
}

bool connectTo(QLocalSocket& socket, const QString& path) {
    socket.connectToServer(path);
    return socket.waitForConnected(connectTimeoutMs);
}

} // namespace

// Percent-encoding leaves no "/" and the prefix no "." or "..", so every title
// names a file inside the runtime folder.
QString windowSocketPath(const QString& title) {
    return folders::runtime() + "/window-" + QString::fromLatin1(QUrl::toPercentEncoding(title));
}

WindowMessageReceiver::WindowMessageReceiver(QObject* parent) : QObject(parent) {}

WindowMessageReceiver::~WindowMessageReceiver() = default;

bool WindowMessageReceiver::listen(const QString& title) {
    if (server)
        return false;
    const QString path = windowSocketPath(title);
    // Listening replaces a live socket of the same name without a word, so the
    // check for a live one and the listen must happen under one lock.
    QLockFile lock(path + ".lock");
    if (!lock.tryLock(lockTimeoutMs))
        return false;
    QLocalSocket probe;
    if (connectTo(probe, path))
        return false;
    // Nobody answers: whatever lies there was left by a crash.
    QLocalServer::removeServer(path);
    auto* candidate = new QLocalServer(this);
    candidate->setSocketOptions(QLocalServer::UserAccessOption);
    if (!candidate->listen(path)) {
        delete candidate;
        return false;
    }
    server = candidate;
    connect(server, &QLocalServer::newConnection, this, &WindowMessageReceiver::acceptConnections);
    return true;
}

void WindowMessageReceiver::acceptConnections() {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessages(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readMessages(socket);
    }
}

// The socket keeps an incomplete frame until the rest arrives.
void WindowMessageReceiver::readMessages(QLocalSocket* socket) {
    while (socket->bytesAvailable() >= frameSize) {
        const QByteArray frame = socket->read(frameSize);
        const char* in = frame.constData();
        if (memcmp(in, frameMagic, sizeof frameMagic) != 0) {
            // Without framing the rest cannot be trusted either.
            socket->abort();
            return;
        }
        emit messageArrived(qFromLittleEndian<quint32>(in + 4), qFromLittleEndian<quint64>(in + 8),
                            qFromLittleEndian<qint64>(in + 16));
    }
}

bool findWindow(const QString& title) {
    QLocalSocket socket;
    return connectTo(socket, windowSocketPath(title));
}

bool postWindowMessage(const QString& title, quint32 message, quint64 wParam, qint64 lParam) {
    QLocalSocket socket;
    if (!connectTo(socket, windowSocketPath(title)))
        return false;
    const QByteArray frame = encodeFrame(message, wParam, lParam);
    if (socket.write(frame) != frame.size())
        return false;
    socket.flush();
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(writeTimeoutMs))
            return false;
    }
    socket.disconnectFromServer();
    return true;
}
