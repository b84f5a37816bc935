// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: listens under the title given as the first argument, prints
// "ready", and on the first message prints its wParam and exits 0. Exits 1 when
// nothing arrives within the milliseconds given as the second argument, 2 when
// the title is taken.
#include "desktop/single_instance.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return 2;
    WindowMessageReceiver receiver;
    if (!receiver.listen(arguments.at(1)))
        return 2;
    QObject::connect(&receiver, &WindowMessageReceiver::messageArrived,
                     [](quint32, quint64 wParam, qint64) {
                         std::printf("%llu\n", static_cast<unsigned long long>(wParam));
                         std::fflush(stdout);
                         QCoreApplication::exit(0);
                     });
    QTimer::singleShot(arguments.at(2).toInt(), [] { QCoreApplication::exit(1); });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
