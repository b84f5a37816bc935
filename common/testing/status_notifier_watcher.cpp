// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop panel's StatusNotifierWatcher for the tray tests, on the private session
// bus their run started: items register with it, it says a host shows them, and it
// forgets an item whose bus name goes away. Prints "ready" once it owns its name.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>

#include <cstdio>

// Keeps the list of tray items on the session bus. main exports the object, takes the bus name,
// reports ready and runs the event loop that serves the calls. A registration enters the item's
// name in both items and owners; when that name leaves the bus, owners calls forget, which takes
// it out of both and signals the loss.
class StatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    explicit StatusNotifierWatcher(const QDBusConnection& bus)
        : owners(QString(), bus, QDBusServiceWatcher::WatchForUnregistration) {
        connect(&owners, &QDBusServiceWatcher::serviceUnregistered, this,
                &StatusNotifierWatcher::forget);
    }

    QStringList registeredItems() const { return items; }
    // Fixed at true without any host registering, since tray clients such as Qt ask this before
    // they use the tray.
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    // Slot names are the D-Bus method names, so renaming one breaks the callers. A repeated
    // registration is neither listed nor signalled again.
    void RegisterStatusNotifierItem(const QString& service) {
        if (items.contains(service))
            return;
        items.append(service);
        owners.addWatchedService(service);
        emit StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    void forget(const QString& service) {
        // A later registration of the same name adds the watch again.
        owners.removeWatchedService(service);
        if (items.removeAll(service) > 0)
            emit StatusNotifierItemUnregistered(service);
    }

    QStringList items;
    QDBusServiceWatcher owners;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    StatusNotifierWatcher watcher(bus);
    // The object goes first, so a client that calls as soon as the name appears finds it there.
    if (!bus.registerObject("/StatusNotifierWatcher", &watcher,
                            QDBusConnection::ExportAllContents) ||
        !bus.registerService("org.kde.StatusNotifierWatcher")) {
        std::fprintf(stderr, "status_notifier_watcher: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    // Standard output to a pipe is buffered in full, and without the flush a reader would wait for
    // "ready" while exec() runs.
    std::fflush(stdout);
    return app.exec();
}

#include "status_notifier_watcher.moc"
