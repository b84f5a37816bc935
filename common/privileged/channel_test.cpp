#include "channel.h"

#include "steps.h"

#include "testing/root_side_thread.h"
#include "testing/temp_home.h"

#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace privileged {

namespace {

// The window side's end of a root side served from a thread, spoken to byte by
// byte as a hostile window side could.
class RawChannel {
public:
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
        sendMessage(window, bytes, file);
        char answered = 2;
        ::recv(window, &answered, 1, 0);
        return answered;
    }

private:
    RootSide side;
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
