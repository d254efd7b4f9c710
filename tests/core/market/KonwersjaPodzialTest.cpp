// The quote export read and sorted over threads against a literal single-threaded export:
// generated histories of every kind of disorder and damage must give the same bytes, files and
// messages however the work is split.

#include "core/market/Konwersja.h"

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/market/KonwersjaFormaty.h"
#include "core/market/RekordyKursow.h"
#include "support/KomunikatyTestowe.h"
#include "support/PlikiTestowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstring>
#include <limits>
#include <map>
#include <random>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

struct TRodzaj {
    const char* opis;
    bool grupyDni;    // the file grouped by day (as the program writes it), else in random order
    bool uszkodzenia; // length bytes beyond the field, dates and numbers that are no day or number
    bool uciete;      // a partial record at the end
    int rekordow;
};

// A history of `r.rekordow` records of about 40 names over 60 days, days repeated, zero and
// negative prices, written byte by byte.
QByteArray Generuj(const TRodzaj& r, unsigned ziarno) {
    std::mt19937 los(ziarno);
    const double pierwszy = DniZDaty(QDate(2004, 1, 5));
    const auto liczba = [&](int n) {
        return static_cast<int>(los() % static_cast<unsigned>(n));
    };
    QByteArray plik(static_cast<qsizetype>(r.rekordow) * TKursPelny::Rozmiar, '\0');
    for (int i = 0; i < r.rekordow; ++i) {
        auto* p =
            reinterpret_cast<std::uint8_t*>(plik.data()) + static_cast<qsizetype>(i) * TKursPelny::Rozmiar;
        // Names of 1 to 15 letters and digits, some a prefix of another; the bytes after the
        // length are letters too, so a length byte beyond the field shows them.
        const int papier = liczba(40);
        const QByteArray nazwa =
            QByteArray("P") + QByteArray::number(papier * 7 % 40) +
            (papier % 5 == 0 ? QByteArray() : QByteArray(papier % 13, 'A' + papier % 26));
        for (int b = 1; b < 16; ++b) {
            p[b] = static_cast<std::uint8_t>('A' + liczba(26));
        }
        p[0] = static_cast<std::uint8_t>(std::min<qsizetype>(nazwa.size(), 15));
        std::memcpy(p + 1, nazwa.constData(), p[0]);
        if (r.uszkodzenia && liczba(50) == 0) {
            p[0] = static_cast<std::uint8_t>(16 + liczba(240));
        }
        double dzien = pierwszy + (r.grupyDni ? i * 60 / std::max(r.rekordow, 1) : liczba(60));
        if (r.uszkodzenia && liczba(400) == 0) {
            const double zle[] = {std::nan(""), -std::nan(""), std::numeric_limits<double>::infinity(),
                                  1e15,         -0.0,          0.75};
            dzien = zle[liczba(6)];
        }
        std::memcpy(p + 16, &dzien, 8);
        for (int pole = 0; pole < 5; ++pole) {
            double v = liczba(4) == 0 ? 0 : (liczba(100000) - 20000) / 100.0;
            if (r.uszkodzenia && liczba(300) == 0) {
                const double zle[] = {std::nan(""), std::numeric_limits<double>::infinity(), 1e300, -1e-300};
                v = zle[liczba(4)];
            }
            std::memcpy(p + 24 + 8 * pole, &v, 8);
        }
        std::memcpy(p + 64, p + 56, 8); // the copies of the close and the volume
        std::memcpy(p + 72, p + 24, 8);
        p[92] = p[93] = 'A';
    }
    if (r.uciete) {
        plik += QByteArray(50, '\x07');
    }
    return plik;
}

// The export as it reads plainly: every whole record decoded by the record codec, those before
// the starting date left out, a stable sort by name bytes and the day's total order (or the other
// way round), each line's fields by the format classes. A day that cannot be written as a date
// is an error when the date is written.
struct TWzorcowy {
    bool blad = false;
    std::vector<std::pair<QByteArray, QByteArray>> linie; // name, line
};

