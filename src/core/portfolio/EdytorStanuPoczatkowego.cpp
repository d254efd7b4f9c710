#include "core/portfolio/EdytorStanuPoczatkowego.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/fees/Depozyty.h"
#include "core/market/ListKursow.h"
#include "core/market/Split.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/PorzadekWierszy.h"
#include "core/portfolio/StanPortfela.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace merkat {
namespace {

QString T(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// The letter of a record's kind number; none of the four gives "A".
QString LiteraTypu(std::uint8_t typPapieru) {
    switch (typPapieru) {
    case TypObligacje:
        return QStringLiteral("O");
    case TypKontrakty:
        return QStringLiteral("F");
    case TypWarranty:
        return QStringLiteral("W");
    default:
        return QStringLiteral("A");
    }
}

std::uint8_t TypPapieruLitery(const QString& litera) {
    if (litera == QLatin1String("F")) {
        return TypKontrakty;
    }
    if (litera == QLatin1String("O")) {
        return TypObligacje;
    }
    if (litera == QLatin1String("W")) {
        return TypWarranty;
    }
    return TypAkcje;
}

QString LiteraBazy(int typ) {
    static const char* const litery[] = {"A", "O", "F", "W"};
    return typ >= 0 && typ < 4 ? QString::fromLatin1(litery[typ]) : QStringLiteral("A");
}

// A whole number as the quantity field takes it: an optional sign and digits, within the record's range.
bool CzytajCalkowita(const QString& tekst, qint32& wartosc) {
    const QString t = tekst.trimmed();
    qsizetype i = !t.isEmpty() && (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) ? 1 : 0;
    if (i >= t.size()) {
        return false;
    }
    qint64 w = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) {
            return false;
        }
        w = w * 10 + (t[i].unicode() - '0');
        if (w > qint64(std::numeric_limits<qint32>::max()) + 1) {
            return false;
        }
    }
    w = t[0] == QLatin1Char('-') ? -w : w;
    if (w > std::numeric_limits<qint32>::max()) {
        return false;
    }
    wartosc = static_cast<qint32>(w);
    return true;
}

// Exactly two decimals, no thousands separator.
QString DwaMiejsca(double wartosc) {
    return UsunSpacje(FormatKwoty(wartosc));
}

// An entry field loaded from a row: the text the list shows, without its blanks, when it reads
// back as the stored amount; otherwise the amount itself, so that a price of 0,045 shown as 0,05
// is not changed by an update that changes something else.
QString TekstPola(const QString& pokazany, double zapisany) {
    return KwotaZTekstu(pokazany) == zapisany ? UsunSpacje(pokazany) : LiczbaOgolna(zapisany);
}

// The editor's rows come from the window's list, whose record copies of code-2 rows have their
// gross and net set to 0. Each row gets the stored record it shows back (equal in everything but
// those two, each record taken once), so that it is found again exactly, whatever decimals its
// amounts carry and whatever its kind. A row without one keeps the amounts it shows.
TOpPap ZapisanyRekord(const TWierszTransakcji& w, const TPosPapiery& papiery, std::vector<bool>& uzyte) {
    for (int i = 0; i < papiery.Liczba(); ++i) {
        const TOpPap& r = papiery[i];
        if (uzyte[static_cast<std::size_t>(i)] || r.RodzajOp != OpWniesienie) {
            continue;
        }
        TOpPap kopia = w.Rekord;
        kopia.WartoscBrutto = r.WartoscBrutto;
        kopia.WartoscNetto = r.WartoscNetto;
        if (RowneOperacje(kopia, r)) {
            uzyte[static_cast<std::size_t>(i)] = true;
            return r;
        }
    }
    TOpPap kopia = w.Rekord;
    kopia.WartoscBrutto = w.BruttoPokazane;
    kopia.WartoscNetto = w.NettoPokazane;
    return kopia;
}

} // namespace

