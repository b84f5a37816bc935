// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/vcard_reader.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Feeds vCard bytes to the reader and compares the list lines and counts it returns, first for
// fixture files, then for small cards built in place. The later tests compare the reader with
// itself: the same bytes read in one part, in several parts or card by card must give equal
// results. Every read uses the same fixed moment, so neither the day nor the time zone of the
// machine changes an expected date or year. Most tests are tables of cases run in a loop, and the
// failure message names the case.
struct ExportCase {
    const char* file;
    bool isVCard;
    QStringList lines;
    int withoutDate;
    int unreadable;
};

// A file that cannot be opened gives no bytes, so a missing fixture shows up as an export without
// a vCard and not as an error of its own.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VCARD_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Read on 11 June 2025 in Berlin.
const VCardMoment berlin{QDate(2025, 6, 11), QTimeZone("Europe/Berlin")};

// One export per source style, then broken ones.
TEST(VCardReader, EachExportGivesItsListLinesAndCounts) {
    // Lines stand in card order, a card's birthdays before its anniversaries. The long name shows
    // the cut at 255 characters: "01.02. " takes 7 and " #1960" takes 6, which leaves 242 for the
    // name. In the second line there is no year, but "Hochzeitstag " takes 13 of the 248 left, so
    // 235 remain.
    const ExportCase cases[] = {
        {"phone_2_1_quoted_printable.vcf",
         true,
         {"02.06. Jürgen Müller #1975", "29.11. Dorothea Schröder-Weißenberg #1988",
          "04.07. Lukasz Kowalski #1990"},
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
         {"21.03. Johann Sebastian Bach", "24.12. Maximilian Alexander von Hohenberg-Lichtenstein",
          "29.02. Dr. Anna Meier, Jr. Praxis 2",
          "08.09. Hochzeitstag Dr. Anna Meier, Jr. Praxis 2 #2001",
          "15.07. Tante Erna und Onkel Fritz; Berlin #1950",
          "01.05. Hochzeitstag Prof. Bert Maria Adler MdB #1999"},
         0,
         0},
        {"server_4_0.vcf",
         true,
         {"13.09. Clara Schumann", "12.09. Hochzeitstag Clara Schumann", "11.12. Robert Koch",
          "20.07. Hochzeitstag Robert Koch", "10.12. Ada Lovelace"},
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
    // EXPECT rather than ASSERT lets the remaining exports run after a failure; the file name
    // tells which one failed.
    for (const ExportCase& c : cases) {
        const VCardImport read = readVCards(fixture(c.file), berlin);
        EXPECT_EQ(read.isVCard, c.isVCard) << c.file;
        EXPECT_EQ(read.lines, c.lines) << c.file;
        EXPECT_EQ(read.withoutDate, c.withoutDate) << c.file;
        EXPECT_EQ(read.unreadable, c.unreadable) << c.file;
    }
}

// The count of contacts without a date is not part of these cases.
struct CardCase {
    const char* what;
    QByteArray content; // the lines between VERSION and END:VCARD
    QStringList lines;
    int unreadable;
};

// The content must end with its own line break, or "END:VCARD" would join its last line. The
// version stands first because the reader needs it before it meets a folded line: only 2.1 keeps
// the blank at the fold.
QByteArray card(const QByteArray& content, const QByteArray& version = "3.0") {
    return "BEGIN:VCARD\r\nVERSION:" + version + "\r\n" + content + "END:VCARD\r\n";
}

TEST(VCardReader, DatesWithATimeZoneAreLocalDatesAndPlaceholderYearsNoAges) {
    // In March Berlin is one hour ahead of UTC: 23:00Z on the 13th is 00:00 on the 14th, and
    // 23:00-01:00 is 01:00 on the 14th. Without a zone or without a year the 13th stays. For years
    // after today's only the year is compared, so 24.12.2025 keeps its year although the reading
    // day is 11 June 2025. A "T" followed by no time makes the whole date unreadable.
    const CardCase cases[] = {
        {"local midnight stored in UTC",
         "FN:A\r\nBDAY:1980-03-13T23:00:00Z\r\n",
         {"14.03. A #1980"},
         0},
        {"an offset west of UTC",
         "FN:A\r\nBDAY:1980-03-13T23:00:00-01:00\r\n",
         {"14.03. A #1980"},
         0},
        {"the basic form with an offset",
         "FN:A\r\nBDAY:19800314T000000+0100\r\n",
         {"14.03. A #1980"},
         0},
        {"a new year in UTC", "FN:A\r\nBDAY:1999-12-31T23:30Z\r\n", {"01.01. A #2000"}, 0},
        {"a time without a zone", "FN:A\r\nBDAY:1980-03-13T23:00:00\r\n", {"13.03. A #1980"}, 0},
        {"no year, with a zone", "FN:A\r\nBDAY:--0313T23:00:00Z\r\n", {"13.03. A"}, 0},
        {"no time after the T", "FN:A\r\nBDAY:1980-03-13Tabends\r\n", {}, 1},
        {"1900 for no year", "FN:A\r\nBDAY:1900-03-14\r\n", {"14.03. A"}, 0},
        {"1604 for no year", "FN:A\r\nBDAY:16040314\r\n", {"14.03. A"}, 0},
        {"a year below 100", "FN:A\r\nBDAY:0080-03-14\r\n", {"14.03. A"}, 0},
        {"1901", "FN:A\r\nBDAY:1901-03-14\r\n", {"14.03. A #1901"}, 0},
        {"this year", "FN:A\r\nBDAY:2025-12-24\r\n", {"24.12. A #2025"}, 0},
        {"a year after today's", "FN:A\r\nBDAY:2026-01-02\r\n", {"02.01. A"}, 0},
    };
    // Each case is a card of its own, so no name or date carries over to the next.
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.what);
        const VCardImport read = readVCards(card(c.content), berlin);
        EXPECT_EQ(read.lines, c.lines);
        EXPECT_EQ(read.unreadable, c.unreadable);
    }
}