TWzorcowy EksportWzorcowy(const QByteArray& plik, const TUstawieniaKonwersji& u, bool wgNazwy) {
    std::vector<TKursPelny> rekordy;
    for (qsizetype od = 0; od + static_cast<qsizetype>(TKursPelny::Rozmiar) <= plik.size();
         od += TKursPelny::Rozmiar) {
        const TKursPelny r = TKursPelny::Czytaj(reinterpret_cast<const std::uint8_t*>(plik.constData()) + od);
        if (!u.OdDaty || PorownajDaty(r.Data, u.Data) >= 0) {
            rekordy.push_back(r);
        }
    }
    const auto mniejszaNazwa = [](const QByteArray& a, const QByteArray& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    };
    std::stable_sort(rekordy.begin(), rekordy.end(), [&](const TKursPelny& a, const TKursPelny& b) {
        const QByteArray na = a.Nazwa.Bajty(), nb = b.Nazwa.Bajty();
        const auto dni = std::strong_order(a.Data, b.Data);
        if (wgNazwy) {
            return na != nb ? mniejszaNazwa(na, nb) : dni < 0;
        }
        return dni != 0 ? dni < 0 : mniejszaNazwa(na, nb);
    });
    const TWzorDaty wzor(u.FormatDaty);
    const TFormatLiczby liczby(u.PrzecinekDziesietny, u.SeparatorTysiecy);
    TWzorcowy w;
    for (const TKursPelny& r : rekordy) {
        QByteArray linia;
        const QString pola = u.Wartosci();
        for (qsizetype i = 0; i < pola.size(); ++i) {
            if (i > 0) {
                linia += ';';
            }
            switch (pola[i].unicode()) {
            case 'N':
                linia += r.Nazwa.Bajty();
                break;
            case 'D':
                if (wzor.Tekst(r.Data).isEmpty()) {
                    w.blad = true;
                }
                linia += wzor.Tekst(r.Data);
                break;
            case 'O':
                linia += liczby.Tekst(r.Otwarcie);
                break;
            case 'H':
                linia += liczby.Tekst(r.Maksimum);
                break;
            case 'L':
                linia += liczby.Tekst(r.Minimum);
                break;
            case 'C':
                linia += liczby.Tekst(r.Zamkniecie);
                break;
            case 'V':
                linia += liczby.Tekst(r.Wolumen);
                break;
            }
        }
        w.linie.push_back({r.Nazwa.Bajty(), linia + "\r\n"});
    }
    return w;
}

QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

// Every split the threads may take: one thread (the plain path), two and more threads over runs
// of a few records, runs larger than blocks, more threads than runs.
const TPodzialKonwersji Podzialy[] = {{1, 131072}, {2, 1}, {3, 700}, {7, 10000}, {16, 3000}};

TEST(KonwersjaPodzial, OneFileMatchesTheLiteralExportHoweverSplit) {
    const TRodzaj rodzaje[] = {
        {"grouped by day", true, false, false, 50000},
        {"random order with damage", false, true, false, 41000},
        {"damage and a cut record", true, true, true, 30011},
        {"a handful of records", false, true, true, 5},
        {"empty", true, false, true, 0},
    };
    struct TUstawienie {
        const char* pola;
        bool wgNazwy;
        bool odDaty;
    } const ustawienia[] = {
        {"NDOHLCV", true, false}, {"NC", false, false}, {"DNV", false, true}, {"CN", true, true}};
    QTemporaryDir dir;
    const QString zrodlo = dir.filePath(QStringLiteral("wgpw_all.dat"));
    unsigned ziarno = 1;
    for (const TRodzaj& r : rodzaje) {
        const QByteArray plik = Generuj(r, ziarno++);
        ASSERT_TRUE(test::ZapiszPlik(zrodlo, plik));
        for (const TUstawienie& s : ustawienia) {
            TUstawieniaKonwersji u;
            for (const char* p = s.pola; *p; ++p) {
                u.Wybrane << QString(QLatin1Char(*p));
            }
            u.SortujWgNazwy = s.wgNazwy;
            u.OdDaty = s.odDaty;
            u.Data = DniZDaty(QDate(2004, 2, 1));
            u.Zastap = true;
            u.Cel = dir.filePath(QStringLiteral("eksport.txt"));
            const TWzorcowy wzor = EksportWzorcowy(plik, u, s.wgNazwy);
            QByteArray oczekiwane;
            for (const auto& [nazwa, linia] : wzor.linie) {
                oczekiwane += linia;
            }
            for (const TPodzialKonwersji& podzial : Podzialy) {
                SCOPED_TRACE(testing::Message() << r.opis << ", " << s.pola << ", by name " << s.wgNazwy
                                                << ", from a date " << s.odDaty << ", threads "
                                                << podzial.Watki << " x " << podzial.RekordowNaWatek);
                QFile::remove(u.Cel);
                TKomunikatyTestowe kom;
                const TWynikKonwersji wynik = Konwertuj(u, zrodlo, kom, DalejBezPostepu, podzial);
                if (wzor.blad) {
                    EXPECT_EQ(wynik, TWynikKonwersji::Blad);
                    EXPECT_EQ(kom.NumeryBledow(), QStringList{QStringLiteral("920")});
                    EXPECT_FALSE(QFile::exists(u.Cel));
                    continue;
                }
                ASSERT_EQ(wynik, TWynikKonwersji::Zakonczona);
                EXPECT_EQ(kom.Info, QStringList{QStringLiteral("Konwersja zakończyła się pomyślnie!")});
                const QByteArray jest = Czytaj(u.Cel);
                ASSERT_EQ(jest.size(), oczekiwane.size());
                EXPECT_TRUE(jest == oczekiwane);
            }
        }
    }
}

