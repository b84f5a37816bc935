// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/server_command_fixture.h"
#include "testing/xandikos_server.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Runs import and export against a real Xandikos server and checks three sides: what the program
// prints, what its list holds and what lies on the server. The fixture brings the server and skips
// the tests where it is not to be had. These two paths are the address book and the calendar the
// tests work with.
const char* const book = "/user/contacts/addressbook/";
const char* const calendar = "/user/calendars/calendar/";

class XandikosTest : public ServerCommandTest {
protected:
    XandikosServer server;

    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running.
        if (!server.failure().isEmpty())
            GTEST_SKIP() << server.failure().toStdString();
    }
    int events() {
        QByteArray listing;
        server.request("PROPFIND", calendar, {}, {}, &listing);
        // Counts names at the end of an element's text, so it does not matter which prefix the
        // server gives the closing tag.
        return int(listing.count(".ics</"));
    }
};

TEST_F(XandikosTest, ImportFindsTheAddressBookFromTheBareServer) {
    // One card has a full date in vCard 3.0, the other a date without a year in 4.0: --0521 has to
    // arrive as 21.05. with no year after it.
    for (const auto& [name, card] :
         {std::pair{"a1", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:a1\r\nFN:Anna Alt\r\nN:Alt;Anna;;;\r\n"
                          "BDAY:1980-03-14\r\nEND:VCARD\r\n"},
          {"b2", "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:b2\r\nFN:Bernd Braun\r\nBDAY:--0521\r\n"
                 "END:VCARD\r\n"}})
        ASSERT_EQ(server.request("PUT", QString(book) + name + ".vcf", card, "text/vcard"), 201);
    // The list is not empty beforehand, so the import has to add to existing entries.
    writeList("01.01. Neujahr\r\n");

    const Finished imported = run({"--import", server.base() + "/"}, "");
    EXPECT_EQ(imported.code, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.startsWith(QString::fromUtf8("Import: 2 Einträge neu")))
        << imported.out.toStdString();
    EXPECT_TRUE(listBytes().contains("14.03. Anna Alt #1980"));
    EXPECT_TRUE(listBytes().contains("21.05. Bernd Braun"));

    // The same server, but the address of a calendar: it has to be refused by what it is, not for
    // being unreachable.
    const Finished wrongKind = run({"--import", server.base() + calendar}, "");
    EXPECT_EQ(wrongKind.code, 1);
    EXPECT_TRUE(wrongKind.err.contains("ist kein Adressbuch")) << wrongKind.err.toStdString();
}

TEST_F(XandikosTest, ExportKeepsItsEventsAndASecondCopyTakesThemOver) {
    writeList("14.03. Anna Alt #1980\r\n21.05. Bernd Braun\r\n01.12. Dora Dietz\r\n");
    const Finished created = run({"--export", server.base() + calendar}, "");
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    EXPECT_TRUE(created.out.contains("3 Termine neu")) << created.out.toStdString();
    EXPECT_EQ(events(), 3);

    // Without its record the program no longer knows which events are its own, like a second copy
    // on another computer.
    for (const QString& record :
         QDir(home.path() + "/Documents/Geburtstage").entryList({"Kalender-*.txt"}))
        ASSERT_TRUE(QFile::remove(home.path() + "/Documents/Geburtstage/" + record));
    // The events have to be recognised by their content now. This run also writes the record anew,
    // and the next one needs it, since only recorded events may be deleted.
    const Finished adopted = run({"--export", server.base() + calendar}, "");
    EXPECT_EQ(adopted.code, 0) << adopted.err.toStdString();
    EXPECT_TRUE(adopted.out.contains(QString::fromUtf8("3 schon genau so auf dem Server und "
                                                       "übernommen")))
        << adopted.out.toStdString();

    // One of three entries is left, so two events go and Anna's stays as it is.
    writeList("14.03. Anna Alt #1980\r\n");
    const Finished shrunk = run({"--export", server.base() + calendar}, "");
    EXPECT_EQ(shrunk.code, 0) << shrunk.err.toStdString();
    EXPECT_TRUE(shrunk.out.contains(QString::fromUtf8("0 Termine neu, 0 geändert, 2 gelöscht, 1 "
                                                      "unverändert")))
        << shrunk.out.toStdString();
    EXPECT_EQ(events(), 1);
}

} // namespace
