#include "core/portfolio/StanPortfela.h"

#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/common/Pliki.h"
#include "core/common/PlikiTekstowe.h"
#include "core/market/ListKursow.h"
#include "core/market/Split.h"
#include "core/market/TmpKursy.h"
#include "core/portfolio/TekstyWierszy.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace merkat {
namespace {

// NDK.ini is a short list of index names; anything larger is no such list.
constexpr qint64 MaksRozmiarIndeksow = qint64(1) << 20;

bool RownaNazwa(const TOpPap& r, const QString& nazwa) {
    return r.Nazwa.Tekst() == nazwa;
}

} // namespace

QString SciezkaIndeksow(const QString& katalogProgramu) {
    return QDir(katalogProgramu).filePath(QStringLiteral("dane/NDK.ini"));
}

TStanPortfela::TStanPortfela(const QString& katalogProgramu, TListKursow& kursy, IKomunikaty& komunikaty)
    : Depozyty(katalogProgramu, komunikaty), Dzis(DzisDni()), katalogProgramu_(katalogProgramu),
      kursy_(kursy), komunikaty_(komunikaty), portfel_(std::make_unique<TPlikPortfela>(komunikaty)) {
    portfel_->KatalogProgramu = katalogProgramu;
}

bool TStanPortfela::OtworzPlik(const QString& sciezka) {
    auto portfel = std::make_unique<TPlikPortfela>(komunikaty_);
    portfel->KatalogProgramu = katalogProgramu_;
    if (!portfel->Wczytaj(sciezka, true)) {
        return false;
    }
    Depozyty.WczytajDepozyty(portfel->Nazwa.Tekst());
    SciezkaPortfela = sciezka;
    portfel_ = std::move(portfel);
    Transakcje.clear();
    Transakcje.reserve(static_cast<std::size_t>(portfel_->PosPapiery.Liczba()));
    NajpozniejszaDataZalozenia = Dzis;
    for (const TOpPap& r : portfel_->PosPapiery.Rekordy()) {
        Transakcje.push_back(WierszTransakcjiZPliku(r));
        if ((r.RodzajOp == OpUznanie || r.RodzajOp == OpObciazenie) &&
            PorownajDaty(r.Data, NajpozniejszaDataZalozenia) < 0) {
            NajpozniejszaDataZalozenia = r.Data;
        }
    }
    ZmianyUstawien = false;
    ZmianyOperacji = false;
    return true;
}

void TStanPortfela::Zaladuj() {
    const QString indeksy = ZnajdzBezWielkosciLiter(QDir(katalogProgramu_).filePath(QStringLiteral("dane")),
                                                    QStringLiteral("NDK.ini"));
    ListaIndeksow = indeksy.isEmpty() ? QStringList() : CzytajLinie(indeksy, MaksRozmiarIndeksow);
    ZmianyOperacji = false;
    DoPrzeliczenia = true;
    for (const QString& n : {OtwarcieDlugiej, ZamkniecieKrotkiej}) {
        OpUznPap.Dodaj(n);
    }
    OpUznPap.Dodaj(QStringLiteral("Zakup papierów"));
    OpObcPap.Dodaj(QStringLiteral("Sprzedaż papierów"));
    for (const QString& n : {ZamkniecieDlugiej, OtwarcieKrotkiej}) {
        OpObcPap.Dodaj(n);
    }
    AddOpToListUznOp(QStringLiteral("Księgowanie odsetek"), true);
    AddOpToListUznOp(QStringLiteral("Wpłata własna"), false);
    AddOpToListObcOp(QStringLiteral("Wypłata własna"), false);
    OrganizujTabPos();
    ZmianyUstawien = false;
    ZmianyOperacji = false;
}

TZrodlaPrzeliczenia TStanPortfela::Zrodla() {
    return {*portfel_, kursy_,    Depozyty,     SciezkaSplitow(katalogProgramu_),
            Dzis,      Zamykanie, PytanieOKurs, komunikaty_};
}

void TStanPortfela::OrganizujTabPos() {
    wynik_ = merkat::OrganizujTabPos(Transakcje, Zrodla());
    // Names found in the file become selectable.
    for (const TOpFin& f : portfel_->OperacjeFin.Rekordy()) {
        if (f.Obciazenie > 0) {
            AddOpToListObcOp(f.NazwaOp.Tekst(), f.WplywNaIndeks == 1);
        } else {
            AddOpToListUznOp(f.NazwaOp.Tekst(), f.WplywNaIndeks == 1);
        }
    }
}

