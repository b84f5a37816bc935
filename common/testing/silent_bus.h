// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A session bus that takes connections and never says a word: they wait in its
// queue, never taken up, until the object goes.
//
//     SilentBus silent;
//     qputenv("DBUS_SESSION_BUS_ADDRESS", silent.address());

#include <QByteArray>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

class SilentBus {
public:
    SilentBus() : path(folder.filePath("bus").toUtf8()) {
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        std::strncpy(where.sun_path, path.constData(), sizeof where.sun_path - 1);
        socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        listening = bind(socket, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0 &&
                    listen(socket, 16) == 0;
    }
    ~SilentBus() { close(socket); }
    SilentBus(const SilentBus&) = delete;
    SilentBus& operator=(const SilentBus&) = delete;

    QByteArray address() const { return "unix:path=" + path; }

    bool listening = false;

private:
    QTemporaryDir folder;
    QByteArray path;
    int socket = -1;
};
