// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two stores and the kinds of value they hold, shared by the store's front
// (registry.h) and the parts behind it.
enum class Hive { CurrentUser, LocalMachine };

enum class ValueType { Missing, String, ExpandString, DWord };
