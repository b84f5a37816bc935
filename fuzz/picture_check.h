// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// A picture as the panels load it, written under the file name: it loads within
// the allocation limit or gives the loader's message with its path; libFuzzer's
// time and memory limits bound the rest.
void checkPicture(const QString& fileName, const uint8_t* data, size_t size);