TEST(VCardReader, NamesKeepToTheCodePageAndEmbeddedCardsToThemselves) {
    // The byte E9 alone is no UTF-8, so the name is decoded as Windows-1252. The name in another
    // script has nothing left once it is fitted to the code page; its card is then nameless, and
    // its one birthday counts as unreadable. The literal before "degaard" is split because a hex
    // escape would otherwise take in the letters "de" as further digits.
    const CardCase cases[] = {
        {"a last code-page letter",
         "FN:Ren\xE9\r\nBDAY:1980-03-14\r\n",
         {QString::fromUtf8("14.03. René #1980")},
         0},
        {"a last code-page letter, quoted-printable",
         "FN;ENCODING=QUOTED-PRINTABLE:Ren=E9\r\nBDAY:1980-03-14\r\n",
         {QString::fromUtf8("14.03. René #1980")},
         0},
        {"Latin letters beyond the code page",
         "FN:\xC5\x81ukasz Wa\xC5\x82\xC4\x99sa \xC5\x90rs\r\nBDAY:1980-03-14\r\n",
         {"14.03. Lukasz Walesa Ors #1980"},
         0},
        {"letters the code page holds",
         "FN:Zo\xC3\xAB \xC3\x98"
         "degaard\r\nBDAY:1980-03-14\r\n",
         {QString::fromUtf8("14.03. Zoë Ødegaard #1980")},
         0},
        {"an emoji and another script",
         "FN:Anna \xF0\x9F\x8E\x82 \xD0\x98\xD0\xB2 Schmidt\r\nBDAY:1980-03-14\r\n",
         {"14.03. Anna Schmidt #1980"},
         0},
        {"a name of another script alone",
         "FN:\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\r\nBDAY:1980-03-14\r\n",
         {},
         1},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.what);
        const VCardImport read = readVCards(card(c.content), berlin);
        EXPECT_EQ(read.lines, c.lines);
        EXPECT_EQ(read.unreadable, c.unreadable);
    }

    // The AGENT line is still pending when the inner "BEGIN:VCARD" arrives; its empty value makes
    // the reader skip to the matching end. The birthday after that end belongs to the outer card
    // again.
    const QByteArray agent = "FN:Chefin\r\n"
                             "AGENT:\r\n"
                             "BEGIN:VCARD\r\n"
                             "VERSION:2.1\r\n"
                             "FN:Sekretär\r\n"
                             "BDAY:19700101\r\n"
                             "END:VCARD\r\n"
                             "BDAY:19650505\r\n";
    // The card that follows shows that the outer card's own end was still recognised.
    const VCardImport read =
        readVCards(card(agent, "2.1") + card("FN:Danach\r\nBDAY:19900909\r\n"), berlin);
    EXPECT_EQ(read.lines, (QStringList{"05.05. Chefin #1965", "09.09. Danach #1990"}));
    // Both outer cards have a date, and the agent is not counted as a contact.
    EXPECT_EQ(read.withoutDate, 0);
}

// The lines are joined into one std::string, which gtest can print as text when the comparison
// fails.
void expectSameRead(const VCardImport& read, const VCardImport& expected) {
    EXPECT_EQ(read.isVCard, expected.isVCard);
    EXPECT_EQ(read.lines.join('\n').toStdString(), expected.lines.join('\n').toStdString());
    EXPECT_EQ(read.withoutDate, expected.withoutDate);
    EXPECT_EQ(read.unreadable, expected.unreadable);
}

struct HostileBook {
    const char* what;
    QByteArray bytes;
};