QString TStanPortfela::KliknijNaglowekPosiadanych(int naglowek) {
    return SortowanieNaglowkami.Kliknij(wynik_.Posiadane, naglowek);
}

QString TStanPortfela::KliknijNaglowekSkladu(int naglowek) {
    return SortowanieNaglowkami.Kliknij(SkladNaDzien, naglowek);
}

void TStanPortfela::AddOpToListUznOp(const QString& nazwa, bool wplyw) {
    OpUznFin.Dodaj(nazwa);
    (wplyw ? OpFinZWplywem : OpFinBezWplywu).Dodaj(nazwa);
}

void TStanPortfela::AddOpToListObcOp(const QString& nazwa, bool wplyw) {
    OpObcFin.Dodaj(nazwa);
    (wplyw ? OpFinZWplywem : OpFinBezWplywu).Dodaj(nazwa);
}

qint64 TStanPortfela::IlePrzed(const QString& nazwa, double dzien) const {
    qint64 ile = 0;
    for (const TWierszTransakcji& w : Transakcje) {
        const TOpPap& r = w.Rekord;
        if (PorownajDaty(r.Data, dzien) > 0 || !RownaNazwa(r, nazwa)) {
            continue;
        }
        // A code the program never writes books no holding, so it holds no pieces either.
        if (r.RodzajOp == OpObciazenie) {
            ile -= r.Ilosc;
        } else if (r.RodzajOp == OpUznanie || r.RodzajOp == OpWniesienie) {
            ile += r.Ilosc;
        }
    }
    return ile;
}

double TStanPortfela::GotowkaNaDzien(double dzien) const {
    double gotowka = portfel_->StanPoczatkowy;
    for (const TWierszKasy& k : wynik_.Kasa) {
        if (PorownajDaty(k.Data, dzien) > 0) {
            break;
        }
        gotowka += OdczytLiczby(k.Kwota);
    }
    return gotowka;
}

TDaneDepozytu TStanPortfela::DaneDepozytu(const QString& nazwa) const {
    if (Zamykanie) {
        return {0, 10, false};
    }
    return Depozyty.DaneDepozytu(nazwa, portfel_->Prowizje[TypKontraktow]);
}

double TStanPortfela::DataWygasniecia(const QString& nazwa) const {
    const int i = Zamykanie ? -1 : Depozyty.Znajdz(nazwa);
    return i < 0 ? Dzis
                 : static_cast<double>(Depozyty.Wiersze()[static_cast<std::size_t>(i)].DzienWygasniecia);
}

double TStanPortfela::WynikDlaWierszy(const std::vector<TWierszPosiadania>& wiersze, double dzienKursu,
                                      const double* doDnia) const {
    double wynik = 0;
    for (const TWierszPosiadania& h : wiersze) {
        int typ = -1;
        bool znaleziony = false;
        const double kurs = kursy_.KursNaDzien(h.Caption, typ, znaleziony, dzienKursu);
        if (typ != TypKontraktow) {
            continue;
        }
        const double mnoznik = DaneDepozytu(h.Caption).Mnoznik;
        const QString nazwa = PrzytnijNazwe(h.Caption);
        const std::uint8_t kod = h.Ilosc > 0 ? OpUznanie : OpObciazenie;
        TOperacje otwarcia;
        for (const TWierszTransakcji& w : Transakcje) {
            const TOpPap& r = w.Rekord;
            if (r.RodzajOp == kod && !r.NazwaOp.Tekst().startsWith(QLatin1Char('Z')) &&
                (doDnia == nullptr || PorownajDaty(r.Data, *doDnia) <= 0) &&
                PrzytnijNazwe(r.Nazwa.Tekst()) == nazwa) {
                otwarcia.push_back(TDaneOperacji::Z(r));
            }
        }
        DodajWynikOtwartych(otwarcia, h.Ilosc > 0 ? h.Ilosc : -h.Ilosc, kurs, mnoznik, h.Ilosc <= 0, wynik);
    }
    return wynik;
}

double TStanPortfela::WynikKontraktow() const {
    return WynikDlaWierszy(wynik_.Posiadane, Dzis, nullptr);
}

double TStanPortfela::WynikKontraktowNaDzien(double dzien) const {
    return WynikDlaWierszy(SkladNaDzien, dzien, &dzien);
}

