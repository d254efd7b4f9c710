// The fast rebuild against the literal walks on many generated portfolios: shares,
// bonds, warrants and futures long and short, initial state, cash operations, same-day operations,
// sales and closings before purchases and openings, splits, names differing in case or by
// trailing blanks, unknown prices, unknown operation codes and now and then a negative quantity.
// Every text and every number must be the same, to the bit.

#include "core/portfolio/OrganizujTabPosWzorzec.h"
#include "core/portfolio/SrodowiskoPortfela.h"

#include "core/common/Liczby.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace merkat::test {
namespace {

bool TeSameBity(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

#define ROWNE_BITY(a, b) EXPECT_TRUE(TeSameBity((a), (b))) << #a << ": " << (a) << " vs " << (b)

// A money text read back as the lists' readers did: the grouping spaces removed, 0 for no number.
double Odczyt(const QString& tekst) {
    double w = 0;
    return CzytajLiczbe(UsunSpacje(tekst), w) ? w : 0.0;
}

// The transaction rows' shown amounts are what their texts read back as.
void SprawdzPokazane(const TWierszTransakcji& w) {
    ROWNE_BITY(w.KursPokazany, Odczyt(w.Kolumny[3]));
    ROWNE_BITY(w.BruttoPokazane, Odczyt(w.Kolumny[4]));
    ROWNE_BITY(w.ProwizjaPokazana, Odczyt(w.Kolumny[5]));
    ROWNE_BITY(w.NettoPokazane, Odczyt(w.Kolumny[6]));
}

void PorownajKase(const std::vector<TWierszKasy>& a, const std::vector<TWierszKasy>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "ledger row " << i);
        EXPECT_EQ(a[i].Caption, b[i].Caption);
        EXPECT_EQ(a[i].Kolumny, b[i].Kolumny);
        EXPECT_EQ(a[i].Ikona, b[i].Ikona);
        ROWNE_BITY(a[i].Data, b[i].Data);
        ROWNE_BITY(a[i].Kwota, b[i].Kwota);
        ROWNE_BITY(a[i].Kwoty.Winien, b[i].Kwoty.Winien);
        ROWNE_BITY(a[i].Kwoty.Ma, b[i].Kwoty.Ma);
        ROWNE_BITY(a[i].Kwoty.Przeplyw, b[i].Kwoty.Przeplyw);
        EXPECT_EQ(a[i].Rodzaj, b[i].Rodzaj);
        EXPECT_EQ(a[i].Znacznik(), b[i].Znacznik());
        EXPECT_EQ(a[i].TypOperacji, b[i].TypOperacji);
        EXPECT_EQ(a[i].Opis, b[i].Opis);
        EXPECT_EQ(a[i].Tytul, b[i].Tytul);
        EXPECT_EQ(a[i].Kod, b[i].Kod);
        EXPECT_EQ(a[i].WplywNaIndeks, b[i].WplywNaIndeks);
        ROWNE_BITY(a[i].Saldo, b[i].Saldo);
        ROWNE_BITY(a[i].WinienPokazany, b[i].WinienPokazany);
        ROWNE_BITY(a[i].MaPokazany, b[i].MaPokazany);
    }
}

void PorownajPosiadane(const std::vector<TWierszPosiadania>& a, const std::vector<TWierszPosiadania>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "holdings row " << i);
        EXPECT_EQ(a[i].Caption, b[i].Caption);
        EXPECT_EQ(a[i].Kolumny, b[i].Kolumny);
        EXPECT_EQ(a[i].Ilosc, b[i].Ilosc);
        EXPECT_EQ(a[i].IkonaSplitu, b[i].IkonaSplitu);
        EXPECT_EQ(a[i].Z, b[i].Z);
        ROWNE_BITY(a[i].Wartosc, b[i].Wartosc);
        ROWNE_BITY(a[i].KursPokazany, b[i].KursPokazany);
        ROWNE_BITY(a[i].SredniaCena, b[i].SredniaCena);
        ROWNE_BITY(a[i].MinCena, b[i].MinCena);
        ROWNE_BITY(a[i].MaxCena, b[i].MaxCena);
        ROWNE_BITY(a[i].Wynik, b[i].Wynik);
    }
}

