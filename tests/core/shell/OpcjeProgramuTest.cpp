#include "core/shell/OpcjeProgramu.h"

#include <gtest/gtest.h>

namespace merkat {
namespace {

TEST(OpcjeProgramuTest, OptionsAndQtsOwnOnesStartTheProgramOthersEndIt) {
    struct Przypadek {
        QStringList argumenty;
        bool demo;
        bool organizer;
        bool koniec;
        int kod;
        const char* poczatekTekstu; // of what is printed when the program ends at once
    };
    const Przypadek przypadki[] = {
        {{}, false, false, false, 0, ""},
        {{QStringLiteral("--demo")}, true, false, false, 0, ""},
        // Qt's application object reads these; the program passes over them and their values.
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--demo")},
         true,
         false,
         false,
         0,
         ""},
        {{QStringLiteral("--platform=offscreen"), QStringLiteral("-reverse"), QStringLiteral("--demo")},
         true,
         false,
         false,
         0,
         ""},
        {{QStringLiteral("--organizer"), QStringLiteral("--demo")}, true, true, false, 0, ""},
        {{QStringLiteral("--help")}, false, false, true, 0, "Usage: merkat [--demo] [--organizer]"},
        {{QStringLiteral("--demo"), QStringLiteral("-h")},
         false,
         false,
         true,
         0,
         "Usage: merkat [--demo] [--organizer]"},
        {{QStringLiteral("--version")}, false, false, true, 0, "merkat 1.2.3\n"},
        {{QStringLiteral("--demo"), QStringLiteral("--domo")},
         false,
         false,
         true,
         2,
         "merkat: nieznana opcja --domo\n"},
        // The value of a Qt option is not read as an option of the program.
        {{QStringLiteral("-style"), QStringLiteral("--help")}, false, false, false, 0, ""},
        {{QStringLiteral("portfel.prt")}, false, false, true, 2, "merkat: nieznana opcja portfel.prt\n"},
        // A flag of Qt's with a value is nothing Qt knows.
        {{QStringLiteral("-reverse=1")}, false, false, true, 2, "merkat: nieznana opcja -reverse=1\n"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(QLatin1Char(' ')).toStdString());
        const TOpcjeProgramu o = CzytajOpcjeProgramu(p.argumenty, QStringLiteral("1.2.3"));
        EXPECT_EQ(o.Demo, p.demo);
        EXPECT_EQ(o.Organizer, p.organizer);
        EXPECT_EQ(o.Koniec, p.koniec);
        EXPECT_EQ(o.KodWyjscia, p.kod);
        EXPECT_EQ(o.Tekst.isEmpty(), !p.koniec);
        if (p.koniec) {
            EXPECT_TRUE(o.Tekst.startsWith(QString::fromUtf8(p.poczatekTekstu))) << o.Tekst.toStdString();
        }
    }
}

TEST(OpcjeProgramuTest, AWrongOptionIsFollowedByTheHelp) {
    EXPECT_TRUE(CzytajOpcjeProgramu({QStringLiteral("-x")}, {}).Tekst.endsWith(PomocProgramu()));
}

} // namespace
} // namespace merkat
