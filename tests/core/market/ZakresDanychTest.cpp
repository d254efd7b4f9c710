#include "core/market/ZakresDanych.h"

#include "core/common/Bajty.h"
#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/market/RekordyKursow.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

double Dzien(const char* tekst) {
    double d = 0;
    EXPECT_TRUE(CzytajDate(QString::fromLatin1(tekst), d)) << tekst;
    return d;
}

TKursPelny Kurs(const QString& nazwa, double dzien, double zamkniecie) {
    TKursPelny r;
    r.Nazwa = nazwa;
    r.Data = dzien;
    r.Zamkniecie = r.KopiaZamkniecia = zamkniecie;
    r.Wolumen = r.KopiaWolumenu = 100;
    r.Typ = 'A';
    r.KopiaTypu = 'W'; // the copy is the letter the rebuild takes
    return r;
}

QByteArray Pelne(const std::vector<TKursPelny>& rekordy) {
    QByteArray b(static_cast<qsizetype>(rekordy.size() * TKursPelny::Rozmiar), '\0');
    for (std::size_t i = 0; i < rekordy.size(); ++i) {
        rekordy[i].Pisz(reinterpret_cast<std::uint8_t*>(b.data()) + i * TKursPelny::Rozmiar);
    }
    return b;
}

// The 40-byte record the rebuild must write, laid out by hand: length and name with zeros after
// it, the day, the close, the letter, seven zeros.
QByteArray RekordBazy(const QByteArray& nazwa, double dzien, double kurs, char typ) {
    QByteArray b(40, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(b.data());
    p[0] = static_cast<std::uint8_t>(nazwa.size());
    std::memcpy(p + 1, nazwa.constData(), static_cast<std::size_t>(nazwa.size()));
    PiszLE(p + 16, dzien);
    PiszLE(p + 24, kurs);
    p[32] = static_cast<std::uint8_t>(typ);
    return b;
}

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    f.write(dane);
}

QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

TEST(ZakresKlucz, YearMonthAndNominativeName) {
    EXPECT_EQ(KluczMiesiaca(Dzien("2004-03-15")), QStringLiteral("2004 03 (marzec)"));
    EXPECT_EQ(KluczMiesiaca(Dzien("1999-10-01") + 0.99), QStringLiteral("1999 10 (październik)"));
    EXPECT_EQ(KluczMiesiaca(2004, 12), QStringLiteral("2004 12 (grudzień)"));
    EXPECT_TRUE(KluczMiesiaca(std::nan("")).isEmpty());
}

class ZakresDanych : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString historia;
    QString baza;
    TKomunikatyTestowe kom;

    void SetUp() override {
        historia = dir.filePath(QStringLiteral("wgpw_all.dat"));
        baza = dir.filePath(QStringLiteral("wgpw.dat"));
    }
    // January to March 2004, one quote of each of three securities per session day, by day.
    static std::vector<TKursPelny> TrzyMiesiace() {
        std::vector<TKursPelny> h;
        const double od = Dzien("2004-01-02");
        for (double d = od; d < Dzien("2004-04-01"); d += 1) {
            const int n = static_cast<int>(d - od);
            h.push_back(Kurs(QStringLiteral("KGHM"), d, 100 + n));
            h.push_back(Kurs(QStringLiteral("PKOBP"), d, 20 + n / 100.0));
            h.push_back(Kurs(QStringLiteral("DLUGANAZWA12345"), d, 1 + n)); // 15 characters: the whole field
        }
        return h;
    }
    // `ile` records of one security: January for the first `styczen`, February after them.
    static std::vector<TKursPelny> Duza(int ile, int styczen) {
        std::vector<TKursPelny> h;
        for (int i = 0; i < ile; ++i) {
            h.push_back(
                Kurs(QStringLiteral("P%1").arg(i % 50), Dzien(i < styczen ? "2004-01-15" : "2004-02-16"), i));
        }
        return h;
    }
    QByteArray BazaZMarca(const std::vector<TKursPelny>& h) {
        QByteArray b;
        for (const TKursPelny& r : h) {
            if (DataZDni(r.Data).month() == 3) {
                b += RekordBazy(r.Nazwa.Bajty(), r.Data, r.Zamkniecie, 'A');
            }
        }
        return b;
    }
    QStringList Pliki() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

