#pragma once

// The generated program root and portfolio that the portfolio benchmarks share: 200 securities
// (0..119 shares, 120..149 bonds, 150..159 warrants, 160..199 futures) quoted every weekday, a
// deposit table, a few splits, and portfolios of n operations (one in ten a cash operation;
// futures opened and closed on either side).

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/fees/DepozytKontraktu.h"
#include "core/fees/Depozyty.h"
#include "core/market/ListKursow.h"
#include "core/market/RekordyKursow.h"
#include "core/market/Split.h"
#include "core/portfolio/Indeks.h"
#include "core/portfolio/OrganizujTabPos.h"
#include "core/portfolio/PlikPortfela.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <random>

namespace merkat::bench {

struct TUstawieniaBazy {
    int liczbaDni;       // weekdays of history
    int rok;             // the history starts on 1 January of this year; also the seed
    const char* portfel; // the name the deposit table is stored under
    bool indeksyRynku;   // also quote WIG, WIG20, MIDWIG, WIRR and NIF
};

constexpr int LiczbaPapierow = 200;

// 0..119 shares, 120..149 bonds, 150..159 warrants, 160..199 futures.
inline QString NazwaPapieru(int i) {
    if (i >= 160) {
        return QStringLiteral("FW%1M05").arg(i, 3, 10, QLatin1Char('0'));
    }
    if (i >= 150) {
        return QStringLiteral("WAR%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    if (i >= 120) {
        return QStringLiteral("DS%1").arg(i, 4, 10, QLatin1Char('0'));
    }
    return QStringLiteral("SPOLKA%1").arg(i, 3, 10, QLatin1Char('0'));
}

inline char LiteraPapieru(int i) {
    return i >= 160 ? 'F' : (i >= 150 ? 'W' : (i >= 120 ? 'O' : 'A'));
}

// Weekday n of the generated history.
template <const TUstawieniaBazy& U> double DzienNr(int n) {
    return DniZDaty(QDate(U.rok, 1, 1)) + (n / 5) * 7 + n % 5;
}

inline void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    ZapiszAtomowo(sciezka, dane);
}

// The program root with the quote database (and the market indices when asked), the deposit
// table of portfolio U.portfel and splits; one per process.
template <const TUstawieniaBazy& U> struct TBaza {
    QTemporaryDir dir;
    TListKursow kursy;
    TKomunikatyCiche komunikaty;

    TBaza() {
        const QString root = dir.path();
        Zapisz(QDir(root).filePath(QStringLiteral("dane/kursy/obligacje.nom")), "DS=1000\r\n");
        std::mt19937 los(static_cast<unsigned>(U.rok));
        std::uniform_real_distribution<double> zmiana(-0.02, 0.0205);
        std::vector<double> ceny(LiczbaPapierow);
        for (int i = 0; i < LiczbaPapierow; ++i) {
            ceny[i] = i >= 160 ? 1500 : (i >= 120 && i < 150 ? 100 : 10 + i % 90);
        }
        QByteArray wgpw;
        wgpw.reserve(qsizetype(LiczbaPapierow) * U.liczbaDni * qsizetype(TKursBazy::Rozmiar));
        QByteArray rekord(TKursBazy::Rozmiar, '\0');
        for (int d = 0; d < U.liczbaDni; ++d) {
            for (int i = 0; i < LiczbaPapierow; ++i) {
                ceny[i] *= 1 + zmiana(los);
                TKursBazy k;
                k.Nazwa = NazwaPapieru(i);
                k.Data = DzienNr<U>(d);
                k.Kurs = ceny[i];
                k.Typ = static_cast<std::uint8_t>(LiteraPapieru(i));
                k.Pisz(reinterpret_cast<std::uint8_t*>(rekord.data()));
                wgpw += rekord;
            }
        }
        if (U.indeksyRynku) {
            // The five market indices, quoted every day.
            for (const char* indeks : IndeksyRynku) {
                double poziom = 1000;
                for (int d = 0; d < U.liczbaDni; ++d) {
                    poziom *= 1 + zmiana(los);
                    TKursBazy k;
                    k.Nazwa = QString::fromLatin1(indeks);
                    k.Data = DzienNr<U>(d);
                    k.Kurs = poziom;
                    k.Typ = static_cast<std::uint8_t>('A');
                    k.Pisz(reinterpret_cast<std::uint8_t*>(rekord.data()));
                    wgpw += rekord;
                }
            }
        }
        Zapisz(QDir(root).filePath(QStringLiteral("dane/kursy/wgpw.dat")), wgpw);
        std::vector<TDepozytKontraktu> depozyty;
        for (int i = 160; i < LiczbaPapierow; ++i) {
            TDepozytKontraktu d;
            d.Kontrakt = NazwaPapieru(i);
            d.DzienWygasniecia = static_cast<std::int32_t>(DzienNr<U>(U.liczbaDni));
            d.ProcentDepozytu = 10;
            d.Mnoznik = 10;
            depozyty.push_back(d);
        }
        Zapisz(QDir(root).filePath(QStringLiteral("dane/tab_dep/") + QString::fromLatin1(U.portfel) +
                                   QStringLiteral(".dpz")),
               KodujDepozyty(depozyty));
        std::vector<TSplit> splity;
        for (int i = 0; i < 120; i += 15) {
            TSplit s;
            s.Nazwa = NazwaPapieru(i);
            s.Data = DzienNr<U>(U.liczbaDni / 2);
            s.Wspolczynnik = 10;
            splity.push_back(s);
        }
        Zapisz(SciezkaSplitow(root), KodujSplity(splity));
        kursy.Inicjuj();
        kursy.Laduj(QDir(root).filePath(QStringLiteral("dane/kursy/wgpw.dat")), komunikaty);
    }
    static TBaza& Wspolna() {
        static TBaza b;
        return b;
    }
};

// A portfolio of `n` operations in the order they were entered, as the window holds it.
template <const TUstawieniaBazy& U> struct TPortfel {
    TPlikPortfela plik;
    TTabelaDepozytow depozyty;
    std::vector<TWierszTransakcji> transakcje;

    explicit TPortfel(int n)
        : plik(TBaza<U>::Wspolna().komunikaty),
          depozyty(TBaza<U>::Wspolna().dir.path(), TBaza<U>::Wspolna().komunikaty) {
        TBaza<U>& b = TBaza<U>::Wspolna();
        plik.StanPoczatkowy = 10'000'000;
        plik.DataZalozenia = DzienNr<U>(0);
        plik.Prowizje[TypKontraktow].DepozytDomyslny = 10;
        depozyty.WczytajDepozyty(QString::fromLatin1(U.portfel));
        std::mt19937 los(static_cast<unsigned>(n));
        std::vector<int> pozycja(LiczbaPapierow, 0); // futures: signed open contracts
        for (int i = 0; i < n; ++i) {
            const double data =
                DzienNr<U>(static_cast<int>(static_cast<long long>(i) * (U.liczbaDni - 1) / n));
            if (los() % 10 == 0) {
                TOpFin f;
                f.Data = data;
                const bool wplata = los() % 2 == 0;
                f.NazwaOp = wplata ? QStringLiteral("Wpłata własna") : QStringLiteral("Wypłata własna");
                (wplata ? f.Uznanie : f.Obciazenie) = 100 + los() % 5000;
                plik.OperacjeFin.Dodaj(f);
                continue;
            }
            const int p = static_cast<int>(los() % LiczbaPapierow);
            const QString nazwa = NazwaPapieru(p);
            int typ = 0;
            bool znaleziony = false;
            const double kurs = b.kursy.KursNaDzien(nazwa, typ, znaleziony, data);
            TOpPap r;
            r.Nazwa = nazwa;
            r.Data = data;
            r.Kurs = kurs;
            r.Ilosc = 1 + static_cast<int>(los() % 20);
            r.Prowizja = 5;
            if (p >= 160) {
                // Alternate between adding to and closing the open position, either side.
                int& poz = pozycja[static_cast<std::size_t>(p)];
                const bool zamknij = poz != 0 && los() % 2 == 0;
                const bool dluga = poz > 0 || (poz == 0 && los() % 2 == 0);
                if (zamknij) {
                    r.Ilosc = std::min(r.Ilosc, std::abs(poz));
                }
                r.NazwaOp = zamknij ? (dluga ? QStringLiteral("Zamknięcie długiej pozycji")
                                             : QStringLiteral("Zamknięcie krótkiej pozycji"))
                                    : (dluga ? QStringLiteral("Otwarcie długiej pozycji")
                                             : QStringLiteral("Otwarcie krótkiej pozycji"));
                r.RodzajOp = (dluga != zamknij) ? OpUznanie : OpObciazenie;
                poz += (dluga ? 1 : -1) * (zamknij ? -r.Ilosc : r.Ilosc);
                r.TypPapieru = TypKontrakty;
                r.Depozyt = 10;
                r.WartoscBrutto = r.Ilosc * kurs * 10;
                r.WartoscNetto = zamknij ? r.WartoscBrutto - r.Prowizja : r.WartoscBrutto + r.Prowizja;
            } else {
                const bool kupno = los() % 5 < 3;
                r.TypPapieru = p >= 150 ? TypWarranty : (p >= 120 ? TypObligacje : TypAkcje);
                r.RodzajOp = kupno ? OpUznanie : OpObciazenie;
                r.NazwaOp = kupno ? QStringLiteral("Zakup papierów") : QStringLiteral("Sprzedaż papierów");
                r.WartoscBrutto = r.Ilosc * kurs;
                r.WartoscNetto = kupno ? r.WartoscBrutto + r.Prowizja : r.WartoscBrutto - r.Prowizja;
            }
            plik.PosPapiery.Dodaj(r);
            transakcje.push_back(WierszTransakcjiZPliku(r));
        }
    }
};

} // namespace merkat::bench
