#include "support/UruchomCli.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

// The help lists every command by its usage line, so a script can find what there is.
TEST(CliPomoc, ListsTheScriptableCommands) {
    const TWynikCli w = UruchomCli({QStringLiteral("--help")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const char* const polecenia[] = {
        "  split list\n",
        "  split add NAME yyyy-mm-dd FACTOR\n",
        "  split remove NAME yyyy-mm-dd\n",
        "  quotes export [--settings NAME] [--to PATH]",
        "  quotes settings list\n",
        "  quotes settings show NAME\n",
        "  quotes settings save NAME [--to PATH]",
        "  quotes settings delete NAME\n",
        "  organizer read yyyy-mm-dd [--slot SLOT | --news TITLE]\n",
        "  organizer unread yyyy-mm-dd [--slot SLOT | --news TITLE]\n",
        "  ads tick ID [--ticks N]\n",
    };
    for (const char* p : polecenia) {
        EXPECT_TRUE(w.wyjscie.contains(QString::fromUtf8(p))) << p;
    }
    // Each command's own help.
    const TWynikCli t = UruchomCli({QStringLiteral("ads"), QStringLiteral("tick"), QStringLiteral("--help")});
    EXPECT_EQ(t.kod, 0);
    EXPECT_TRUE(t.wyjscie.startsWith(QStringLiteral("usage: merkat-cli [--root DIR] [--yes] ads tick ID")))
        << t.wyjscie.toStdString();
}

// The long help, which the manual page is made from: each usage line, then its description indented.
TEST(CliPomoc, TheLongHelpDescribesEachCommandUnderItsUsage) {
    const TWynikCli w = UruchomCli({QStringLiteral("--help-all")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_TRUE(w.wyjscie.startsWith(QStringLiteral("Usage: merkat-cli [--root DIR] [--yes] COMMAND ...\n")));
    EXPECT_TRUE(w.wyjscie.contains(QStringLiteral("\n  --yes        answer every question yes")));
    for (const char* p : {"  split list\n      ", "  demo generate DIR\n      Writes the demo installation",
                          "  skeleton generate DIR\n      Writes the root a new installation starts from"}) {
        EXPECT_TRUE(w.wyjscie.contains(QString::fromUtf8(p))) << p;
    }
}

} // namespace
} // namespace merkat::test
