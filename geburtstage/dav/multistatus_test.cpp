// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/multistatus.h"

#include <QFile>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Feeds readMultistatus sample answers and hand-built bytes, and checks what it reads as well as
// what it refuses. seed loads a sample from the folder compiled in as FUZZ_CORPUS; a file that
// cannot be opened gives empty bytes, which must read as not ok, so the ASSERT on ok ends a test
// before it indexes into the resources. The refusing tests want ok false and an empty list
// together, so that no half-read resource gets out.
QByteArray seed(const char* name) {
    QFile file(QString(FUZZ_CORPUS "/multistatus/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Multistatus, PropertiesCountOnlyWhereTheServerFoundThem) {
    const Multistatus homes = readMultistatus(seed("principal_and_homes.xml"));
    ASSERT_TRUE(homes.ok);
    ASSERT_EQ(homes.resources.size(), 1);
    EXPECT_EQ(homes.resources[0].principal, "/remote.php/dav/principals/users/anna/");
    // An empty addressHome stands beside ok being true: a property that was not found leaves its
    // field empty and does not spoil the answer.
    EXPECT_TRUE(homes.resources[0].addressHome.isEmpty());
    EXPECT_TRUE(homes.resources[0].isCollection);

    const Multistatus cards = readMultistatus(seed("address_book_report.xml"));
    ASSERT_TRUE(cards.ok);
    ASSERT_EQ(cards.resources.size(), 2);
    // The quotes are part of the value: six characters, not four.
    EXPECT_EQ(cards.resources[0].etag, "\"1f6b\"");
    EXPECT_TRUE(cards.resources[0].data.startsWith("BEGIN:VCARD\nVERSION:3.0"));
    // A resource can have its own 404 inside an answer that is ok; it stays in the list, without
    // data.
    EXPECT_EQ(cards.resources[1].status, 404);
    EXPECT_TRUE(cards.resources[1].data.isEmpty());

    const Multistatus calendars = readMultistatus(seed("calendar_listing.xml"));
    ASSERT_TRUE(calendars.ok);
    ASSERT_EQ(calendars.resources.size(), 2);
    EXPECT_FALSE(calendars.resources[0].isCalendar);
    EXPECT_TRUE(calendars.resources[1].isCalendar);
}

TEST(Multistatus, AnythingButACompleteAnswerIsNoneAtAll) {
    const QByteArray whole = seed("address_book_report.xml");
    // The bodies fail in four ways: the end is cut off, the root is another element, the names are
    // right but stand in no namespace, and there is nothing at all.
    for (const QByteArray& body :
         {whole.left(whole.size() - 10), QByteArray("<html><body>502 Bad Gateway</body></html>"),
          QByteArray("<multistatus><response><href>/x</href></response></multistatus>"),
          QByteArray()}) {
        const Multistatus read = readMultistatus(body);
        EXPECT_FALSE(read.ok) << body.constData();
        EXPECT_TRUE(read.resources.isEmpty());
    }
}

// Each entity may grow to a few thousand characters, so a small answer that uses
// one again and again grows to gigabytes; a multistatus never needs one.
TEST(Multistatus, AnAnswerWithADocumentTypeIsNoneAtAll) {
    QByteArray references;
    // A thousand references to the 4000-byte entity below would turn an answer of less than 8 KB
    // into an ETag of 4,000,000 bytes.
    for (int i = 0; i < 1000; ++i)
        references += "&a;";
    const QByteArray response = "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/x</d:href>"
                                "<d:propstat><d:prop><d:getetag>" +
                                references +
                                "</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status>"
                                "</d:propstat></d:response></d:multistatus>";
    // The second entity is a single character and the third type declares none but names an
    // outside file, so the refusal cannot hang on size alone.
    for (const QByteArray& doctype :
         {"<!DOCTYPE m [<!ENTITY a \"" + QByteArray(4000, 'x') + "\">]>",
          QByteArray("<!DOCTYPE m [<!ENTITY a \"x\">]>"),
          QByteArray("<!DOCTYPE m SYSTEM \"file:///etc/passwd\">")}) {
        const Multistatus read = readMultistatus("<?xml version=\"1.0\"?>" + doctype + response);
        EXPECT_FALSE(read.ok) << doctype.left(40).constData();
        EXPECT_TRUE(read.resources.isEmpty());
    }
}

} // namespace
} // namespace geburtstage
