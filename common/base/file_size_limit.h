// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A file-size limit (ulimit -f) would end the program with SIGXFSZ in the middle
// of a write. Ignored, the write fails with EFBIG and is reported like any other.
void reportFileSizeLimitAsWriteError();
