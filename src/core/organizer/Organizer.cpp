#include "core/organizer/Organizer.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace merkat {
namespace {

const QString CzcionkaPola = QStringLiteral("MS Sans Serif");
constexpr int RozmiarPola = 8;

TStylTekstu StylTematu() {
    TStylTekstu s;
    s.Kolor = Kolory::Niebieski;
    s.Podkreslony = true;
    return s;
}

void UstawPole(TDokument& d) {
    d.Wyczysc();
    d.Czcionka = CzcionkaPola;
    d.Rozmiar = RozmiarPola;
}

bool Pusty(const QString& tekst) {
    return tekst.trimmed().isEmpty();
}

// An RTF body starts with "{\rtf" (blanks before it allowed); anything else is plain text.
bool WiadomoscWRtf(const QString& tresc) {
    return tresc.trimmed().startsWith(QStringLiteral("{\\rtf"));
}

} // namespace

TOrganizer::TOrganizer(const QString& katalogProgramu, IKomunikaty& komunikaty)
    : katalogProgramu_(katalogProgramu), komunikaty_(komunikaty), dzien_(QDate::currentDate()) {
    UstawPole(poleInformacji_.Dokument);
}

QString TOrganizer::Sciezka(const char* nazwa) const {
    return QDir(katalogProgramu_).filePath(QStringLiteral("dane/") + QString::fromLatin1(nazwa));
}

bool TOrganizer::Raportuj(const QString& tekstBledu) {
    komunikaty_.PokazBlad(tekstBledu, QString());
    return false;
}

void TOrganizer::Wczytaj() {
    const auto wczytaj = [this](auto& lista, const char* plik) {
        try {
            lista.WczytajPlik(Sciezka(plik));
        } catch (const TBladWeWy& b) {
            Raportuj(b.Tekst());
        }
    };
    wczytaj(listaPrzeczytanych_, "rdkal.dat");
    wczytaj(listaNieprzeczytanych_, "notreaded.dat");
    wczytaj(listaInformacji_, "infos.dat");
    wczytaj(listaKalendarza_, "kalendarz.dat");
    dzien_ = QDate::currentDate();
}

bool TOrganizer::Zamknij() {
    try {
        listaPrzeczytanych_.ZapiszPlik(Sciezka("rdkal.dat"));
        return true;
    } catch (const TBladWeWy& b) {
        return Raportuj(b.Tekst());
    }
}

void TOrganizer::InsertDay(const QDate& dzien) {
    UstawPole(poleInformacji_.Dokument);
    poleInformacji_.TrescRtf.clear();
    dzien_ = dzien;
    WczytajWiadomosci();
    WypelnijSloty();
}

void TOrganizer::WczytajWiadomosci() {
    wiadomosci_.clear();
    wybranaWiadomosc_ = -1;
    QStringList linie;
    try {
        linie = CzytajLinie(SciezkaWiadomosci(katalogProgramu_, dzien_), MaksRozmiarPlikuOrganizera);
    } catch (const TBladWeWy& b) {
        Raportuj(b.Tekst());
        return;
    }
    for (qsizetype i = 0; i < linie.size(); i += 2) {
        TWiadomosc w;
        w.Tytul = linie[i];
        if (i + 1 < linie.size()) {
            w.Tresc = linie[i + 1];
        }
        wiadomosci_.push_back(std::move(w));
    }
    QCollator porzadek{QLocale(QLocale::Polish)};
    porzadek.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(wiadomosci_.begin(), wiadomosci_.end(),
                     [&porzadek](const TWiadomosc& a, const TWiadomosc& b) {
                         return porzadek.compare(a.Tytul, b.Tytul) < 0;
                     });
}

void TOrganizer::WypelnijSloty() {
    for (int n = 0; n < LiczbaSlotow; ++n) {
        TSlot& s = sloty_[static_cast<std::size_t>(n)];
        s = TSlot{};
        QString temat;
        QString tekst;
        QString typ;
        listaKalendarza_.Wartosc(NazwaWpisu(dzien_, n, 'N'), temat);
        listaKalendarza_.Wartosc(NazwaWpisu(dzien_, n, 'W'), tekst);
        const bool jestTyp = listaKalendarza_.Wartosc(NazwaWpisu(dzien_, n, 'T'), typ);
        if (Pusty(temat) && Pusty(tekst)) {
            continue;
        }
        bool liczba = false;
        const int t = typ.trimmed().toInt(&liczba);
        s.Temat = temat;
        s.Tekst = TekstZZapisu(tekst);
        s.Typ = jestTyp && liczba ? t : -1;
        s.Wypelniony = true;
    }
}

