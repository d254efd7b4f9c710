#include "core/fees/Depozyty.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/common/Pliki.h"
#include "core/common/PorownajPozycje.h"
#include "core/fees/DepozytKontraktu.h"
#include "core/fees/Prowizja.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace merkat {
namespace {

const QString Rozszerzenie = QStringLiteral(".dpz");
constexpr double MnoznikDomyslny = 10;
constexpr double ProcentDomyslny = 10;

// The list view sorts its rows by caption text, as every list of the program does.
bool PrzedNazwa(const QString& a, const QString& b) {
    const TPozycjaListy pa{a, {}};
    const TPozycjaListy pb{b, {}};
    return PorownajPozycje(&pa, &pb, 1) < 0;
}

std::int32_t CalyDzien(double dzien) {
    const QDate d = DataZDni(dzien);
    return d.isValid() ? static_cast<std::int32_t>(DniZDaty(d)) : 0;
}

} // namespace

QString TWierszDepozytu::TekstWygasniecia() const {
    return TekstDaty(static_cast<double>(DzienWygasniecia));
}

QString TekstBlednejLiczby(const QString& pole, const QString& tekst) {
    return QStringLiteral("Błąd konwersji danych: \"%1\" w polu %2 nie jest liczbą!").arg(tekst, pole);
}

QString TekstZerowegoDepozytu() {
    return QStringLiteral("Depozyt [%] nie może być równy zero!");
}

QString KatalogDepozytow(const QString& katalogProgramu) {
    return QDir(katalogProgramu).filePath(QStringLiteral("dane/tab_dep"));
}

TTabelaDepozytow::TTabelaDepozytow(const QString& katalogProgramu, IKomunikaty& komunikaty)
    : katalogProgramu_(katalogProgramu), komunikaty_(komunikaty) {}

void TTabelaDepozytow::WczytajDepozyty(const QString& nazwa) {
    const QString nazwaPortfela = nazwa; // `nazwa` may be our own member, cleared below (a reload)
    wiersze_.clear();
    sciezka_.clear();
    nazwaPortfela_.clear();
    const QString plik = nazwaPortfela + Rozszerzenie;
    // The portfolio name comes from the portfolio file: it may name no other place than its table.
    if (!ZwyklaNazwaPliku(plik)) {
        throw TBladWeWy(QStringLiteral("Nazwa portfela \"%1\" nie może być nazwą pliku tabeli depozytów")
                            .arg(nazwaPortfela));
    }
    const QString katalog = KatalogDepozytow(katalogProgramu_);
    const QString istniejacy = ZnajdzBezWielkosciLiter(katalog, plik);
    const QString sciezka = istniejacy.isEmpty() ? QDir(katalog).filePath(plik) : istniejacy;
    if (!istniejacy.isEmpty()) {
        const QByteArray dane = CzytajCalyPlik(istniejacy, MaksRozmiarDepozytow);
        qsizetype reszta = 0;
        const std::vector<TDepozytKontraktu> rekordy = DekodujDepozyty(dane, &reszta);
        wiersze_.reserve(rekordy.size());
        for (const TDepozytKontraktu& r : rekordy) {
            TWierszDepozytu w;
            w.Kontrakt = r.Kontrakt.Tekst();
            w.DzienWygasniecia = r.DzienWygasniecia;
            w.TekstProcentu = LiczbaOgolna(r.ProcentDepozytu);
            w.TekstMnoznika = LiczbaOgolna(r.Mnoznik);
            w.Procent = r.ProcentDepozytu;
            w.Mnoznik = r.Mnoznik;
            wiersze_.push_back(std::move(w));
        }
        // Sorted once, in the order that adding the rows one by one after their namesakes gives:
        // inserting each into the middle of the list would take minutes for a large (damaged) file.
        std::stable_sort(wiersze_.begin(), wiersze_.end(),
                         [](const TWierszDepozytu& a, const TWierszDepozytu& b) {
                             return PrzedNazwa(a.Kontrakt, b.Kontrakt);
                         });
        if (reszta != 0) {
            komunikaty_.PokazInfo(
                QStringLiteral("Plik %1 jest uszkodzony: pominięto niepełny rekord na jego końcu.")
                    .arg(QDir::toNativeSeparators(istniejacy)));
        }
    }
    sciezka_ = sciezka;
    nazwaPortfela_ = nazwaPortfela;
}

