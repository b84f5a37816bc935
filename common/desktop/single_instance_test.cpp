// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/single_instance.h"

#include "desktop/bring_forward.h"

#include "desktop/folders.h"
#include "testing/temp_home.h"
#include "testing/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Checks the window message channel end to end: a receiver listens on a local socket whose path
// comes from a title, and the free functions find, post to, ask or claim it through that same
// title. Every test makes a TempHome before it touches a socket path. The receivers live on the
// test's own thread, so their signals come only while that thread turns its event loop, through a
// spy's wait, processEvents or runBesideEventLoop. Two helpers widen the reach: Probe runs a
// receiver in another process, and peerAs forks a raw client under another user id.
constexpr int signalTimeoutMs = 10000;
const QString probeTitle = "Info Jubelbote";

// The bytes postWindowMessage sends, caught by a plain server in its place.
QByteArray sentFrame(quint32 message, quint64 wParam, qint64 lParam) {
    // A title of its own lets the catcher listen while a test's receiver already holds probeTitle.
    const QString title = "frame catcher";
    QLocalServer catcher;
    if (!catcher.listen(windowSocketPath(title)))
        return {};
    // The post returns before anyone accepts: the connection and its bytes wait in the backlog, so
    // one thread can send first and accept afterwards.
    if (!postWindowMessage(title, message, wParam, lParam))
        return {};
    if (!catcher.waitForNewConnection(signalTimeoutMs))
        return {};
    QLocalSocket* socket = catcher.nextPendingConnection();
    QByteArray bytes;
    // Reads until the sender hangs up, which ends the wait early; a sender that stayed connected
    // would cost the full timeout.
    while (socket->waitForReadyRead(signalTimeoutMs))
        bytes += socket->readAll();
    return bytes + socket->readAll();
}

// Keeps only the second argument of each signal, enough to tell which messages came and in what
// order.
QList<quint64> arrivedWParams(const QSignalSpy& spy) {
    QList<quint64> values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(1).toULongLong());
    return values;
}

// A wait ends at the next signal, so it is repeated until the count is reached or one wait times
// out. One pass may deliver several signals and overshoot, so callers check the size themselves.
void waitForCount(QSignalSpy& spy, qsizetype count) {
    while (spy.size() < count && spy.wait(signalTimeoutMs)) {
    }
}

// The helper program, listening under a title in its own process.
class Probe {
public:
    // Starting does not wait for the child to listen; call ready() before relying on the title.
    explicit Probe(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        process.setProcessEnvironment(environment);
        process.start(INSTANCE_PROBE_TOOL, {probeTitle, QString::number(60000)});
    }
    // Also covers a test that a failed ASSERT left early: the child is killed and waited for, so
    // that it does not hold the title any longer.
    ~Probe() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // Waits for a whole line, as output may come in pieces, and gives false on a timeout or when
    // the child ends first. Later output stays buffered for the test to read.
    bool ready() {
        while (!process.canReadLine() && process.waitForReadyRead(signalTimeoutMs)) {
        }
        return process.readLine() == "ready\n";
    }
    QProcess process;
};

TEST(SingleInstance, EveryTitleNamesAFileInsideTheRuntimeFolder) {
    TempHome home;
    const QString runtime = QDir(folders::runtime()).canonicalPath();
    QSet<QString> paths;
    // The titles try path separators, parent folders, an empty name and control characters; "a/b"
    // and "a%2Fb" would meet if a slash were escaped but the percent sign were not.
    for (const QString title :
         {"Info Jubelbote", "", ".", "..", "../../etc/passwd", "a/b", "a%2Fb", "Ä\\:*?\n"}) {
        const QFileInfo socket(windowSocketPath(title));
        // Only the folder is made canonical, because the socket file does not exist yet and would
        // resolve to nothing.
        EXPECT_EQ(QDir(socket.path()).canonicalPath(), runtime) << title.toStdString();
        // The folder check alone would let these through: the parent path of "runtime/.." is still
        // "runtime".
        EXPECT_NE(socket.fileName(), ".");
        EXPECT_NE(socket.fileName(), "..");
        paths.insert(socket.filePath());
    }
    // Eight titles must give eight paths, or two programs could take each other's messages.
    EXPECT_EQ(paths.size(), 8);
}

