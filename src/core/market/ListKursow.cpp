#include "core/market/ListKursow.h"

#include "core/common/Daty.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace merkat {
namespace {

// Saturday and Sunday stand for the Friday before.
double BezWeekendu(double dzien) {
    const QDate d = DataZDni(dzien);
    if (!d.isValid()) {
        return dzien;
    }
    switch (d.dayOfWeek()) {
    case Qt::Sunday:
        return dzien - 2;
    case Qt::Saturday:
        return dzien - 1;
    default:
        return dzien;
    }
}

// The first quote whose calendar day is not before `dzien`. Quotes are sorted by Data, and the
// calendar day (the whole part) never decreases along them, so this is a binary search.
std::size_t PierwszyOdDnia(const std::vector<TKursDnia>& kursy, double dzien) {
    const auto it = std::partition_point(
        kursy.begin(), kursy.end(), [dzien](const TKursDnia& k) { return PorownajDaty(k.Data, dzien) < 0; });
    return static_cast<std::size_t>(it - kursy.begin());
}

double WedlugOdsetek(double kurs, const TWpisOdsetek& w) {
    return kurs / 100 * static_cast<double>(w.Rekord.Nominal) + w.Rekord.Wartosc;
}

} // namespace

void TListKursow::Inicjuj() {
    kursyUzytkownika_.Wyczysc();
    biezacyPapier_ = -1;
    papiery_.clear();
    papiery_.shrink_to_fit();
    indeks_.Wyczysc();
    odsetki_.clear();
    odsetkiPoKluczu_.clear();
    odsetkiPoNazwie_.clear();
    nominaly_.clear();
}

int TListKursow::Indeks(const QString& nazwa) const {
    TKluczNazwy klucz;
    return KluczNazwy(nazwa, klucz) ? indeks_.Znajdz(klucz) : -1;
}

double TListKursow::OstatniKurs(const QString& nazwa, double& kurs, double dzis) const {
    kurs = -1;
    const int i = Indeks(nazwa);
    if (i < 0 || papiery_[static_cast<std::size_t>(i)].Kursy.empty()) {
        return dzis;
    }
    const TKursyPapieru& p = papiery_[static_cast<std::size_t>(i)];
    // The first quote of the newest day: the start of the last run of quotes on that day,
    // nearly always the last quote itself.
    const std::vector<TKursDnia>& kursy = p.Kursy;
    const std::size_t n = kursy.size();
    const std::size_t j = n >= 2 && PorownajDaty(kursy[n - 2].Data, kursy[n - 1].Data) == 0
                              ? PierwszyOdDnia(kursy, kursy[n - 1].Data)
                              : n - 1;
    const TKursDnia& k = kursy[j];
    kurs = k.Kurs;
    if (p.Typ == TypObligacji) {
        kurs = PrzeliczObligacje(nazwa, kurs, dzis, k.Data);
    }
    return k.Data;
}

double TListKursow::KursNaDzien(const QString& nazwa, int& typ, bool& znaleziony, double dzien) const {
    dzien = BezWeekendu(dzien);
    znaleziony = false;
    const int i = Indeks(nazwa);
    if (i < 0 || papiery_[static_cast<std::size_t>(i)].Kursy.empty()) {
        return 0;
    }
    const TKursyPapieru& p = papiery_[static_cast<std::size_t>(i)];
    const std::vector<TKursDnia>& kursy = p.Kursy;
    typ = p.Typ;
    std::size_t uzyty = 0; // the quote the price comes from
    // Only a quote on a day before the requested one counts as found; the oldest price is given
    // in any case.
    if (PorownajDaty(kursy.front().Data, dzien) < 0) {
        znaleziony = true;
        // The walk over the positive quotes in date order stops at the first one on or after the
        // day: its own price when it is on the day, else the positive price before it.
        const std::size_t j = PierwszyOdDnia(kursy, dzien);
        std::size_t m = j;
        while (m < kursy.size() && PorownajDaty(kursy[m].Data, dzien) == 0 && !(kursy[m].Kurs > 0)) {
            ++m;
        }
        if (m < kursy.size() && PorownajDaty(kursy[m].Data, dzien) == 0) {
            uzyty = m;
        } else {
            std::size_t b = j;
            while (b > 0 && !(kursy[b - 1].Kurs > 0)) {
                --b;
            }
            // Without a positive price before the day the oldest price stands.
            uzyty = b > 0 ? b - 1 : 0;
        }
    }
    double kurs = kursy[uzyty].Kurs;
    if (typ == TypObligacji) {
        kurs = PrzeliczObligacje(nazwa, kurs, dzien, kursy[uzyty].Data);
    }
    return kurs;
}

