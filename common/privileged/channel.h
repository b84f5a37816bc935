// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "root_side.h"
#include "step.h"

#include "contained_files/contained_tree.h"

// The two ends of the socket between the window side and the root side: a
// SOCK_SEQPACKET pair, one encoded step per message with the package's file beside
// it, one byte back for each (1 done, 0 refused or failed). The root side begins
// with one byte of its own to say it is ready.
namespace privileged {

// Sends one message of the bytes, with the descriptor beside it when there is one.
bool sendMessage(int socket, const std::string& bytes, int file);

// Serves the steps that arrive on the socket until the window side closes it.
void serve(int socket, RootSide& side);

// The window side's end.
class RootChannel {
public:
    // No root side: every step fails, as a run without rights does.
    RootChannel() = default;
    // Takes the socket; open once the root side has said that it is ready.
    static RootChannel connect(int socket);

    bool isOpen() const { return socket.isOpen(); }
    // Hands the step to the root side and waits for its answer; false when the
    // step was refused or failed, or there is no root side (any more).
    bool perform(const Step& step);

private:
    contained_tree::Fd socket;
};

} // namespace privileged