TEdytorStanuPoczatkowego::TEdytorStanuPoczatkowego(TStanPortfela& stan, TListKursow& kursy,
                                                   IKomunikaty& komunikaty)
    : stan_(stan), kursy_(kursy), komunikaty_(komunikaty) {
    const TPosPapiery& papiery = stan_.Portfel().PosPapiery;
    std::vector<bool> uzyte(static_cast<std::size_t>(papiery.Liczba()), false);
    for (const TWierszTransakcji& w : stan_.Transakcje) {
        if (w.Rekord.RodzajOp == OpWniesienie) {
            TWierszTransakcji kopia = w;
            kopia.Rekord = ZapisanyRekord(w, papiery, uzyte);
            lista_.push_back(kopia);
        }
    }
    WyczyscPola();
    pola_.Ilosc = QStringLiteral("1");
    pola_.LabelOPIle = pola_.Ilosc;
}

QString TEdytorStanuPoczatkowego::Caption() const {
    return QStringLiteral("Edycja salda początkowego papierów... [") + stan_.Portfel().Nazwa.Tekst() +
           QLatin1Char(']');
}

void TEdytorStanuPoczatkowego::KliknijPanel() {
    edycja_ = true;
}

// Without a selected row: today, empty texts, quantity 1, the amounts 0.
void TEdytorStanuPoczatkowego::WyczyscPola() {
    TPolaStanuPoczatkowego& p = pola_;
    p.Data = std::floor(stan_.Dzis);
    p.LabelOPDat = TekstDaty(p.Data);
    p.Papier.clear();
    p.Uwagi.clear();
    p.LabelOPPap.clear();
    p.LabelOPTyp.clear();
    p.LabelOPUw.clear();
    p.Split = false;
    p.Ilosc = p.LabelOPIle = QStringLiteral("0");
    for (QString* t : {&p.Kurs, &p.Brutto, &p.Prowizja, &p.Netto, &p.LabelOPKur, &p.LabelOPWB, &p.LabelOPPrw,
                       &p.LabelOPWN}) {
        *t = QStringLiteral("0");
    }
}

void TEdytorStanuPoczatkowego::KliknijListe(std::vector<int> zaznaczone) {
    const int liczba = static_cast<int>(lista_.size());
    std::sort(zaznaczone.begin(), zaznaczone.end());
    zaznaczone.erase(std::unique(zaznaczone.begin(), zaznaczone.end()), zaznaczone.end());
    zaznaczone.erase(std::remove_if(zaznaczone.begin(), zaznaczone.end(),
                                    [liczba](int i) { return i < 0 || i >= liczba; }),
                     zaznaczone.end());
    zaznaczone_ = std::move(zaznaczone);
    edycja_ = false;
    if (zaznaczone_.empty()) {
        WyczyscPola();
        pola_.Ilosc = pola_.LabelOPIle = QStringLiteral("1");
        return;
    }
    Zaladuj(lista_[static_cast<std::size_t>(zaznaczone_.front())]);
}

void TEdytorStanuPoczatkowego::Zaladuj(const TWierszTransakcji& w) {
    using K = TWierszTransakcji;
    const TOpPap& r = w.Rekord;
    TPolaStanuPoczatkowego& p = pola_;
    p.Data = std::floor(r.Data);
    p.LabelOPDat = w.Caption;
    // The kind choice shows the row's kind, and the security list is that kind's.
    ZmienTyp(LiteraTypu(r.TypPapieru));
    p.LabelT11 = p.Typ;
    const QString nazwa = r.Nazwa.Tekst();
    const auto naLiscie = std::find_if(papiery_.cbegin(), papiery_.cend(), [&nazwa](const QString& n) {
        return n.compare(nazwa, Qt::CaseInsensitive) == 0;
    });
    p.Papier = naLiscie != papiery_.cend() ? *naLiscie : nazwa;
    p.LabelOPPap = nazwa;
    p.LabelOPTyp = w.Kolumny[K::KolTransakcja];
    p.Ilosc = p.LabelOPIle = w.Kolumny[K::KolIlosc];
    ostatniaIlosc_ = p.Ilosc; // the quantity of a stored record is a valid one
    p.LabelOPKur = w.Kolumny[K::KolKurs];
    p.LabelOPWB = w.Kolumny[K::KolBrutto];
    p.LabelOPPrw = w.Kolumny[K::KolProwizja];
    p.LabelOPWN = w.Kolumny[K::KolNetto];
    p.Kurs = TekstPola(p.LabelOPKur, r.Kurs);
    p.Brutto = TekstPola(p.LabelOPWB, r.WartoscBrutto);
    p.Prowizja = TekstPola(p.LabelOPPrw, r.Prowizja);
    p.Netto = TekstPola(p.LabelOPWN, r.WartoscNetto);
    p.Uwagi = p.LabelOPUw = w.Kolumny[K::KolUwagi];
}

