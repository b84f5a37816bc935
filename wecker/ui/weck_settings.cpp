// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weck_settings.h"

#include "settings/program_settings.h"
#include "settings/store_keys.h"

namespace wecker {

namespace {

const QString settingsKey = store_keys::program("Wecker");
const QString autostartName = "PemosWecker";
const QString topValue = "Top";
const QString leftValue = "Left";
const QString loggingValue = "Logging";
const QString datumValue = "Datum";

} // namespace

WeckSettings readWeckSettings() {
    WeckSettings settings;
    const auto key = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey);
    if (!key)
        return settings;
    settings.top = readSignedValue(*key, topValue);
    settings.left = readSignedValue(*key, leftValue);
    settings.logging = key->readDWord(loggingValue).value_or(0) != 0;
    return settings;
}

void writeWeckSettings(const QString& datum, int top, int left, bool logging) {
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, settingsKey, true);
    if (!key)
        return;
    key->writeString(datumValue, datum);
    // A window left of or above the main screen has negative coordinates, which the cast wraps
    // modulo 2^32: -8 is stored as 4294967288, and the signed read is its counterpart.
    key->writeDWord(topValue, static_cast<quint32>(top));
    key->writeDWord(leftValue, static_cast<quint32>(left));
    key->writeDWord(loggingValue, logging ? 1 : 0);
}

bool autostartOn() {
    return autostartValueExists(autostartName);
}

void setAutostart(bool on, const QString& command) {
    setAutostartValue(autostartName, on, command);
}

QUrl homePage() {
    return makerHomePage(settingsKey);
}

} // namespace wecker
