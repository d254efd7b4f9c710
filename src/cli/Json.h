#pragma once

#include <QString>

#include <vector>

namespace merkat::cli {

// A JSON writer that keeps keys in the order they are added (the design's field order).
class TJson {
public:
    TJson& Obiekt();
    TJson& KoniecObiektu();
    TJson& Tablica(const QString& klucz);
    TJson& KoniecTablicy();
    TJson& Tekst(const QString& klucz, const QString& wartosc);
    // Full precision: the shortest text that reads back the same; NaN and infinities are null.
    TJson& Liczba(const QString& klucz, double wartosc);
    TJson& Calkowita(const QString& klucz, long long wartosc);
    // yyyy-mm-dd, or null when the value is no day.
    TJson& Data(const QString& klucz, double dni);
    QString Wynik() const { return wynik_ + QLatin1Char('\n'); }

private:
    void Klucz(const QString& klucz);
    void Wciecie();
    QString wynik_;
    std::vector<bool> pierwszy_;
};

} // namespace merkat::cli
