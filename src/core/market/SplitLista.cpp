#include "core/market/SplitLista.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/common/PorownajPozycje.h"
#include "core/market/Split.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace merkat {
namespace {

// The list view sorts its rows by caption text, as every list of the program does.
bool PrzedNazwa(const QString& a, const QString& b) {
    const TPozycjaListy pa{a, {}};
    const TPozycjaListy pb{b, {}};
    return PorownajPozycje(&pa, &pb, 1) < 0;
}

} // namespace

QString TWierszSplitu::TekstDaty() const {
    return merkat::TekstDaty(Data);
}

QString TWierszSplitu::TekstWspolczynnika() const {
    return QString::number(Wspolczynnik);
}

QString TekstBlednegoWspolczynnika() {
    return QStringLiteral("Współczynnik splitu musi być liczbą całkowitą większą od zera!");
}

int TListaSplitow::Wstaw(TWierszSplitu wiersz) {
    const auto miejsce = std::upper_bound(
        wiersze_.begin(), wiersze_.end(), wiersz.Nazwa,
        [](const QString& nazwa, const TWierszSplitu& w) { return PrzedNazwa(nazwa, w.Nazwa); });
    const auto indeks = miejsce - wiersze_.begin();
    wiersze_.insert(miejsce, std::move(wiersz));
    return static_cast<int>(indeks);
}

void TListaSplitow::Wczytaj(const QString& sciezka, IKomunikaty& komunikaty) {
    if (!QFileInfo::exists(sciezka)) {
        return;
    }
    const QByteArray dane = CzytajCalyPlik(sciezka, MaksRozmiarSplitow);
    wiersze_.clear();
    const std::vector<TSplit> splity = DekodujSplity(dane);
    wiersze_.reserve(splity.size());
    for (const TSplit& s : splity) {
        wiersze_.push_back({s.Nazwa.Tekst(), s.Data, s.Wspolczynnik});
    }
    // Sorted once, in the order that adding the rows one by one after their namesakes gives:
    // inserting each into the middle of the list would take minutes for a large (damaged) file.
    std::stable_sort(wiersze_.begin(), wiersze_.end(), [](const TWierszSplitu& a, const TWierszSplitu& b) {
        return PrzedNazwa(a.Nazwa, b.Nazwa);
    });
    if (dane.size() % static_cast<qsizetype>(TSplit::Rozmiar) != 0) {
        komunikaty.PokazInfo(
            QStringLiteral("Plik %1 jest uszkodzony: pominięto niepełny rekord na jego końcu.")
                .arg(QDir::toNativeSeparators(sciezka)));
    }
}

void TListaSplitow::Zapisz(const QString& sciezka) const {
    std::vector<TSplit> rekordy;
    rekordy.reserve(wiersze_.size());
    for (const TWierszSplitu& w : wiersze_) {
        // The day is stored as its date text reads back: a whole day.
        double dzien = 0;
        if (!CzytajDate(w.TekstDaty(), dzien)) {
            throw TBladWeWy(QStringLiteral("Split papieru %1 ma błędną datę; plik %2 nie został zapisany")
                                .arg(w.Nazwa, QDir::toNativeSeparators(sciezka)));
        }
        TSplit s;
        s.Nazwa = w.Nazwa;
        s.Data = dzien;
        s.Wspolczynnik = w.Wspolczynnik;
        rekordy.push_back(s);
    }
    ZapiszAtomowo(sciezka, KodujSplity(rekordy));
}

int TListaSplitow::Dodaj(const QString& nazwa, double dzien, const QString& tekstWspolczynnika,
                         IKomunikaty& komunikaty) {
    if (nazwa.trimmed().isEmpty()) {
        return -1;
    }
    bool ok = false;
    const int wspolczynnik = tekstWspolczynnika.trimmed().toInt(&ok, 10);
    if (!ok || wspolczynnik < 1) {
        komunikaty.PokazInfo(TekstBlednegoWspolczynnika());
        return -1;
    }
    return Wstaw({nazwa, DniZDaty(DataZDni(dzien)), wspolczynnik});
}

void TListaSplitow::Usun(int indeks) {
    if (indeks >= 0 && static_cast<std::size_t>(indeks) < wiersze_.size()) {
        wiersze_.erase(wiersze_.begin() + indeks);
    }
}

} // namespace merkat
