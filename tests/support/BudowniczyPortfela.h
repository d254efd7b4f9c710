#pragma once

#include "core/common/Daty.h"
#include "core/portfolio/PlikPortfela.h"

#include <QDate>
#include <QString>

namespace merkat::test {

inline double Dzien(const char* tekst) {
    double d = 0;
    CzytajDate(QString::fromLatin1(tekst), d);
    return d;
}

// Builds portfolio contents for tests: .zakup("PKO", "2004-03-01", 100, 25.0).
class TBudowniczyPortfela {
public:
    explicit TBudowniczyPortfela(TPlikPortfela& p) : p_(p) {
        p_.Nazwa = QStringLiteral("Test");
        p_.Wlasciciel = QStringLiteral("Jan Kowalski");
        p_.DataZalozenia = Dzien("2004-01-02");
        for (TNapis256* t : {&p_.TabProwA, &p_.TabProwO, &p_.TabProwF, &p_.TabProwW, &p_.PodatekA,
                             &p_.PodatekO, &p_.PodatekF, &p_.PodatekW}) {
            *t = QStringLiteral("#N");
        }
        p_.MetodaFIFO = 1;
    }

    TBudowniczyPortfela& zakup(const char* nazwa, const char* data, int ilosc, double kurs,
                               double prowizja = 0) {
        p_.PosPapiery.Dodaj(Papier(nazwa, data, ilosc, kurs, prowizja, OpUznanie, "Zakup papierów"));
        return *this;
    }
    TBudowniczyPortfela& sprzedaz(const char* nazwa, const char* data, int ilosc, double kurs,
                                  double prowizja = 0) {
        p_.PosPapiery.Dodaj(Papier(nazwa, data, ilosc, kurs, prowizja, OpObciazenie, "Sprzedaż papierów"));
        return *this;
    }
    TBudowniczyPortfela& wplata(const char* data, double kwota, const char* uwagi = "") {
        TOpFin f;
        f.Data = Dzien(data);
        f.NazwaOp = QStringLiteral("Wpłata własna");
        f.Uwagi = QString::fromUtf8(uwagi);
        f.Uznanie = kwota;
        p_.OperacjeFin.Dodaj(f);
        return *this;
    }
    TBudowniczyPortfela& opis(const char* tekst) {
        p_.UstawOpis(QString::fromUtf8(tekst));
        return *this;
    }

    static TOpPap Papier(const char* nazwa, const char* data, int ilosc, double kurs, double prowizja,
                         std::uint8_t rodzaj, const char* nazwaOp) {
        TOpPap r;
        r.Nazwa = QString::fromUtf8(nazwa);
        r.Data = Dzien(data);
        r.Ilosc = ilosc;
        r.Kurs = kurs;
        r.WartoscBrutto = ilosc * kurs;
        r.Prowizja = prowizja;
        r.WartoscNetto = rodzaj == OpObciazenie ? r.WartoscBrutto - prowizja : r.WartoscBrutto + prowizja;
        r.TypPapieru = TypAkcje;
        r.RodzajOp = rodzaj;
        r.NazwaOp = QString::fromUtf8(nazwaOp);
        return r;
    }

private:
    TPlikPortfela& p_;
};

} // namespace merkat::test
