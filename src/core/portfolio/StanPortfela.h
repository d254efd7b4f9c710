#pragma once

#include "core/fees/Depozyty.h"
#include "core/portfolio/ListaNazw.h"
#include "core/portfolio/OrganizujTabPos.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/portfolio/PorzadekWierszy.h"
#include "core/portfolio/PrzebiegiTransakcji.h"
#include "core/portfolio/WierszePortfela.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace merkat {

class IKomunikaty;
class TListKursow;

// What a portfolio window holds while a portfolio is open, without the window: the portfolio
// object and its path, the transaction list, the lists the rebuild makes, the name lists, the
// index names, the change flags, and the questions the entry panels and the charts ask of them.
class TStanPortfela {
public:
    TStanPortfela(const QString& katalogProgramu, TListKursow& kursy, IKomunikaty& komunikaty);

    QString SciezkaPortfela;
    TTabelaDepozytow Depozyty; // the portfolio's futures margin-deposit table

    TListaNazw OpUznPap;       // securities operations of code 0
    TListaNazw OpObcPap;       // ... of code 1
    TListaNazw OpUznFin;       // crediting cash operations
    TListaNazw OpObcFin;       // debiting cash operations
    TListaNazw OpFinZWplywem;  // cash operations that count for the portfolio index
    TListaNazw OpFinBezWplywu; // ... that do not
    QStringList ListaIndeksow; // dane/NDK.ini: indexes the database holds that cannot be traded

    bool ZmianyOperacji = false; // an operation changed since the last save
    bool ZmianyUstawien = false; // a settings field changed since the page was shown
    bool DoPrzeliczenia = true;  // the charts and the index must be recomputed
    bool Zamykanie = false;      // the window is closing
    QString OstatniaIlosc = QStringLiteral("1");
    TSortowanieNaglowkami SortowanieNaglowkami; // the three header directions of the holdings lists

    // The securities operations as the list shows them; entries add rows here and to the
    // portfolio's TPosPapiery, and the rebuild sorts it.
    std::vector<TWierszTransakcji> Transakcje;
    // E: the latest foundation date the settings allow, the earliest purchase or sale or today.
    double NajpozniejszaDataZalozenia = 0;

    // "Today" for prices, kinds, expiries and the current futures result; the clock's day unless set.
    double Dzis;
    // The unknown-price prompt; without it every prompt counts as cancelled.
    TPytanieOKurs PytanieOKurs;

    TPlikPortfela& Portfel() { return *portfel_; }
    const TPlikPortfela& Portfel() const { return *portfel_; }
    const QString& KatalogProgramu() const { return katalogProgramu_; }

    // OtworzPlik: loads the file (missing commission tables reported), its deposit table and the
    // transaction list. A file of another version is refused with a message and false, leaving the
    // window's state as it was: an empty portfolio in its place could later be saved over the
    // file. Throws TBladWeWy when the file or its deposit table cannot be read.
    bool OtworzPlik(const QString& sciezka);
    // Zaladuj: the index names, the default operation names, the rebuild, the flags cleared.
    void Zaladuj();
    // The rebuild; it also adds the names of the stored cash operations to the name lists.
    void OrganizujTabPos();

    // The results of the last rebuild.
    const TWynikPrzeliczenia& Wynik() const { return wynik_; }
    const std::vector<TWierszKasy>& Kasa() const { return wynik_.Kasa; }
    const std::vector<TWierszPosiadania>& Posiadane() const { return wynik_.Posiadane; }
    const std::vector<TWierszZamknietegoKontraktu>& ZamknieteKontrakty() const {
        return wynik_.ZamknieteKontrakty;
    }
    const QStringList& ListaPapierow() const { return wynik_.ListaPapierow; }

    // A header click on the holdings list or on the composition-on-a-day list: the header's new
    // text, empty for a header that does not sort.
    QString KliknijNaglowekPosiadanych(int naglowek);
    QString KliknijNaglowekSkladu(int naglowek);

    // AddOpToListUznOp / AddOpToListObcOp: a cash-operation name of a side, counted or not for the index.
    void AddOpToListUznOp(const QString& nazwa, bool wplyw);
    void AddOpToListObcOp(const QString& nazwa, bool wplyw);

    // The pieces of `nazwa` (exactly that name) the transaction list holds at the end of the day:
    // code 1 takes away, codes 0 and 2 add; splits are not applied.
    qint64 IlePrzed(const QString& nazwa, double dzien) const;
    // The initial cash plus the signed amounts of the ledger up to the end of the day.
    double GotowkaNaDzien(double dzien) const;
    TDaneDepozytu DaneDepozytu(const QString& nazwa) const;
    // The contract's expiry; today without a table entry or while closing.
    double DataWygasniecia(const QString& nazwa) const;
    // The unrealised result of the open futures positions of the holdings list at today's prices.
    double WynikKontraktow() const;
    TCenyZakupu CenyZakupu(const QString& nazwa, qint64 posiadane, const QString& litera) const;
    TDopasowanie DopasujOtwarcia(const QString& nazwa, const QString& otwarcie, int indeksZamkniecia,
                                 qint64 ilosc, const QString& zamkniecie) const;
    double DepozytOtwartych(const QString& nazwa, const QString& otwarcie, qint64 q) const;

    // The composition-on-a-day list (columns 0 to 4 of the holdings rows).
    std::vector<TWierszPosiadania> SkladNaDzien;
    void DodajPozycjeNaDzien(const QString& nazwa, qint64 ilosc, double procentDepozytu, double dzien);
    // WynikKontraktow over the composition-on-a-day list, with the day's prices and the operations
    // up to the end of the day.
    double WynikKontraktowNaDzien(double dzien) const;

private:
    TZrodlaPrzeliczenia Zrodla();
    double WynikDlaWierszy(const std::vector<TWierszPosiadania>& wiersze, double dzienKursu,
                           const double* doDnia) const;

    QString katalogProgramu_;
    TListKursow& kursy_;
    IKomunikaty& komunikaty_;
    std::unique_ptr<TPlikPortfela> portfel_;
    TWynikPrzeliczenia wynik_;
};

// dane/NDK.ini below the program root.
QString SciezkaIndeksow(const QString& katalogProgramu);

} // namespace merkat
