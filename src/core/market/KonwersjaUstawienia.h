#pragma once

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

// The settings of the quote export window as a model: the chosen fields, separators, date
// pattern, target, header, sort and starting date, and the named sets kept in the settings
// store under Konwerter.
namespace merkat {

// The entries of the list of available fields, in their order; a field is known by its first letter.
QStringList DostepnePola();
// The header name of a field letter ("name", "date", "open", ...); empty for an unknown letter.
QString NazwaWNaglowku(QChar litera);
// The entry a loaded set shows for a stored letter: "NAZWA" for N, "DATA" for D, "OPEN", "HIGH",
// "LOW", "CLOSE", "VOLUME" for the others; empty for an unknown letter.
QString PolePoWczytaniu(QChar litera);

// Thousands separator choices, numbered as the stored settings number them.
enum TSeparatorTysiecy : int { SepTysiecyApostrof = 1, SepTysiecySpacja = 2, SepTysiecyBrak = 3 };

struct TUstawieniaKonwersji {
    QStringList Wybrane; // the chosen fields' entries, in line order ("NAME", "NAZWA", "CLOSE"...)
    bool JedenPlik = true;
    int NazwyPlikowZ = 0; // 0 "NAZWA", 1 "DATA"; anything else: none chosen
    QString Rozszerzenie = QStringLiteral(".txt");
    QString Separator = QStringLiteral(";"); // as typed
    QString FormatDaty = QStringLiteral("rrrr-mm-dd");
    QString Cel; // a file (one file) or a folder (many files)
    bool UzyjNaglowka = false;
    QString Naglowek;
    bool SortujWgNazwy = true;
    bool PrzecinekDziesietny = true;
    int SeparatorTysiecy = SepTysiecyBrak; // a TSeparatorTysiecy
    bool OdDaty = false;
    double Data = DzisDni(); // the starting date; the window sets today again when it is shown
    bool Zastap = false;

    // The first letters of the chosen fields, e.g. NDOHLCV.
    QString Wartosci() const;
    // The separator as the lines use it: without blanks and control characters around it.
    QString SeparatorUzywany() const;
    // The generated header ("<<"): the header names of the chosen fields joined by the separator.
    QString NaglowekPol() const;
};

// The buttons of the chosen-field list. Selections are row indices; `wybrane` is the chosen list.
// Inserts the selected available entries, in their order, after the first selected chosen row
// (at the end when none is selected).
void WstawPola(QStringList& wybrane, const QList<int>& zaznaczoneWybrane, const QStringList& dodawane);
void UsunPola(QStringList& wybrane, const QList<int>& zaznaczone);
// Each selected row one place up (down); false, and nothing moves, when the first (last) row is
// selected: the window then beeps. The selection follows the rows.
bool PrzesunPolaWGore(QStringList& wybrane, QList<int>& zaznaczone);
bool PrzesunPolaWDol(QStringList& wybrane, QList<int>& zaznaczone);

// The starting date an earlier export of the index left in `katalog`: the last line of WIG.txt,
// the text between its first and second comma, its first 8 characters as yyyymmdd. False, and
// `data` unchanged, when there is no such file or no valid date.
bool DataOdZKatalogu(const QString& katalog, double& data);

// The named sets: each is the group Konwerter/NAME of QSettings("Valdor", "MK"), with the value
// names the window has always used.
class TZestawyKonwersji {
public:
    TZestawyKonwersji();
    // Over another store (tests use a file of their own).
    explicit TZestawyKonwersji(QSettings& ustawienia);
    ~TZestawyKonwersji();

    QStringList Nazwy() const;
    bool Istnieje(const QString& nazwa) const;

    // A set's name is one key of the store: not blank, and without "/" or "\", which would make
    // it a key below another (a set the list never shows) or, for an empty name, put the values
    // into the group Konwerter itself.
    static bool PoprawnaNazwa(const QString& nazwa);
    static QString TekstBlednejNazwy();

    // "Zapisz": a name that is not PoprawnaNazwa is refused with TekstBlednejNazwy; otherwise asks,
    // then writes every value into the set (created when missing). False when refused or the
    // answer was no.
    bool Zapisz(const TUstawieniaKonwersji& u, const QString& nazwa, IKomunikaty& k);
    // "Odczytaj": asks, then reads the set's values in their order into `u`. A value that is
    // missing or unreadable stops the reading with error 346; what was read before it stays. A
    // name that is not PoprawnaNazwa names no set (error 346).
    bool Wczytaj(TUstawieniaKonwersji& u, const QString& nazwa, IKomunikaty& k);

    // False, and nothing written, for a name that is not PoprawnaNazwa.
    bool ZapiszBezPytania(const TUstawieniaKonwersji& u, const QString& nazwa);
    bool WczytajBezPytania(TUstawieniaKonwersji& u, const QString& nazwa, IKomunikaty& k);
    // Removes the set with every value in it; false when there is no set of that name.
    bool Usun(const QString& nazwa);

private:
    std::unique_ptr<QSettings> wlasne_;
    QSettings* s_;
};

} // namespace merkat
