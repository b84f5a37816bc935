// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "channel.h"

#include "steps.h"

#include "testing/root_side_thread.h"
#include "testing/temp_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace privileged {

namespace {

// The window side's end of a root side served from a thread, spoken to byte by
// byte as a hostile window side could.
class RawChannel {
public:
    static constexpr char notSent = 3;
    RawChannel() : side(RootTops::current(), Purpose::Install) {
        int pair[2];
        ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair);
        window = pair[0];
        server = std::thread([this, socket = pair[1]] {
            serve(socket, side);
            ::close(socket);
        });
        char ready = 0;
        ::recv(window, &ready, 1, 0);
    }
    ~RawChannel() {
        ::close(window);
        server.join();
    }
    // The answer to one message of these bytes, with the descriptor beside it when given.
    char answer(const std::string& bytes, int file = -1) {
        return sendMessage(window, bytes, file) ? answered() : notSent;
    }
    // The answer to one message with all these descriptors beside it.
    char answer(const std::string& bytes, const std::vector<int>& files) {
        iovec part{const_cast<char*>(bytes.data()), bytes.size()};
        std::vector<char> control(CMSG_SPACE(files.size() * sizeof(int)));
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(files.size() * sizeof(int));
        std::memcpy(CMSG_DATA(header), files.data(), files.size() * sizeof(int));
        return ::sendmsg(window, &message, 0) >= 0 ? answered() : notSent;
    }

private:
    RootSide side;
    char answered() {
        char answer = 2;
        ::recv(window, &answer, 1, 0);
        return answer;
    }
    int window = -1;
    std::thread server;
};

// A refused message is answered and the conversation goes on; a descriptor comes
// with a copy alone.
TEST(Channel, EveryMessageIsAnsweredAndOnlyACopyCarriesAFile) {
    TempHome home;
    writeTestFile(home.path() + "/paket/a", "a");
    const int file =
        ::open(QFile::encodeName(home.path() + "/paket/a").constData(), O_RDONLY | O_CLOEXEC);
    RawChannel channel;
    const std::string folder = encode(makeFolders(Top::ProgramFiles, {"Quendrix", "G"}));
    const std::string copy = encode(copyFile({"Quendrix", "G", "a"}, -1, false));

    EXPECT_EQ(channel.answer("kein Schritt"), 0);
    EXPECT_EQ(channel.answer(folder, file), 0);
    EXPECT_EQ(channel.answer(copy), 0);
    EXPECT_EQ(channel.answer(folder), 1);
    EXPECT_EQ(channel.answer(copy, file), 1);
    ::close(file);
    EXPECT_TRUE(QFile::exists(home.systemRoot() + "/opt/Quendrix/G/a"));
}

int openDescriptors() {
    return static_cast<int>(QDir("/proc/self/fd")
                                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                                .size());
}

// Frames larger than a step, and copies of what is no readable file of its own or
// with more than one descriptor, are refused, nothing is made, each descriptor that
// came is closed again, and the conversation goes on.
TEST(Channel, OversizedFramesAndOddDescriptorsAreRefused) {
    TempHome home;
    writeTestFile(home.path() + "/paket/a", "a");
    const QByteArray path = QFile::encodeName(home.path() + "/paket/a");
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    const int readable = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    const int files[] = {::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC), pipe[0],
                         ::open(path.constData(), O_PATH | O_CLOEXEC),
                         ::open(path.constData(), O_WRONLY | O_CLOEXEC)};
    RawChannel channel;
    const std::string copy = encode(copyFile({"Quendrix", "G", "a"}, -1, false));
    ASSERT_EQ(channel.answer(encode(makeFolders(Top::ProgramFiles, {"Quendrix", "G"}))), 1);
    const int before = openDescriptors();

    EXPECT_EQ(channel.answer(copy + std::string(largestStep + 1 - copy.size(), 'x'), readable), 0);
    EXPECT_EQ(channel.answer(std::string(2 * largestStep, '\x01'), readable), 0);
    for (const int file : files)
        EXPECT_EQ(channel.answer(copy, file), 0);
    EXPECT_EQ(channel.answer(copy, std::vector<int>{readable, readable}), 0);
    EXPECT_EQ(channel.answer(copy, std::vector<int>(8, readable)), 0);
    EXPECT_FALSE(QFile::exists(home.systemRoot() + "/opt/Quendrix/G/a"));
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_EQ(channel.answer(copy, readable), 1);
    for (const int file : files)
        ::close(file);
    ::close(pipe[1]);
    ::close(readable);
}

TEST(Channel, WithoutARootSideEveryStepFails) {
    RootChannel none;
    EXPECT_FALSE(none.isOpen());
    EXPECT_FALSE(none.perform(makeFolders(Top::ProgramFiles, {"Quendrix", "G"})));

    int pair[2];
    ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair);
    ::close(pair[1]);
    RootChannel refused = RootChannel::connect(pair[0]);
    EXPECT_FALSE(refused.isOpen()) << "a root side that ends before it is ready";
}

} // namespace

} // namespace privileged