TEST_F(ZakresDanych, ListingMarksTheMonthsOfTheDatabase) {
    std::vector<TKursPelny> h = TrzyMiesiace();
    // Months found out of order end sorted.
    std::rotate(h.begin(), h.begin() + static_cast<long>(h.size() - 30), h.end());
    Zapisz(historia, Pelne(h));
    Zapisz(baza, BazaZMarca(h));
    const TListaMiesiecy l = ZaladujMiesiace(dir.path(), kom);
    EXPECT_EQ(l.Wynik, TWynikZakresu::Zakonczony);
    EXPECT_EQ(l.Miesiace, (std::vector<TMiesiac>{{QStringLiteral("2004 01 (styczeń)"), false},
                                                 {QStringLiteral("2004 02 (luty)"), false},
                                                 {QStringLiteral("2004 03 (marzec)"), true}}));
    EXPECT_TRUE(kom.Cisza());

    // Without a database nothing is ticked; without the full history there is nothing to list.
    ASSERT_TRUE(QFile::remove(baza));
    const TListaMiesiecy bezBazy = ZaladujMiesiace(dir.path(), kom);
    EXPECT_EQ(bezBazy.Miesiace.size(), 3u);
    EXPECT_TRUE(std::none_of(bezBazy.Miesiace.begin(), bezBazy.Miesiace.end(),
                             [](const TMiesiac& m) { return m.Zaznaczony; }));
    ASSERT_TRUE(QFile::remove(historia));
    const TListaMiesiecy brak = ZaladujMiesiace(dir.path(), kom);
    EXPECT_EQ(brak.Wynik, TWynikZakresu::Odmowa);
    EXPECT_TRUE(brak.Miesiace.empty());
    EXPECT_EQ(kom.Info, QStringList{QStringLiteral("Brak notowań!")});
}

TEST_F(ZakresDanych, ListingReadsBlocksOf2048AndStopsAtABlockBoundary) {
    Zapisz(historia, Pelne(Duza(5000, 2048)));
    Zapisz(baza, QByteArray(100 * 40, '\0').replace(0, 40, RekordBazy("P1", Dzien("2004-02-16"), 1, 'A')) +
                     QByteArray(20, 'x')); // a partial record at the end is no record
    std::vector<std::pair<qint64, qint64>> wywolania;
    const TListaMiesiecy l = ZaladujMiesiace(dir.path(), kom, [&](qint64 z, qint64 w) {
        wywolania.push_back({z, w});
        return true;
    });
    // Record 0 of wgpw.dat is February's; the other 99 (day 0) are of a month the history lacks.
    EXPECT_EQ(l.Miesiace, (std::vector<TMiesiac>{{QStringLiteral("2004 01 (styczeń)"), false},
                                                 {QStringLiteral("2004 02 (luty)"), true}}));
    EXPECT_EQ(wywolania, (std::vector<std::pair<qint64, qint64>>{
                             {2048, 5100}, {4096, 5100}, {5000, 5100}, {5100, 5100}}));

    // Stopped after the first block, the list holds what that block held: January only.
    const TListaMiesiecy przerwana = ZaladujMiesiace(dir.path(), kom, [](qint64, qint64) { return false; });
    EXPECT_EQ(przerwana.Wynik, TWynikZakresu::Przerwany);
    EXPECT_EQ(przerwana.Miesiace, (std::vector<TMiesiac>{{QStringLiteral("2004 01 (styczeń)"), false}}));
}

TEST_F(ZakresDanych, RebuildKeepsExactlyTheTickedMonths) {
    std::vector<TKursPelny> h = TrzyMiesiace();
    // Bytes after a name's end are not copied.
    std::uint8_t pole[16];
    h[0].Nazwa.Pisz(pole);
    std::memset(pole + 5, 'Z', 11);
    h[0].Nazwa = TNapis16::Czytaj(pole);
    Zapisz(historia, Pelne(h));
    Zapisz(baza, BazaZMarca(h));
    const QByteArray przedHistoria = Czytaj(historia);

    std::vector<TMiesiac> lista = ZaladujMiesiace(dir.path(), kom).Miesiace;
    ASSERT_EQ(lista.size(), 3u);
    lista[1].Zaznaczony = true; // February
    lista[2].Zaznaczony = false;
    EXPECT_EQ(DefiniujBaze(dir.path(), lista, kom), TWynikZakresu::Zakonczony);

    QByteArray oczekiwana;
    for (const TKursPelny& r : h) {
        if (DataZDni(r.Data).month() == 2) {
            oczekiwana += RekordBazy(r.Nazwa.Bajty(), r.Data, r.Zamkniecie, 'W');
        }
    }
    EXPECT_EQ(oczekiwana.size(), 29 * 3 * 40); // leap year
    EXPECT_EQ(Czytaj(baza), oczekiwana);
    EXPECT_EQ(Czytaj(historia), przedHistoria);
    EXPECT_EQ(Pliki(), (QStringList{QStringLiteral("wgpw.dat"), QStringLiteral("wgpw_all.dat")}));
    EXPECT_TRUE(kom.Cisza());
}