QString TEdytorStanuPoczatkowego::TypPola() const {
    return pola_.LabelT11.isEmpty() ? QStringLiteral("A") : pola_.LabelT11;
}

void TEdytorStanuPoczatkowego::ZmienTyp(const QString& litera) {
    pola_.Typ = litera;
    papiery_ = kursy_.WypelnijListe(IndeksTypu(litera.isEmpty() ? QStringLiteral("A") : litera));
    UporzadkujNazwy(papiery_);
}

void TEdytorStanuPoczatkowego::ZmienPapier(const QString& nazwa) {
    TPolaStanuPoczatkowego& p = pola_;
    p.Papier = nazwa;
    const QString n = nazwa.trimmed();
    p.Split = WspolczynnikSplitu(n, SciezkaSplitow(stan_.KatalogProgramu()), p.Data) >= 2;
    if (n.isEmpty()) {
        return;
    }
    int typ = -1;
    bool znaleziony = false;
    const double kurs = kursy_.KursNaDzien(nazwa, typ, znaleziony, p.Data);
    p.LabelT11 = LiteraBazy(typ);
    // Setting the price is a change of the price field, which reckons the commission and net.
    ZmienKurs(LiczbaOgolna(kurs));
    p.Uwagi.clear();
    qint32 ilosc = 0;
    if (CzytajCalkowita(p.Ilosc, ilosc)) {
        p.Brutto = LiczbaOgolna(ilosc * kurs);
    }
}

void TEdytorStanuPoczatkowego::ZmienDate(double dzien) {
    pola_.Data = std::floor(dzien);
    pola_.Uwagi.clear();
}

void TEdytorStanuPoczatkowego::ZmienIlosc(const QString& tekst) {
    pola_.Ilosc = tekst;
    Przelicz();
}

void TEdytorStanuPoczatkowego::ZmienKurs(const QString& tekst) {
    pola_.Kurs = tekst;
    Przelicz();
}

void TEdytorStanuPoczatkowego::Przelicz() {
    TPolaStanuPoczatkowego& p = pola_;
    qint32 ilosc = 0;
    double kurs = 0;
    if (!CzytajCalkowita(p.Ilosc, ilosc) || !CzytajLiczbe(p.Kurs, kurs)) {
        if (!p.Ilosc.isEmpty()) {
            p.Ilosc = ostatniaIlosc_;
        } else {
            p.Ilosc = p.Brutto = QStringLiteral("0");
        }
        return;
    }
    const double wartosc = ilosc * kurs;
    const QString typ = TypPola();
    const double prowizja =
        stan_.Portfel().ObliczProwizje(IndeksTypu(typ), typ == QLatin1String("F") ? ilosc : wartosc);
    p.Prowizja = DwaMiejsca(prowizja);
    p.Brutto = DwaMiejsca(wartosc);
    p.Netto = DwaMiejsca(wartosc + prowizja);
    ostatniaIlosc_ = p.Ilosc;
}

