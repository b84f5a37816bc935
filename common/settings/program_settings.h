// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/registry.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What both reminders keep in the settings store beside their own values: their
// autostart value and the maker's home page.

// A REG_DWORD read as the signed 32-bit number the window positions are.
std::optional<int> readSignedValue(const RegistryKey& key, const QString& name);

// Whether the autostart value of that name exists as a string.
bool autostartValueExists(const QString& name);
// Writes the command as the autostart value, or deletes the value; nothing when
// the Run key cannot be opened.
void setAutostartValue(const QString& name, bool on, const QString& command);
// Removes the autostart values of these names; nothing when the Run key cannot be opened.
void deleteAutostartValues(const QStringList& names);

// "https://" + host + "/index.htm". The host is the string value "Homepage" of the
// program's settings key when that is a valid host name, else the maker's own.
QUrl makerHomePage(const QString& settingsKey);