TCenyZakupu TStanPortfela::CenyZakupu(const QString& nazwa, qint64 posiadane, const QString& litera) const {
    TOperacje wiersze;
    for (const TWierszTransakcji& w : Transakcje) {
        if (RownaNazwa(w.Rekord, nazwa) && w.Rekord.NazwaOp.Tekst().startsWith(litera)) {
            wiersze.push_back(TDaneOperacji::Z(w.Rekord));
        }
    }
    return CenyZakupuWierszy(wiersze, posiadane);
}

TDopasowanie TStanPortfela::DopasujOtwarcia(const QString& nazwa, const QString& otwarcie,
                                            int indeksZamkniecia, qint64 ilosc,
                                            const QString& zamkniecie) const {
    TDopasowanieOtwarc d(Poczatek13(otwarcie), Poczatek13(zamkniecie));
    const int koniec = std::min(indeksZamkniecia, static_cast<int>(Transakcje.size()));
    for (int i = 0; i < koniec; ++i) {
        const TOpPap& r = Transakcje[static_cast<std::size_t>(i)].Rekord;
        if (RownaNazwa(r, nazwa)) {
            d.Dodaj(TDaneOperacji::Z(r), Poczatek13(r.NazwaOp.Tekst()));
        }
    }
    return d.Dopasuj(ilosc, DaneDepozytu(nazwa).Mnoznik);
}

double TStanPortfela::DepozytOtwartych(const QString& nazwa, const QString& otwarcie, qint64 q) const {
    const QStringView otwarcie13 = Poczatek13(otwarcie);
    TOperacje otwarcia;
    for (const TWierszTransakcji& w : Transakcje) {
        if (RownaNazwa(w.Rekord, nazwa) && Poczatek13(w.Rekord.NazwaOp.Tekst()) == otwarcie13) {
            otwarcia.push_back(TDaneOperacji::Z(w.Rekord));
        }
    }
    return DepozytOtwartychWierszy(otwarcia, q);
}

// As AddPapierPos books into the holdings list, with the differences of the composition on a day:
// the name trimmed and in capitals, the split factor and the price of that day (0 without a
// quote, never the user's prices nor the prompt), the day as the price's date, and the margin
// factor from the percent recorded with the operation.
void TStanPortfela::DodajPozycjeNaDzien(const QString& nazwa, qint64 ilosc, double procentDepozytu,
                                        double dzien) {
    const QString n = PrzytnijNazwe(nazwa).toUpper();
    const qint64 s = WspolczynnikSplitu(n, SciezkaSplitow(katalogProgramu_), dzien);
    int typ = -1;
    bool znaleziony = false;
    double kurs = kursy_.KursNaDzien(n, typ, znaleziony, dzien);
    const bool kontrakt = TypWBazie(kursy_, n, Dzis) == TypKontraktow;
    const double f = kontrakt ? procentDepozytu / 100 * DaneDepozytu(n).Mnoznik : 1;
    auto it = std::find_if(SkladNaDzien.begin(), SkladNaDzien.end(), [&n](const TWierszPosiadania& h) {
        return h.Caption.compare(n, Qt::CaseInsensitive) == 0;
    });
    qint64 q = ilosc * s;
    double dataKursu = dzien;
    double wartosc = 0;
    if (it == SkladNaDzien.end()) {
        wartosc = static_cast<double>(q) * kurs * f;
        SkladNaDzien.emplace_back();
        it = SkladNaDzien.end() - 1;
        it->Caption = n;
        if (!std::any_of(wynik_.ListaPapierow.cbegin(), wynik_.ListaPapierow.cend(),
                         [&n](const QString& p) { return p.compare(n, Qt::CaseInsensitive) == 0; })) {
            wynik_.ListaPapierow << n;
            UporzadkujNazwy(wynik_.ListaPapierow);
        }
    } else {
        q += it->Ilosc;
        if (kurs < 0) {
            kurs = it->Ilosc >= 1 ? it->Wartosc / static_cast<double>(it->Ilosc) : 0;
            dataKursu = it->DataKursu;
        }
        wartosc = static_cast<double>(kontrakt && q < 0 ? -q : q) * kurs * f;
    }
    TWierszPosiadania& h = *it;
    h.Ilosc = q;
    h.Kurs = kurs;
    h.DataKursu = dataKursu;
    h.Wartosc = OdczytLiczby(wartosc);
    h.IkonaSplitu = s >= 2;
    const TTekstyPosiadania t =
        TekstyPozycji(q, static_cast<double>(q < 0 ? -q : q) * kurs * f, kurs, dataKursu, wartosc);
    h.KursPokazany = KwotaZTekstu(t.Kurs);
    h.Kolumny = t.KolumnySkladu();
}

} // namespace merkat
