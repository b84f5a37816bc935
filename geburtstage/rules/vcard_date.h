#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace geburtstage {

// A birthday or anniversary as a vCard gives it; year 0 when it is unknown.
struct VCardDate {
    int day = 0;
    int month = 0;
    int year = 0;
};

// "19800314", "1980-03-14", "--0314" or "--03-14", each optionally followed by a
// time part ("T000000", "T00:00:00Z"), which is ignored: the day is taken as
// written. The year equal to omittedYear (Apple's X-APPLE-OMIT-YEAR) and the year
// 0000 are unknown. Nothing for other forms and for days that are no real date
// (29.02. counts only in leap years or without a year).
std::optional<VCardDate> readVCardDate(const QString& value, const QByteArray& omittedYear);

} // namespace geburtstage
