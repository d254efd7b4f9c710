#include "core/fees/ModelDepozytow.h"

#include "core/common/Daty.h"

namespace merkat {
namespace {

// The entry a drop-down list shows for a text: the same spelling, else the first equal to it
// with letter case ignored, as the list's own search finds it.
QString Wpis(const QStringList& kontrakty, const QString& nazwa) {
    if (kontrakty.contains(nazwa)) {
        return nazwa;
    }
    const int k = IndeksKontraktu(kontrakty, nazwa);
    return k >= 0 ? kontrakty[k] : QString();
}

} // namespace

const std::array<TKolumnaListy, 4>& KolumnyDepozytow() {
    static const std::array<TKolumnaListy, 4> k{{
        {QStringLiteral("NAZWA"), 150},
        {QStringLiteral("DATA WYG."), 100},
        {QStringLiteral("DEPOZYT [%]"), 90},
        {QStringLiteral("MNOŻNIK"), 81},
    }};
    return k;
}

TModelDepozytow::TModelDepozytow(const QString& katalogProgramu, IKomunikaty& komunikaty)
    : Dzis(DzisDni), tabela_(katalogProgramu, komunikaty), katalogProgramu_(katalogProgramu) {}

void TModelDepozytow::WypelnijListe(const QStringList& kontrakty) {
    kontrakty_ = ListaKontraktow(kontrakty);
    // The field is a drop-down list: it can only show an entry the new choice has.
    UstawPola(pola_);
}

int TModelDepozytow::IndeksWybranegoKontraktu() const {
    // The field holds an entry's own spelling, so the exact entry is the one it shows.
    return static_cast<int>(kontrakty_.indexOf(pola_.Kontrakt));
}

void TModelDepozytow::WczytajDepozyty(const QString& nazwaPortfela) {
    // Kept even when the load fails, so the next showing tries the same table again.
    nazwaPortfela_ = nazwaPortfela;
    wczytana_ = true;
    zaznaczony_ = -1;
    tabela_.WczytajDepozyty(nazwaPortfela);
}

void TModelDepozytow::PrzygotujPokaz(const QString& kontrakt) {
    tabele_ = NazwyTabelDepozytow(katalogProgramu_);
    pola_.DzienWygasniecia = Dzis ? Dzis() : DzisDni();
    pola_.Kontrakt = Wpis(kontrakty_, kontrakt);
    // Before any portfolio's table was asked for there is nothing to read, and the list stays
    // empty with nowhere to be saved: an empty name would still make the file name ".dpz".
    if (wczytana_) {
        WczytajDepozyty(nazwaPortfela_);
    }
}

QString TModelDepozytow::Tekst(int wiersz, int kolumna) const {
    if (wiersz < 0 || wiersz >= LiczbaWierszy()) {
        return QString();
    }
    const TWierszDepozytu& w = tabela_.Wiersze()[static_cast<std::size_t>(wiersz)];
    switch (kolumna) {
    case KolumnaNazwy:
        return w.Kontrakt;
    case KolumnaWygasniecia:
        return w.TekstWygasniecia();
    case KolumnaProcentu:
        return w.TekstProcentu;
    case KolumnaMnoznika:
        return w.TekstMnoznika;
    default:
        return QString();
    }
}

void TModelDepozytow::UstawPola(const TPolaDepozytu& pola) {
    pola_ = pola;
    pola_.Kontrakt = Wpis(kontrakty_, pola.Kontrakt);
}

void TModelDepozytow::Zaznacz(int wiersz) {
    if (wiersz < 0 || wiersz >= LiczbaWierszy()) {
        zaznaczony_ = -1;
        return;
    }
    zaznaczony_ = wiersz;
    const TWierszDepozytu& w = tabela_.Wiersze()[static_cast<std::size_t>(wiersz)];
    pola_.Kontrakt = Wpis(kontrakty_, w.Kontrakt);
    pola_.DzienWygasniecia = static_cast<double>(w.DzienWygasniecia);
    pola_.TekstProcentu = w.TekstProcentu;
    pola_.TekstMnoznika = w.TekstMnoznika;
}

int TModelDepozytow::Dodaj() {
    const int nowy =
        tabela_.Dodaj(pola_.Kontrakt, pola_.DzienWygasniecia, pola_.TekstProcentu, pola_.TekstMnoznika);
    // A row put in before the selected one moves it down; a namesake goes after it.
    if (nowy >= 0 && zaznaczony_ >= 0 && nowy <= zaznaczony_) {
        ++zaznaczony_;
    }
    return nowy;
}

int TModelDepozytow::Popraw() {
    if (zaznaczony_ < 0) {
        return -1;
    }
    const int nowy = tabela_.Popraw(zaznaczony_, pola_.Kontrakt, pola_.DzienWygasniecia, pola_.TekstProcentu,
                                    pola_.TekstMnoznika);
    if (nowy >= 0) {
        zaznaczony_ = nowy;
    }
    return nowy;
}

bool TModelDepozytow::Usun() {
    if (zaznaczony_ < 0) {
        return false;
    }
    tabela_.Usun(zaznaczony_);
    zaznaczony_ = -1;
    return true;
}

bool TModelDepozytow::ZaladujZ(const QString& nazwa) {
    try {
        if (!tabela_.ZaladujZ(nazwa)) {
            return false;
        }
    } catch (...) {
        // A copy that failed keeps the list; a reload that failed has emptied it.
        if (zaznaczony_ >= LiczbaWierszy()) {
            zaznaczony_ = -1;
        }
        throw;
    }
    zaznaczony_ = -1;
    return true;
}

void TModelDepozytow::Zatwierdz() const {
    tabela_.ZapiszDepozyty();
}

} // namespace merkat