void TOrganizer::PokazDzien(const QDate& dzien) {
    InsertDay(dzien);
    if (PoprawnySlot(wybranySlot_)) {
        WybierzSlot(wybranySlot_);
    }
}

void TOrganizer::PrzeladujNieprzeczytane() {
    try {
        listaNieprzeczytanych_.WczytajPlik(Sciezka("notreaded.dat"));
    } catch (const TBladWeWy& b) {
        Raportuj(b.Tekst());
    }
}

QString TOrganizer::KluczWiadomosci(int indeks) const {
    if (indeks < 0 || indeks >= static_cast<int>(wiadomosci_.size())) {
        return {};
    }
    return KluczPrzeczytanej(dzien_, wiadomosci_[static_cast<std::size_t>(indeks)].Tytul);
}

bool TOrganizer::Nieprzeczytana(int indeks) const {
    const QString klucz = KluczWiadomosci(indeks);
    return !klucz.isEmpty() && !listaPrzeczytanych_.Zawiera(klucz);
}

QString TOrganizer::TrescWiadomosci(int indeks) const {
    if (indeks < 0 || indeks >= static_cast<int>(wiadomosci_.size())) {
        return {};
    }
    return TekstZZapisu(wiadomosci_[static_cast<std::size_t>(indeks)].Tresc);
}

void TOrganizer::WybierzWiadomosc(int indeks) {
    if (indeks < 0 || indeks >= static_cast<int>(wiadomosci_.size())) {
        return;
    }
    wybranaWiadomosc_ = indeks;
    UstawPole(poleInformacji_.Dokument);
    poleInformacji_.TrescRtf.clear();
    const QString tresc = TrescWiadomosci(indeks);
    if (WiadomoscWRtf(tresc)) {
        poleInformacji_.TrescRtf = tresc;
    } else {
        poleInformacji_.Dokument.Dodaj(tresc, StylTematu());
    }
}

bool TOrganizer::TykniecieR() {
    if (wybranaWiadomosc_ < 0 || wybranaWiadomosc_ >= static_cast<int>(wiadomosci_.size())) {
        return false;
    }
    TWiadomosc& w = wiadomosci_[static_cast<std::size_t>(wybranaWiadomosc_)];
    if (w.Odliczanie > 0) {
        --w.Odliczanie;
        return false;
    }
    if (w.Odliczanie == 0) {
        listaPrzeczytanych_.Dodaj(KluczWiadomosci(wybranaWiadomosc_));
        w.Odliczanie = -1;
        return true;
    }
    return false;
}

void TOrganizer::UstawPrzeczytana(int indeks) {
    if (indeks < 0 || indeks >= static_cast<int>(wiadomosci_.size())) {
        return;
    }
    listaPrzeczytanych_.Dodaj(KluczWiadomosci(indeks));
    wiadomosci_[static_cast<std::size_t>(indeks)].Odliczanie = -1;
}

void TOrganizer::UstawNieprzeczytana(int indeks) {
    if (indeks < 0 || indeks >= static_cast<int>(wiadomosci_.size())) {
        return;
    }
    listaPrzeczytanych_.Usun(KluczWiadomosci(indeks));
    wiadomosci_[static_cast<std::size_t>(indeks)].Odliczanie = OdliczanieWiadomosci;
}

void TOrganizer::PokazWpis(const TSlot& slot) {
    UstawPole(poleInformacji_.Dokument);
    poleInformacji_.TrescRtf.clear();
    poleInformacji_.Dokument.Dodaj(slot.Temat, StylTematu());
    if (!Pusty(slot.Tekst)) {
        poleInformacji_.Dokument.Dodaj(QStringLiteral("\r\n") + slot.Tekst + QStringLiteral("\r\n\r\n"),
                                       Kolory::Czarny);
    }
}

void TOrganizer::WybierzSlot(int slot) {
    if (!PoprawnySlot(slot)) {
        return;
    }
    podpisPanelu_ = OpisSlotu(slot);
    PokazWpis(sloty_[static_cast<std::size_t>(slot)]);
    wybranySlot_ = slot;
}

bool TOrganizer::PrzygotujEdycje(TEdycjaWpisu& edycja) const {
    if (!PoprawnySlot(wybranySlot_)) {
        return false;
    }
    const TSlot& s = sloty_[static_cast<std::size_t>(wybranySlot_)];
    edycja.Naglowek = TekstDaty(dzien_) + QLatin1Char(' ') + OpisSlotu(wybranySlot_);
    edycja.Temat = s.Temat;
    edycja.Tekst = s.Tekst;
    return true;
}

