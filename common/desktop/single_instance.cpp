// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/single_instance.h"

#include "desktop/folders.h"

#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A frame is the magic, then message, wParam and lParam, little-endian.
constexpr char frameMagic[4] = {'Q', 'W', 'M', '1'};
constexpr qsizetype frameSize = 4 + 4 + 8 + 8;
// A data frame is its magic, the message and the length of the bytes that follow.
constexpr char dataMagic[4] = {'Q', 'W', 'D', '1'};
constexpr qsizetype dataHeaderSize = 4 + 4 + 4;
// Far more than the lines of any address book; more is taken as garbage.
constexpr quint32 dataLimit = 16 * 1024 * 1024;
// The receiver answers a data frame with this byte once it has taken it, so the
// sender knows the data arrived; a receiver that knows no data frames stays silent.
constexpr char dataTaken = '\x06';
// What the receiver's program answers comes after it: its magic, length and bytes.
constexpr char answerMagic[4] = {'Q', 'W', 'A', '1'};
constexpr qsizetype answerHeaderSize = 4 + 4;
// Long enough for a copy that was stopped for a while, or whose machine is busy.
constexpr int dataTakenMs = 30000;
constexpr int timeoutMs = 1000;
constexpr int lockTimeoutMs = 5000;
// Peers served at once; more wait in the listener's backlog. A program talks with
// one or two at a time (a second start, an import).
constexpr qsizetype mostConnections = 16;
// After an accept that failed for want of descriptors or memory the listener rests
// this long, instead of waking at once for the same waiting peer again and again.
constexpr int acceptRetryMs = 1000;
// A sender writes its frame right after it connected.
constexpr int firstFrameMs = 3000;
constexpr int lockRetryMs = 20;

QByteArray encodeFrame(quint32 message, quint64 wParam, qint64 lParam) {
    QByteArray frame(frameSize, Qt::Uninitialized);
    char* out = frame.data();
    memcpy(out, frameMagic, sizeof frameMagic);
    qToLittleEndian(message, out + 4);
    qToLittleEndian(wParam, out + 8);
    qToLittleEndian(lParam, out + 16);
    return frame;
}

QByteArray encodeDataFrame(quint32 message, const QByteArray& data) {
    QByteArray frame(dataHeaderSize, Qt::Uninitialized);
    char* out = frame.data();
    memcpy(out, dataMagic, sizeof dataMagic);
    qToLittleEndian(message, out + 4);
    qToLittleEndian(quint32(data.size()), out + 8);
    return frame + data;
}

QByteArray encodeAnswer(const QByteArray& answer) {
    QByteArray frame(answerHeaderSize, Qt::Uninitialized);
    memcpy(frame.data(), answerMagic, sizeof answerMagic);
    qToLittleEndian(quint32(answer.size()), frame.data() + 4);
    return frame + answer;
}

bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address = {};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

int newSocket(int flags = 0) {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
}