void TEdytorStanuPoczatkowego::ZmienProwizje(const QString& tekst) {
    TPolaStanuPoczatkowego& p = pola_;
    p.Prowizja = tekst;
    qint32 ilosc = 0;
    double kurs = 0;
    double prowizja = 0;
    if (CzytajCalkowita(p.Ilosc, ilosc) && CzytajLiczbe(p.Kurs, kurs) && CzytajLiczbe(tekst, prowizja)) {
        const double wartosc = ilosc * kurs;
        p.Prowizja = DwaMiejsca(prowizja);
        p.Brutto = DwaMiejsca(wartosc);
        p.Netto = DwaMiejsca(wartosc + prowizja);
    }
}

void TEdytorStanuPoczatkowego::ZmienUwagi(const QString& tekst) {
    pola_.Uwagi = tekst.left(255);
}

bool TEdytorStanuPoczatkowego::Enter() {
    return zaznaczone_.empty() ? ButtonWprowadzPapClick() : ButtonUaktualnijPapClick();
}

// The quantity (and on entry the name) checked, both messages shown; then the question to ask.
// Not only "0" is refused: a negative quantity would be a holding below nothing.
TEdytorStanuPoczatkowego::TNowyPapier TEdytorStanuPoczatkowego::SprawdzWpis(bool zNazwa) {
    TNowyPapier w{true, {}};
    qint32 ilosc = 0;
    if (pola_.Ilosc == QLatin1String("0") || (CzytajCalkowita(pola_.Ilosc, ilosc) && ilosc <= 0)) {
        komunikaty_.PokazInfo(T(TekstLiczbyPapierow));
        w.Dalej = false;
    }
    if (zNazwa && pola_.Papier.trimmed().isEmpty()) {
        komunikaty_.PokazInfo(T(TekstBrakuNazwyPapieru));
        w.Dalej = false;
    }
    const QString& nazwa = pola_.Papier;
    const bool naLiscie = std::any_of(papiery_.cbegin(), papiery_.cend(), [&nazwa](const QString& n) {
        return n.compare(nazwa, Qt::CaseInsensitive) == 0;
    });
    w.Pytanie = naLiscie ? QStringLiteral("Czy zapisać operację?") : T(TekstPapieruSpozaListy);
    return w;
}

// The record of the entry fields. A field that is no number is refused with a message before
// anything is asked or changed.
bool TEdytorStanuPoczatkowego::CzytajPola(TOpPap& r) {
    const TPolaStanuPoczatkowego& p = pola_;
    qint32 ilosc = 0;
    if (!CzytajCalkowita(p.Ilosc, ilosc)) {
        komunikaty_.PokazInfo(TekstBlednejLiczby(QStringLiteral("Ilość"), p.Ilosc));
        return false;
    }
    struct {
        const char* pole;
        const QString& tekst;
        double& wartosc;
    } const liczby[] = {
        {"Kurs", p.Kurs, r.Kurs},
        {"Wartość brutto", p.Brutto, r.WartoscBrutto},
        {"Prowizja", p.Prowizja, r.Prowizja},
        {"Wartość netto", p.Netto, r.WartoscNetto},
    };
    for (const auto& l : liczby) {
        if (!CzytajLiczbe(l.tekst, l.wartosc)) {
            komunikaty_.PokazInfo(TekstBlednejLiczby(T(l.pole), l.tekst));
            return false;
        }
    }
    r.Nazwa = p.Papier;
    r.Ilosc = ilosc;
    r.Data = std::floor(p.Data);
    r.TypPapieru = TypPapieruLitery(TypPola());
    r.RodzajOp = OpWniesienie;
    r.NazwaOp = T(NazwaWniesienia);
    r.Uwagi = p.Uwagi;
    return true;
}

// The foundation date moves to the day before the entry at once, before the entry itself is asked.
bool TEdytorStanuPoczatkowego::PytajODateZalozenia() {
    TPlikPortfela& portfel = stan_.Portfel();
    if (PorownajDaty(pola_.Data, portfel.DataZalozenia) >= 0) {
        return true;
    }
    if (komunikaty_.PytajTakNie(T(TekstPrzesunieciaZalozeniaTransakcji)) != mrYes) {
        return false;
    }
    portfel.DataZalozenia = std::floor(pola_.Data) - 1;
    return true;
}

