#include "rules/vcard_reader.h"

#include <QFile>

#include <gtest/gtest.h>

namespace geburtstage {
namespace {

struct ExportCase {
    const char* file;
    bool isVCard;
    QStringList lines;
    int withoutDate;
    int unreadable;
};

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VCARD_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One export per source style, then broken ones.
TEST(VCardReader, EachExportGivesItsListLinesAndCounts) {
    const ExportCase cases[] = {
        {"phone_2_1_quoted_printable.vcf",
         true,
         {"02.06. Jürgen Müller #1975", "29.11. Dorothea Schröder-Weißenberg #1988",
          "04.07. Łukasz Kowalski #1990"},
         1,
         0},
        {"desktop_mail_2_1_latin1.vcf",
         true,
         {"23.05. Käthe Kästner #1962", "17.08. Hochzeitstag Käthe Kästner #1985",
          "01.01. Hans-Joachim Friedrich Wilhelm von Brückner-Oberfeld #1970"},
         0,
         0},
        {"mail_3_0_folded.vcf",
         true,
         {"21.03. Johann Sebastian Bach #1685",
          "24.12. Maximilian Alexander von Hohenberg-Lichtenstein",
          "29.02. Dr. Anna Meier, Jr. Praxis 2",
          "08.09. Hochzeitstag Dr. Anna Meier, Jr. Praxis 2 #2001",
          "15.07. Tante Erna und Onkel Fritz; Berlin #1950",
          "01.05. Hochzeitstag Prof. Bert Maria Adler MdB #1999"},
         0,
         0},
        {"server_4_0.vcf",
         true,
         {"13.09. Clara Schumann", "12.09. Hochzeitstag Clara Schumann #1840", "11.12. Robert Koch",
          "20.07. Hochzeitstag Robert Koch #1867", "10.12. Ada Lovelace #1815"},
         1,
         1},
        {"bom_crlf.vcf", true, {"14.03. Søren Ærø #1980", "03.10. Grete Weiß #1977"}, 0, 0},
        {"no_end.vcf", true, {"02.01. Erste Person #1990", "04.03. Zweite Person #1991"}, 0, 0},
        {"bad_dates.vcf", true, {"29.02. Schaltjahr Kind #1980"}, 0, 4},
        {"no_name.vcf", true, {}, 0, 3},
        {"long_name.vcf",
         true,
         {"01.02. " + QString(242, 'N') + " #1960", "15.03. Hochzeitstag " + QString(235, 'N')},
         0,
         0},
        {"address_book_3_0_labelled_dates.vcf",
         true,
         {"09.04. Ines Vogel", "16.06. Hochzeitstag Ines Vogel #2012"},
         0,
         1},
        {"phone_2_1_custom_events.vcf",
         true,
         {"21.08. Petra Brandt #1983", "28.05. Hochzeitstag Petra Brandt #2010",
          "10.07. Hochzeitstag Uwe Böhm #1999"},
         0,
         0},
        {"empty.vcf", false, {}, 0, 0},
        {"binary.vcf", false, {}, 0, 0},
    };
    for (const ExportCase& c : cases) {
        const VCardImport read = readVCards(fixture(c.file));
        EXPECT_EQ(read.isVCard, c.isVCard) << c.file;
        EXPECT_EQ(read.lines, c.lines) << c.file;
        EXPECT_EQ(read.withoutDate, c.withoutDate) << c.file;
        EXPECT_EQ(read.unreadable, c.unreadable) << c.file;
    }
}

} // namespace
} // namespace geburtstage
