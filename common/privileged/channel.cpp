// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "channel.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace privileged {

namespace {

// The same two bytes serve as greeting and as answers: serve() sends done once before it reads
// anything, and connect() accepts only that value as the sign that the root side is ready.
constexpr char done = 1;
constexpr char failed = 0;

// MSG_NOSIGNAL makes a closed peer show up as an error here instead of a SIGPIPE that would end
// the process. Only an interrupted call is tried again.
bool sendByte(int socket, char byte) {
    for (;;) {
        if (::send(socket, &byte, 1, MSG_NOSIGNAL) == 1)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// False at the end of the conversation or on an error.
bool receiveByte(int socket, char& byte) {
    for (;;) {
        const ssize_t got = ::recv(socket, &byte, 1, 0);
        // errno means something only after a negative result; 0 is the peer's close and gives
        // false without another try.
        if (got >= 0 || errno != EINTR)
            return got == 1;
    }
}

} // namespace

bool sendMessage(int socket, const std::string& bytes, int file) {
    iovec part{const_cast<char*>(bytes.data()), bytes.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    // A negative file leaves the control fields null, so the message goes out with its bytes
    // alone.
    if (file >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &file, sizeof(int));
    }
    for (;;) {
        if (::sendmsg(socket, &message, MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size()))
            return true;
        if (errno != EINTR)
            return false;
    }
}

namespace {

// One message: its bytes and the descriptors that came with it, all of which the
// caller closes.
struct Received {
    std::string bytes;
    std::vector<int> files;
    bool whole = true;
};

// False at the end of the conversation.
bool receiveStep(int socket, Received& received) {
    // One byte more than the largest step, so a frame of largestStep + 1 bytes arrives at its full
    // length and is not cut down to a permitted size. Anything longer sets MSG_TRUNC.
    std::vector<char> buffer(largestStep + 1);
    iovec part{buffer.data(), buffer.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    // Room for four descriptors, though a step needs one: two arrive as two and can be counted,
    // while eight overflow the buffer and set MSG_CTRUNC.
    alignas(cmsghdr) char control[CMSG_SPACE(4 * sizeof(int))] = {};
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got = 0;
    do {
        got = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    } while (got < 0 && errno == EINTR);
    if (got <= 0)
        return false;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
            continue;
        // cmsg_len counts the header too, so CMSG_LEN(0) is taken off first: two descriptors of 4
        // bytes leave 8 bytes, a count of 2.
        const size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count; ++i) {
            int file = -1;
            std::memcpy(&file, CMSG_DATA(header) + i * sizeof(int), sizeof(int));
            received.files.push_back(file);
        }
    }
    received.bytes.assign(buffer.data(), static_cast<size_t>(got));
    // Truncation is only recorded here, after the descriptors are collected, so that serve() can
    // close those of a cut message as well.
    received.whole = (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) == 0;
    return true;
}

// A step's file comes with a CopyFile step alone, and one at most.
bool performReceived(RootSide& side, const Received& received) {
    if (!received.whole)
        return false;
    std::optional<Step> step = decode(received.bytes);
    if (!step || (step->action == Action::CopyFile) != (received.files.size() == 1))
        return false;
    if (!received.files.empty())
        step->file = received.files.front();
    return side.perform(*step);
}

} // namespace

void serve(int socket, RootSide& side) {
    if (!sendByte(socket, done))
        return;
    for (;;) {
        Received received;
        if (!receiveStep(socket, received))
            return;
        const bool ok = performReceived(side, received);
        // Closed whether or not the step was done, and before the answer goes out, so the window
        // side never has its answer while this step's descriptors are still open here.
        for (const int file : received.files)
            ::close(file);
        if (!sendByte(socket, ok ? done : failed))
            return;
    }
}

// Blocks until the root side sends its first byte or closes. Unless that byte is done, the channel
// stays without a socket and each step fails.
RootChannel RootChannel::connect(int socket) {
    RootChannel channel;
    contained_tree::Fd taken(socket);
    char ready = failed;
    if (receiveByte(socket, ready) && ready == done)
        channel.socket = std::move(taken);
    return channel;
}

bool RootChannel::perform(const Step& step) {
    if (!socket.isOpen())
        return false;
    char answer = failed;
    if (!sendMessage(socket.get(), encode(step), step.file) || !receiveByte(socket.get(), answer)) {
        // Once a send or receive has failed, a late answer could be taken for that of the next
        // step, so the socket is given up for good. A plain refusal leaves it open.
        socket = contained_tree::Fd();
        return false;
    }
    return answer == done;
}

} // namespace privileged