TEST(SingleInstance, PostedMessageArrivesAndEndsWithTheReceiver) {
    TempHome home;
    {
        WindowMessageReceiver receiver;
        QSignalSpy arrived(&receiver, &WindowMessageReceiver::messageArrived);
        ASSERT_TRUE(receiver.listen(probeTitle));
        EXPECT_TRUE(findWindow(probeTitle));
        EXPECT_FALSE(findWindow("Info Wecker"));

        ASSERT_TRUE(postWindowMessage(probeTitle, 0x8190, 99, 0));
        // The largest unsigned values and a negative lParam show that no field is narrowed or
        // loses its sign on the way.
        ASSERT_TRUE(postWindowMessage(probeTitle, 0xFFFFFFFF, Q_UINT64_C(0xFFFFFFFFFFFFFFFF), -2));
        // Both posts have returned by now, but the receiver reads them only once this wait turns
        // the loop.
        waitForCount(arrived, 2);
        ASSERT_EQ(arrived.size(), 2);
        EXPECT_EQ(arrived.at(0), (QList<QVariant>{quint32(0x8190), quint64(99), qint64(0)}));
        EXPECT_EQ(arrived.at(1), (QList<QVariant>{quint32(0xFFFFFFFF),
                                                  Q_UINT64_C(0xFFFFFFFFFFFFFFFF), qint64(-2)}));
        EXPECT_FALSE(postWindowMessage("Info Wecker", 0x8190, 99, 0));
    }
    // The receiver went with its scope, so the title must be free and a post must fail instead of
    // vanishing.
    EXPECT_FALSE(findWindow(probeTitle));
    EXPECT_FALSE(postWindowMessage(probeTitle, 0x8190, 99, 0));
}

TEST(SingleInstance, ReceiverJoinsSplitFramesAndDropsGarbage) {
    TempHome home;
    const QByteArray first = sentFrame(1, 11, 0);
    const QByteArray second = sentFrame(2, 22, 0);
    const QByteArray third = sentFrame(3, 33, 0);
    ASSERT_FALSE(first.isEmpty());
    // Equal lengths matter below, where half the size of a frame serves as the place to cut it.
    ASSERT_EQ(first.size(), second.size());

    WindowMessageReceiver receiver;
    QSignalSpy arrived(&receiver, &WindowMessageReceiver::messageArrived);
    ASSERT_TRUE(receiver.listen(probeTitle));
    QLocalSocket sender;
    sender.connectToServer(windowSocketPath(probeTitle));
    ASSERT_TRUE(sender.waitForConnected(signalTimeoutMs));

    // With frames of 24 bytes the cut is at 12: the first write carries 24 + 12 bytes, the second
    // 12 + 24.
    const qsizetype half = second.size() / 2;
    sender.write(first + second.left(half));
    sender.flush();
    // The first message proves that the receiver has read before the rest is sent; otherwise both
    // writes could arrive in one read and nothing would be split.
    waitForCount(arrived, 1);
    sender.write(second.mid(half) + third);
    sender.flush();
    waitForCount(arrived, 3);
    EXPECT_EQ(arrivedWParams(arrived), (QList<quint64>{11, 22, 33}));

    QByteArray garbage = first;
    // One wrong byte at the start spoils the frame. The intact frame sent behind it must be lost
    // too, as the receiver closes instead of searching for the next start.
    garbage[0] = 'X';
    QSignalSpy dropped(&sender, &QLocalSocket::disconnected);
    sender.write(garbage + first);
    sender.flush();
    EXPECT_TRUE(dropped.wait(signalTimeoutMs));
    EXPECT_EQ(arrived.size(), 3);

    // Only the bad connection was dropped: a new one is still served.
    ASSERT_TRUE(postWindowMessage(probeTitle, 4, 44, 0));
    waitForCount(arrived, 4);
    EXPECT_EQ(arrivedWParams(arrived), (QList<quint64>{11, 22, 33, 44}));
}