TEST_F(ZakresDanych, NothingTickedIsRefused) {
    Zapisz(historia, Pelne(TrzyMiesiace()));
    Zapisz(baza, BazaZMarca(TrzyMiesiace()));
    const QByteArray przed = Czytaj(baza);
    std::vector<TMiesiac> lista = ZaladujMiesiace(dir.path(), kom).Miesiace;
    for (TMiesiac& m : lista) {
        m.Zaznaczony = false;
    }
    EXPECT_EQ(DefiniujBaze(dir.path(), lista, kom), TWynikZakresu::Odmowa);
    EXPECT_EQ(kom.Info, QStringList{QStringLiteral("Musisz zaznaczyć przynajmniej jeden miesiąc!")});
    EXPECT_EQ(Czytaj(baza), przed);
}

// Every way a rebuild can end early leaves the database byte for byte as it was, and no other
// file next to it (a kill cannot clean up, but the database itself is untouched).
class ZakresPrzerwanie : public ZakresDanych {
protected:
    QByteArray przed;
    std::vector<TMiesiac> lista;
    void SetUp() override {
        ZakresDanych::SetUp();
        std::vector<TKursPelny> h = Duza(7000, 3000);
        Zapisz(historia, Pelne(h));
        for (int i = 0; i < 500; ++i) {
            przed += RekordBazy("STARY", Dzien("2004-01-15"), i, 'A');
        }
        Zapisz(baza, przed);
        lista = {{KluczMiesiaca(2004, 1), true}, {KluczMiesiaca(2004, 2), true}};
    }
    // Calls `wtedy` at the second progress report: one block of the new database is written by then.
    static TPostep WDrugimBloku(std::function<bool()> wtedy) {
        auto n = std::make_shared<int>(0);
        return [n, wtedy](qint64 zrobione, qint64 wszystkie) {
            EXPECT_EQ(wszystkie, 7000);
            EXPECT_EQ(zrobione % RekordowWBloku, 0);
            return ++*n < 2 || wtedy();
        };
    }
};

TEST_F(ZakresPrzerwanie, StopRestoresTheDatabase) {
    EXPECT_EQ(DefiniujBaze(dir.path(), lista, kom, WDrugimBloku([] { return false; })),
              TWynikZakresu::Przerwany);
    EXPECT_EQ(Czytaj(baza), przed);
    EXPECT_EQ(Pliki(), (QStringList{QStringLiteral("wgpw.dat"), QStringLiteral("wgpw_all.dat")}));
    EXPECT_TRUE(kom.Cisza());

    // With no database before, there is none after.
    ASSERT_TRUE(QFile::remove(baza));
    EXPECT_EQ(DefiniujBaze(dir.path(), lista, kom, WDrugimBloku([] { return false; })),
              TWynikZakresu::Przerwany);
    EXPECT_EQ(Pliki(), QStringList{QStringLiteral("wgpw_all.dat")});
}

TEST_F(ZakresPrzerwanie, AnErrorRestoresTheDatabase) {
    // An error raised in the middle of the rebuild, between two blocks.
    EXPECT_THROW(DefiniujBaze(dir.path(), lista, kom,
                              WDrugimBloku([]() -> bool { throw TBladWeWy(QStringLiteral("x")); })),
                 TBladWeWy);
    EXPECT_EQ(Czytaj(baza), przed);
    EXPECT_EQ(Pliki(), (QStringList{QStringLiteral("wgpw.dat"), QStringLiteral("wgpw_all.dat")}));

    // A damaged record further on.
    std::vector<TKursPelny> h = Duza(7000, 3000);
    h[5000].Data = std::nan("");
    Zapisz(historia, Pelne(h));
    EXPECT_THROW(DefiniujBaze(dir.path(), lista, kom), TBladWeWy);
    EXPECT_EQ(Czytaj(baza), przed);
    EXPECT_EQ(Pliki(), (QStringList{QStringLiteral("wgpw.dat"), QStringLiteral("wgpw_all.dat")}));
}

