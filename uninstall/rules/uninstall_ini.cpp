#include "uninstall_ini.h"

#include "base/line_file.h"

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

QList<UninstallIniLine> readUninstallIniLines(const QStringList& lines) {
    QList<UninstallIniLine> read;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        read.append({upperAsciiLetters(line.left(equals).left(fieldLength)),
                     withoutTrailingBlanks(line.mid(equals + 1).left(fieldLength))});
    }
    return read;
}

std::optional<QList<UninstallIniLine>> readUninstallIni(const QString& path) {
    const std::optional<QStringList> lines = readLineFile(path);
    if (!lines)
        return std::nullopt;
    return readUninstallIniLines(*lines);
}

std::optional<RegistryValueName> regkeyValue(const QString& value) {
    const qsizetype colon = value.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    return RegistryValueName{value.left(colon), value.mid(colon + 1, fieldLength)};
}
