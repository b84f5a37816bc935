// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <libical/ical.h>

// libical, loaded when a calendar is written instead of at every start: it would
// add a third of a megabyte to a program that mostly waits in the tray. The header
// only gives the types.
struct IcalLibrary {
    decltype(&::icalcomponent_new_vcalendar) component_new_vcalendar;
    decltype(&::icalcomponent_new_vevent) component_new_vevent;
    decltype(&::icalcomponent_add_property) component_add_property;
    decltype(&::icalcomponent_add_component) component_add_component;
    decltype(&::icalcomponent_as_ical_string_r) component_as_ical_string_r;
    decltype(&::icalcomponent_free) component_free;
    decltype(&::icalmemory_free_buffer) memory_free_buffer;
    decltype(&::icalproperty_new_version) property_new_version;
    decltype(&::icalproperty_new_prodid) property_new_prodid;
    decltype(&::icalproperty_new_calscale) property_new_calscale;
    decltype(&::icalproperty_new_uid) property_new_uid;
    decltype(&::icalproperty_new_dtstamp) property_new_dtstamp;
    decltype(&::icalproperty_new_dtstart) property_new_dtstart;
    decltype(&::icalproperty_new_dtend) property_new_dtend;
    decltype(&::icalproperty_new_rrule) property_new_rrule;
    decltype(&::icalproperty_new_transp) property_new_transp;
    decltype(&::icalproperty_new_summary) property_new_summary;
    decltype(&::icalrecurrencetype_clear) recurrencetype_clear;
    decltype(&::icaltime_null_date) time_null_date;
    decltype(&::icaltime_from_timet_with_zone) time_from_timet_with_zone;
    decltype(&::icaltimezone_get_utc_timezone) timezone_get_utc_timezone;
};

// Loads the library on the first call. Null when it cannot be loaded;
// icalLibraryLoadError() then tells why.
const IcalLibrary* icalLibrary();
QString icalLibraryLoadError();
