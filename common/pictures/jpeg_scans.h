// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The number of scans (start-of-scan markers) a JPEG file holds, found by walking
// its markers and skipping the compressed data, without decoding anything. A
// damaged file gives the scans found before the damage.
int jpegScanCount(const QByteArray& data);
