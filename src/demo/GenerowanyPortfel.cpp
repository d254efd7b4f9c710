#include "demo/GenerowanyPortfel.h"

#include "core/portfolio/PrzebiegiTransakcji.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace merkat::demo {

TGenerowanyPortfel::TGenerowanyPortfel(TGenerowanaBaza& baza, int n)
    : Plik(baza.Komunikaty), Depozyty(baza.Root(), baza.Komunikaty) {
    const int liczbaDni = baza.Ustawienia.LiczbaDni;
    Plik.StanPoczatkowy = 10'000'000;
    Plik.DataZalozenia = baza.Dzien(0);
    Plik.Prowizje[TypKontraktow].DepozytDomyslny = 10;
    Depozyty.WczytajDepozyty(QString::fromLatin1(baza.Ustawienia.Portfel));
    std::mt19937 los(static_cast<unsigned>(n));
    std::vector<int> pozycja(TGenerowanaBaza::LiczbaPapierow, 0); // futures: signed open contracts
    for (int i = 0; i < n; ++i) {
        const double data = baza.Dzien(static_cast<int>(static_cast<long long>(i) * (liczbaDni - 1) / n));
        if (los() % 10 == 0) {
            TOpFin f;
            f.Data = data;
            const bool wplata = los() % 2 == 0;
            f.NazwaOp = wplata ? QStringLiteral("Wpłata własna") : QStringLiteral("Wypłata własna");
            (wplata ? f.Uznanie : f.Obciazenie) = 100 + los() % 5000;
            Plik.OperacjeFin.Dodaj(f);
            continue;
        }
        const int p = static_cast<int>(los() % TGenerowanaBaza::LiczbaPapierow);
        const QString nazwa = TGenerowanaBaza::NazwaPapieru(p);
        int typ = 0;
        bool znaleziony = false;
        const double kurs = baza.Kursy.KursNaDzien(nazwa, typ, znaleziony, data);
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
            r.NazwaOp = zamknij ? (dluga ? ZamkniecieDlugiej : ZamkniecieKrotkiej)
                                : (dluga ? OtwarcieDlugiej : OtwarcieKrotkiej);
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
        Plik.PosPapiery.Dodaj(r);
        Transakcje.push_back(WierszTransakcjiZPliku(r));
    }
}

} // namespace merkat::demo