void PorownajZamkniete(const std::vector<TWierszZamknietegoKontraktu>& a,
                       const std::vector<TWierszZamknietegoKontraktu>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "closed futures row " << i);
        EXPECT_EQ(a[i].Caption, b[i].Caption);
        EXPECT_EQ(a[i].Kolumny, b[i].Kolumny);
        ROWNE_BITY(a[i].VC, b[i].VC);
        ROWNE_BITY(a[i].RP, b[i].RP);
        ROWNE_BITY(a[i].ZaInw, b[i].ZaInw);
        ROWNE_BITY(a[i].ZamkVcRp, b[i].ZamkVcRp);
        ROWNE_BITY(a[i].Incom, b[i].Incom);
    }
}

// Names: the quote database holds most of them; some differ from another only in letter case or
// by a trailing blank, some have no quotes at all.
const char* const NazwyAkcji[] = {"AAA",  "aaa",  "BBB",  "BBB ", "DS0509",
                                  "WAR1", "NOWA", "NOWB", "ŁÓDŹ", "łódź"};
const char* const NazwyKontraktow[] = {"FW20M05", "fw20m05", "FW20M05 ", "FW20U05", "FQQQ", "FNOWY"};
const char* const OtwarciaZamkniecia[] = {"Otwarcie długiej pozycji",
                                          "Otwarcie krótkiej pozycji",
                                          "Zamknięcie długiej pozycji",
                                          "Zamknięcie krótkiej pozycji",
                                          " Zamknięcie długiej pozycji",
                                          "Zamknięcie krótkiej pozycji  ",
                                          "Odkup",
                                          "Zakup papierów"};

class TGenerator {
public:
    explicit TGenerator(unsigned ziarno) : los_(ziarno) {}

    int Calkowita(int od, int doW) { return std::uniform_int_distribution<int>(od, doW)(los_); }
    double Rzeczywista(double od, double doW) {
        return std::uniform_real_distribution<double>(od, doW)(los_);
    }
    bool Szansa(double p) { return Rzeczywista(0, 1) < p; }
    double Kurs() { return std::round(Rzeczywista(1, 2500) * 100) / 100; }
    QString Data() { return TekstDaty(Dzien("2005-01-03") + Calkowita(0, 45)); }

    int Ilosc() {
        if (Szansa(0.02)) {
            return -Calkowita(1, 3);
        }
        return Szansa(0.03) ? 0 : Calkowita(1, 8);
    }

    TOpPap Operacja() {
        const int rodzaj = Calkowita(0, 99);
        const QByteArray data = Data().toLatin1();
        if (rodzaj < 45) {
            const char* nazwa = NazwyAkcji[Calkowita(0, std::size(NazwyAkcji) - 1)];
            const std::uint8_t typ = QByteArray(nazwa).startsWith("DS")    ? TypObligacje
                                     : QByteArray(nazwa).startsWith("WAR") ? TypWarranty
                                                                           : TypAkcje;
            const int r = Calkowita(0, 9);
            const std::uint8_t kod = r < 5 ? OpUznanie : (r < 9 ? OpObciazenie : OpWniesienie);
            const char* op = kod == OpUznanie
                                 ? "Zakup papierów"
                                 : (kod == OpObciazenie ? "Sprzedaż papierów" : "Wniesienie papieru");
            TOpPap o = test::Operacja(nazwa, data.constData(), typ, kod, op, Ilosc(), Kurs(),
                                      std::round(Rzeczywista(0, 30) * 100) / 100);
            if (kod == OpWniesienie) {
                o.WartoscBrutto = o.WartoscNetto = 0;
            }
            return o;
        }
        if (rodzaj < 95) {
            const char* nazwa = NazwyKontraktow[Calkowita(0, std::size(NazwyKontraktow) - 1)];
            const char* op = OtwarciaZamkniecia[Calkowita(0, std::size(OtwarciaZamkniecia) - 1)];
            const double procent = Szansa(0.1) ? 0 : (Szansa(0.5) ? 10 : 12.5);
            TOpPap o = Kontrakt(nazwa, data.constData(), op, Ilosc(), Kurs(), Calkowita(0, 12), procent, 10);
            if (Szansa(0.05)) {
                o.TypPapieru = TypAkcje; // a futures name booked under another kind
            }
            return o;
        }
        TOpPap o =
            test::Operacja("AAA", data.constData(), TypAkcje, static_cast<std::uint8_t>(Calkowita(3, 250)),
                           "Zakup papierów", Ilosc(), Kurs());
        return o;
    }

