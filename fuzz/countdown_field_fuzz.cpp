// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The countdown dialog's date/time field as typed: correcting it is stable, a
// corrected field always reads as a date, and a moment read shows as the same text.
#include "fuzz_home.h"

#include "rules/countdown_field.h"

using namespace geburtstage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString field = QString::fromUtf8(fuzzBytes(data, size));
    const QString corrected = correctedDateTimeField(field);
    require(corrected.size() == 19, "corrected field length");
    require(correctedDateTimeField(corrected) == corrected, "correcting twice changes the field");

    const CountdownFieldReading reading = readCountdownField(corrected);
    require(reading.outcome != CountdownFieldReading::DateUnreadable,
            "a corrected field does not read");
    if (reading.outcome == CountdownFieldReading::MomentRead)
        require(dateTimeFieldText(reading.moment) == corrected, "the moment shows otherwise");

    const CountdownFieldReading typed = readCountdownField(field);
    if (typed.outcome == CountdownFieldReading::MomentRead) {
        const QString shown = dateTimeFieldText(typed.moment);
        const CountdownFieldReading again = readCountdownField(shown);
        require(again.outcome == CountdownFieldReading::MomentRead && again.moment == typed.moment,
                "a moment read does not read back from its text");
    }
    return 0;
}
