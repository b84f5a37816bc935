// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/display_platform.h"

#include <QByteArray>
#include <QtGlobal>

// Steers Qt to X through the environment; an empty QT_QPA_PLATFORM counts as no choice by the
// user.
void chooseDisplayPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
