// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The length of the first whole Ogg pages of bytes that hold at least atLeast
// bytes: a stream cut there still decodes, up to the cut. 0 when bytes is no Ogg
// stream, when a page runs past the end, or when no cut shorter than the whole
// stream reaches atLeast.
qsizetype oggHeadLength(const QByteArray& bytes, qsizetype atLeast);
