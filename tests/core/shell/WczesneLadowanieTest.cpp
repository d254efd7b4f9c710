// The quote database loaded on its own thread and taken over against the plain load on the
// calling thread: the same database, result and messages for sound and damaged roots.

#include "core/shell/WczesneLadowanie.h"

#include "core/common/NumeryBledow.h"
#include "core/market/ListKursowPliki.h"
#include "support/KomunikatyTestowe.h"
#include "support/PlikiTestowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace merkat {
namespace {

using test::Notowanie;
using test::Odsetki;
using test::TKomunikatyTestowe;

// What a load leaves, field by field.
QStringList Stan(const TListKursow& b) {
    QStringList s;
    for (const TKursyPapieru& p : b.Papiery()) {
        QString linia = p.Nazwa + QLatin1Char('/') + QString::number(p.Typ);
        for (const TKursDnia& k : p.Kursy) {
            std::uint64_t d = 0, c = 0;
            std::memcpy(&d, &k.Data, 8);
            std::memcpy(&c, &k.Kurs, 8);
            linia += QStringLiteral(" %1:%2").arg(d, 0, 16).arg(c, 0, 16);
        }
        s << linia;
    }
    s << QStringLiteral("biezacy %1").arg(b.BiezacyPapier());
    for (const TWpisOdsetek& o : b.Odsetki()) {
        s << QStringLiteral("odsetki %1 %2 %3 %4")
                 .arg(o.Rekord.Nazwa.Tekst())
                 .arg(o.Rekord.Dzien)
                 .arg(o.Rekord.Wartosc)
                 .arg(o.Rekord.Nominal);
    }
    s << b.Nominaly();
    return s;
}

QStringList Komunikaty(const TKomunikatyTestowe& k) {
    QStringList s;
    for (const auto& b : k.Bledy) {
        s << b.numer + QLatin1Char(' ') + b.tekst;
    }
    return s + k.Info;
}

TEST(WczesneLadowanie, SameDatabaseResultAndMessagesAsThePlainLoad) {
    std::vector<TKursBazy> kursy;
    for (int d = 0; d < 300; ++d) {
        for (const char* n : {"KGHM", "DS0727", "FW20", "PKOBP"}) {
            const char typ = n[0] == 'D' ? 'O' : n[0] == 'F' ? 'F' : 'A';
            TKursBazy r = Notowanie(QString::fromLatin1(n), "2004-01-05", 10 + d % 17, typ);
            r.Data += d;
            kursy.push_back(r);
        }
    }
    const QByteArray wgpw = test::Bajty(kursy);
    const QByteArray odsetki =
        test::Bajty(std::vector<TOdsetkiObl>{Odsetki(QStringLiteral("DS0727"), "2004-01-05", 1.25, 1000),
                                             Odsetki(QStringLiteral("DS0727"), "2004-01-06", 1.5, 1000)});
    QByteArray zlyDzien = wgpw;
    const double nan = std::nan("");
    std::memcpy(zlyDzien.data() + 40 * 7 + 16, &nan, 8);
    struct {
        const char* opis;
        std::function<void(const QDir&)> przygotuj;
    } const przypadki[] = {
        {"a sound root",
         [&](const QDir&) {
         }},
        {"a cut last record and a record without a day",
         [&](const QDir& k) {
             ASSERT_TRUE(
                 test::ZapiszPlik(k.filePath(QStringLiteral("wgpw.dat")), zlyDzien + QByteArray(13, 'x')));
         }},
        {"a cut interest file",
         [&](const QDir& k) {
             ASSERT_TRUE(
                 test::ZapiszPlik(k.filePath(QStringLiteral("odsetki.obl")), odsetki + QByteArray(3, 'x')));
         }},
        {"no bond nominal values",
         [&](const QDir& k) {
             QFile::remove(k.filePath(QStringLiteral("obligacje.nom")));
         }},
        {"no quotes",
         [&](const QDir& k) {
             QFile::remove(k.filePath(QStringLiteral("wgpw.dat")));
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir root;
        const QDir katalog(root.filePath(QStringLiteral("dane/kursy")));
        ASSERT_TRUE(QDir().mkpath(katalog.path()));
        ASSERT_TRUE(test::ZapiszPlik(katalog.filePath(QStringLiteral("wgpw.dat")), wgpw));
        ASSERT_TRUE(
            test::ZapiszPlik(katalog.filePath(QStringLiteral("obligacje.nom")), "DS=1000\r\nFW=10\r\n"));
        ASSERT_TRUE(test::ZapiszPlik(katalog.filePath(QStringLiteral("odsetki.obl")), odsetki));
        p.przygotuj(katalog);

        TListKursow zwykla;
        TKomunikatyTestowe komZwykle;
        zwykla.Inicjuj();
        const bool zwykle = LadujBaze(zwykla, root.path(), komZwykle, Blad::LadowanieBazy);

        TWczesneLadowanie wczesne(root.path());
        TListKursow przejeta;
        przejeta.DodajKursUzytkownika(QStringLiteral("STARY"), 1); // replaced whole by the load
        TKomunikatyTestowe komPrzejete;
        std::vector<int> wskazania;
        const bool przejete = wczesne.Odbierz(przejeta, komPrzejete, [&](int p) { wskazania.push_back(p); });

        EXPECT_EQ(przejete, zwykle);
        EXPECT_EQ(Stan(przejeta), Stan(zwykla));
        EXPECT_EQ(przejeta.KursUzytkownika(QStringLiteral("STARY")),
                  zwykla.KursUzytkownika(QStringLiteral("STARY")));
        EXPECT_EQ(Komunikaty(komPrzejete), Komunikaty(komZwykle));
        EXPECT_TRUE(std::is_sorted(wskazania.begin(), wskazania.end()));
        if (zwykle) {
            ASSERT_FALSE(wskazania.empty());
            EXPECT_GE(wskazania.back(), 75);
        }
    }
}

} // namespace
} // namespace merkat
