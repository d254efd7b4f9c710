#include "core/organizer/ListyOrganizera.h"

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"

#include <QDir>
#include <QFileInfo>

namespace merkat {

void TListaKluczy::Wyczysc() {
    klucze_.clear();
    zbior_.clear();
}

void TListaKluczy::Ustaw(const QStringList& linie) {
    Wyczysc();
    for (const QString& l : linie) {
        if (!l.isEmpty()) {
            Dodaj(l);
        }
    }
}

bool TListaKluczy::Dodaj(const QString& klucz) {
    if (zbior_.contains(klucz)) {
        return false;
    }
    zbior_.insert(klucz);
    klucze_ << klucz;
    return true;
}

bool TListaKluczy::Usun(const QString& klucz) {
    if (!zbior_.remove(klucz)) {
        return false;
    }
    klucze_.removeOne(klucz);
    return true;
}

bool TListaKluczy::Przelacz(const QString& klucz) {
    if (Usun(klucz)) {
        return false;
    }
    Dodaj(klucz);
    return true;
}

bool TListaKluczy::ZawieraPoczatek(const QString& poczatek, const QString& pominiety) const {
    for (const QString& k : klucze_) {
        if (k.startsWith(poczatek) && k != pominiety) {
            return true;
        }
    }
    return false;
}

void TListaKluczy::WczytajPlik(const QString& sciezka) {
    if (QFileInfo::exists(sciezka)) {
        Ustaw(CzytajLinie(sciezka, MaksRozmiarPlikuOrganizera));
    }
}

namespace {

// A line's name is what stands before its first "="; a line without one has no name.
bool TaSamaNazwa(const QString& linia, const QString& nazwa) {
    const qsizetype rowne = linia.indexOf(QLatin1Char('='));
    return rowne >= 0 && QStringView(linia).left(rowne).compare(nazwa, Qt::CaseInsensitive) == 0;
}

} // namespace

bool TListaKalendarza::Wartosc(const QString& nazwa, QString& wartosc) const {
    for (const QString& l : linie_) {
        if (TaSamaNazwa(l, nazwa)) {
            wartosc = l.mid(l.indexOf(QLatin1Char('=')) + 1);
            return true;
        }
    }
    return false;
}

int TListaKalendarza::UsunNazwy(const QStringList& nazwy) {
    return static_cast<int>(linie_.removeIf([&nazwy](const QString& l) {
        for (const QString& n : nazwy) {
            if (TaSamaNazwa(l, n)) {
                return true;
            }
        }
        return false;
    }));
}

void TListaKalendarza::Dodaj(const QString& nazwa, const QString& wartosc) {
    linie_ << nazwa + QLatin1Char('=') + wartosc;
}

void TListaKalendarza::WczytajPlik(const QString& sciezka) {
    if (QFileInfo::exists(sciezka)) {
        linie_ = CzytajLinie(sciezka, MaksRozmiarPlikuOrganizera);
    }
}

} // namespace merkat
