// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/command_line.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace wecker {
namespace {

// Runs runCommandLine with string-backed streams in place of the real output channels, so that
// each test can compare the exit code and both texts. Help may write only to out, a refusal only
// to err.
struct Outcome {
    int code;
    QString out;
    QString err;
};

Outcome run(const QStringList& options) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = runCommandLine(options, outStream, errStream);
    return {code, out, err};
}

TEST(WeckerCommandLine, HelpIsGermanUsageOnStandardOutput) {
    // Both spellings must give the same help, so each check names the option it failed for.
    for (const QString option : {"--help", "-h"}) {
        const Outcome help = run({option});
        EXPECT_EQ(help.code, 0) << option.toStdString();
        EXPECT_TRUE(help.out.startsWith("Aufruf: Wecker [Option]\n")) << option.toStdString();
        EXPECT_TRUE(help.out.contains("-h, --help")) << option.toStdString();
        EXPECT_TRUE(help.err.isEmpty()) << option.toStdString();
    }
}

TEST(WeckerCommandLine, AnythingElseIsRefusedWithCodeTwo) {
    // The texts are compared whole, with the closing line break. The second case shows that help
    // with a further option is refused too, the third that "--" counts as an unknown option.
    const struct {
        QStringList options;
        QString says;
    } refusals[] = {
        {{"--bunt"}, "Wecker: Unbekannte Option „--bunt“. Mehr mit „Wecker --help“.\n"},
        {{"--help", "--bunt"}, "Wecker: --help nimmt nichts weiter. Mehr mit „Wecker --help“.\n"},
        {{"--"}, "Wecker: Unbekannte Option „--“. Mehr mit „Wecker --help“.\n"},
    };
    for (const auto& refusal : refusals) {
        const Outcome refused = run(refusal.options);
        EXPECT_EQ(refused.code, 2) << refusal.options.join(' ').toStdString();
        EXPECT_EQ(refused.err, refusal.says);
        EXPECT_TRUE(refused.out.isEmpty());
    }
}

} // namespace
} // namespace wecker