void TTabelaDepozytow::ZapiszDepozyty() const {
    if (sciezka_.isEmpty()) {
        throw TBladWeWy(QStringLiteral("Nie wczytano tabeli depozytów: nie ma dokąd jej zapisać"));
    }
    std::vector<TDepozytKontraktu> rekordy;
    rekordy.reserve(wiersze_.size());
    for (const TWierszDepozytu& w : wiersze_) {
        if (w.TekstWygasniecia().isEmpty()) {
            throw TBladWeWy(
                QStringLiteral("Kontrakt %1 ma błędną datę wygaśnięcia; plik %2 nie został zapisany")
                    .arg(w.Kontrakt, QDir::toNativeSeparators(sciezka_)));
        }
        TDepozytKontraktu r;
        r.Kontrakt = w.Kontrakt; // the field keeps the first 15 characters
        r.DzienWygasniecia = w.DzienWygasniecia;
        // The numbers the row carries are its texts read back for a typed row and the file's own
        // values for a loaded one, which the general-format texts would round at 15 digits.
        r.ProcentDepozytu = w.Procent;
        r.Mnoznik = w.Mnoznik;
        rekordy.push_back(r);
    }
    const QString katalog = QFileInfo(sciezka_).absolutePath();
    if (!QDir().mkpath(katalog)) {
        throw TBladWeWy(
            QStringLiteral("Nie można utworzyć folderu %1").arg(QDir::toNativeSeparators(katalog)));
    }
    ZapiszAtomowo(sciezka_, KodujDepozyty(rekordy));
}

bool TTabelaDepozytow::CzytajPola(const QString& tekstProcentu, const QString& tekstMnoznika,
                                  TWierszDepozytu& wiersz) const {
    double procent = 0;
    if (!CzytajLiczbe(tekstProcentu, procent)) {
        komunikaty_.PokazInfo(TekstBlednejLiczby(QStringLiteral("DEPOZYT [%]"), tekstProcentu));
        return false;
    }
    double mnoznik = 0;
    if (!CzytajLiczbe(tekstMnoznika, mnoznik)) {
        komunikaty_.PokazInfo(TekstBlednejLiczby(QStringLiteral("MNOŻNIK"), tekstMnoznika));
        return false;
    }
    // The nominal value of a futures operation is its deposit divided by this percentage.
    if (procent == 0) {
        komunikaty_.PokazInfo(TekstZerowegoDepozytu());
        return false;
    }
    wiersz.TekstProcentu = tekstProcentu;
    wiersz.TekstMnoznika = tekstMnoznika;
    wiersz.Procent = procent;
    wiersz.Mnoznik = mnoznik;
    return true;
}

int TTabelaDepozytow::Wstaw(TWierszDepozytu wiersz) {
    const auto miejsce = std::upper_bound(
        wiersze_.begin(), wiersze_.end(), wiersz.Kontrakt,
        [](const QString& nazwa, const TWierszDepozytu& w) { return PrzedNazwa(nazwa, w.Kontrakt); });
    const auto indeks = miejsce - wiersze_.begin();
    wiersze_.insert(miejsce, std::move(wiersz));
    return static_cast<int>(indeks);
}

int TTabelaDepozytow::Dodaj(const QString& kontrakt, double dzienWygasniecia, const QString& tekstProcentu,
                            const QString& tekstMnoznika) {
    TWierszDepozytu w;
    if (!CzytajPola(tekstProcentu, tekstMnoznika, w)) {
        return -1;
    }
    w.Kontrakt = kontrakt;
    w.DzienWygasniecia = CalyDzien(dzienWygasniecia);
    return Wstaw(std::move(w));
}