    TOpFin OperacjaFin() {
        const QByteArray data = Data().toLatin1();
        const double kwota = std::round(Rzeczywista(0, 3000) * 100) / 100;
        switch (Calkowita(0, 3)) {
        case 0:
            return OperacjaFin_("Wpłata własna", data, 0, kwota, false);
        case 1:
            return OperacjaFin_("Wypłata własna", data, kwota, 0, false);
        case 2:
            return OperacjaFin_("Księgowanie odsetek", data, 0, kwota, true);
        default:
            return OperacjaFin_("Opłata", data, kwota, 0, true);
        }
    }

private:
    static TOpFin OperacjaFin_(const char* nazwa, const QByteArray& data, double obc, double uzn,
                               bool wplyw) {
        return test::OperacjaFin(data.constData(), nazwa, obc, uzn, wplyw);
    }
    std::mt19937 los_;
};

std::vector<TKursBazy> Notowania() {
    std::vector<TKursBazy> n;
    std::mt19937 los(77);
    std::uniform_real_distribution<double> kurs(1, 2500);
    const struct {
        const char* nazwa;
        char typ;
    } papiery[] = {{"AAA", 'A'},  {"BBB", 'A'},     {"DS0509", 'O'},  {"WAR1", 'W'},
                   {"ŁÓDŹ", 'A'}, {"FW20M05", 'F'}, {"FW20U05", 'F'}, {"FQQQ", 'F'}};
    for (const auto& p : papiery) {
        for (int d = 0; d < 60; d += 3) {
            n.push_back(Notowanie(QString::fromUtf8(p.nazwa),
                                  TekstDaty(Dzien("2005-01-03") + d).toLatin1().constData(),
                                  std::round(kurs(los) * 100) / 100, p.typ));
        }
    }
    return n;
}

struct TPrzebieg {
    TWynikPrzeliczenia wynik;
    std::vector<TWierszTransakcji> transakcje;
    QStringList pytania;
    QStringList info;
};