enum TWynikDziecka { Skonczyl = 10, BladWeWy = 11, Inny = 12 };

// Runs the rebuild in a child process; `przygotuj` sets the child up (limits, signals).
int WDziecku(const std::function<void()>& przygotuj, const std::function<void()>& praca) {
    const pid_t pid = fork();
    if (pid == 0) {
        przygotuj();
        int wynik = Inny;
        try {
            praca();
            wynik = Skonczyl;
        } catch (const TBladWeWy&) {
            wynik = BladWeWy;
        }
        _exit(wynik);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1000;
}

TEST_F(ZakresPrzerwanie, AFullDiskRestoresTheDatabase) {
    // Files of the child may not grow beyond 50 KB: the new database (280 KB) hits the limit
    // after its first block, as on a full disk.
    const int wynik = WDziecku(
        [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{50'000, 50'000};
            setrlimit(RLIMIT_FSIZE, &limit);
        },
        [&] {
            TKomunikatyTestowe k;
            DefiniujBaze(dir.path(), lista, k);
        });
    EXPECT_EQ(wynik, BladWeWy);
    EXPECT_EQ(Czytaj(baza), przed);
    EXPECT_EQ(Pliki(), (QStringList{QStringLiteral("wgpw.dat"), QStringLiteral("wgpw_all.dat")}));
}

TEST_F(ZakresPrzerwanie, AKilledRebuildLeavesTheDatabase) {
    const int wynik = WDziecku([] {},
                               [&] {
                                   TKomunikatyTestowe k;
                                   DefiniujBaze(dir.path(), lista, k, WDrugimBloku([] {
                                                    std::raise(SIGKILL);
                                                    return true;
                                                }));
                               });
    EXPECT_EQ(wynik, -SIGKILL);
    EXPECT_EQ(Czytaj(baza), przed);
}

} // namespace
} // namespace merkat

