#pragma once

#include "core/common/Postep.h"
#include "core/market/ListKursowIndeks.h"
#include "core/market/RekordyKursow.h"
#include "core/market/TmpKursy.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace merkat {

class IKomunikaty;

// Kind indexes of the quote database (and of the fee tables).
inline constexpr int TypAkcji = 0;
inline constexpr int TypObligacji = 1;
inline constexpr int TypKontraktow = 2;
inline constexpr int TypWarrantow = 3;

struct TKursDnia {
    double Data = 0;
    double Kurs = 0;
};

struct TKursyPapieru {
    QString Nazwa;
    int Typ = TypAkcji;           // fixed by the security's first record in wgpw.dat
    std::vector<TKursDnia> Kursy; // by Data ascending once the load is over
    int Liczba() const { return static_cast<int>(Kursy.size()); }
};

// One record of odsetki.obl. Its key is the trimmed bond name, "=", the day as yyyy-mm-dd; the
// text is made when asked for, since the lookups go through an index and a full history holds
// many entries.
struct TWpisOdsetek {
    TOdsetkiObl Rekord;
    QString Klucz() const;
};

// An interest entry's key as a pair: the case-folded trimmed name and the day. Equal pairs are
// exactly equal key texts, since the day part of a text is a date of fixed width, or empty for a
// day that is no calendar day (all such days share one key, as their texts do).
struct TKluczOdsetek {
    QString Nazwa;
    qint64 Dzien = 0;
    bool operator==(const TKluczOdsetek&) const = default;
};
size_t qHash(const TKluczOdsetek& k, size_t seed = 0);
// The day part of an interest key: the whole day, or one value for every day that is no date.
qint64 DzienKluczaOdsetek(double dzien);

// How the load takes wgpw.dat apart: the records read at once, and the threads sharing the file.
// Each thread takes a run of whole blocks; a file shorter than two threads' share is one run.
struct TPodzialLadowania {
    int Watki = 0; // 0: one per processor the program may run on, at most MaksWatkow
    qint64 RekordowWBloku = 16384;
    qint64 RekordowNaWatek = 262144;
    static constexpr int MaksWatkow = 8;
};

// The in-memory quote database, rebuilt from dane/kursy/wgpw.dat at start-up and after every
// change of the database files. Securities keep the order of their first appearance in the file;
// names are compared byte for byte, so names differing only in letter case are two securities.
class TListKursow {
public:
    // Empties the object before a load, the user's typed prices included.
    void Inicjuj();

    // Loads the database beside and from `sciezkaWgpw` (wgpw.dat). Without obligacje.nom beside
    // it nothing is loaded and TBladWeWy is thrown; so is any other input/output error except a
    // failed block of wgpw.dat, which is reported as 202 and skipped. Damaged records (a day that
    // is no number, a record cut at the end of a file) are left out with one 202. Progress is
    // the start-up gauge in per cent (30 to 75) out of 100; the load cannot be stopped, since a
    // part of the database would give wrong prices, so the callback's answer is not asked for.
    void Laduj(const QString& sciezkaWgpw, IKomunikaty& komunikaty, const TPostep& postep = DalejBezPostepu);

    // The index of the security with exactly this name, or -1.
    int Indeks(const QString& nazwa) const;

    // The date of the newest quote (the first one of that day) with its price in `kurs`, bonds
    // converted to money with the interest accrued by `dzis`. A name without quotes gives price -1
    // and `dzis`. The caller's today, not the clock: a portfolio shown for another day must value
    // its bonds with that day's interest.
    double OstatniKurs(const QString& nazwa, double& kurs, double dzis) const;

    // The last positive price on or before the day (Saturday and Sunday count as the Friday
    // before), bonds converted to money. `znaleziony` is true only when the security has a quote
    // on a day before the requested one; before that the oldest price is given. `typ` gets the
    // security's kind and is left as it was when the name has no quotes (the price is then 0).
    double KursNaDzien(const QString& nazwa, int& typ, bool& znaleziony, double dzien) const;

    // The names of the securities of a kind, in database order.
    QStringList WypelnijListe(int typ) const;

    double KursUzytkownika(const QString& nazwa) const { return kursyUzytkownika_.Kurs(nazwa); }
    void DodajKursUzytkownika(const QString& nazwa, double kurs) { kursyUzytkownika_.Dodaj(nazwa, kurs); }

    // A bond price in per cent of the nominal value as money per bond. The interest entries
    // are looked up by `dzienOdsetek` and then by `dzienKursu`, the day of the quote the price
    // comes from (see the .cpp for why).
    double PrzeliczObligacje(const QString& nazwa, double kurs, double dzienOdsetek, double dzienKursu) const;

    // The interest entry of the trimmed name on a day (letter case ignored), or null.
    const TWpisOdsetek* OdsetkiNaDzien(const QString& nazwa, double dzien) const;
    // The first interest entry of the trimmed name on any day (letter case ignored), or null.
    const TWpisOdsetek* PierwszeOdsetki(const QString& nazwa) const;
    // The first line of obligacje.nom whose part before "=" is the first two letters of the name
    // (letter case ignored), or null.
    const QString* LiniaNominalu(const QString& nazwa) const;

    const std::vector<TKursyPapieru>& Papiery() const { return papiery_; }
    int LiczbaPapierow() const { return static_cast<int>(papiery_.size()); }
    int BiezacyPapier() const { return biezacyPapier_; }
    const std::vector<TWpisOdsetek>& Odsetki() const { return odsetki_; }
    const QStringList& Nominaly() const { return nominaly_; }
    const TTmpKursy& KursyUzytkownika() const { return kursyUzytkownika_; }

    // How the following loads split the file (the result never depends on it).
    void UstawPodzial(const TPodzialLadowania& podzial) { podzial_ = podzial; }

private:
    struct TCzesc;
    void LadujNominaly(const QString& katalog);
    void LadujOdsetki(const QString& katalog, IKomunikaty& komunikaty);
    void LadujKursy(const QString& sciezkaWgpw, IKomunikaty& komunikaty, const TPostep& postep);
    bool LadujKursyRownolegle(int plik, qint64 wszystkie, bool& zleRekordy, const TPostep& postep);
    void LadujKursyKolejno(int plik, qint64 wszystkie, bool& zleRekordy, IKomunikaty& komunikaty,
                           const TPostep& postep);
    int DodajPapier(const TNapis16& nazwa, std::uint8_t litera, const TKluczNazwy& klucz);
    void UporzadkujKursy();
    int LiczbaWatkow(qint64 rekordow) const;
    const TWpisOdsetek* OdsetkiZlozonej(const QString& nazwaZlozona, double dzien) const;

    std::vector<TKursyPapieru> papiery_;
    TIndeksNazw indeks_;
    int biezacyPapier_ = -1;
    TPodzialLadowania podzial_;

    std::vector<TWpisOdsetek> odsetki_;
    QHash<TKluczOdsetek, int> odsetkiPoKluczu_; // -> first entry
    QHash<QString, int> odsetkiPoNazwie_;       // case-folded trimmed name -> first entry
    QStringList nominaly_;
    TTmpKursy kursyUzytkownika_;
};

} // namespace merkat
