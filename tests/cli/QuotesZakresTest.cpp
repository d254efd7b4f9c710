#include "core/common/Daty.h"
#include "core/market/RekordyKursow.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

class CliQuotesZakres : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString baza;
    QByteArray przed;
    int rekordowLutego = 0;

    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("dane/kursy")));
        baza = root.filePath(QStringLiteral("dane/kursy/wgpw.dat"));
        // Sessions from December 2003 to March 2004, two securities each day; wgpw.dat holds March.
        QByteArray historia;
        double od = 0;
        double doDnia = 0;
        CzytajDate(QStringLiteral("2003-12-29"), od);
        CzytajDate(QStringLiteral("2004-03-03"), doDnia);
        for (double d = od; d <= doDnia; d += 7) {
            for (const char* nazwa : {"KGHM", "PKOBP"}) {
                TKursPelny r;
                r.Nazwa = QString::fromLatin1(nazwa);
                r.Data = d;
                r.Zamkniecie = r.KopiaZamkniecia = d / 1000;
                QByteArray b(TKursPelny::Rozmiar, '\0');
                r.Pisz(reinterpret_cast<std::uint8_t*>(b.data()));
                historia += b;
                if (DataZDni(d).month() == 3) {
                    TKursBazy k;
                    k.Nazwa = r.Nazwa;
                    k.Data = d;
                    k.Kurs = r.Zamkniecie;
                    QByteArray kb(TKursBazy::Rozmiar, '\0');
                    k.Pisz(reinterpret_cast<std::uint8_t*>(kb.data()));
                    przed += kb;
                }
                rekordowLutego += DataZDni(d).month() == 2 ? 1 : 0;
            }
        }
        QFile f(root.filePath(QStringLiteral("dane/kursy/wgpw_all.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(historia);
        f.close();
        QFile b(baza);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write(przed);
    }
    TWynikCli Cli(QStringList a) {
        return UruchomCli(QStringList{QStringLiteral("--root"), root.path(), QStringLiteral("quotes")} + a);
    }
};

TEST_F(CliQuotesZakres, MonthsThenLimit) {
    const TWynikCli m = Cli({QStringLiteral("months")});
    EXPECT_EQ(m.kod, 0) << m.bledy.toStdString();
    EXPECT_EQ(m.wyjscie, ZlotyPlik(QStringLiteral("months-przed.txt"), m.wyjscie));

    const TWynikCli l = Cli({QStringLiteral("limit"), QStringLiteral("2004-02"), QStringLiteral("2003-12")});
    EXPECT_EQ(l.kod, 0) << l.bledy.toStdString();
    EXPECT_EQ(l.bledy, QString());
    const TWynikCli po = Cli({QStringLiteral("months")});
    EXPECT_EQ(po.wyjscie, ZlotyPlik(QStringLiteral("months-po.txt"), po.wyjscie));
    EXPECT_EQ(Czytaj(baza).size(), (rekordowLutego + 2) * 40); // February and the two of 2003-12-29
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("dane/kursy/wgpw.~at"))));
}

TEST_F(CliQuotesZakres, RefusalsLeaveTheDatabase) {
    struct {
        QStringList argumenty;
        int kod;
        const char* bledy;
    } const przypadki[] = {
        {{QStringLiteral("limit")}, 1, "info: Musisz zaznaczyć przynajmniej jeden miesiąc!\n"},
        {{QStringLiteral("limit"), QStringLiteral("2004-02"), QStringLiteral("2005-01")},
         1,
         "info: Brak notowań z miesiąca 2005 01 (styczeń)!\n"},
        {{QStringLiteral("limit"), QStringLiteral("2004-13")},
         2,
         "merkat-cli quotes limit: miesiąc musi być rrrr-mm"},
        {{QStringLiteral("months"), QStringLiteral("x")}, 2, "merkat-cli quotes months: nieznany argument x"},
    };
    for (const auto& p : przypadki) {
        const TWynikCli w = Cli(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.bledy.startsWith(QString::fromUtf8(p.bledy))) << w.bledy.toStdString();
        EXPECT_EQ(Czytaj(baza), przed);
    }
    ASSERT_TRUE(QFile::remove(root.filePath(QStringLiteral("dane/kursy/wgpw_all.dat"))));
    const TWynikCli brak = Cli({QStringLiteral("months")});
    EXPECT_EQ(brak.kod, 1);
    EXPECT_EQ(brak.bledy, QStringLiteral("info: Brak notowań!\n"));
    EXPECT_EQ(brak.wyjscie, QString());
}

} // namespace
} // namespace merkat::test