namespace merkat {
namespace {

// The rebuild given the listing's index: the same database as the plain rebuild for every
// layout of the months in the file, reading only the runs it keeps (the progress shows where it
// read); an index of another version of the file is not used.
class ZakresIndeks : public ZakresDanych {
protected:
    // `ile` records of January to March, the month of each from `miesiacRekordu`.
    static std::vector<TKursPelny> Miesiace(const std::function<int(int)>& miesiacRekordu, int ile) {
        std::vector<TKursPelny> h;
        for (int i = 0; i < ile; ++i) {
            const int m = miesiacRekordu(i);
            h.push_back(
                Kurs(QStringLiteral("P%1").arg(i % 7), Dzien("2004-01-05") + 31 * (m - 1) + i % 20, i));
        }
        return h;
    }
    QByteArray Oczekiwana(const std::vector<TKursPelny>& h, const std::vector<int>& miesiace) {
        QByteArray b;
        for (const TKursPelny& r : h) {
            if (std::find(miesiace.begin(), miesiace.end(), DataZDni(r.Data).month()) != miesiace.end()) {
                b += RekordBazy(r.Nazwa.Bajty(), r.Data, r.Zamkniecie, 'W');
            }
        }
        return b;
    }
    static std::vector<TMiesiac> Zaznacz(std::vector<TMiesiac> lista, const std::vector<int>& miesiace) {
        for (TMiesiac& m : lista) {
            m.Zaznaczony = false;
            for (const int n : miesiace) {
                m.Zaznaczony = m.Zaznaczony || m.Klucz == KluczMiesiaca(2004, n);
            }
        }
        return lista;
    }
};

TEST_F(ZakresIndeks, SameDatabaseAsThePlainRebuildInEveryLayout) {
    struct {
        const char* opis;
        std::function<int(int)> miesiac;
        std::vector<int> zachowane;
        qint64 pierwszyRaportNajmniej; // the first progress report: the end of the first run read
    } const przypadki[] = {
        {"months in order, the last kept", [](int i) { return 1 + i / 3000; }, {3}, 9000},
        {"months in order, the first and the last", [](int i) { return 1 + i / 3000; }, {1, 3}, 3000},
        {"a month in two runs",
         [](int i) {
             return i < 2000 ? 1 : i < 5000 ? 2 : i < 7000 ? 1 : 3;
         },
         {1},
         2000},
        {"months interleaved in runs of 10", [](int i) { return 1 + (i / 10) % 3; }, {2}, 20},
        // More runs than would pay to read one by one: no index, the whole file is read.
        {"every record another month", [](int i) { return 1 + i % 3; }, {2, 3}, 2048},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::vector<TKursPelny> h = Miesiace(p.miesiac, 9000);
        Zapisz(historia, Pelne(h));
        ASSERT_TRUE(!QFile::exists(baza) || QFile::remove(baza));
        const TListaMiesiecy l = ZaladujMiesiace(dir.path(), kom);
        ASSERT_EQ(l.Wynik, TWynikZakresu::Zakonczony);
        EXPECT_EQ(l.Indeks == nullptr, p.pierwszyRaportNajmniej == RekordowWBloku);
        std::vector<qint64> raporty;
        const TPostep postep = [&](qint64 zrobione, qint64 wszystkie) {
            EXPECT_EQ(wszystkie, 9000);
            raporty.push_back(zrobione);
            return true;
        };
        EXPECT_EQ(DefiniujBaze(dir.path(), Zaznacz(l.Miesiace, p.zachowane), kom, postep, l.Indeks.get()),
                  TWynikZakresu::Zakonczony);
        const QByteArray zIndeksem = Czytaj(baza);
        EXPECT_EQ(zIndeksem, Oczekiwana(h, p.zachowane));
        ASSERT_FALSE(raporty.empty());
        EXPECT_GE(raporty.front(), p.pierwszyRaportNajmniej);
        EXPECT_EQ(raporty.back(), 9000);
        EXPECT_TRUE(std::is_sorted(raporty.begin(), raporty.end()));
        ASSERT_TRUE(QFile::remove(baza));
        EXPECT_EQ(DefiniujBaze(dir.path(), Zaznacz(l.Miesiace, p.zachowane), kom), TWynikZakresu::Zakonczony);
        EXPECT_EQ(Czytaj(baza), zIndeksem);
    }
    EXPECT_TRUE(kom.Cisza());
}

TEST_F(ZakresIndeks, AnIndexOfAnotherVersionOfTheFileIsNotUsed) {
    const auto wgKolejnosci = [](int i) {
        return 1 + i / 3000;
    };
    const std::vector<TKursPelny> h = Miesiace(wgKolejnosci, 9000);
    Zapisz(historia, Pelne(h));
    const TListaMiesiecy l = ZaladujMiesiace(dir.path(), kom);
    ASSERT_TRUE(l.Indeks);
    const std::vector<TMiesiac> marzec = Zaznacz(l.Miesiace, {3});

    // The same size, other months: March now lies at the start of the file.
    std::vector<TKursPelny> odwrocona = h;
    std::reverse(odwrocona.begin(), odwrocona.end());
    ZapiszAtomowo(historia, Pelne(odwrocona));
    EXPECT_EQ(DefiniujBaze(dir.path(), marzec, kom, DalejBezPostepu, l.Indeks.get()),
              TWynikZakresu::Zakonczony);
    EXPECT_EQ(Czytaj(baza), Oczekiwana(odwrocona, {3}));

    // Records appended after the listing, one of them damaged: read, and refused, as without an index.
    std::vector<TKursPelny> dluzsza = h;
    dluzsza.push_back(Kurs(QStringLiteral("NOWY"), std::nan(""), 1));
    const QByteArray przed = Czytaj(baza);
    Zapisz(historia, Pelne(dluzsza));
    EXPECT_THROW(DefiniujBaze(dir.path(), marzec, kom, DalejBezPostepu, l.Indeks.get()), TBladWeWy);
    EXPECT_EQ(Czytaj(baza), przed);

    // A stopped listing gives no index.
    Zapisz(historia, Pelne(h));
    EXPECT_FALSE(ZaladujMiesiace(dir.path(), kom, [](qint64, qint64) { return false; }).Indeks);
    EXPECT_TRUE(kom.Cisza());
}

} // namespace
} // namespace merkat
