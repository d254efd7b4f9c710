#include "core/portfolio/WierszePortfela.h"

#include "core/common/Liczby.h"
#include "core/portfolio/TekstyKwot.h"
#include "core/portfolio/TekstyWierszy.h"

#include <cmath>

namespace merkat {

const std::array<const char*, 11> TytulyTransakcji = {
    "DATA", "PAPIER", "TRANSAKCJA", "ILOŚĆ", "KURS", "BRUTTO", "PROWIZJA", "NETTO", "UWAGI", "", ""};
const std::array<const char*, 13> TytulyKasy = {"DATA",
                                                "TYP OPERACJI",
                                                "OPIS OPERACJI",
                                                "KASA WINIEN",
                                                "KASA MA",
                                                "SALDO GOTÓWKOWE",
                                                "",
                                                "",
                                                "",
                                                "",
                                                "",
                                                "",
                                                ""};
const std::array<const char*, 10> TytulyPosiadanych = {"PAPIER",
                                                       "ILOŚĆ",
                                                       "WARTOŚĆ",
                                                       "KURS",
                                                       "Z DNIA",
                                                       "",
                                                       "ŚREDNIA CENA ZAKUPU",
                                                       "MIN. CENA ZAKUPU",
                                                       "MAX. CENA ZAKUPU",
                                                       "ZYSK/STRATA"};
const std::array<const char*, 12> TytulyZamknietychKontraktow = {
    "Data",          "Nazwa",      "VC",    "RP",
    "VC+RP",         "PAP^.DZ",    "ZAINW", "ZAINW*(Pap^.DZ/100",
    "Pap^.Prowizja", "ZAMK+VC+RP", "Incom", "(ZAMK+VC+RP) - Incom"};

TWierszTransakcji WierszTransakcji(const TOpPap& r) {
    TWierszTransakcji w;
    w.Rekord = r;
    NapiszTransakcje(w);
    w.Ikona = r.RodzajOp <= OpWniesienie ? r.RodzajOp : -1;
    return w;
}

TWierszTransakcji WierszTransakcjiZPliku(const TOpPap& r) {
    TWierszTransakcji w = WierszTransakcji(r);
    if (r.RodzajOp == OpWniesienie) {
        w.Rekord.WartoscBrutto = 0;
        w.Rekord.WartoscNetto = 0;
    }
    return w;
}

TZnacznikKasy ZnacznikKasy(TRodzajWierszaKasy rodzaj) {
    switch (rodzaj) {
    case TRodzajWierszaKasy::SaldoPoczatkowe:
        return TZnacznikKasy::Stp;
    case TRodzajWierszaKasy::OperacjaPapieru:
        return TZnacznikKasy::Pap;
    default:
        return TZnacznikKasy::Usr;
    }
}

QString TekstLiczby(double wartosc) {
    static const QString Zero = QStringLiteral("0");
    return wartosc == 0 ? Zero : TekstLiczbyNajkrotszy(wartosc);
}

double OdczytLiczby(double wartosc) {
    if (!std::isfinite(wartosc) || wartosc == 0) {
        return 0;
    }
    return wartosc;
}

double KwotaZTekstu(const QString& tekst) {
    double w = 0;
    return CzytajKwote(tekst, w) ? w : 0.0;
}

TPaskiStanu PaskiStanu(double wartoscPortfela, double kontoZwykle, double depozyt, double zyskZFutures) {
    const QString zl = QStringLiteral(" zł ");
    TPaskiStanu p;
    p.WartoscPortfela = QStringLiteral(" Wart. portf.: ") + TekstKwoty(wartoscPortfela) + zl;
    p.KontoZwykle = QStringLiteral(" K.Z: ") + TekstKwoty(kontoZwykle) + zl;
    if (depozyt != 0) {
        p.Depozyt = QStringLiteral(" Dep. zabezp.: ") + TekstKwoty(depozyt) + zl;
    }
    if (zyskZFutures != 0) {
        p.ZyskKontraktow = QStringLiteral(" ") +
                           (zyskZFutures >= 0 ? QStringLiteral("Zysk") : QStringLiteral("Strata")) +
                           QStringLiteral(" na kontraktach: ") + TekstKwoty(zyskZFutures) + zl;
    } else {
        p.ZyskKontraktow = QStringLiteral(" Zysk na kontraktach 0 zł ");
    }
    p.StrataNaKontraktach = !(zyskZFutures >= 0);
    return p;
}

} // namespace merkat
