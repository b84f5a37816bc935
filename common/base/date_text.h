// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datetime_value.h"

#include <QString>

// The decimal digits of n with a leading "0" below 10; larger numbers keep all digits.
QString zweistellig(int n);

// "dd.mm.yyyy hh:mm:ss", each part through zweistellig; milliseconds are dropped.
QString datumzeittext(DateTimeValue t);
