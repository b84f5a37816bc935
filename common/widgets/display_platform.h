// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Wayland lets no program place its windows, keep them on top or raise them, and the
// programs need all three: where X is offered too (XWayland, DISPLAY set), they run
// there. Without X, Qt's own choice on a Wayland session, its Wayland platform, runs
// them natively; tray and notifications go over D-Bus and work on both. A platform
// the user chose through QT_QPA_PLATFORM stays. Called before the application object
// exists.
void chooseDisplayPlatform();