class Wlasnosci : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy(Notowania());
        e.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 10, 20), WpisDepozytu("FQQQ", "2005-06-17", 0, 25),
                    WpisDepozytu("FNOWY", "2005-06-17", 7.5, 50)});
        e.kursy.Inicjuj();
    }

    TPrzebieg Przebieg(const std::vector<TWierszTransakcji>& transakcje, bool literalnie) {
        TPrzebieg p;
        TListKursow kursy;
        kursy.Laduj(e.baza.Wgpw(), e.komunikaty);
        TKomunikatyTestowe komunikaty;
        p.transakcje = transakcje;
        const TPytanieOKurs pytanie = [&p](const QString& nazwa, const QString&) -> std::optional<double> {
            p.pytania << nazwa;
            return nazwa.startsWith(QLatin1String("NOWA")) ? std::optional<double>(7.25) : std::nullopt;
        };
        const TZrodlaPrzeliczenia z{e.portfel, kursy, e.depozyty, SciezkaSplitow(e.baza.Root()),
                                    e.dzis,    false, pytanie,    komunikaty};
        p.wynik = literalnie ? OrganizujTabPosWzorzec(p.transakcje, z) : OrganizujTabPos(p.transakcje, z);
        p.info = komunikaty.Info;
        return p;
    }

    void Porownaj(int liczbaOperacji, unsigned ziarno) {
        SCOPED_TRACE(::testing::Message() << "seed " << ziarno);
        TGenerator g(ziarno);
        e.portfel.PosPapiery.Wyczysc();
        e.portfel.OperacjeFin.Wyczysc();
        e.portfel.StanPoczatkowy = std::round(g.Rzeczywista(-500, 20000));
        // Mostly after every operation; now and then amid them, with operations dated later.
        e.dzis = g.Szansa(0.7) ? Dzien("2005-06-15") : Dzien("2005-01-03") + g.Calkowita(0, 45);
        std::vector<TSplit> splity;
        if (g.Szansa(0.6)) {
            splity.push_back(Split("aaa", "2005-01-20", g.Calkowita(0, 5)));
        }
        if (g.Szansa(0.3)) {
            splity.push_back(Split("DS0509", "1899-12-30", 4)); // before the day every split counts from
        }
        if (g.Szansa(0.4)) {
            splity.push_back(Split("BBB", "2005-02-01", 3));
            splity.push_back(Split("BBB", "2005-01-10", 2));
        }
        e.Splity(splity);
        std::vector<TWierszTransakcji> transakcje;
        for (int i = 0; i < liczbaOperacji; ++i) {
            transakcje.push_back(WierszTransakcjiZPliku(g.Operacja()));
        }
        for (int i = g.Calkowita(0, 6); i > 0; --i) {
            e.portfel.OperacjeFin.Dodaj(g.OperacjaFin());
        }
        const TPrzebieg szybki = Przebieg(transakcje, false);
        const TPrzebieg wzorzec = Przebieg(transakcje, true);
        ASSERT_EQ(szybki.transakcje.size(), wzorzec.transakcje.size());
        for (std::size_t i = 0; i < szybki.transakcje.size(); ++i) {
            EXPECT_EQ(szybki.transakcje[i].Kolumny, wzorzec.transakcje[i].Kolumny) << "transaction " << i;
            EXPECT_TRUE(szybki.transakcje[i].Rekord == wzorzec.transakcje[i].Rekord) << "transaction " << i;
            SprawdzPokazane(szybki.transakcje[i]);
        }
        PorownajKase(szybki.wynik.Kasa, wzorzec.wynik.Kasa);
        PorownajPosiadane(szybki.wynik.Posiadane, wzorzec.wynik.Posiadane);
        PorownajZamkniete(szybki.wynik.ZamknieteKontrakty, wzorzec.wynik.ZamknieteKontrakty);
        EXPECT_EQ(szybki.wynik.ListaPapierow, wzorzec.wynik.ListaPapierow);
        ROWNE_BITY(szybki.wynik.WartoscPortfela, wzorzec.wynik.WartoscPortfela);
        ROWNE_BITY(szybki.wynik.KontoZwykle, wzorzec.wynik.KontoZwykle);
        ROWNE_BITY(szybki.wynik.DepozytZabezpieczajacy, wzorzec.wynik.DepozytZabezpieczajacy);
        ROWNE_BITY(szybki.wynik.ZyskZFutures, wzorzec.wynik.ZyskZFutures);
        EXPECT_EQ(szybki.wynik.Paski.WartoscPortfela, wzorzec.wynik.Paski.WartoscPortfela);
        EXPECT_EQ(szybki.wynik.Paski.KontoZwykle, wzorzec.wynik.Paski.KontoZwykle);
        EXPECT_EQ(szybki.wynik.Paski.Depozyt, wzorzec.wynik.Paski.Depozyt);
        EXPECT_EQ(szybki.wynik.Paski.ZyskKontraktow, wzorzec.wynik.Paski.ZyskKontraktow);
        EXPECT_EQ(szybki.pytania, wzorzec.pytania);
        EXPECT_EQ(szybki.info, wzorzec.info);
        ++porownane_;
        zamkniete_ += static_cast<int>(szybki.wynik.ZamknieteKontrakty.size());
        biezace_ += Biezacy(szybki.wynik.Kasa);
    }

    static int Biezacy(const std::vector<TWierszKasy>& kasa) {
        int n = 0;
        for (const TWierszKasy& k : kasa) {
            n += k.Rodzaj == TRodzajWierszaKasy::BiezacyWynik;
        }
        return n;
    }

    TSrodowiskoPortfela e;
    int porownane_ = 0;
    int zamkniete_ = 0;
    int biezace_ = 0;
};

TEST_F(Wlasnosci, FastRebuildEqualsTheLiteralWalksOnGeneratedPortfolios) {
    for (unsigned ziarno = 1; ziarno <= 400 && !HasFailure(); ++ziarno) {
        Porownaj(static_cast<int>(ziarno % 60), ziarno);
    }
    // The generated portfolios reach the futures paths the comparison is about.
    EXPECT_GT(zamkniete_, 400);
    EXPECT_GT(biezace_, 100);
}

TEST_F(Wlasnosci, LongerPortfolios) {
    for (unsigned ziarno = 1000; ziarno < 1006 && !HasFailure(); ++ziarno) {
        Porownaj(400, ziarno);
    }
}

} // namespace
} // namespace merkat::test
