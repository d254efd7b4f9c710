#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace merkat {

class IKomunikaty;

// One row of the split window's list: columns "Papier", "Data", "Współczynnik".
struct TWierszSplitu {
    QString Nazwa; // as typed or stored: not trimmed
    double Data = 0;
    std::int32_t Wspolczynnik = 1;

    QString TekstDaty() const;
    QString TekstWspolczynnika() const;
};

// The list behind the split window: loaded from Split.dat when the window is shown, edited with
// "Dodaj" and "Usuń", written back on "OK". Rows are kept sorted by name, so the file is written in
// name order.
class TListaSplitow {
public:
    const std::vector<TWierszSplitu>& Wiersze() const { return wiersze_; }

    // Refills the list from the file. When the file does not exist the list keeps what it held.
    // A trailing piece shorter than a record is dropped and reported through `komunikaty`.
    // Throws TBladWeWy when the file cannot be read.
    void Wczytaj(const QString& sciezka, IKomunikaty& komunikaty);

    // Rewrites the file atomically with one record per row in list order, the name cut to 255
    // characters, the day as a whole day. A row whose day has no date text refuses the whole
    // write with TBladWeWy; the file then keeps its old content.
    void Zapisz(const QString& sciezka) const;

    // "Dodaj": nothing when the trimmed name is empty (returns -1); a factor text that is not a
    // whole number of at least 1 is refused with a message (returns -1). Otherwise the row is
    // inserted in name order (after rows of the same name) and its index returned. No check
    // against duplicates or the share list.
    int Dodaj(const QString& nazwa, double dzien, const QString& tekstWspolczynnika, IKomunikaty& komunikaty);

    // "Usuń": removes the row, if there is one at `indeks`.
    void Usun(int indeks);

private:
    int Wstaw(TWierszSplitu wiersz);
    std::vector<TWierszSplitu> wiersze_;
};

// The refusal of a factor that is not a whole number of at least 1.
QString TekstBlednegoWspolczynnika();

} // namespace merkat
