#pragma once

#include <QChar>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace merkat {

class IKomunikaty;

// The pop-up calculator's engine. Every key leaves the text to show in Wyswietlacz. A key whose
// display cannot be read as a number (or whose result is no number) shows the numeric-error
// message and leaves the whole state as it was before the key.
class TKalkulator {
public:
    enum class TFunkcja { Pierwiastek, Kwadrat };

    explicit TKalkulator(IKomunikaty& komunikaty);

    QString Wyswietlacz = QStringLiteral("0");
    double Akumulator = 0;
    bool NowaLiczba = true;                        // the next digit starts a new number
    QChar Oczekujace = QLatin1Char(BrakDzialania); // '#', '+', '-', '*', '/', '%'

    static constexpr char BrakDzialania = '#';

    void Cyfra(int cyfra);
    // '+', '-', '*', '/' or '%' ('%' ends the chain at once).
    bool Dzialanie(QChar dzialanie);
    bool Rowna();
    bool Funkcja(TFunkcja funkcja);
    // ',' (the comma key) or '-' (the "-/+" key).
    void Edycja(QChar znak);
    // "CE".
    void Kasuj();

    // A key of the keyboard: Enter ('\r' or '\n') is "=", '*', '+', '-', '/' the operators, ',' and
    // '.' the comma key, '0' to '9' the digits. False for any other key (it is swallowed all the same).
    bool Klawisz(QChar znak);

    // The pop-up opens on a field: the field's text becomes the display and the accumulator. A text
    // that is not a number sets both to zero; the returned text is what the field must then hold.
    QString Otworz(const QString& tekstPola);
    // The OK key: "=", then the text to write into the field.
    QString Zatwierdz();

private:
    struct TStan {
        QString wyswietlacz;
        double akumulator;
        bool nowaLiczba;
        QChar oczekujace;
    };
    TStan Stan() const { return {Wyswietlacz, Akumulator, NowaLiczba, Oczekujace}; }
    void Przywroc(const TStan& s);
    // The display as a number; reports the numeric error when it is none.
    bool CzytajWyswietlacz(double& x);
    // The pending operation applied to `x`; false (with the message shown) on a numeric error.
    bool Zastosuj(QChar dzialanie, double x, bool& pokazWynik);
    void BladNumeryczny(const QString& tekstBledu);

    IKomunikaty& komunikaty_;
};

// "BŁĄD WARTOŚCI NUMERYCZNEJ:" and the conversion error's text on the next line.
QString TekstBleduNumerycznego(const QString& tekstBledu);

// Where the pop-up opens for a button at `przycisk` (top-left corner, screen coordinates) of size
// `rozmiarPrzycisku`: below the button, left edges aligned; right edges aligned when it would
// stick out of the screen on the right; above the button when it does not fit below.
QPoint PolozenieKalkulatora(QPoint przycisk, QSize rozmiarPrzycisku, QSize rozmiarOkna, QRect ekran);

} // namespace merkat