TEST(KonwersjaPodzial, ManyFilesByNameMatchTheLiteralExportHoweverSplit) {
    QTemporaryDir dir;
    const QString zrodlo = dir.filePath(QStringLiteral("wgpw_all.dat"));
    const QByteArray plik = Generuj({"random order", false, false, true, 45000}, 77);
    ASSERT_TRUE(test::ZapiszPlik(zrodlo, plik));
    TUstawieniaKonwersji u;
    u.Wybrane = QStringList{QStringLiteral("N"), QStringLiteral("D"), QStringLiteral("C")};
    u.JedenPlik = false;
    u.NazwyPlikowZ = 0;
    u.Zastap = true;
    // Names differ in letter case nowhere here, so every name is a file of its own.
    std::map<QByteArray, QByteArray> oczekiwane;
    for (const auto& [nazwa, linia] : EksportWzorcowy(plik, u, true).linie) {
        oczekiwane[nazwa] += linia;
    }
    ASSERT_GT(oczekiwane.size(), 30u);
    for (const TPodzialKonwersji& podzial : Podzialy) {
        SCOPED_TRACE(testing::Message() << "threads " << podzial.Watki << " x " << podzial.RekordowNaWatek);
        const QString katalog = dir.filePath(QStringLiteral("pliki%1").arg(podzial.Watki));
        ASSERT_TRUE(QDir().mkpath(katalog));
        u.Cel = katalog;
        TKomunikatyTestowe kom;
        ASSERT_EQ(Konwertuj(u, zrodlo, kom, DalejBezPostepu, podzial), TWynikKonwersji::Zakonczona);
        EXPECT_EQ(QDir(katalog).entryList(QDir::Files).size(), static_cast<qsizetype>(oczekiwane.size()));
        for (const auto& [nazwa, tresc] : oczekiwane) {
            EXPECT_EQ(Czytaj(katalog + QLatin1Char('/') + ZCp1250(nazwa) + QStringLiteral(".txt")), tresc)
                << nazwa.constData();
        }
    }
}

// A stop while the threads read, or as they end (or, when the reports of the reading's end are
// thinned out, early in the writing), leaves the old target and reports progress that only moves
// forward; an error raised by the progress callback itself propagates after every
// thread has ended.
TEST(KonwersjaPodzial, StopAndErrorWhileReadingOverThreads) {
    QTemporaryDir dir;
    const QString zrodlo = dir.filePath(QStringLiteral("wgpw_all.dat"));
    const QByteArray plik = Generuj({"grouped", true, false, false, 200000}, 5);
    ASSERT_TRUE(test::ZapiszPlik(zrodlo, plik));
    TUstawieniaKonwersji u;
    u.Wybrane = QStringList{QStringLiteral("N"), QStringLiteral("C")};
    u.Zastap = true;
    u.Cel = dir.filePath(QStringLiteral("eksport.txt"));
    ASSERT_TRUE(test::ZapiszPlik(u.Cel, "stary\r\n"));
    for (const qint64 granica : {qint64(1), qint64(200000)}) {
        std::vector<qint64> wywolania;
        TKomunikatyTestowe kom;
        const TWynikKonwersji wynik = Konwertuj(u, zrodlo, kom,
                                                [&](qint64 zrobione, qint64 wszystkie) {
                                                    EXPECT_EQ(wszystkie, 400000);
                                                    wywolania.push_back(zrobione);
                                                    return zrobione < granica;
                                                },
                                                {4, 1000});
        EXPECT_EQ(wynik, TWynikKonwersji::Przerwana) << granica;
        EXPECT_TRUE(kom.Cisza());
        ASSERT_FALSE(wywolania.empty());
        EXPECT_TRUE(std::is_sorted(wywolania.begin(), wywolania.end()));
        if (granica == 1) {
            EXPECT_LE(wywolania.back(), 200000); // stopped while reading, before any line was written
        }
        EXPECT_EQ(Czytaj(u.Cel), QByteArray("stary\r\n"));
    }
    TKomunikatyTestowe kom;
    EXPECT_EQ(Konwertuj(u, zrodlo, kom, [](qint64, qint64) -> bool { throw TBladWeWy(QStringLiteral("x")); },
                        {4, 1000}),
              TWynikKonwersji::Blad);
    EXPECT_EQ(kom.NumeryBledow(), QStringList{QStringLiteral("920")});
    EXPECT_EQ(Czytaj(u.Cel), QByteArray("stary\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("eksport.txt"), QStringLiteral("wgpw_all.dat")}));
}

} // namespace
} // namespace merkat