int TTabelaDepozytow::Popraw(int indeks, const QString& kontrakt, double dzienWygasniecia,
                             const QString& tekstProcentu, const QString& tekstMnoznika) {
    if (indeks < 0 || static_cast<std::size_t>(indeks) >= wiersze_.size()) {
        return -1;
    }
    TWierszDepozytu w;
    if (!CzytajPola(tekstProcentu, tekstMnoznika, w)) {
        return -1;
    }
    w.Kontrakt = kontrakt;
    w.DzienWygasniecia = CalyDzien(dzienWygasniecia);
    wiersze_.erase(wiersze_.begin() + indeks);
    return Wstaw(std::move(w));
}

void TTabelaDepozytow::Usun(int indeks) {
    if (indeks >= 0 && static_cast<std::size_t>(indeks) < wiersze_.size()) {
        wiersze_.erase(wiersze_.begin() + indeks);
    }
}

bool TTabelaDepozytow::ZaladujZ(const QString& nazwaTabeli) {
    const QString nazwa = nazwaTabeli.trimmed();
    if (nazwa.isEmpty()) {
        return false;
    }
    if (!ZwyklaNazwaPliku(nazwa + Rozszerzenie)) {
        komunikaty_.PokazInfo(QStringLiteral("\"%1\" nie jest nazwą tabeli depozytów!").arg(nazwa));
        return false;
    }
    if (komunikaty_.PytajTakNie(QStringLiteral("Czy załadować dane z tabeli depozytów dla portfela: ") +
                                nazwa + QStringLiteral("?")) != mrYes) {
        return false;
    }
    const QString zrodlo = ZnajdzBezWielkosciLiter(KatalogDepozytow(katalogProgramu_), nazwa + Rozszerzenie);
    if (zrodlo.isEmpty()) {
        return false;
    }
    if (sciezka_.isEmpty()) {
        throw TBladWeWy(QStringLiteral("Nie wczytano tabeli depozytów: nie ma dokąd jej skopiować"));
    }
    ZapiszAtomowo(sciezka_, CzytajCalyPlik(zrodlo, MaksRozmiarDepozytow));
    WczytajDepozyty(nazwaPortfela_);
    return true;
}

int TTabelaDepozytow::Znajdz(const QString& kontrakt) const {
    for (std::size_t i = 0; i < wiersze_.size(); ++i) {
        if (wiersze_[i].Kontrakt.compare(kontrakt, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TDaneDepozytu TTabelaDepozytow::DaneDepozytu(const QString& kontrakt, const TProwizja& prowizjaF) const {
    const int i = Znajdz(kontrakt);
    if (i >= 0) {
        const TWierszDepozytu& w = wiersze_[static_cast<std::size_t>(i)];
        return {w.Procent, w.Mnoznik, true};
    }
    // A commission object set up outside a portfolio may still hold 0, which a portfolio never
    // keeps for futures; 0 must not become a margin percentage.
    const double procent = prowizjaF.DepozytDomyslny == 0 ? ProcentDomyslny : prowizjaF.DepozytDomyslny;
    return {procent, MnoznikDomyslny, false};
}

double TTabelaDepozytow::DataWygasniecia(const QString& kontrakt) const {
    const int i = Znajdz(kontrakt);
    return i >= 0 ? static_cast<double>(wiersze_[static_cast<std::size_t>(i)].DzienWygasniecia) : DzisDni();
}

QStringList NazwyTabelDepozytow(const QString& katalogProgramu) {
    QStringList nazwy;
    const QStringList pliki = QDir(KatalogDepozytow(katalogProgramu))
                                  .entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& p : pliki) {
        // The pattern "*.dpz" of a case-insensitive file system.
        if (p.endsWith(Rozszerzenie, Qt::CaseInsensitive)) {
            nazwy << p.left(p.size() - 4);
        }
    }
    return nazwy;
}

QStringList ListaKontraktow(QStringList nazwyKontraktow) {
    std::stable_sort(nazwyKontraktow.begin(), nazwyKontraktow.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return nazwyKontraktow;
}

int IndeksKontraktu(const QStringList& kontrakty, const QString& kontrakt) {
    for (qsizetype i = 0; i < kontrakty.size(); ++i) {
        if (kontrakty[i].compare(kontrakt, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace merkat
