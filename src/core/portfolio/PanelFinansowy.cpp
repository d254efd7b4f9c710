#include "core/portfolio/PanelFinansowy.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/StanPortfela.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace merkat {
namespace {

// The titles and securities operations the ledger makes itself, as the check compares them.
const std::array<const char*, 9> ZastrzezoneNazwy = {
    "zakup papierów",
    "otwarcie długiej pozycji",
    "rozliczenie kontraktu",
    "bieżący wynik na kontraktach",
    "saldo początkowe",
    "zamknięcie krótkiej pozycji",
    "sprzedaż papierów",
    "zamknięcie długiej pozycji",
    "otwarcie krótkiej pozycji",
};

// Only A to Z are lowered: a name typed with a capital Polish letter is not one of them.
QString MaleLacinskie(QString tekst) {
    for (QChar& z : tekst) {
        if (z >= QLatin1Char('A') && z <= QLatin1Char('Z')) {
            z = QChar(z.unicode() + ('a' - 'A'));
        }
    }
    return tekst;
}

QString T(const char* tekst) {
    return QString::fromUtf8(tekst);
}

} // namespace

TRodzajOpFin JakaOpFin(const TStanPortfela& stan, const QString& nazwa) {
    TRodzajOpFin r;
    if (stan.OpUznFin.Zawiera(nazwa)) {
        r.Strona = 0;
    } else if (stan.OpObcFin.Zawiera(nazwa)) {
        r.Strona = 1;
    }
    r.Wplyw = stan.OpFinZWplywem.Zawiera(nazwa);
    return r;
}

TPanelFinansowy::TPanelFinansowy(TModelPortfela& model, IKomunikaty& komunikaty)
    : Data(std::floor(model.Stan().Dzis)), model_(model), stan_(model.Stan()), komunikaty_(komunikaty) {}

void TPanelFinansowy::SetOpFinNV() {
    if (!stan_.Zamykanie) {
        edycja_ = false;
    }
}

void TPanelFinansowy::SetOpFinV() {
    if (!stan_.Zamykanie) {
        edycja_ = true;
    }
}

QStringList TPanelFinansowy::Operacje() const {
    return stan_.OpObcFin.Nazwy() + stan_.OpUznFin.Nazwy();
}

int TPanelFinansowy::Wybrany() const {
    return wybrany_ >= 0 && wybrany_ < static_cast<int>(stan_.Kasa().size()) ? wybrany_ : -1;
}

void TPanelFinansowy::ListViewOpFinClick(int wiersz) {
    wybrany_ = wiersz;
    SetOpFinNV();
    const int w = Wybrany();
    if (w < 0) {
        Operacja.clear();
        LabelOFOp.clear();
        Data = std::floor(stan_.Dzis);
        LabelOFDat = TekstDaty(Data);
        Kwota.clear();
        LabelOFKM.clear();
        Opis.clear();
        return;
    }
    const TWierszKasy& k = stan_.Kasa()[static_cast<std::size_t>(w)];
    Operacja = LabelOFOp = k.TypOperacji;
    Data = std::floor(k.Data);
    LabelOFDat = TekstDaty(k.Data);
    Opis = LabelOpFUw = k.Opis;
    LabelOFKM =
        k.Kwoty.Winien > k.Kwoty.Ma ? k.Kolumny[TWierszKasy::KolWinien] : k.Kolumny[TWierszKasy::KolMa];
    Kwota = UsunSpacje(LabelOFKM);
}

void TPanelFinansowy::ButtonKMCClick() {
    if (Kalkulator) {
        if (const std::optional<QString> wynik = Kalkulator(Kwota)) {
            Kwota = *wynik;
        }
    }
}

bool TPanelFinansowy::SprawdzOperacjeFin() {
    const QString n = MaleLacinskie(Operacja.trimmed());
    if (std::any_of(ZastrzezoneNazwy.cbegin(), ZastrzezoneNazwy.cend(),
                    [&n](const char* z) { return n == QString::fromUtf8(z); })) {
        komunikaty_.PokazInfo(T(TekstZlejNazwyOperacji));
        return false;
    }
    if (n.isEmpty()) {
        komunikaty_.PokazInfo(T(TekstBrakuNazwyOperacji));
        return false;
    }
    // An amount that is no number makes the entry invalid without a message.
    if (!CzytajLiczbe(Kwota, kwota_)) {
        return false;
    }
    if (!(kwota_ > 0)) {
        komunikaty_.PokazInfo(T(TekstWartosciOperacji));
        return false;
    }
    return true;
}

// An operation before the foundation date moves the date to the day before it, once asked. The
// date stays moved whatever the later questions are answered.
bool TPanelFinansowy::PytajODateZalozenia() {
    TPlikPortfela& p = model_.Portfel();
    if (PorownajDaty(Data, p.DataZalozenia) >= 0) {
        return true;
    }
    if (komunikaty_.PytajTakNie(T(TekstPrzesunieciaZalozeniaOperacji)) != mrYes) {
        return false;
    }
    p.DataZalozenia = std::floor(Data) - 1;
    model_.PrzesunDateZalozenia(p.DataZalozenia);
    return true;
}

