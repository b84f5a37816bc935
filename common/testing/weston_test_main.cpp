// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/run_tests.h"

#include <QByteArray>
#include <QtGlobal>

// The Wayland tests run on the compositor on_weston.sh started, through the Qt
// platform it chose: Wayland itself, or X through XWayland.
int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return runTestsOn(platform.constData(), argc, argv);
}