// A block larger than the socket's buffer arrives whole, in order with the
// messages around it; a length beyond the limit closes the connection.
TEST(SingleInstance, DataArrivesWholeBetweenMessages) {
    TempHome home;
    WindowMessageReceiver receiver;
    QSignalSpy messages(&receiver, &WindowMessageReceiver::messageArrived);
    QSignalSpy data(&receiver, &WindowMessageReceiver::dataArrived);
    // Both signals append to one list, since two separate spies could not show how messages and
    // data interleave.
    QList<QString> order;
    QObject::connect(&receiver, &WindowMessageReceiver::messageArrived,
                     [&] { order.append("message"); });
    QObject::connect(&receiver, &WindowMessageReceiver::dataArrived, [&] { order.append("data"); });
    ASSERT_TRUE(receiver.listen(probeTitle));

    QByteArray block;
    // Counted lines make each part of the block different, so a lost, repeated or swapped piece
    // breaks the comparison.
    for (int i = 0; block.size() < 3 * 1024 * 1024; ++i)
        block += QByteArray::number(i) + "\n";
    ASSERT_TRUE(postWindowMessage(probeTitle, 1, 11, 0));
    waitForCount(messages, 1);
    // The sender waits for the receiver's answer, which this thread's loop gives.
    ASSERT_TRUE(runBesideEventLoop([&] { return postWindowData(probeTitle, 0x8191, block); }));
    // An empty block is a delivery of its own and must raise the signal as well.
    ASSERT_TRUE(runBesideEventLoop([] { return postWindowData(probeTitle, 0x8191, {}); }));
    ASSERT_TRUE(postWindowMessage(probeTitle, 2, 22, 0));
    waitForCount(messages, 2);
    ASSERT_EQ(data.size(), 2);
    EXPECT_EQ(data.at(0).at(0).toUInt(), 0x8191u);
    EXPECT_TRUE(data.at(0).at(1).toByteArray() == block);
    EXPECT_TRUE(data.at(1).at(1).toByteArray().isEmpty());
    EXPECT_EQ(order, (QList<QString>{"message", "data", "data", "message"}));

    QLocalSocket garbage;
    garbage.connectToServer(windowSocketPath(probeTitle));
    ASSERT_TRUE(garbage.waitForConnected(signalTimeoutMs));
    QSignalSpy dropped(&garbage, &QLocalSocket::disconnected);
    // A header by hand: 91810000 is 0x8191 with the lowest byte first, and ffffffff claims
    // 4294967295 bytes. Only one byte follows, so the receiver has to close on the length alone.
    garbage.write(QByteArray("QWD1") + QByteArray::fromHex("91810000") +
                  QByteArray::fromHex("ffffffff") + "x");
    garbage.flush();
    EXPECT_TRUE(dropped.wait(signalTimeoutMs));
    EXPECT_EQ(data.size(), 2);
    // One byte over 16 MiB is refused by the sender itself; the receiver could not answer here, as
    // this thread is not turning its loop.
    EXPECT_FALSE(postWindowData(probeTitle, 1, QByteArray(16 * 1024 * 1024 + 1, 'x')));
}

// A receiver that knows only the 24-byte messages drops a data frame as garbage:
// the sender must not take that for a delivery.
TEST(SingleInstance, DataThatIsNotTakenIsNotReportedAsDelivered) {
    TempHome home;
    QLocalServer olderReceiver;
    ASSERT_TRUE(olderReceiver.listen(windowSocketPath(probeTitle)));
    QObject::connect(&olderReceiver, &QLocalServer::newConnection, [&] {
        QLocalSocket* peer = olderReceiver.nextPendingConnection();
        // Reads everything before closing, so the sender meets a plain end of the connection and
        // no answer, although its bytes were all taken.
        QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer] {
            peer->readAll();
            peer->disconnectFromServer();
        });
    });
    EXPECT_FALSE(
        runBesideEventLoop([] { return postWindowData(probeTitle, 0x8191, "14.03. Anna"); }));
}

