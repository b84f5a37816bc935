#include "package_description.h"

#include "base/line_file.h"
#include "base/whole_number.h"

namespace {

// Keys and values pass through fields of at most 255 one-byte characters.
constexpr qsizetype fieldLength = 255;

QString upperAsciiLetters(const QString& text) {
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return upper;
}

QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return text.left(end);
}

} // namespace

void readSetupLine(PackageDescription& package, const QString& line) {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return;
    const QString key = upperAsciiLetters(line.left(equals).left(fieldLength));
    const QString value = withoutTrailingBlanks(line.mid(equals + 1).left(fieldLength));

    if (key == "PROGRAMMNAME")
        package.programmName = value;
    else if (key == "PROGRAMMEXE")
        package.programmExe = value;
    else if (key == "PROGRAMMORDNER")
        package.programmOrdner = value;
    else if (key == "VERSION")
        package.version = value;
    else if (key == "PARAMETER")
        package.parameter = value;
    else if (key == "SYMBOL")
        package.symbol = value;
    else if (key == "BESCHREIBUNG")
        package.beschreibung = value;
    else if (key == "GROESSE")
        package.groesse = readWholeNumber(value).value;
    else if (key == "AUTOSTART")
        package.autostart = upperAsciiLetters(value) == "EIN";
    else if (key == "DATEI" || key == "LINK")
        package.fileList.append(value);
}

PackageDescription readSetupLines(const QStringList& lines) {
    PackageDescription package;
    for (const QString& line : lines)
        readSetupLine(package, line);
    return package;
}

std::optional<PackageDescription> readSetupIni(const QString& path) {
    const std::optional<QStringList> lines = readLineFile(path);
    if (!lines)
        return std::nullopt;
    return readSetupLines(*lines);
}
