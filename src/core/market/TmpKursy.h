#pragma once

#include <QString>

#include <vector>

namespace merkat {

// The name without the characters up to the space (code 32 and below) at either end: quote names
// are padded and compared this way.
QString PrzytnijNazwe(const QString& nazwa);

// Prices the user typed during this run for securities without a quote. Names are kept trimmed
// and with the letters a to z as capitals (other letters keep their case), so "pko " and "PKO"
// are one entry while "ŁÓDŹ" and "łódź" are two.
class TTmpKursy {
public:
    struct TWpis {
        QString Nazwa;
        double Kurs = 0;
    };

    static QString Klucz(const QString& nazwa);

    void Wyczysc() { wpisy_.clear(); }
    // The remembered price, or -1 when there is none.
    double Kurs(const QString& nazwa) const;
    // Remembers the price unless one is remembered already: the first price stays.
    void Dodaj(const QString& nazwa, double kurs);
    const std::vector<TWpis>& Wpisy() const { return wpisy_; }

private:
    // A handful of entries per run: a linear search is the cheapest structure.
    std::vector<TWpis> wpisy_;
};

} // namespace merkat
