#include "rules/ical_library.h"

#include <dlfcn.h>
#include <optional>

namespace {

// Debian's name of the library.
constexpr const char* icalLibraryName = "libical.so.3";

QString loadError;

template <typename Function> bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function)
        loadError = QString::fromLocal8Bit(::dlerror());
    return function != nullptr;
}

std::optional<IcalLibrary> load() {
    void* library = ::dlopen(icalLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        loadError = QString::fromLocal8Bit(::dlerror());
        return std::nullopt;
    }
    IcalLibrary l{};
    const bool ok =
        resolve(library, "icalcomponent_new_vcalendar", l.component_new_vcalendar) &&
        resolve(library, "icalcomponent_new_vevent", l.component_new_vevent) &&
        resolve(library, "icalcomponent_add_property", l.component_add_property) &&
        resolve(library, "icalcomponent_add_component", l.component_add_component) &&
        resolve(library, "icalcomponent_as_ical_string_r", l.component_as_ical_string_r) &&
        resolve(library, "icalcomponent_free", l.component_free) &&
        resolve(library, "icalmemory_free_buffer", l.memory_free_buffer) &&
        resolve(library, "icalproperty_new_version", l.property_new_version) &&
        resolve(library, "icalproperty_new_prodid", l.property_new_prodid) &&
        resolve(library, "icalproperty_new_calscale", l.property_new_calscale) &&
        resolve(library, "icalproperty_new_uid", l.property_new_uid) &&
        resolve(library, "icalproperty_new_dtstamp", l.property_new_dtstamp) &&
        resolve(library, "icalproperty_new_dtstart", l.property_new_dtstart) &&
        resolve(library, "icalproperty_new_dtend", l.property_new_dtend) &&
        resolve(library, "icalproperty_new_rrule", l.property_new_rrule) &&
        resolve(library, "icalproperty_new_transp", l.property_new_transp) &&
        resolve(library, "icalproperty_new_summary", l.property_new_summary) &&
        resolve(library, "icalrecurrencetype_clear", l.recurrencetype_clear) &&
        resolve(library, "icaltime_null_date", l.time_null_date) &&
        resolve(library, "icaltime_from_timet_with_zone", l.time_from_timet_with_zone) &&
        resolve(library, "icaltimezone_get_utc_timezone", l.timezone_get_utc_timezone);
    if (!ok)
        return std::nullopt;
    return l;
}

} // namespace

const IcalLibrary* icalLibrary() {
    static const std::optional<IcalLibrary> loaded = load();
    return loaded ? &*loaded : nullptr;
}

QString icalLibraryLoadError() {
    return loadError;
}