QStringList TListKursow::WypelnijListe(int typ) const {
    QStringList nazwy;
    for (const TKursyPapieru& p : papiery_) {
        if (p.Typ == typ) {
            nazwy << p.Nazwa;
        }
    }
    return nazwy;
}

QString TWpisOdsetek::Klucz() const {
    return PrzytnijNazwe(Rekord.Nazwa.Tekst()) + QLatin1Char('=') +
           TekstDaty(static_cast<double>(Rekord.Dzien));
}

qint64 DzienKluczaOdsetek(double dzien) {
    return DataZDni(dzien).isValid() ? static_cast<qint64>(std::trunc(dzien))
                                     : std::numeric_limits<qint64>::min();
}

size_t qHash(const TKluczOdsetek& k, size_t seed) {
    return qHashMulti(seed, k.Nazwa, k.Dzien);
}

const TWpisOdsetek* TListKursow::OdsetkiZlozonej(const QString& nazwaZlozona, double dzien) const {
    const auto it = odsetkiPoKluczu_.constFind(TKluczOdsetek{nazwaZlozona, DzienKluczaOdsetek(dzien)});
    return it == odsetkiPoKluczu_.cend() ? nullptr : &odsetki_[static_cast<std::size_t>(*it)];
}

const TWpisOdsetek* TListKursow::OdsetkiNaDzien(const QString& nazwa, double dzien) const {
    return OdsetkiZlozonej(PrzytnijNazwe(nazwa).toCaseFolded(), dzien);
}

const TWpisOdsetek* TListKursow::PierwszeOdsetki(const QString& nazwa) const {
    const auto it = odsetkiPoNazwie_.constFind(PrzytnijNazwe(nazwa).toCaseFolded());
    return it == odsetkiPoNazwie_.cend() ? nullptr : &odsetki_[static_cast<std::size_t>(*it)];
}

const QString* TListKursow::LiniaNominalu(const QString& nazwa) const {
    const QString litery = nazwa.left(2);
    for (const QString& linia : nominaly_) {
        const qsizetype rowna = linia.indexOf(QLatin1Char('='));
        if (rowna >= 0 && QStringView(linia).left(rowna).compare(litery, Qt::CaseInsensitive) == 0) {
            return &linia;
        }
    }
    return nullptr;
}

// The interest entries are tried by the interest day first. When there is none for that day,
// the next best is the entry of the day the price was quoted: the interest accrued then belongs
// to that very price, whereas the first entry of the bond (the next rule) may be years away.
// The second lookup is skipped when both days are the same calendar day.
double TListKursow::PrzeliczObligacje(const QString& nazwa, double kurs, double dzienOdsetek,
                                      double dzienKursu) const {
    if (nazwa.startsWith(QLatin1String("OK"))) {
        return kurs / 100 * 1000;
    }
    if (!odsetki_.empty()) {
        const QString zlozona = PrzytnijNazwe(nazwa).toCaseFolded();
        if (const TWpisOdsetek* w = OdsetkiZlozonej(zlozona, dzienOdsetek)) {
            return WedlugOdsetek(kurs, *w);
        }
        if (PorownajDaty(dzienKursu, dzienOdsetek) != 0) {
            if (const TWpisOdsetek* w = OdsetkiZlozonej(zlozona, dzienKursu)) {
                return WedlugOdsetek(kurs, *w);
            }
        }
        const auto it = odsetkiPoNazwie_.constFind(zlozona);
        if (it != odsetkiPoNazwie_.cend()) {
            return WedlugOdsetek(kurs, odsetki_[static_cast<std::size_t>(*it)]);
        }
    }
    if (const QString* linia = LiniaNominalu(nazwa)) {
        bool liczba = false;
        const int nominal = linia->mid(3).toInt(&liczba);
        return kurs / 100 * (liczba ? nominal : 1000);
    }
    return kurs / 100 * 1000;
}

} // namespace merkat
