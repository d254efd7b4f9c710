#include "core/tools/Kalkulator.h"

#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"

#include <cmath>

namespace merkat {
namespace {

const QString Zero = QStringLiteral("0");

QString Pokaz(double wartosc) {
    return LiczbaOgolna(wartosc);
}

} // namespace

QString TekstBleduNumerycznego(const QString& tekstBledu) {
    return QStringLiteral("BŁĄD WARTOŚCI NUMERYCZNEJ:\r") + tekstBledu;
}

TKalkulator::TKalkulator(IKomunikaty& komunikaty) : komunikaty_(komunikaty) {}

void TKalkulator::Przywroc(const TStan& s) {
    Wyswietlacz = s.wyswietlacz;
    Akumulator = s.akumulator;
    NowaLiczba = s.nowaLiczba;
    Oczekujace = s.oczekujace;
}

void TKalkulator::BladNumeryczny(const QString& tekstBledu) {
    komunikaty_.PokazInfo(TekstBleduNumerycznego(tekstBledu));
}

bool TKalkulator::CzytajWyswietlacz(double& x) {
    if (!CzytajLiczbe(Wyswietlacz, x)) {
        BladNumeryczny(QStringLiteral("'%1' nie jest poprawną liczbą").arg(Wyswietlacz));
        return false;
    }
    return true;
}

bool TKalkulator::Zastosuj(QChar dzialanie, double x, bool& pokazWynik) {
    double w = Akumulator;
    pokazWynik = true;
    switch (dzialanie.toLatin1()) {
    case '+':
        w = Akumulator + x;
        break;
    case '-':
        w = Akumulator - x;
        break;
    case '*':
        w = x * Akumulator;
        break;
    case '/':
        // A divisor shown as exactly "0" gives 0; any other zero ("0,0") is a real division by zero.
        if (Wyswietlacz == Zero) {
            w = 0;
        } else if (x == 0) {
            BladNumeryczny(QStringLiteral("Dzielenie przez zero"));
            return false;
        } else {
            w = Akumulator / x;
        }
        break;
    case '%':
        w = x / 100;
        break;
    default:
        pokazWynik = false;
        break;
    }
    if (!std::isfinite(w)) {
        BladNumeryczny(QStringLiteral("Przekroczenie zakresu liczby zmiennoprzecinkowej"));
        return false;
    }
    Akumulator = w;
    return true;
}

void TKalkulator::Cyfra(int cyfra) {
    if (cyfra < 0 || cyfra > 9) {
        return;
    }
    if (Wyswietlacz == Zero || NowaLiczba) {
        Wyswietlacz.clear();
    }
    Wyswietlacz += QChar(u'0' + cyfra);
    NowaLiczba = false;
}

bool TKalkulator::Dzialanie(QChar dzialanie) {
    const TStan przed = Stan();
    double x = 0;
    if (!CzytajWyswietlacz(x)) {
        return false;
    }
    bool pokazWynik = false;
    // The first operand ('#' pending) is taken as typed; a chained result is shown anew.
    if (Oczekujace == QLatin1Char(BrakDzialania)) {
        Akumulator = x;
    } else if (!Zastosuj(Oczekujace, x, pokazWynik)) {
        Przywroc(przed);
        return false;
    }
    if (pokazWynik) {
        Wyswietlacz = Pokaz(Akumulator);
    }
    Oczekujace = dzialanie;
    NowaLiczba = true;
    if (dzialanie == QLatin1Char('%') && !Rowna()) {
        Przywroc(przed);
        return false;
    }
    return true;
}

bool TKalkulator::Rowna() {
    const TStan przed = Stan();
    double x = 0;
    if (!CzytajWyswietlacz(x)) {
        return false;
    }
    bool pokazWynik = false;
    if (!Zastosuj(Oczekujace, x, pokazWynik)) {
        Przywroc(przed);
        return false;
    }
    if (pokazWynik) {
        Wyswietlacz = Pokaz(Akumulator);
    }
    Oczekujace = QLatin1Char(BrakDzialania);
    NowaLiczba = true;
    return true;
}

bool TKalkulator::Funkcja(TFunkcja funkcja) {
    const TStan przed = Stan();
    double x = 0;
    if (!CzytajWyswietlacz(x)) {
        return false;
    }
    const double w = funkcja == TFunkcja::Kwadrat ? x * x : (x < 0 ? 0.0 : std::sqrt(x));
    if (!std::isfinite(w)) {
        BladNumeryczny(QStringLiteral("Przekroczenie zakresu liczby zmiennoprzecinkowej"));
        Przywroc(przed);
        return false;
    }
    Akumulator = w;
    Wyswietlacz = Pokaz(w);
    Oczekujace = QLatin1Char(BrakDzialania);
    NowaLiczba = true;
    return true;
}

void TKalkulator::Edycja(QChar znak) {
    if (znak == QLatin1Char(',')) {
        if (NowaLiczba) {
            Wyswietlacz = QStringLiteral("0,");
        } else if (!Wyswietlacz.contains(QLatin1Char(','))) {
            Wyswietlacz += QLatin1Char(',');
        }
        NowaLiczba = false;
        return;
    }
    if (znak != QLatin1Char('-') || Wyswietlacz == Zero) {
        return;
    }
    // The sign is the first character only: "1E-6" has a minus in its exponent, not in front.
    if (Wyswietlacz.startsWith(QLatin1Char('-'))) {
        Wyswietlacz.remove(0, 1);
    } else {
        Wyswietlacz.prepend(QLatin1Char('-'));
    }
    // The accumulator follows the sign only while the display shows it (a result, the first
    // operand); a second operand being typed is not the accumulator, whose sign must stay.
    if (NowaLiczba) {
        Akumulator = -Akumulator;
    }
}

void TKalkulator::Kasuj() {
    Przywroc({Zero, 0, true, QLatin1Char(BrakDzialania)});
}

bool TKalkulator::Klawisz(QChar znak) {
    const char16_t z = znak.unicode();
    if (z >= u'0' && z <= u'9') {
        Cyfra(z - u'0');
    } else if (z == u'\r' || z == u'\n' || z == u'=') {
        Rowna();
    } else if (z == u'*' || z == u'+' || z == u'-' || z == u'/') {
        Dzialanie(znak);
    } else if (z == u',' || z == u'.') {
        Edycja(QLatin1Char(','));
    } else {
        return false;
    }
    return true;
}

QString TKalkulator::Otworz(const QString& tekstPola) {
    NowaLiczba = true;
    Oczekujace = QLatin1Char(BrakDzialania);
    double x = 0;
    QString tekst = tekstPola;
    if (!CzytajLiczbe(tekstPola, x)) {
        x = 0;
        tekst = Zero;
    }
    Akumulator = x;
    Wyswietlacz = tekst;
    return tekst;
}

QString TKalkulator::Zatwierdz() {
    Rowna();
    return Wyswietlacz;
}

QPoint PolozenieKalkulatora(QPoint przycisk, QSize rozmiarPrzycisku, QSize rozmiarOkna, QRect ekran) {
    const int prawyEkranu = ekran.x() + ekran.width();
    const int dolEkranu = ekran.y() + ekran.height();
    int lewo = przycisk.x();
    if (lewo + rozmiarOkna.width() > prawyEkranu) {
        lewo = przycisk.x() - (rozmiarOkna.width() - rozmiarPrzycisku.width());
    }
    int gora = przycisk.y() + rozmiarPrzycisku.height();
    if (gora + rozmiarOkna.height() > dolEkranu) {
        gora = przycisk.y() - rozmiarOkna.height();
    }
    return {lewo, gora};
}

} // namespace merkat
