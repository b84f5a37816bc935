// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/ical_library.h"

#include "base/library_on_demand.h"

#include <optional>

namespace {

// Debian's name of the library.
constexpr const char* icalLibraryName = "libical.so.3";

// Written by load(), so it stays empty until icalLibrary() has been called once.
QString loadError;

// Gives out the table only when every symbol was found, so callers need not test single pointers
// for null.
std::optional<IcalLibrary> load() {
    LibraryOnDemand library(icalLibraryName);
    IcalLibrary l{};
    // The chain stops at the first symbol that does not resolve; the members after it keep the
    // null from the braces above.
    const bool ok =
        library.resolve("icalcomponent_new_vcalendar", l.component_new_vcalendar) &&
        library.resolve("icalcomponent_new_vevent", l.component_new_vevent) &&
        library.resolve("icalcomponent_add_property", l.component_add_property) &&
        library.resolve("icalcomponent_add_component", l.component_add_component) &&
        library.resolve("icalcomponent_as_ical_string_r", l.component_as_ical_string_r) &&
        library.resolve("icalcomponent_free", l.component_free) &&
        library.resolve("icalmemory_free_buffer", l.memory_free_buffer) &&
        library.resolve("icalproperty_new_version", l.property_new_version) &&
        library.resolve("icalproperty_new_prodid", l.property_new_prodid) &&
        library.resolve("icalproperty_new_calscale", l.property_new_calscale) &&
        library.resolve("icalproperty_new_uid", l.property_new_uid) &&
        library.resolve("icalproperty_new_dtstamp", l.property_new_dtstamp) &&
        library.resolve("icalproperty_new_dtstart", l.property_new_dtstart) &&
        library.resolve("icalproperty_new_dtend", l.property_new_dtend) &&
        library.resolve("icalproperty_new_rrule", l.property_new_rrule) &&
        library.resolve("icalproperty_new_transp", l.property_new_transp) &&
        library.resolve("icalproperty_new_summary", l.property_new_summary) &&
        library.resolve("icalrecurrencetype_clear", l.recurrencetype_clear) &&
        library.resolve("icaltime_null_date", l.time_null_date) &&
        library.resolve("icaltime_from_timet_with_zone", l.time_from_timet_with_zone) &&
        library.resolve("icaltimezone_get_utc_timezone", l.timezone_get_utc_timezone);
    // Taken on both paths and before the local library object ends with this function.
    loadError = library.error();
    if (!ok)
        return std::nullopt;
    return l;
}

} // namespace

const IcalLibrary* icalLibrary() {
    // Runs load() once, even with several threads calling. A failure is kept as well: later calls
    // give null without trying again until the program restarts.
    static const std::optional<IcalLibrary> loaded = load();
    // Points into the static, so it stays valid between calls and is not the caller's to free.
    return loaded ? &*loaded : nullptr;
}

// Does not load anything itself; call icalLibrary() first.
QString icalLibraryLoadError() {
    return loadError;
}
