// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datetime_value.h"
#include "settings/program_settings.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace geburtstage {

// What the birthday reminder keeps in the settings store, and the values of the
// system it reads. Every key and value name lives in gt_settings.cpp.

struct StoredSettings {
    std::optional<int> top;
    std::optional<int> left;
    std::optional<QString> edittag;
};

// The documents folder as the store names it ("Personal"), when it is a string.
std::optional<QString> readPersonalFolder();
// Where the data folder goes when the store names no documents folder.
QString fallbackPersonalFolder();

// Whether the autostart value "Geburtstage" exists as a string.
bool autostartValueExists();

// Writes the command as the autostart value "Geburtstage", or deletes the value;
// nothing when the Run key cannot be opened.
void setAutostartValue(bool on, const QString& command);

// The maker's home page, "https://" + host + "/index.htm"; the host is taken from
// the settings when a valid host name is stored there.
QUrl homePage();

// Values of another type count as missing.
StoredSettings readStoredSettings();
// Nothing is written when the settings key cannot be opened or created.
void writeStoredSettings(int top, int left, const QString& edittag, const QString& datum);

// The day the day's notification was shown last ("yyyy-mm-dd"), so a restart that
// day does not show it again; none when it was never shown or the value is no text.
std::optional<QString> readNotifiedDay();
void writeNotifiedDay(const QString& day);

// The moment as the system's short date and long time text.
QString closingMomentText(DateTimeValue now);

} // namespace geburtstage
