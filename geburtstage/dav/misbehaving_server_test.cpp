#include "scripted_server.h"
#include "server_command_fixture.h"

#include <gtest/gtest.h>

namespace {

const QByteArray challenge =
    httpAnswer("401 Unauthorized", "", "WWW-Authenticate: Basic realm=\"test\"\r\n");
const QByteArray bookType = "<d:resourcetype><d:collection/><card:addressbook/></d:resourcetype>";
const QByteArray calendarType = "<d:resourcetype><d:collection/><cal:calendar/></d:resourcetype>";

QByteArray hrefProperty(const QByteArray& name, const QByteArray& href) {
    return "<" + name + "><d:href>" + href + "</d:href></" + name + ">";
}

// Answers a request that carries a login with what the case's routes name for
// "METHOD PATH", and one without with the challenge.
ScriptedServer::Script loginFirst(const QMap<QByteArray, QByteArray>* routes) {
    return [routes](const ReceivedRequest& request) {
        if (!request.headers.contains("authorization"))
            return challenge;
        return routes->value(request.method + " " + request.path, httpAnswer("404 Not Found", ""));
    };
}

TEST_F(ServerCommandTest, ThePasswordGoesOnlyToTheServerTheUserNamed) {
    // The other host asks every comer to log in, and notes who does.
    ScriptedServer elsewhere(QHostAddress("127.0.0.2"),
                             [](const ReceivedRequest&) { return challenge; });
    const QByteArray other = elsewhere.base().toUtf8();
    const struct {
        const char* name;
        const char* option;
        QMap<QByteArray, QByteArray> routes;
    } cases[] = {
        {"principal elsewhere",
         "--import",
         {{"PROPFIND /start/",
           multistatusAnswer(
               {{"/start/", hrefProperty("d:current-user-principal", other + "/anna/")}})}}},
        {"address book home elsewhere",
         "--import",
         {{"PROPFIND /start/",
           multistatusAnswer(
               {{"/start/", hrefProperty("card:addressbook-home-set", other + "/anna/")}})}}},
        {"card elsewhere",
         "--import",
         {{"PROPFIND /start/",
           multistatusAnswer({{"/start/", bookType},
                              {other + "/kontakte/a.vcf", "<d:getetag>\"1\"</d:getetag>"}})},
          {"REPORT /start/", httpAnswer("501 Not Implemented", "")}}},
        {"calendar elsewhere",
         "--export",
         {{"PROPFIND /start/",
           multistatusAnswer({{"/start/", hrefProperty("cal:calendar-home-set", "/home/")}})},
          {"PROPFIND /home/", multistatusAnswer({{"/home/", "<d:resourcetype><d:collection/>"
                                                            "</d:resourcetype>"},
                                                 {other + "/kalender/", calendarType}})}}},
    };
    writeList("14.03. Anna Alt #1980\r\n");
    const QByteArray before = listBytes();
    for (const auto& c : cases) {
        ScriptedServer named(QHostAddress::LocalHost, loginFirst(&c.routes));
        const Finished done = run({c.option, named.base().replace("://", "://anna@") + "/start/"});
        EXPECT_EQ(done.code, 1) << c.name;
        EXPECT_TRUE(done.err.contains("127.0.0.2") && done.err.contains("127.0.0.1"))
            << c.name << ": " << done.err.toStdString();
        EXPECT_FALSE(named.requests().isEmpty()) << c.name;
        EXPECT_EQ(listBytes(), before) << c.name;
    }
    for (const ReceivedRequest& request : elsewhere.requests())
        EXPECT_FALSE(request.headers.contains("authorization")) << request.path.constData();
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

} // namespace