// A handler that turns the event loop, as a modal box does, while its sender goes
// away: the frame is handed on once and the connection is not pulled away under
// the read. A later answer reaches a sender that waits for it.
TEST(SingleInstance, AHandlerThatTurnsTheEventLoopGetsItsFrameOnce) {
    TempHome home;
    WindowMessageReceiver receiver;
    ASSERT_TRUE(receiver.listen(probeTitle));
    QList<QByteArray> arrived;
    // Set beside the event loop by the sender and read by the handler on the receiver's thread,
    // hence atomic.
    std::atomic<bool> senderGone{false};
    QObject::connect(&receiver, &WindowMessageReceiver::dataArrived,
                     [&](quint32, const QByteArray& data, quint64 sender) {
                         arrived.append(data);
                         // Only "erst" takes the path with the nested loop; later data is answered
                         // at once through the sender's number.
                         if (data != "erst") {
                             receiver.answerData(sender, "Antwort auf " + data);
                             return;
                         }
                         // The sender returns while this handler is still running, so taking a
                         // frame is confirmed before its handler has finished.
                         ASSERT_TRUE(waitFor([&] { return senderGone.load(); }));
                         // Runs pending deferred deletes while the receiver's read is still on the
                         // stack, the moment when a connection deleted too early would do harm.
                         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                     });
    ASSERT_TRUE(runBesideEventLoop([&] {
        const bool taken = postWindowData(probeTitle, 1, "erst");
        senderGone = true;
        return taken;
    }));
    WindowAnswer answer;
    ASSERT_TRUE(runBesideEventLoop([&] {
        answer = askWindow(probeTitle, 1, "dann", signalTimeoutMs);
        return true;
    }));
    EXPECT_EQ(answer.outcome, WindowAnswer::Outcome::Answered);
    EXPECT_EQ(answer.answer, "Antwort auf dann");
    // Two entries show that the nested loop did not hand "erst" on a second time.
    EXPECT_EQ(arrived, (QList<QByteArray>{"erst", "dann"}));
}

// Peers that hold their connections open are served sixteen at a time; the rest
// wait in the backlog until one of them goes.
TEST(SingleInstance, OpenConnectionsAreBoundedAndAClosedOneMakesRoom) {
    TempHome home;
    WindowMessageReceiver receiver;
    QSignalSpy arrived(&receiver, &WindowMessageReceiver::messageArrived);
    ASSERT_TRUE(receiver.listen(probeTitle));
    std::vector<std::unique_ptr<QLocalSocket>> peers;
    for (quint64 n = 1; n <= 20; ++n) {
        auto peer = std::make_unique<QLocalSocket>();
        peer->connectToServer(windowSocketPath(probeTitle));
        ASSERT_TRUE(peer->waitForConnected(signalTimeoutMs));
        // The peer's number travels as wParam. The frame is caught under another title, so making
        // it takes none of the receiver's places.
        peer->write(sentFrame(7, n, 0));
        ASSERT_TRUE(peer->waitForBytesWritten(signalTimeoutMs));
        peers.push_back(std::move(peer));
    }
    // All twenty wait before the receiver first looks: one pass would take them all.
    waitForCount(arrived, 16);
    // One more pass gives a seventeenth message the chance to show up wrongly.
    QCoreApplication::processEvents();
    EXPECT_EQ(arrived.size(), 16);

    // The backlog is served in order, so the first peer holds one of the sixteen places. Its
    // leaving lets in exactly one more, and three keep waiting.
    peers.front()->disconnectFromServer();
    waitForCount(arrived, 17);
    EXPECT_EQ(arrived.size(), 17);
}

// Out of descriptors, the listener rests instead of waking again and again for the
// peer it cannot take; the peer is served once descriptors are free again.
TEST(SingleInstance, AFailedAcceptRestsTheListenerAndThePeerIsServedLater) {
    TempHome home;
    WindowMessageReceiver receiver;
    QSignalSpy arrived(&receiver, &WindowMessageReceiver::messageArrived);
    ASSERT_TRUE(receiver.listen(probeTitle));
    // Looked up before any peer connects, so that it is the notifier of the listening socket.
    auto* listening = receiver.findChild<QSocketNotifier*>();
    ASSERT_NE(listening, nullptr);
    // Made before the limit is lowered, because catching a frame opens sockets.
    const QByteArray frame = sentFrame(7, 1, 0);
    QLocalSocket peer;
    peer.connectToServer(windowSocketPath(probeTitle));
    ASSERT_TRUE(peer.waitForConnected(signalTimeoutMs));
    peer.write(frame);
    ASSERT_TRUE(peer.waitForBytesWritten(signalTimeoutMs));

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    // dup gives the lowest free number. As a limit that number leaves none to hand out: if it is
    // 23, only 0 to 22 are allowed, and all are taken.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    // Only the soft limit changes, so it can be raised again without privileges.
    rlimit tight = before;
    tight.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    for (int pass = 0; pass < 1000 && listening->isEnabled(); ++pass)
        QCoreApplication::processEvents();
    // Kept for later so that the old limit is back before any check reports.
    const bool rested = !listening->isEnabled();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
    EXPECT_TRUE(rested);
    EXPECT_EQ(arrived.size(), 0);

    // The test only turns the loop here: the receiver has to resume listening by itself.
    waitForCount(arrived, 1);
    EXPECT_EQ(arrivedWParams(arrived), QList<quint64>{1});
}

