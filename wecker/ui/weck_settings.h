// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace wecker {

// What the alarm clock keeps in the settings store, and its autostart value.
// Every key and value name lives in weck_settings.cpp.

struct WeckSettings {
    std::optional<int> top;
    std::optional<int> left;
    bool logging = false;
};

// Values of another type count as missing.
WeckSettings readWeckSettings();
// "Datum", "Top", "Left" and "Logging"; nothing when the key cannot be opened or
// created.
void writeWeckSettings(const QString& datum, int top, int left, bool logging);

// Whether the autostart value "PemosWecker" exists as a string.
bool autostartOn();
// Writes the command as the autostart value, or deletes it; nothing when the Run
// key cannot be opened.
void setAutostart(bool on, const QString& command);

// The maker's home page, "https://" + host + "/index.htm"; the host is taken from
// the settings when a valid host name is stored there.
QUrl homePage();

} // namespace wecker
