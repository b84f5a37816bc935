// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class MessageConnection;
class QSocketNotifier;
class QTimer;

// Window messages between processes of one user, in the place of FindWindowW and
// PostMessageW: a top-level window listens under its title, another process finds
// it by that title and posts it a message. Sockets live in folders::runtime(),
// which only the user can enter, and a peer of another user is closed unheard; a
// socket left by a crashed process never blocks.
// Plain Unix stream sockets watched by the event loop: a 24-byte message is no
// reason to load a network stack at every start.
class WindowMessageReceiver : public QObject {
    Q_OBJECT
public:
    explicit WindowMessageReceiver(QObject* parent = nullptr);
    ~WindowMessageReceiver() override;

    // Starts listening under the title. False when another live process already
    // listens under it, or when this receiver listens already.
    bool listen(const QString& title);

    // Sends the answer to the sender of a block of data. False when that sender is
    // gone (it stopped waiting) or the answer could not be sent.
    bool answerData(quint64 sender, const QByteArray& answer);

signals:
    // Emitted on the GUI thread for every message that arrives.
    void messageArrived(quint32 message, quint64 wParam, qint64 lParam);
    // Emitted on the GUI thread for every block of data that arrives, once. The
    // sender learns at once that it arrived; answerData tells it more, now or later.
    void dataArrived(quint32 message, const QByteArray& data, quint64 sender);

private:
    int listener = -1;
    QString socketPath;
    QSocketNotifier* listening = nullptr;
    QTimer* acceptRetry = nullptr;
    quint64 lastSender = 0;
    QHash<quint64, QPointer<MessageConnection>> senders;
    void acceptConnections();
    void resumeAccepting();
    void readMessages(MessageConnection& peer);
    void dispatch(MessageConnection& peer, const QByteArray& frame);
};

// The socket a window listens on: a file of its own in folders::runtime(), whatever
// the title holds.
QString windowSocketPath(const QString& title);
// True when a window of this user listens under the title.
bool findWindow(const QString& title);
// Delivers a block of data (at most 16 MiB) to the window listening under the
// title, as one message, and waits until it has been taken. False when none
// listens, it is too large, or the window does not take it within 30 seconds (one
// that knows no data, say, closes the connection without a word).
bool postWindowData(const QString& title, quint32 message, const QByteArray& data);

// What became of a block of data sent with askWindow.
struct WindowAnswer {
    enum class Outcome {
        NotDelivered, // none listens, or it was not all sent
        NotTaken,     // sent, but not taken within 30 seconds: the window may take it later
        NoAnswer,     // taken, but not answered within the wait
        Answered,
    };
    Outcome outcome = Outcome::NotDelivered;
    QByteArray answer;
};

// Delivers the block as postWindowData does, then waits up to answerMs for the
// window's answer (answerData).
WindowAnswer askWindow(const QString& title, quint32 message, const QByteArray& data, int answerMs);
// Delivers the message to the window listening under the title. False when none
// listens; the message is then lost, as the programs expect.
bool postWindowMessage(const QString& title, quint32 message, quint64 wParam, qint64 lParam);
