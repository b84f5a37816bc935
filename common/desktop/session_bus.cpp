// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/session_bus.h"

#include <dbus/dbus.h>

#include <future>
#include <memory>
#include <thread>

namespace {

const char* const sessionBusVariable = "DBUS_SESSION_BUS_ADDRESS";
// A bus answers in milliseconds; the rest is for a loaded machine.
constexpr std::chrono::seconds sessionBusWait{5};
// No transport of this name exists: every connection to it fails at once.
const QByteArray noBus = "disabled:";

} // namespace

bool busAnswers(const QByteArray& address, std::chrono::milliseconds wait) {
    auto answered = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = answered->get_future();
    // Left behind when the bus keeps silent: nothing waits for it, not even the end.
    // It sends the bus's first call itself, as the library's own way holds a lock of
    // every connection's while it waits.
    std::thread([address, answered] {
        DBusError error;
        dbus_error_init(&error);
        DBusConnection* connection = dbus_connection_open_private(address.constData(), &error);
        DBusMessage* reply = nullptr;
        if (connection) {
            DBusMessage* hello = dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                              DBUS_INTERFACE_DBUS, "Hello");
            if (hello)
                reply = dbus_connection_send_with_reply_and_block(connection, hello,
                                                                  DBUS_TIMEOUT_USE_DEFAULT, &error);
            if (hello)
                dbus_message_unref(hello);
            dbus_connection_close(connection);
            dbus_connection_unref(connection);
        }
        dbus_error_free(&error);
        answered->set_value(reply != nullptr);
        if (reply)
            dbus_message_unref(reply);
    }).detach();
    return answer.wait_for(wait) == std::future_status::ready && answer.get();
}

void dropSilentSessionBus() {
    const QByteArray address = qgetenv(sessionBusVariable);
    if (!address.isEmpty() && !busAnswers(address, sessionBusWait))
        qputenv(sessionBusVariable, noBus);
}
