#include "core/portfolio/PanelPapierow.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/market/ListKursow.h"
#include "core/market/Split.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/PrzebiegiTransakcji.h"
#include "core/portfolio/StanPortfela.h"

#include <algorithm>
#include <cmath>

namespace merkat {
namespace {

const QString Zakup = QStringLiteral("Zakup papierów");
const QString Sprzedaz = QStringLiteral("Sprzedaż papierów");
const QString LiteraKontraktow = QStringLiteral("F");

int DomyslnaOperacja(const QString& litera) {
    return litera == LiteraKontraktow ? 0 : 1;
}

// The quote database's kind 0..3 as the panel's letter; anything else counts as shares.
QString LiteraTypu(int typ) {
    static const QString litery = QStringLiteral("AOFW");
    return typ >= 0 && typ < litery.size() ? QString(litery[typ]) : QStringLiteral("A");
}

// The letter of a record's TypPapieru (column 8 of the transaction list); empty for another code.
QString LiteraTypuPapieru(std::uint8_t typ) {
    switch (typ) {
    case TypAkcje:
        return QStringLiteral("A");
    case TypObligacje:
        return QStringLiteral("O");
    case TypKontrakty:
        return LiteraKontraktow;
    case TypWarranty:
        return QStringLiteral("W");
    default:
        return {};
    }
}

// The amount fields show two decimals, no grouping: what FormatKwoty rounds to, without its spaces.
QString DwaMiejsca(double wartosc) {
    QString t = UsunSpacje(FormatKwoty(wartosc));
    if (t == QLatin1String("-0,00")) {
        t = QStringLiteral("0,00");
    }
    return t;
}

bool ZawieraBezWielkosci(const QStringList& lista, const QString& nazwa) {
    return lista.contains(nazwa, Qt::CaseInsensitive);
}

// The first entry equal to the name with letter case ignored, as a list box looks it up; -1.
int IndeksBezWielkosci(const QStringList& lista, const QString& nazwa) {
    for (int i = 0; i < lista.size(); ++i) {
        if (lista[i].compare(nazwa, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

QStringList OperacjeRodzaju(const QString& litera) {
    if (litera == LiteraKontraktow) {
        return {OtwarcieDlugiej, ZamkniecieKrotkiej, ZamkniecieDlugiej, OtwarcieKrotkiej};
    }
    return {Zakup, Sprzedaz};
}

std::uint8_t TypPapieruLitery(const QString& litera) {
    if (litera == QLatin1String("A")) {
        return TypAkcje;
    }
    if (litera == QLatin1String("O")) {
        return TypObligacje;
    }
    if (litera == LiteraKontraktow) {
        return TypKontrakty;
    }
    if (litera == QLatin1String("W")) {
        return TypWarranty;
    }
    return TypBrak;
}

bool CzytajIloscPapierow(const QString& tekst, qint64& ilosc) {
    bool ok = false;
    ilosc = tekst.toInt(&ok, 10);
    return ok;
}

QString TPolaPapieru::Operacja() const {
    return IndeksOperacji >= 0 && IndeksOperacji < Operacje.size() ? Operacje[IndeksOperacji] : QString();
}

TPanelPapierow::TPanelPapierow(TModelPortfela& model, TListKursow& kursy, IKomunikaty& komunikaty)
    : model_(model), kursy_(kursy), komunikaty_(komunikaty) {
    // As the window is made: the first kind, today, and the fields of view mode.
    pola_.Typ = QStringLiteral("A");
    pola_.Operacje = OperacjeRodzaju(pola_.Typ);
    pola_.Data = Stan().Dzis;
    pola_.Ilosc = QStringLiteral("1");
    pola_.Kurs = pola_.Brutto = pola_.Prowizja = pola_.Netto = QStringLiteral("0");
}

TStanPortfela& TPanelPapierow::Stan() {
    return model_.Stan();
}

const TStanPortfela& TPanelPapierow::Stan() const {
    return model_.Stan();
}

void TPanelPapierow::Zaladuj() {
    pola_.Data = Stan().Dzis; // the day the window takes as today, set before loading
    pola_.Operacje = OperacjeRodzaju(pola_.Typ);
    pola_.IndeksOperacji = DomyslnaOperacja(pola_.Typ);
    // The choices are filled here too: the window leaves them to the first change of the kind or
    // the operation, and until then every security would count as one that is not on the list.
    ComboBoxOpTransChange();
    pola_.Papier.clear();
    pola_.LabelT11.clear();
}

// --- What the user does

void TPanelPapierow::WybierzDate(double dzien) {
    pola_.Data = dzien;
    DateTimePickerTransChange();
    DateTimePickerTransCloseUp(TNadawcaPapieru::Data);
}

void TPanelPapierow::WpiszPapier(const QString& tekst) {
    pola_.Papier = tekst;
    DateTimePickerTransCloseUp(TNadawcaPapieru::Papier);
}

bool TPanelPapierow::WybierzTyp(const QString& litera) {
    if (TypPapieruLitery(litera) == TypBrak) {
        return false;
    }
    pola_.Typ = litera;
    ComboBoxPTypChange();
    return true;
}

bool TPanelPapierow::WybierzOperacje(const QString& nazwa) {
    const qsizetype i = pola_.Operacje.indexOf(nazwa);
    if (i < 0) {
        return false;
    }
    pola_.IndeksOperacji = static_cast<int>(i);
    ComboBoxOpTransChange();
    return true;
}

void TPanelPapierow::WpiszIlosc(const QString& tekst) {
    pola_.Ilosc = tekst;
    EditTransIloscChange();
}

void TPanelPapierow::WpiszKurs(const QString& tekst) {
    pola_.Kurs = tekst;
    EditTransIloscChange();
}

void TPanelPapierow::WpiszProwizje(const QString& tekst) {
    pola_.Prowizja = tekst;
    MoneyEditProwTransChange();
}

void TPanelPapierow::WpiszUwagi(const QString& tekst) {
    pola_.Uwagi = tekst.left(255);
}

void TPanelPapierow::ZaznaczWiersze(std::vector<int> wiersze) {
    const int liczba = static_cast<int>(Stan().Transakcje.size());
    std::erase_if(wiersze, [liczba](int w) { return w < 0 || w >= liczba; });
    std::sort(wiersze.begin(), wiersze.end());
    wiersze.erase(std::unique(wiersze.begin(), wiersze.end()), wiersze.end());
    zaznaczone_ = std::move(wiersze);
}

int TPanelPapierow::Zaznaczony() const {
    return zaznaczone_.empty() ? -1 : zaznaczone_.front();
}

// --- The value computation

bool TPanelPapierow::Kontrakt() const {
    return IndeksTypu(pola_.LabelT11.isEmpty() ? pola_.Typ : pola_.LabelT11) == TypKontraktow;
}

// +1 when the commission adds to the gross value, -1 when it is taken from it.
double TPanelPapierow::ZnakProwizji(const QString& operacja) const {
    if (operacja.startsWith(QLatin1String("Otwa"))) {
        return 1;
    }
    if (operacja.startsWith(QLatin1String("Zamk"))) {
        return -1;
    }
    return Stan().OpObcPap.Zawiera(operacja) && !Stan().OpUznPap.Zawiera(operacja) ? -1 : 1;
}

void TPanelPapierow::ObliczWartosci() {
    qint64 q = 0;
    double p = 0;
    if (!CzytajIloscPapierow(pola_.Ilosc, q) || !CzytajLiczbe(pola_.Kurs, p)) {
        if (!pola_.Ilosc.isEmpty()) {
            pola_.Ilosc = Stan().OstatniaIlosc;
        } else {
            pola_.Ilosc = QStringLiteral("0");
            pola_.Brutto = QStringLiteral("0");
        }
        return;
    }
    if (pola_.LabelT11.isEmpty()) {
        pola_.LabelT11 = pola_.Typ;
    }
    const int k = IndeksTypu(pola_.LabelT11);
    const TPlikPortfela& portfel = Stan().Portfel();
    double brutto = 0;
    double prowizja = 0;
    if (k != TypKontraktow) {
        brutto = static_cast<double>(q) * p;
        prowizja = portfel.ObliczProwizje(k, brutto);
    } else {
        // A per-contract commission on the number of contracts; the gross value is the margin
        // deposit of the contracts.
        prowizja = portfel.ObliczProwizje(TypKontraktow, static_cast<double>(q));
        const TDaneDepozytu d = Stan().DaneDepozytu(pola_.Papier);
        brutto = static_cast<double>(q) * p * d.Procent / 100 * d.Mnoznik;
    }
    const double netto = brutto + ZnakProwizji(pola_.Operacja()) * prowizja;
    pola_.Prowizja = DwaMiejsca(prowizja);
    pola_.Brutto = DwaMiejsca(brutto);
    pola_.Netto = DwaMiejsca(netto);
    Stan().OstatniaIlosc = pola_.Ilosc;
}

// The gross value again and the net value from the commission as it stands in its field.
void TPanelPapierow::PrzeliczBezProwizji() {
    qint64 q = 0;
    double p = 0;
    double prowizja = 0;
    if (!CzytajIloscPapierow(pola_.Ilosc, q) || !CzytajLiczbe(pola_.Kurs, p) ||
        !CzytajLiczbe(pola_.Prowizja, prowizja)) {
        return;
    }
    double brutto = static_cast<double>(q) * p;
    if (Kontrakt()) {
        const TDaneDepozytu d = Stan().DaneDepozytu(pola_.Papier);
        brutto = brutto * d.Procent / 100 * d.Mnoznik;
    }
    pola_.Brutto = DwaMiejsca(brutto);
    pola_.Netto = DwaMiejsca(brutto + ZnakProwizji(pola_.Operacja()) * prowizja);
}

void TPanelPapierow::EditTransIloscChange() {
    ObliczWartosci();
}

void TPanelPapierow::MoneyEditProwTransChange() {
    PrzeliczBezProwizji();
}

// --- Kind, operation, security and date

QStringList TPanelPapierow::PapieryRodzaju() const {
    return kursy_.WypelnijListe(IndeksTypu(pola_.Typ));
}

// The holdings of the chosen kind; a security the quote database does not hold stays.
QStringList TPanelPapierow::PapieryPosiadane() const {
    const int typ = IndeksTypu(pola_.Typ);
    QStringList papiery;
    for (const TWierszPosiadania& h : Stan().Posiadane()) {
        const int wBazie = TypWBazie(kursy_, h.Caption, Stan().Dzis);
        if (wBazie < 0 || wBazie == typ) {
            papiery << h.Caption;
        }
    }
    return papiery;
}

void TPanelPapierow::BezIndeksow(QStringList& papiery) const {
    const QStringList& indeksy = Stan().ListaIndeksow;
    papiery.removeIf([&indeksy](const QString& p) { return ZawieraBezWielkosci(indeksy, p); });
}

void TPanelPapierow::ComboBoxPTypChange() {
    pola_.Operacje = OperacjeRodzaju(pola_.Typ);
    pola_.IndeksOperacji = DomyslnaOperacja(pola_.Typ);
    ComboBoxOpTransChange();
    ObliczWartosci();
    pola_.IndeksOperacji = -1;
    pola_.Papier.clear();
    if (!pola_.Papiery.isEmpty()) {
        pola_.Papier = pola_.Papiery.front();
    }
    ComboBoxOpTransChange();
}

void TPanelPapierow::ComboBoxOpTransChange() {
    const QString operacja = pola_.Operacja();
    if (operacja.isEmpty()) {
        pola_.Papiery = PapieryRodzaju();
    } else if (pola_.Typ == LiteraKontraktow ? operacja.startsWith(QLatin1Char('O'))
                                             : Stan().OpUznPap.Zawiera(operacja)) {
        pola_.Papiery = PapieryRodzaju();
    } else {
        pola_.Papiery = PapieryPosiadane();
    }
    BezIndeksow(pola_.Papiery);
    ObliczWartosci();
}

void TPanelPapierow::DateTimePickerTransCloseUp(TNadawcaPapieru nadawca) {
    const TStanPortfela& stan = Stan();
    pola_.LabelSplit =
        WspolczynnikSplitu(pola_.Papier, SciezkaSplitow(stan.KatalogProgramu()), pola_.Data) >= 2
            ? QStringLiteral("S")
            : QString();
    if (!pola_.Papier.isEmpty()) {
        int typ = 0; // a security the database does not hold counts as shares at price 0
        bool znaleziony = false;
        const double kurs = kursy_.KursNaDzien(pola_.Papier, typ, znaleziony, pola_.Data);
        pola_.LabelT11 = LiteraTypu(typ);
        WpiszKurs(LiczbaNajkrotsza(kurs));
        pola_.Uwagi.clear();
    }
    if (Kontrakt() && !pola_.Papier.isEmpty() && nadawca != TNadawcaPapieru::Wprowadz) {
        // A contract without a margin entry asks the user to define one, until the window is
        // left without OK. An empty security box is no contract to ask about.
        while (!stan.DaneDepozytu(pola_.Papier).Znaleziony) {
            if (!OknoDepozytow || !OknoDepozytow(pola_.Papier)) {
                break;
            }
        }
    }
    // The net value follows the gross one, so the two fields never disagree after a new entry
    // of the deposit table.
    PrzeliczBezProwizji();
}

void TPanelPapierow::DateTimePickerTransChange() {
    pola_.Uwagi.clear();
}

// --- View mode and edit mode

void TPanelPapierow::SetOpPapNV() {
    if (Stan().Zamykanie) {
        return;
    }
    edycja_ = false;
    pola_.Data = Stan().Dzis;
    widok_ = {};
    pola_.LabelT11.clear();
    pola_.Ilosc = QStringLiteral("1");
    pola_.Kurs = pola_.Prowizja = pola_.Brutto = pola_.Netto = QStringLiteral("0");
    pola_.Uwagi.clear();
}

void TPanelPapierow::SetOpPapV() {
    if (Stan().Zamykanie) {
        return;
    }
    edycja_ = true;
    const int w = Zaznaczony();
    if (w >= 0) {
        pola_.Papiery = PapieryRodzaju();
        pola_.Papier = Stan().Transakcje[static_cast<std::size_t>(w)].Rekord.Nazwa.Tekst();
    } else {
        DateTimePickerTransCloseUp(TNadawcaPapieru::Wprowadz);
    }
}

void TPanelPapierow::ListViewTransakcjeClick() {
    SetOpPapNV();
    const int w = Zaznaczony();
    if (w < 0) {
        pola_.Ilosc = QStringLiteral("0");
        pola_.Brutto = pola_.Netto = QStringLiteral("0,00");
        return;
    }
    const TWierszTransakcji wiersz = Stan().Transakcje[static_cast<std::size_t>(w)];
    using K = TWierszTransakcji::TKolumna;
    const QStringList& k = wiersz.Kolumny;
    if (Stan().OpUznPap.Zawiera(pola_.Operacja())) {
        pola_.Papiery = PapieryRodzaju();
        BezIndeksow(pola_.Papiery);
    } else {
        pola_.Papiery.clear();
        for (const TWierszPosiadania& h : Stan().Posiadane()) {
            pola_.Papiery << h.Caption;
        }
    }
    widok_ = {wiersz.Caption,  k[K::KolPapier],   k[K::KolTransakcja], k[K::KolIlosc], k[K::KolKurs],
              k[K::KolBrutto], k[K::KolProwizja], k[K::KolNetto],      k[K::KolUwagi]};
    pola_.LabelT11 = LiteraTypuPapieru(wiersz.Rekord.TypPapieru);
    if (pola_.LabelT11.isEmpty()) {
        pola_.LabelT11 = pola_.Typ;
    }
    pola_.Data = wiersz.Rekord.Data;
    pola_.Ilosc = k[K::KolIlosc];
    pola_.Prowizja = UsunSpacje(k[K::KolProwizja]);
    // The price too loses its grouping spaces: a price of 1 000 zł or more would otherwise be a
    // text the field cannot convert, and the update would be refused without a word.
    pola_.Kurs = UsunSpacje(k[K::KolKurs]);
    pola_.Uwagi = k[K::KolUwagi];
    pola_.Typ = pola_.LabelT11;
    ComboBoxPTypChange();
    // The row's security selected in its list, letter case ignored; the first entry when the
    // list has no such name (edit mode shows the row's own name again).
    const int p = IndeksBezWielkosci(pola_.Papiery, wiersz.Rekord.Nazwa.Tekst());
    pola_.Papier = p >= 0 ? pola_.Papiery[p] : pola_.Papiery.value(0);
    const QString op = wiersz.Rekord.NazwaOp.Tekst();
    pola_.IndeksOperacji = IndeksBezWielkosci(pola_.Operacje, op);
    ComboBoxOpTransChange();
}

bool TPanelPapierow::DateTimePickerTransKeyDown() {
    return Zaznaczony() >= 0 ? ButtonAktClick() : ButtonWprowadzTransClick();
}

void TPanelPapierow::MIWyczyscClick() {
    pola_.Data = Stan().Dzis;
    if (WyczyscPanelFinansowy) {
        WyczyscPanelFinansowy();
    }
    pola_.Ilosc = QStringLiteral("0");
    pola_.Typ = QStringLiteral("A");
    pola_.Uwagi.clear();
    ComboBoxPTypChange();
    pola_.Papier.clear();
    pola_.IndeksOperacji = 1;
    ComboBoxOpTransChange();
    WpiszKurs(QStringLiteral("0"));
    WpiszProwizje(QStringLiteral("0"));
}

} // namespace merkat