bool TEdytorStanuPoczatkowego::ButtonWprowadzPapClick() {
    const TNowyPapier w = SprawdzWpis(true);
    TOpPap r;
    if (!w.Dalej || !CzytajPola(r) || !PytajODateZalozenia() || komunikaty_.PytajTakNie(w.Pytanie) != mrYes) {
        return false;
    }
    zmiany_ = true;
    stan_.Portfel().PosPapiery.Dodaj(r);
    lista_.push_back(WierszTransakcji(r));
    return true;
}

// The selected row is required before the foundation date is offered to move: an update that
// does nothing must not move it.
bool TEdytorStanuPoczatkowego::ButtonUaktualnijPapClick() {
    const TNowyPapier w = SprawdzWpis(false);
    TOpPap r;
    if (!w.Dalej || !CzytajPola(r) || zaznaczone_.empty()) {
        return false;
    }
    const std::size_t i = static_cast<std::size_t>(zaznaczone_.front());
    if (lista_[i].Rekord.RodzajOp != OpWniesienie || !PytajODateZalozenia() ||
        komunikaty_.PytajTakNie(w.Pytanie) != mrYes) {
        return false;
    }
    zmiany_ = true;
    TPosPapiery& papiery = stan_.Portfel().PosPapiery;
    if (!papiery.UsunRekord(lista_[i].Rekord)) {
        komunikaty_.PokazBlad(T(TekstNieudanejModyfikacji), T(NumerNieudanejModyfikacji));
        return false;
    }
    papiery.Dodaj(r);
    lista_.erase(lista_.begin() + static_cast<std::ptrdiff_t>(i));
    lista_.push_back(WierszTransakcji(r));
    zaznaczone_.clear();
    return true;
}

bool TEdytorStanuPoczatkowego::ButtonAnulujPapClick() {
    if (zaznaczone_.empty() ||
        lista_[static_cast<std::size_t>(zaznaczone_.front())].Rekord.RodzajOp != OpWniesienie ||
        komunikaty_.PytajTakNie(T(TekstPytaniaOUsunieciePapierow)) != mrYes) {
        return false;
    }
    bool usuniete = false;
    TPosPapiery& papiery = stan_.Portfel().PosPapiery;
    for (auto it = zaznaczone_.rbegin(); it != zaznaczone_.rend(); ++it) {
        zmiany_ = true;
        const auto i = static_cast<std::ptrdiff_t>(*it);
        if (papiery.UsunRekord(lista_[static_cast<std::size_t>(i)].Rekord)) {
            lista_.erase(lista_.begin() + i);
            usuniete = true;
        } else {
            komunikaty_.PokazBlad(T(TekstNieusunietegoPapieru), T(NumerNieusunietegoPapieru));
        }
    }
    zaznaczone_.clear();
    WyczyscPola();
    return usuniete;
}

void PoEdycjiStanuPoczatkowego(TModelPortfela& model, const TEdytorStanuPoczatkowego& edytor) {
    if (!edytor.Zmiany()) {
        return;
    }
    TStanPortfela& stan = model.Stan();
    const TPlikPortfela& portfel = model.Portfel();
    stan.ZmianyUstawien = true;
    stan.DoPrzeliczenia = true;
    stan.Transakcje.clear();
    double najpozniej = stan.Dzis;
    for (const TOpPap& r : portfel.PosPapiery.Rekordy()) {
        stan.Transakcje.push_back(WierszTransakcjiZPliku(r));
        if ((r.RodzajOp == OpUznanie || r.RodzajOp == OpObciazenie) && PorownajDaty(r.Data, najpozniej) < 0) {
            najpozniej = r.Data;
        }
    }
    // The picker cannot show a day after its latest one.
    model.PrzesunDateZalozenia(PorownajDaty(portfel.DataZalozenia, najpozniej) > 0 ? najpozniej
                                                                                   : portfel.DataZalozenia);
    stan.NajpozniejszaDataZalozenia = najpozniej;
    stan.OrganizujTabPos();
}

} // namespace merkat