QString TOrganizer::TekstBrakuTematu() {
    return QStringLiteral("Musisz podać temat, który będzie identyfikowany z wiadomością,\r\n"
                          "oraz typ danej informacji!");
}

QString TOrganizer::TekstBrakuZaznaczenia() {
    return QStringLiteral("Musisz zaznaczyć usuwaną wiadomość!");
}

QString TOrganizer::SprawdzWpis(const QString& temat, int typ) {
    if (Pusty(TematDoZapisu(temat)) || typ < 0 || typ >= LiczbaTypowWpisu) {
        return TekstBrakuTematu();
    }
    return {};
}

bool TOrganizer::ZapiszWpis(const QString& temat, const QString& tekst, int typ) {
    if (!PoprawnySlot(wybranySlot_)) {
        return false;
    }
    const QString blad = SprawdzWpis(temat, typ);
    if (!blad.isEmpty()) {
        komunikaty_.PokazInfo(blad);
        return false;
    }
    const int n = wybranySlot_;
    listaNieprzeczytanych_.Dodaj(KluczWpisu(dzien_, n));
    listaInformacji_.Dodaj(KluczWpisu(dzien_, n));

    const QString zapisanyTemat = TematDoZapisu(temat);
    const QString zapisanyTekst = TekstDoZapisu(tekst);
    TSlot& s = sloty_[static_cast<std::size_t>(n)];
    s.Temat = zapisanyTemat;
    s.Tekst = TekstZZapisu(zapisanyTekst);
    s.Typ = typ;
    s.Wypelniony = true;
    PokazWpis(s);

    const QString nazwaN = NazwaWpisu(dzien_, n, 'N');
    const QString nazwaW = NazwaWpisu(dzien_, n, 'W');
    const QString nazwaT = NazwaWpisu(dzien_, n, 'T');
    listaKalendarza_.UsunNazwy({nazwaN, nazwaW, nazwaT});
    listaKalendarza_.Dodaj(nazwaN, zapisanyTemat);
    listaKalendarza_.Dodaj(nazwaW, zapisanyTekst);
    listaKalendarza_.Dodaj(nazwaT, QString::number(typ));
    return ZapiszKalendarz();
}

bool TOrganizer::UsunWpis() {
    if (!PoprawnySlot(wybranySlot_)) {
        komunikaty_.PokazInfo(TekstBrakuZaznaczenia());
        return false;
    }
    const int n = wybranySlot_;
    listaNieprzeczytanych_.Usun(KluczWpisu(dzien_, n));
    listaInformacji_.Usun(KluczWpisu(dzien_, n));
    listaKalendarza_.UsunNazwy(
        {NazwaWpisu(dzien_, n, 'N'), NazwaWpisu(dzien_, n, 'W'), NazwaWpisu(dzien_, n, 'T')});
    sloty_[static_cast<std::size_t>(n)] = TSlot{};
    UstawPole(poleInformacji_.Dokument);
    poleInformacji_.TrescRtf.clear();
    return ZapiszKalendarz();
}

bool TOrganizer::PrzelaczWiadomosciDnia(bool* nieprzeczytane) {
    const bool stan = listaNieprzeczytanych_.Przelacz(KluczWiadomosciDnia(dzien_));
    if (nieprzeczytane != nullptr) {
        *nieprzeczytane = stan;
    }
    return ZapiszKalendarz();
}

bool TOrganizer::PrzelaczWpis(bool* nieprzeczytane) {
    if (PoprawnySlot(wybranySlot_)) {
        const bool stan = listaNieprzeczytanych_.Przelacz(KluczWpisu(dzien_, wybranySlot_));
        if (nieprzeczytane != nullptr) {
            *nieprzeczytane = stan;
        }
    }
    return ZapiszKalendarz();
}

void TOrganizer::NoweWiadomosciDnia(const QDate& dzien) {
    listaNieprzeczytanych_.Dodaj(KluczWiadomosciDnia(dzien));
    listaInformacji_.Dodaj(KluczWiadomosciDnia(dzien));
}

void TOrganizer::ZapiszZnaczniki() {
    listaNieprzeczytanych_.ZapiszPlik(Sciezka("notreaded.dat"));
    listaInformacji_.ZapiszPlik(Sciezka("infos.dat"));
}

bool TOrganizer::ZapiszKalendarz() {
    try {
        listaKalendarza_.ZapiszPlik(Sciezka("kalendarz.dat"));
        ZapiszZnaczniki();
        return true;
    } catch (const TBladWeWy& b) {
        return Raportuj(b.Tekst());
    }
}

} // namespace merkat