TEST(SingleInstance, SecondListenFailsAndTheFirstKeepsItsMessages) {
    TempHome home;
    WindowMessageReceiver first;
    QSignalSpy arrived(&first, &WindowMessageReceiver::messageArrived);
    ASSERT_TRUE(first.listen(probeTitle));
    WindowMessageReceiver second;
    EXPECT_FALSE(second.listen(probeTitle));
    // A receiver that already listens does not take a second title.
    EXPECT_FALSE(first.listen("Info Wecker"));

    // The failed second listen must not have removed or replaced the first one's socket file.
    ASSERT_TRUE(postWindowMessage(probeTitle, 0x8190, 99, 0));
    EXPECT_TRUE(arrived.wait(signalTimeoutMs));
}

TEST(SingleInstance, PlainFileAtTheSocketPathDoesNotBlock) {
    TempHome home;
    QFile leftover(windowSocketPath(probeTitle));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    // A file at the path is not enough: somebody has to be listening there.
    EXPECT_FALSE(findWindow(probeTitle));

    WindowMessageReceiver receiver;
    EXPECT_TRUE(receiver.listen(probeTitle));
    EXPECT_TRUE(findWindow(probeTitle));
}

TEST(SingleInstance, SocketOfACrashedProcessDoesNotBlock) {
    TempHome home;
    {
        Probe crashed;
        ASSERT_TRUE(crashed.ready());
        // A killed process cannot tidy up, so its socket file stays behind with nobody listening.
        crashed.process.kill();
        ASSERT_TRUE(crashed.process.waitForFinished(signalTimeoutMs));
    }
    ASSERT_TRUE(QFile::exists(windowSocketPath(probeTitle)));
    EXPECT_FALSE(findWindow(probeTitle));

    WindowMessageReceiver receiver;
    QSignalSpy arrived(&receiver, &WindowMessageReceiver::messageArrived);
    ASSERT_TRUE(receiver.listen(probeTitle));
    ASSERT_TRUE(postWindowMessage(probeTitle, 0x8190, 99, 0));
    EXPECT_TRUE(arrived.wait(signalTimeoutMs));
}

TEST(SingleInstance, MessageReachesAnotherProcessThatKeepsItsTitle) {
    TempHome home;
    Probe probe;
    ASSERT_TRUE(probe.ready());
    EXPECT_TRUE(findWindow(probeTitle));
    // The title is held across processes, not just within one.
    WindowMessageReceiver intruder;
    EXPECT_FALSE(intruder.listen(probeTitle));

    ASSERT_TRUE(postWindowMessage(probeTitle, 0x8190, 99, 0));
    ASSERT_TRUE(probe.process.waitForFinished(signalTimeoutMs));
    EXPECT_EQ(probe.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.process.exitCode(), 0);
    // ready() has already taken the first line, so only the wParam the helper printed is left.
    EXPECT_EQ(probe.process.readAll(), "99\n");
}