// Bytes where a part can begin at a "BEGIN:VCARD" line that a reading in one go
// does not take as a card's start, or where line ends and markers are odd. Between
// whole cards before and after, a part begins at each of their "BEGIN:VCARD" lines;
// the cards before have each thread read a zone's date and a code page.
TEST(VCardReader, ABookReadInPartsReadsAsInOneGoWhateverItsBytes) {
    // The empty AGENT value matters: with text after the colon, the next "BEGIN:VCARD" would end
    // the outer card and start a new one.
    const QByteArray agent = "AGENT:\r\nBEGIN:VCARD\r\nFN:Agent\r\nBDAY:19700101\r\nEND:VCARD\r\n";
    // Parts are cut at the exact bytes "\nBEGIN:VCARD", while the reader trims a line and ignores
    // case, so the two can disagree. "BEGIN:VCARDS" can begin a part but starts no card;
    // "begin:vcard", a marker after a blank and one after a byte-order mark start a card but begin
    // no part. In the agent that never ends, each later card raises the depth to 2 and lowers it
    // to 1 again, so the first reader must read on to the end of the book.
    const HostileBook books[] = {
        {"an agent's card", card("FN:Chefin\r\n" + agent + "BDAY:19650505\r\n", "2.1")},
        {"an agent of an agent", card("FN:A\r\nAGENT:\r\nBEGIN:VCARD\r\nFN:B\r\n" + agent +
                                          "BDAY:19710101\r\nEND:VCARD\r\nBDAY:19650505\r\n",
                                      "2.1")},
        {"an agent's card that never ends",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:A\r\nAGENT:\r\nBEGIN:VCARD\r\nFN:B\r\n" +
             card("FN:C\r\nBDAY:19800101\r\n") + card("FN:D\r\nBDAY:19800202\r\n")},
        {"more ends than begins in an agent",
         card("FN:A\r\nAGENT:\r\nBEGIN:VCARD\r\nEND:VCARD\r\nEND:VCARD\r\nBDAY:19650505\r\n",
              "2.1")},
        {"a card's start inside a card",
         "BEGIN:VCARD\r\nFN:A\r\nBDAY:19800101\r\n" + card("FN:B\r\nBDAY:19800202\r\n")},
        {"a folded line before a card's start",
         "BEGIN:VCARD\r\nFN:A\r\nBDAY:1980\r\n -01-01\r\n" + card("FN:B\r\n  BDAY:19800202\r\n")},
        {"a soft line break before a card's start",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:J=C3=BC=\r\n" +
             card("FN;ENCODING=QUOTED-PRINTABLE:=\r\nB\r\nBDAY:19800202\r\n")},
        {"a card's start folded into a line", card("NOTE:x\r\n") + " BEGIN:VCARD\r\nFN:B\r\n"},
        {"\"\\r\" alone as line end", "BEGIN:VCARD\rFN:A\rBDAY:19800101\rEND:VCARD\r"
                                      "\nBEGIN:VCARD\rFN:B\rBDAY:19800202\rEND:VCARD\r\r\n"},
        {"\"\\n\" alone as line end", "BEGIN:VCARD\nFN:A\nBDAY:19800101\nEND:VCARD\n\n"},
        {"a byte-order mark before a card", "\xEF\xBB\xBF" + card("FN:A\r\nBDAY:19800101\r\n")},
        {"a byte-order mark before a card inside the book",
         card("FN:A\r\n") + "\xEF\xBB\xBF" + card("FN:B\r\nBDAY:19800101\r\n")},
        {"parts that would all begin at the last card",
         card("FN:Lang\r\nNOTE:" + QByteArray(2000, 'x') + "\r\nBDAY:19800101\r\n") +
             card("FN:Kurz\r\nBDAY:19800202\r\n")},
        {"cards in lower case",
         "begin:vcard\r\nFN:A\r\nBDAY:19800101\r\nbegin:vcard\r\nFN:B\r\nend:vcard\r\n"},
        {"markers with blanks and more letters",
         "BEGIN:VCARD  \r\nFN:A\r\nBDAY:19800101\r\nBEGIN:VCARDS\r\nFN:B\r\nEND:VCARD\r\n"},
        {"lines between cards", "END:VCARD\r\nFN:Niemand\r\nBDAY:19800101\r\n\r\n"},
        {"a last card without its end", "BEGIN:VCARD\r\nFN:Letzte\r\nBDAY:19800101\r\n"},
        {"a last line without its end", "BEGIN:VCARD\r\nFN:Letzte\r\nBDAY:19800101"},
    };
    for (const HostileBook& book : books) {
        // The split points are fractions of the total size, so each number of cards before and
        // after moves them to other places in the odd bytes.
        for (int before = 0; before < 6; ++before) {
            for (int after = 0; after < 6; ++after) {
                QByteArray bytes;
                // 23:00Z on 1 January is already 2 January in Berlin, so these cards need the zone
                // conversion, and their CHARSET needs a decoder.
                for (int i = 0; i < before; ++i)
                    bytes += card("FN;CHARSET=ISO-8859-1:Vorher " + QByteArray::number(i) +
                                  "\r\nBDAY:1990-01-01T23:00:00Z\r\n");
                bytes += book.bytes;
                for (int i = 0; i < after; ++i)
                    bytes += card("FN:Nachher " + QByteArray::number(i) + "\r\nBDAY:19900101\r\n");
                // With one part no results are joined, which makes this the reading in one go that
                // the others are measured against.
                const VCardImport expected = readVCardsInParts(bytes, berlin, 1);
                // Four is also the most parts that readVCards asks for. Fewer are used where no
                // further card start is found.
                for (const int parts : {2, 3, 4}) {
                    SCOPED_TRACE(testing::Message()
                                 << book.what << ", " << before << " cards before, " << after
                                 << " after, " << parts << " parts");
                    expectSameRead(readVCardsInParts(bytes, berlin, parts), expected);
                }
            }
        }
    }
}

