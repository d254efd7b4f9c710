#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include "core/common/PlikiTekstowe.h"

// The organizer's text files and the lists read from them: Windows-1250 lines ending in CR LF,
// read whole and written whole.
namespace merkat {

// No organizer file is anywhere near this size; a larger one is refused rather than read.
inline constexpr qint64 MaksRozmiarPlikuOrganizera = qint64(32) << 20;

// A list of markers or keys (ListaPrzeczytanych, ListaNieprzeczytanych, ListaInformacji). Each key
// is held at most once: adding a key the list holds changes nothing, so one removal always clears
// a mark however often it was set. Keys compare exactly; the order of first addition is kept for
// the file.
class TListaKluczy {
public:
    void Wyczysc();
    // Replaces the content with the lines: empty lines and repeats are dropped.
    void Ustaw(const QStringList& linie);
    bool Zawiera(const QString& klucz) const { return zbior_.contains(klucz); }
    // False when the key was already there.
    bool Dodaj(const QString& klucz);
    // False when the key was not there.
    bool Usun(const QString& klucz);
    // Adds a missing key, removes a present one; true when it is present afterwards.
    bool Przelacz(const QString& klucz);
    // Whether some key other than `pominiety` starts with `poczatek`.
    bool ZawieraPoczatek(const QString& poczatek, const QString& pominiety) const;
    const QStringList& Klucze() const { return klucze_; }

    // The list's file, when it exists, replaces the content. Throws TBladWeWy.
    void WczytajPlik(const QString& sciezka);
    void ZapiszPlik(const QString& sciezka) const { ZapiszLinie(sciezka, klucze_); }

private:
    QStringList klucze_;
    QSet<QString> zbior_;
};

// ListaKalendarza: the lines of dane/kalendarz.dat, each a name, "=", and a value. A line's name is
// what stands before its first "=" (a line without one has no name); names are compared without
// regard to letter case. Lines the organizer does not know are kept as they are.
class TListaKalendarza {
public:
    void Ustaw(const QStringList& linie) { linie_ = linie; }
    const QStringList& Linie() const { return linie_; }

    // The value of the first line with this name; false when there is none.
    bool Wartosc(const QString& nazwa, QString& wartosc) const;
    // Removes every line with one of these names; returns how many went.
    int UsunNazwy(const QStringList& nazwy);
    void Dodaj(const QString& nazwa, const QString& wartosc);

    // The file, when it exists, replaces the content. Throws TBladWeWy.
    void WczytajPlik(const QString& sciezka);
    void ZapiszPlik(const QString& sciezka) const { ZapiszLinie(sciezka, linie_); }

private:
    QStringList linie_;
};

} // namespace merkat
