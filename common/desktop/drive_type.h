// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Whether the path lies on a fixed local drive: an absolute path on a local
// file system, not one reached over the network. A path that does not exist
// (yet or any more) is judged by the nearest folder above it that does. A
// Windows path such as "D:\Daten" is relative here and so never fixed.
bool isfixed(const QString& path);