TPanelFinansowy::TKlasyfikacja TPanelFinansowy::KlasyfikujNazwe() {
    TKlasyfikacja k{true, JakaOpFin(stan_, Operacja)};
    if (k.Rodzaj.Strona >= 0) {
        return k;
    }
    const std::optional<TOdpowiedzNowejOperacji> odpowiedz =
        PytanieONowaOperacje ? PytanieONowaOperacje(Operacja) : std::nullopt;
    if (!odpowiedz) {
        k.Zapisac = false;
        return k;
    }
    k.Rodzaj.Wplyw = odpowiedz->Ma;
    k.Rodzaj.Strona = odpowiedz->Typ == 0 ? 0 : 1;
    if (k.Rodzaj.Strona == 0) {
        stan_.AddOpToListUznOp(Operacja, k.Rodzaj.Wplyw);
    } else {
        stan_.AddOpToListObcOp(Operacja, k.Rodzaj.Wplyw);
    }
    return k;
}

// A row the panel does not edit: the initial balance, or a securities operation.
bool TPanelFinansowy::OdmowaZnacznika(const QString& tekstPap) {
    const TZnacznikKasy z = stan_.Kasa()[static_cast<std::size_t>(Wybrany())].Znacznik();
    if (z == TZnacznikKasy::Usr) {
        return false;
    }
    komunikaty_.PokazInfo(z == TZnacznikKasy::Stp ? T(TekstOperacjiStanuPoczatkowego) : tekstPap);
    return true;
}

void TPanelFinansowy::PoZmianie() {
    stan_.OrganizujTabPos();
    wybrany_ = -1;
    SetOpFinNV();
    stan_.ZmianyOperacji = true;
    stan_.DoPrzeliczenia = true;
}

namespace {

void UstawKwoty(TOpFin& f, int strona, double kwota) {
    f.Obciazenie = strona == 0 ? 0 : kwota;
    f.Uznanie = strona == 0 ? kwota : 0;
}

// The stored operation a ledger row shows, as the row gives it.
TOpFin OperacjaWiersza(const TWierszKasy& k) {
    TOpFin f;
    f.NazwaOp = k.TypOperacji;
    f.Uwagi = k.Opis;
    f.Data = k.Data;
    f.Obciazenie = OdczytLiczby(k.Kwoty.Winien);
    f.Uznanie = OdczytLiczby(k.Kwoty.Ma);
    return f;
}

} // namespace

bool TPanelFinansowy::ButtonAddOpClick() {
    if (!SprawdzOperacjeFin() || !PytajODateZalozenia() ||
        komunikaty_.PytajTakNie(T(TekstPytaniaOZapisOperacji)) != mrYes) {
        return false;
    }
    const TKlasyfikacja k = KlasyfikujNazwe();
    if (!k.Zapisac) {
        return false;
    }
    TOpFin f;
    f.NazwaOp = Operacja;
    f.Data = std::floor(Data);
    f.Uwagi = Opis;
    f.WplywNaIndeks = k.Rodzaj.Wplyw ? 1 : 0;
    UstawKwoty(f, k.Rodzaj.Strona, kwota_);
    model_.Portfel().OperacjeFin.Dodaj(f);
    PoZmianie();
    return true;
}

// The row is checked and looked up before the foundation date is offered to move: a change that
// is refused, or that finds no stored operation, leaves the portfolio as it was.
bool TPanelFinansowy::ButtonModOpClick() {
    if (!SprawdzOperacjeFin() || Wybrany() < 0 || OdmowaZnacznika(T(TekstZmianyOperacjiPapieru))) {
        return false;
    }
    TOperacjeFin& operacje = model_.Portfel().OperacjeFin;
    const int i = operacje.Znajdz(OperacjaWiersza(stan_.Kasa()[static_cast<std::size_t>(Wybrany())]));
    if (i < 0) {
        return false; // a settlement or the current futures result: no stored operation
    }
    if (!PytajODateZalozenia() || komunikaty_.PytajTakNie(T(TekstPytaniaOZapisOperacji)) != mrYes) {
        return false;
    }
    const TKlasyfikacja k = KlasyfikujNazwe();
    if (!k.Zapisac) {
        return false;
    }
    TOpFin& f = operacje[i];
    f.NazwaOp = Operacja;
    f.Data = std::floor(Data);
    f.Uwagi = Opis;
    f.WplywNaIndeks = k.Rodzaj.Wplyw ? 1 : 0;
    UstawKwoty(f, k.Rodzaj.Strona, kwota_);
    PoZmianie();
    return true;
}

bool TPanelFinansowy::ButtonUsOpClick() {
    if (Wybrany() < 0 || OdmowaZnacznika(T(TekstUsunieciaOperacjiPapieru)) ||
        komunikaty_.PytajTakNie(T(TekstPytaniaOUsuniecieOperacji)) != mrYes) {
        return false;
    }
    const TOpFin f = OperacjaWiersza(stan_.Kasa()[static_cast<std::size_t>(Wybrany())]);
    Operacja.clear();
    LabelOFOp.clear();
    Data = std::floor(stan_.Dzis);
    LabelOFDat = TekstDaty(Data);
    Kwota = LabelOFKM = QStringLiteral("0");
    if (!model_.Portfel().OperacjeFin.UsunRekord(f)) {
        komunikaty_.PokazBlad(T(TekstNieusunietejOperacji), T(NumerNieusunietejOperacji));
        return false;
    }
    PoZmianie();
    return true;
}

} // namespace merkat