// A connected socket, or -1 when nobody listens at the path. Sending and
// connecting give up after a second, so a hung peer cannot hang the caller.
int connectTo(const QString& path) {
    sockaddr_un address;
    if (!addressOf(path, address))
        return -1;
    const int fd = newSocket();
    if (fd < 0)
        return -1;
    const timeval timeout{timeoutMs / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Waits up to the time for exactly the bytes asked for; false on an end, an error
// or the time running out.
bool receiveAll(int fd, char* into, qsizetype size, int waitMs) {
    const timeval timeout{waitMs / 1000, (waitMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    while (size > 0) {
        const ssize_t got = ::recv(fd, into, size_t(size), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        size -= got;
    }
    return true;
}

bool sendAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t sent = ::send(fd, data, size_t(left), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        left -= sent;
    }
    return true;
}

// The socket's mode keeps other users out only from the moment after its bind;
// the kernel's word on who connected holds from the first.
bool isOwnUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

// Held while the check for a live socket and the bind happen. The kernel lets go
// of the lock when its holder dies, so no stale lock file can block a start, and
// nothing is written or synced for it.
class SocketLock {
public:
    explicit SocketLock(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        for (int waited = 0; fd >= 0 && waited < lockTimeoutMs; waited += lockRetryMs) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                locked = true;
                return;
            }
            QThread::msleep(lockRetryMs);
        }
    }
    ~SocketLock() {
        if (fd >= 0)
            ::close(fd);
    }
    SocketLock(const SocketLock&) = delete;
    SocketLock& operator=(const SocketLock&) = delete;
    bool held() const { return locked; }

private:
    int fd;
    bool locked = false;
};

} // namespace

// One accepted peer: its socket, what it sent that makes no whole frame yet, and
// the notifier that watches it. Closed with the object.
class MessageConnection : public QObject {
public:
    MessageConnection(int fd, quint64 id, QObject* parent)
        : QObject(parent), fd(fd), id(id), notifier(fd, QSocketNotifier::Read) {
        silence.setSingleShot(true);
        silence.setInterval(firstFrameMs);
        silence.start();
    }
    ~MessageConnection() override {
        notifier.setEnabled(false);
        ::close(fd);
    }
    const int fd;
    const quint64 id;
    QSocketNotifier notifier;
    // Runs until the first whole frame: a peer that never sends one would keep a
    // place that a real sender needs.
    QTimer silence;
    QByteArray pending;
    bool closing = false;
};

// Percent-encoding leaves no "/" and the prefix no "." or "..", so every title
// names a file inside the runtime folder.
QString windowSocketPath(const QString& title) {
    return folders::runtime() + "/window-" + QString::fromLatin1(QUrl::toPercentEncoding(title));
}

WindowMessageReceiver::WindowMessageReceiver(QObject* parent) : QObject(parent) {}

WindowMessageReceiver::~WindowMessageReceiver() {
    if (listener < 0)
        return;
    ::close(listener);
    ::unlink(QFile::encodeName(socketPath).constData());
}

bool WindowMessageReceiver::listen(const QString& title) {
    if (listener >= 0)
        return false;
    const QString path = windowSocketPath(title);
    sockaddr_un address;
    if (!addressOf(path, address))
        return false;
    // Binding over a live socket's name would take it over without a word, so
    // the check for a live one and the bind must happen under one lock.
    const SocketLock lock(path + ".lock");
    if (!lock.held())
        return false;
    const int live = connectTo(path);
    if (live >= 0) {
        ::close(live);
        return false;
    }
    // Nobody answers: whatever lies there was left by a crash.
    ::unlink(address.sun_path);
    // Non-blocking, so that accepting stops when no peer waits.
    const int fd = newSocket(SOCK_NONBLOCK);
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return false;
    }
    listener = fd;
    socketPath = path;
    listening = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listening, &QSocketNotifier::activated, this,
            &WindowMessageReceiver::acceptConnections);
    acceptRetry = new QTimer(this);
    acceptRetry->setSingleShot(true);
    acceptRetry->setInterval(acceptRetryMs);
    connect(acceptRetry, &QTimer::timeout, this, &WindowMessageReceiver::resumeAccepting);
    return true;
}

void WindowMessageReceiver::acceptConnections() {
    for (;;) {
        if (senders.size() >= mostConnections) {
            listening->setEnabled(false);
            return;
        }
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                listening->setEnabled(false);
                acceptRetry->start();
            }
            return;
        }
        if (!isOwnUser(connection)) {
            ::close(connection);
            continue;
        }
        auto* peer = new MessageConnection(connection, ++lastSender, this);
        senders.insert(peer->id, peer);
        connect(peer, &QObject::destroyed, this, [this, id = peer->id] {
            senders.remove(id);
            resumeAccepting();
        });
        connect(&peer->notifier, &QSocketNotifier::activated, this,
                [this, peer] { readMessages(*peer); });
        connect(&peer->silence, &QTimer::timeout, peer, [peer] {
            peer->closing = true;
            peer->deleteLater();
        });
        readMessages(*peer);
    }
}

// Unless a failed accept rests the listener, a closed connection makes room for a waiting peer.
void WindowMessageReceiver::resumeAccepting() {
    if (!acceptRetry->isActive())
        listening->setEnabled(true);
}