TEST(SingleInstance, AnotherUsersRuntimeFolderIsOutOfReach) {
    TempHome home;
    const QString otherRuntime = home.file("other-user/runtime");
    QDir().mkpath(otherRuntime);
    QFile::setPermissions(otherRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the helper gets the other folder; this process goes on looking in its own.
    environment.insert("XDG_RUNTIME_DIR", otherRuntime);
    Probe probe(environment);
    ASSERT_TRUE(probe.ready());

    // The helper is known to be listening, so not finding it is due to the folder and not to a
    // late start.
    EXPECT_FALSE(findWindow(probeTitle));
    EXPECT_FALSE(postWindowMessage(probeTitle, 0x8190, 99, 0));
    // The title gives the same file name in both folders; only the folder differs.
    const QFileInfo socket(otherRuntime + "/" + QFileInfo(windowSocketPath(probeTitle)).fileName());
    ASSERT_TRUE(socket.exists());
    EXPECT_EQ(socket.permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

// Connects as the user, with the rights of the file system's owner, so that only
// the socket's own check of its peer can tell; sends a message and waits for the
// receiver to close. Its exit code says whether all of that happened.
pid_t peerAs(uid_t user, const QString& socketPath) {
    // Encoded before the fork, so the child needs only system calls and memcpy and never
    // allocates.
    const QByteArray path = QFile::encodeName(socketPath);
    const pid_t child = ::fork();
    // The parent returns here, also with -1 when the fork failed, which the caller checks.
    if (child != 0)
        return child;
    // seteuid changes the file system's user id along with the effective one. setfsuid sets it
    // back to 0, so the socket's mode does not stop the peer, while its credentials still name the
    // other user.
    if (::seteuid(user) != 0)
        ::_exit(2);
    ::setfsuid(0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path; the zeroed address supplies the terminating null.
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        ::_exit(3);
    // Message 1 with both parameters zero; the remaining bytes are filled with zeros.
    char frame[24] = {'Q', 'W', 'M', '1', 1};
    // Without MSG_NOSIGNAL a closed connection would kill the child by SIGPIPE, and the exit code
    // would be lost.
    if (::send(fd, frame, sizeof frame, MSG_NOSIGNAL) != ssize_t(sizeof frame))
        ::_exit(4);
    ::shutdown(fd, SHUT_WR);
    // End of stream and a reset both count as closed by the receiver; only a byte received is a
    // failure.
    char rest = 0;
    ::_exit(::recv(fd, &rest, 1, 0) <= 0 ? 0 : 5);
}

// The socket's mode shuts others out, but only from the moment after its bind: a
// peer of another user is turned away by its credentials, whatever the mode said.
TEST(SingleInstance, APeerOfAnotherUserIsNotHeard) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's peer needs root to be played";
    TempHome home;
    // The own user is the control: the same frame must be heard once, so silence in the other case
    // is due to the user.
    const struct {
        uid_t user;
        qsizetype heard;
    } cases[] = {{::geteuid(), 1}, {65534, 0}};
    for (const auto& c : cases) {
        WindowMessageReceiver receiver;
        QSignalSpy arrived(&receiver, &WindowMessageReceiver::messageArrived);
        ASSERT_TRUE(receiver.listen(probeTitle));
        const pid_t peer = peerAs(c.user, windowSocketPath(probeTitle));
        ASSERT_GT(peer, 0);
        int status = 0;
        // The child waits for the receiver to close, which happens on this thread, so a blocking
        // waitpid would hang both.
        while (::waitpid(peer, &status, WNOHANG) == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(WIFEXITED(status));
        // The receiver may close on a peer it turns away before the peer's message is
        // all sent.
        const int peerExit = WEXITSTATUS(status);
        EXPECT_TRUE(peerExit == 0 || (c.heard == 0 && peerExit == 4)) << c.user << ": " << peerExit;
        QCoreApplication::processEvents();
        EXPECT_EQ(arrived.size(), c.heard) << c.user;
    }
}

TEST(SingleInstance, SecondClaimWakesTheFirstAndGetsNothing) {
    TempHome home;
    const auto first = claimOrWake(probeTitle);
    ASSERT_TRUE(first);
    QSignalSpy arrived(first.get(), &WindowMessageReceiver::messageArrived);

    // The second claim gives no receiver but posts the wake message, which waits until the loop
    // turns.
    EXPECT_FALSE(claimOrWake(probeTitle));
    waitForCount(arrived, 1);
    ASSERT_EQ(arrived.size(), 1);
    EXPECT_TRUE(isBringForward(arrived.at(0).at(0).toUInt(), arrived.at(0).at(1).toULongLong()));
    // The message number alone does not make a wake call; its wParam has to match too.
    EXPECT_FALSE(isBringForward(bringForwardMessage, 98));
    EXPECT_TRUE(claimOrWake("Info Wecker"));
}

} // namespace
