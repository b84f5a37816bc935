#include "rules/vcard_date.h"

#include "base/datetime_value.h"

namespace geburtstage {

namespace {

// Where the parts of a date form stand; "D" in the shape is a digit.
struct DateShape {
    const char* shape;
    int year; // -1 without a year
    int month;
    int day;
};

constexpr DateShape dateShapes[] = {
    {"DDDDDDDD", 0, 4, 6},
    {"DDDD-DD-DD", 0, 5, 8},
    {"--DDDD", -1, 2, 4},
    {"--DD-DD", -1, 2, 5},
};

constexpr int anyLeapYear = 2000;

bool hasShape(QStringView text, const char* shape) {
    if (text.size() != qsizetype(qstrlen(shape)))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
        if (shape[i] == 'D' ? !digit : text[i] != QLatin1Char(shape[i]))
            return false;
    }
    return true;
}

bool isTimePart(QStringView text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isDigit() && !QStringLiteral(":.,+-Zz").contains(c))
            return false;
    }
    return true;
}

int number(QStringView text, int start, int length) {
    return text.mid(start, length).toInt();
}

} // namespace

std::optional<VCardDate> readVCardDate(const QString& value, const QByteArray& omittedYear) {
    const qsizetype timeStart = value.indexOf(QLatin1Char('T'), 0, Qt::CaseInsensitive);
    const QStringView date = QStringView(value).left(timeStart < 0 ? value.size() : timeStart);
    if (timeStart >= 0 && !isTimePart(QStringView(value).mid(timeStart + 1)))
        return std::nullopt;

    for (const DateShape& shape : dateShapes) {
        if (!hasShape(date, shape.shape))
            continue;
        VCardDate read;
        read.month = number(date, shape.month, 2);
        read.day = number(date, shape.day, 2);
        if (shape.year >= 0)
            read.year = number(date, shape.year, 4);
        bool omittedKnown = false;
        if (read.year == omittedYear.trimmed().toInt(&omittedKnown) && omittedKnown)
            read.year = 0;
        if (read.month < 1 || read.month > 12 || read.day < 1 ||
            read.day > daysInMonth(read.year == 0 ? anyLeapYear : read.year, read.month))
            return std::nullopt;
        return read;
    }
    return std::nullopt;
}

} // namespace geburtstage