// An incomplete frame waits for its rest; garbage or the peer's end closes the
// connection, since without framing the rest cannot be trusted either. Each frame
// leaves the buffer before it is handed on, and nothing is read while a handler
// runs, so a handler that turns the event loop (a modal box) sees no frame twice
// and cannot pull the connection away under this loop.
void WindowMessageReceiver::readMessages(MessageConnection& peer) {
    if (peer.closing || !peer.notifier.isEnabled())
        return;
    QByteArray& pending = peer.pending;
    bool open = true;
    for (;;) {
        char buffer[512];
        const ssize_t got = ::recv(peer.fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            pending.append(buffer, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        open = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        break;
    }
    const QPointer<MessageConnection> alive(&peer);
    peer.notifier.setEnabled(false);
    while (alive && pending.size() >= 4) {
        const char* in = pending.constData();
        qsizetype size = 0;
        if (memcmp(in, frameMagic, sizeof frameMagic) == 0) {
            size = frameSize;
        } else if (memcmp(in, dataMagic, sizeof dataMagic) == 0) {
            if (pending.size() < dataHeaderSize)
                break;
            const quint32 length = qFromLittleEndian<quint32>(in + 8);
            if (length > dataLimit) {
                open = false;
                break;
            }
            size = dataHeaderSize + qsizetype(length);
        } else {
            open = false;
            break;
        }
        if (pending.size() < size)
            break;
        const QByteArray frame = pending.left(size);
        pending.remove(0, size);
        peer.silence.stop();
        dispatch(peer, frame);
    }
    if (!alive)
        return;
    if (!open) {
        peer.closing = true;
        peer.deleteLater();
        return;
    }
    peer.notifier.setEnabled(true);
}

void WindowMessageReceiver::dispatch(MessageConnection& peer, const QByteArray& frame) {
    const char* in = frame.constData();
    if (memcmp(in, frameMagic, sizeof frameMagic) == 0) {
        emit messageArrived(qFromLittleEndian<quint32>(in + 4), qFromLittleEndian<quint64>(in + 8),
                            qFromLittleEndian<qint64>(in + 16));
        return;
    }
    ::send(peer.fd, &dataTaken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    emit dataArrived(qFromLittleEndian<quint32>(in + 4), frame.mid(dataHeaderSize), peer.id);
}

bool WindowMessageReceiver::answerData(quint64 sender, const QByteArray& answer) {
    const QPointer<MessageConnection> peer = senders.value(sender);
    if (!peer || peer->closing)
        return false;
    const QByteArray frame = encodeAnswer(answer);
    return ::send(peer->fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL | MSG_DONTWAIT) ==
           frame.size();
}

bool findWindow(const QString& title) {
    const int fd = connectTo(windowSocketPath(title));
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

namespace {

// Sends the data frame and waits for the byte that says it was taken; the socket
// stays open for an answer then, else it is closed. -1 when it was not all sent.
int sendData(const QString& title, quint32 message, const QByteArray& data,
             WindowAnswer::Outcome& outcome) {
    outcome = WindowAnswer::Outcome::NotDelivered;
    if (quint32(data.size()) > dataLimit)
        return -1;
    const int fd = connectTo(windowSocketPath(title));
    if (fd < 0)
        return -1;
    const timeval timeout{dataTakenMs / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (!sendAll(fd, encodeDataFrame(message, data))) {
        ::close(fd);
        return -1;
    }
    char answer = 0;
    if (!receiveAll(fd, &answer, 1, dataTakenMs) || answer != dataTaken) {
        outcome = WindowAnswer::Outcome::NotTaken;
        ::close(fd);
        return -1;
    }
    outcome = WindowAnswer::Outcome::NoAnswer;
    return fd;
}

} // namespace

bool postWindowData(const QString& title, quint32 message, const QByteArray& data) {
    WindowAnswer::Outcome outcome;
    const int fd = sendData(title, message, data, outcome);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

WindowAnswer askWindow(const QString& title, quint32 message, const QByteArray& data,
                       int answerMs) {
    WindowAnswer result;
    const int fd = sendData(title, message, data, result.outcome);
    if (fd < 0)
        return result;
    char header[answerHeaderSize];
    if (receiveAll(fd, header, answerHeaderSize, answerMs) &&
        memcmp(header, answerMagic, sizeof answerMagic) == 0) {
        const quint32 length = qFromLittleEndian<quint32>(header + 4);
        QByteArray answer(qsizetype(qMin(length, dataLimit)), Qt::Uninitialized);
        if (length <= dataLimit && receiveAll(fd, answer.data(), answer.size(), answerMs)) {
            result.outcome = WindowAnswer::Outcome::Answered;
            result.answer = answer;
        }
    }
    ::close(fd);
    return result;
}

bool postWindowMessage(const QString& title, quint32 message, quint64 wParam, qint64 lParam) {
    const int fd = connectTo(windowSocketPath(title));
    if (fd < 0)
        return false;
    const bool sent = sendAll(fd, encodeFrame(message, wParam, lParam));
    ::close(fd);
    return sent;
}
