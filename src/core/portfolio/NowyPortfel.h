#pragma once

#include "core/fees/Prowizja.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The new-portfolio wizard `TNowyPortfelForm` and its add-security dialog `TFormDodajPapier`
// without widgets: the pages, the fields as the texts the user typed, the checks, and the
// finishing that writes the new portfolio file.
namespace merkat {

class IKomunikaty;
class TListKursow;

// The commission choice of one kind on the page "Ustawienia wartości prowizji i podatków:".
struct TProwizjaRodzaju {
    bool Liniowa = true;
    QString Wartosc = QStringLiteral("0"); // % for A, O, W; zł per contract for F
    QString Tabela;                        // the table list's text; empty when none is picked
    bool operator==(const TProwizjaRodzaju&) const = default;
};

// A row of "Papiery:": seven texts as entered (the date as yyyy-mm-dd, the type "AKCJE",
// "OBLIGACJE", "FUTURES", "WARRANTS" or empty).
struct TPapierPoczatkowy {
    QString Nazwa, Ilosc, Kurs, Data, Prowizja, Typ, Uwagi;
    bool operator==(const TPapierPoczatkowy&) const = default;
};

// The entries of "Typ papieru:" and the record code of a type text (1..4, 0 for anything else).
const QStringList& TypyPapieru();
int KodTypuPapieru(const QString& typ);

// The name prompt ("Nazwa już istnieje, podaj nową:"): the answer typed, nullopt when given up.
using TPytanieONazwePortfela = std::function<std::optional<QString>(const QString& nazwa)>;

class TModelNowegoPortfela {
public:
    TModelNowegoPortfela(const QString& katalogProgramu, const QString& uzytkownik, IKomunikaty& komunikaty);

    std::function<double()> Dzis;
    TPytanieONazwePortfela PytanieONazwe;

    // Pages 0 "Parametry podstawowe portfela:", 1 "Ustawienia wartości prowizji i podatków:",
    // 2 "Stan początkowy portfela:" and the buttons of the bottom panel.
    int Strona() const { return strona_; }
    bool CofnijDostepne() const { return strona_ > 0; }
    bool DalejDostepne() const { return strona_ < 2; }
    // Once the last page was reached the wizard can be finished from any page.
    bool ZakonczDostepne() const { return zakonczDostepne_; }
    void Dalej();
    void Cofnij();

    QString Nazwa;
    QString Opis; // lines separated by "\n" or CR LF
    std::array<TProwizjaRodzaju, 4> Prowizje;
    QString Gotowka = QStringLiteral("0");
    bool MetodaFIFO = true;

    // On showing: the foundation date and its latest allowed value today, the table names read.
    void PrzygotujPokaz();
    const QStringList& TabeleProwizji() const { return tabele_; }
    double DataZalozenia() const { return dataZalozenia_; }
    double NajpozniejszaData() const { return najpozniejsza_; }
    // The date picker: a later day than allowed is held at the latest allowed one.
    void UstawDateZalozenia(double dzien);

    // The two commission choices of a kind: the table choice needs a table to choose from
    // ("Nie ma zdefinowanych tabeli prowizji!" and linear again). Returns whether linear is on.
    bool UstawLiniowa(int typ, bool liniowa);

    const std::vector<TPapierPoczatkowy>& Papiery() const { return papiery_; }
    // "Dodaj papier": a row from the dialog; a security dated on or before the foundation day
    // moves the foundation back to it and makes that the latest allowed day.
    void DodajPapier(const TPapierPoczatkowy& papier);
    // "Usuń papier": the row goes; with no row (-1) only the latest allowed day is today again.
    void UsunPapier(int wiersz);
    // "Wartość portfela: ..." (cash and quantity × price of every row; 0 when a text is no number).
    QString LiniaWartosci() const;

    // The add-security dialog's four calculators as the page of commissions says (`WczytajProw`).
    void UstawProwizje(std::array<TProwizja, 4>& prowizje) const;

    // "&Zakończ": every field checked (a refusal names the field, nothing written), the name asked
    // again while a portfolio of that name exists, the file written through tmp/tmp.dat and copied
    // into dane/portfele without replacing anything; the scratch file is removed on every path.
    // Returns the new portfolio's path, or nullopt when refused or given up. Throws TBladWeWy when
    // writing fails (nothing is left behind).
    std::optional<QString> Zakoncz();

    // The file Zakoncz writes for portfolio `nazwa`. Nullopt, with the message, when a field is
    // not a number.
    std::optional<QByteArray> Bajty(const QString& nazwa) const;

    static QString KatalogPortfeli(const QString& katalogProgramu);

private:
    QString katalogProgramu_;
    QString uzytkownik_;
    IKomunikaty& komunikaty_;
    int strona_ = 0;
    bool zakonczDostepne_ = false;
    double dataZalozenia_ = 0;
    double najpozniejsza_ = 0;
    QStringList tabele_;
    std::vector<TPapierPoczatkowy> papiery_;
};

// The add-security dialog "Nowy papier:": its fields keep their values between uses, except the
// date, today on every showing.
class TModelDodajPapier {
public:
    explicit TModelDodajPapier(IKomunikaty& komunikaty);

    // The quote database the names and prices come from; none leaves both alone.
    const TListKursow* Baza = nullptr;

    QString Nazwa;
    QString Ilosc = QStringLiteral("0");
    QString Kurs = QStringLiteral("0");
    double Data = 0;
    QString Prowizja = QStringLiteral("0");
    QString Typ; // an entry of TypyPapieru() or empty
    QString Opis;
    QStringList Nazwy; // the name list

    std::array<TProwizja, 4> Prowizje;

    // Before the wizard: the name list of the database's bonds.
    void Przygotuj();
    // Before every showing: the date today.
    void PrzygotujPokaz(double dzis) { Data = dzis; }
    // Name changed or date chosen: the price on that day and the security's type.
    void NazwaZmieniona();
    // Type changed: the name list of that kind.
    void TypZmieniony();
    // Quantity or price changed: an empty one becomes "0", then the commission is computed.
    void KwotaZmieniona();
    // OK: a name and a quantity above 0, else "Musisz wprowadzić poprawne dane!".
    bool Zatwierdz();
    TPapierPoczatkowy Wiersz() const;

private:
    IKomunikaty& komunikaty_;
};

} // namespace merkat
