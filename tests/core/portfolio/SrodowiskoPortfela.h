#pragma once

// A program root for holdings tests: a small quote database, a deposit table, a split list and
// a portfolio with builders for every kind of operation.

#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/fees/DepozytKontraktu.h"
#include "core/fees/Depozyty.h"
#include "core/market/ListKursow.h"
#include "core/market/ListKursowPliki.h"
#include "core/market/Split.h"
#include "core/portfolio/OrganizujTabPos.h"
#include "core/portfolio/PlikPortfela.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>

#include <map>
#include <optional>
#include <vector>

namespace merkat::test {

inline TKursBazy Notowanie(const char* nazwa, const char* dzien, double kurs, char typ = 'A') {
    return Notowanie(QString::fromUtf8(nazwa), dzien, kurs, typ);
}

inline TOpPap Operacja(const char* nazwa, const char* data, std::uint8_t typ, std::uint8_t rodzaj,
                       const char* nazwaOp, int ilosc, double kurs, double prowizja = 0, double depozyt = 0) {
    TOpPap r;
    r.Nazwa = QString::fromUtf8(nazwa);
    r.Data = Dzien(data);
    r.TypPapieru = typ;
    r.RodzajOp = rodzaj;
    r.NazwaOp = QString::fromUtf8(nazwaOp);
    r.Ilosc = ilosc;
    r.Kurs = kurs;
    r.Prowizja = prowizja;
    r.Depozyt = depozyt;
    r.WartoscBrutto = ilosc * kurs;
    r.WartoscNetto = rodzaj == OpObciazenie ? r.WartoscBrutto - prowizja : r.WartoscBrutto + prowizja;
    return r;
}

// A futures record as the entry panel writes it: the nominal value quantity x price x multiplier,
// the net value by "Otwa"/"Zamk".
inline TOpPap Kontrakt(const char* nazwa, const char* data, const char* nazwaOp, int ilosc, double kurs,
                       double prowizja, double procent, double mnoznik) {
    const bool uznanie = QString::fromUtf8(nazwaOp).startsWith(QStringLiteral("Otwarcie dł")) ||
                         QString::fromUtf8(nazwaOp).startsWith(QStringLiteral("Zamknięcie kr"));
    TOpPap r = Operacja(nazwa, data, TypKontrakty, uznanie ? OpUznanie : OpObciazenie, nazwaOp, ilosc, kurs,
                        prowizja, procent);
    r.WartoscBrutto = ilosc * kurs * mnoznik;
    r.WartoscNetto = QString::fromUtf8(nazwaOp).startsWith(QStringLiteral("Otwa"))
                         ? r.WartoscBrutto + prowizja
                         : r.WartoscBrutto - prowizja;
    return r;
}

inline TOpFin OperacjaFin(const char* data, const char* nazwa, double obciazenie, double uznanie,
                          bool wplyw = false, const char* uwagi = "") {
    TOpFin f;
    f.Data = Dzien(data);
    f.NazwaOp = QString::fromUtf8(nazwa);
    f.Uwagi = QString::fromUtf8(uwagi);
    f.Obciazenie = obciazenie;
    f.Uznanie = uznanie;
    f.WplywNaIndeks = wplyw ? 1 : 0;
    return f;
}

inline TDepozytKontraktu WpisDepozytu(const char* nazwa, const char* wygasa, double procent, double mnoznik) {
    TDepozytKontraktu d;
    d.Kontrakt = QString::fromUtf8(nazwa);
    d.DzienWygasniecia = static_cast<std::int32_t>(Dzien(wygasa));
    d.ProcentDepozytu = procent;
    d.Mnoznik = mnoznik;
    return d;
}

inline TSplit Split(const char* nazwa, const char* data, int wspolczynnik) {
    TSplit s;
    s.Nazwa = QString::fromUtf8(nazwa);
    s.Data = Dzien(data);
    s.Wspolczynnik = wspolczynnik;
    return s;
}

class TSrodowiskoPortfela {
public:
    TSrodowiskoPortfela() : depozyty(baza.Root(), komunikaty), portfel(komunikaty), budowniczy(portfel) {
        portfel.KatalogProgramu = baza.Root();
        portfel.StanPoczatkowy = 2000;
        portfel.Prowizje[TypKontraktow].DepozytDomyslny = 10;
        baza.Nominaly();
    }

    void Kursy(const std::vector<TKursBazy>& notowania) {
        baza.Baza(notowania);
        kursy.Inicjuj();
        kursy.Laduj(baza.Wgpw(), komunikaty);
    }
    void Depozyty(const std::vector<TDepozytKontraktu>& wpisy) {
        ZapiszPlik(QDir(baza.Root()).filePath(QStringLiteral("dane/tab_dep/Test.dpz")), KodujDepozyty(wpisy));
        depozyty.WczytajDepozyty(QStringLiteral("Test"));
    }
    void Splity(const std::vector<TSplit>& splity) {
        ZapiszPlik(SciezkaSplitow(baza.Root()), KodujSplity(splity));
    }

    TSrodowiskoPortfela& Dodaj(const TOpPap& r) {
        transakcje.push_back(WierszTransakcjiZPliku(r));
        portfel.PosPapiery.Dodaj(r);
        return *this;
    }
    TSrodowiskoPortfela& Dodaj(const TOpFin& f) {
        portfel.OperacjeFin.Dodaj(f);
        return *this;
    }

    TZrodlaPrzeliczenia Zrodla() {
        return {portfel, kursy, depozyty, SciezkaSplitow(baza.Root()), dzis, zamykanie, pytanie, komunikaty};
    }
    TWynikPrzeliczenia Przelicz() { return OrganizujTabPos(transakcje, Zrodla()); }

    TKatalogBazy baza;
    TKomunikatyTestowe komunikaty;
    TListKursow kursy;
    TTabelaDepozytow depozyty;
    TPlikPortfela portfel;
    TBudowniczyPortfela budowniczy;
    std::vector<TWierszTransakcji> transakcje;
    double dzis = Dzien("2005-06-15");
    bool zamykanie = false;
    TPytanieOKurs pytanie;
};

} // namespace merkat::test