// Where the parts begin depends on the size: below, at and above the first split.
TEST(VCardReader, ABookAroundThePartSizeReadsAsInOneGo) {
    const QByteArray one = card("FN:A\r\nBDAY:19800101\r\n");
    // The number of parts is the size divided by 512 KB, rounded down: the first size gives one
    // part, the second two if the machine runs at least two threads.
    for (const qsizetype size : {512 * 1024, 2 * 512 * 1024}) {
        SCOPED_TRACE(size);
        // This card has neither an end nor a date: the next "BEGIN:VCARD" closes it, and it counts
        // as a contact without a date.
        QByteArray book = "BEGIN:VCARD\r\nFN:Erste\r\n";
        // The strict comparison leaves at least one byte to fill, so the count of filler bytes
        // below is never zero or negative.
        while (book.size() + one.size() < size)
            book += one;
        // The filler follows an "END:VCARD" line, where no card is open, so the reader drops it
        // and only the size changes.
        book += QByteArray(size - book.size(), 'x');
        // A book of another size could fall on the other side of the split, and the comparison
        // would then prove nothing about it.
        ASSERT_EQ(book.size(), size);
        expectSameRead(readVCards(book, berlin), readVCardsInParts(book, berlin, 1));
    }
}

// A large book is read in parts side by side; it must read as its cards read one by
// one, also where a part would begin at the first line of a card embedded in another.
TEST(VCardReader, ALargeBookReadsAsItsCardsOneByOne) {
    QList<QByteArray> cards;
    // Each card has more than 600 bytes, so 4000 of them exceed 2 MB, enough for the full four
    // parts where the machine has the threads.
    for (int i = 0; i < 4000; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The "=" at the line's end joins the next line with its blank kept, although the card
        // could also be folded there: card 12 is named "Jürgen 12". The months run from 01 to 09
        // and the days from 10 to 19, so every date is a real one.
        QByteArray card =
            "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen=\r\n " + n +
            "\r\nBDAY:1980-0" + QByteArray::number(i % 9 + 1) + "-1" + QByteArray::number(i % 10) +
            "\r\nNOTE:" + QByteArray(600, 'x') + "\r\n";
        // The agent has a name and a date of its own, which would add a line if a part that begins
        // at its first line were counted.
        if (i % 3 == 0)
            card +=
                "AGENT:\r\nBEGIN:VCARD\r\nFN:Agent " + n + "\r\nBDAY:1970-01-01\r\nEND:VCARD\r\n";
        // Every seventh card has no end and is closed by the next card's start. Some of these,
        // such as card 6, also hold an agent, whose end must not be taken for theirs.
        if (i % 7 != 6)
            card += "END:VCARD\r\n";
        cards << card;
    }
    VCardImport expected;
    QByteArray book;
    for (const QByteArray& card : cards) {
        // A single card is far below 512 KB, so it is read in one part and gives a reference free
        // of any joining.
        const VCardImport alone = readVCards(card, berlin);
        expected.lines += alone.lines;
        expected.withoutDate += alone.withoutDate;
        expected.unreadable += alone.unreadable;
        book += card;
    }
    const VCardImport read = readVCards(book, berlin);
    EXPECT_TRUE(read.isVCard);
    // One line for each card: its own birthday, and nothing from the agents.
    EXPECT_EQ(read.lines.size(), 4000);
    // The joined text also checks the order, which must be that of the cards and not that in which
    // the threads finish.
    EXPECT_EQ(read.lines.join('\n').toStdString(), expected.lines.join('\n').toStdString());
    EXPECT_EQ(read.withoutDate, expected.withoutDate);
    EXPECT_EQ(read.unreadable, expected.unreadable);
}

} // namespace
} // namespace geburtstage
