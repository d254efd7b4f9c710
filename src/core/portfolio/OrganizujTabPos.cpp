#include "core/portfolio/OrganizujTabPos.h"

#include "core/common/Komunikaty.h"
#include "core/market/ListKursow.h"
#include "core/market/Split.h"
#include "core/portfolio/PorzadekWierszy.h"
#include "core/portfolio/PrzebiegiTransakcji.h"
#include "core/portfolio/SplityPortfela.h"
#include "core/portfolio/TekstyWierszy.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace merkat {

QString TekstPytaniaOKurs(const QString& nazwa) {
    return QStringLiteral("Podaj kurs \"") + nazwa + QStringLiteral("\":");
}

TDaneDepozytu DaneDepozytu(const TZrodlaPrzeliczenia& z, const QString& nazwa) {
    if (z.Zamykanie) {
        return {0, 10, false};
    }
    return z.Depozyty.DaneDepozytu(nazwa, z.Portfel.Prowizje[TypKontraktow]);
}

int TypWBazie(const TListKursow& kursy, const QString& nazwa, double dzien) {
    int typ = -1;
    bool znaleziony = false;
    kursy.KursNaDzien(nazwa, typ, znaleziony, dzien);
    return typ;
}

namespace {

const QString SaldoPoczatkowe = QStringLiteral("Saldo początkowe");
const QString Rozliczenie = QStringLiteral("Rozliczenie kontraktu");
const QString BiezacyWynik = QStringLiteral("Bieżący wynik na kontraktach");
const QString TytulWyniku = QStringLiteral("1"); // the title of settlements and the current result

// Quantities add without overflowing: a damaged split factor may make them huge.
qint64 Suma(qint64 a, qint64 b) {
    qint64 w = 0;
    if (__builtin_add_overflow(a, b, &w)) {
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return w;
}

qint64 Modul(qint64 a) {
    return a < 0 ? (a == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max() : -a) : a;
}

bool ZaczynaSieOd(const QString& tekst, char litera) {
    return !tekst.isEmpty() && tekst.front() == QLatin1Char(litera);
}

// The holdings rows match names with letter case ignored, as QString::compare does: code point by
// code point, simple case folding.
QString KluczBezWielkosci(const QString& s) {
    QString k = s;
    for (QChar& c : k) {
        c = QChar(static_cast<char16_t>(QChar::toCaseFolded(c.unicode())));
    }
    return k;
}

// What the rebuild asks once about one security name (exactly as written in the records), and
// the security's rows grouped for the walks.
struct TPapier {
    QString Nazwa;
    double DataKursu = 0;
    double Kurs = -1;
    int Typ = -1;
    double KursDzis = 0;
    TDaneDepozytu Depozyt;
    const TSplityPortfela::TSplityNazwy* Splity = nullptr;
    int Przyciete = -1;       // the group of the trimmed name
    int Pozycja = -1;         // the holdings row the name books into, once it has one
    TOperacje OtwarciaDlugie; // trimmed name agrees with the opening's in 13 characters
    TOperacje OtwarciaKrotkie;
    TOperacje NaO; // operation name begins with "O"
    TOperacje NaZ; // ... with "Z"
    TDopasowanieOtwarc Dlugie{Poczatek13(OtwarcieDlugiej), Poczatek13(ZamkniecieDlugiej)};
    TDopasowanieOtwarc Krotkie{Poczatek13(OtwarcieKrotkiej), Poczatek13(ZamkniecieKrotkiej)};

    bool Kontrakt() const { return Typ == TypKontraktow; }
};

// Rows of one trimmed name that WynikKontraktow walks: openings of each direction by code and name.
struct TOtwarciaPrzyciete {
    TOperacje Dlugie;  // code 0, name not beginning with "Z"
    TOperacje Krotkie; // code 1, name not beginning with "Z"
};

// The fields of a transaction row the rebuild reads, in one small record: a long history is read
// once from its rows and then from these.
struct TFakt {
    double Data;
    double Kurs;
    double WartoscBrutto;
    double Prowizja;
    double WartoscNetto;
    double Depozyt;
    qint32 Ilosc;
    std::uint8_t TypPapieru;
    std::uint8_t RodzajOp;
    int Papier;

    TDaneOperacji Dane() const { return {Ilosc, Kurs, WartoscBrutto, Depozyt}; }
    double DepozytWlasny() const { return WartoscBrutto * Depozyt / 100; }
};

// A ledger row before its fields and texts: the ledger is sorted and summed as these, and its
// rows are made once, in the final order, together with the running balance.
struct TOpisKasy {
    double Data = 0;
    TKwotyWiersza Kwoty;
    double Kwota = 0;
    int Indeks = 0; // the transaction row, or the cash operation
    TRodzajWierszaKasy Rodzaj = TRodzajWierszaKasy::SaldoPoczatkowe;
    bool NaKoncieWinien = false; // a securities row shows its amount in KASA WINIEN
};

struct TPozycja {
    QString Nazwa;
    qint64 Ilosc = 0;
    double Kurs = 0;
    double DataKursu = 0;
    double F = 1;
    double WartoscSurowa = 0; // the value the number column is written from
    double Wartosc = 0;       // what the number column reads back as
    bool Split = false;
    int Papier = -1; // of the caption
    bool Usunieta = false;
};

class TPrzeliczenie {
public:
    TPrzeliczenie(std::vector<TWierszTransakcji>& t, const TZrodlaPrzeliczenia& z)
        : t_(t), z_(z), splity_(z.SciezkaSplitow) {}

    TWynikPrzeliczenia Wykonaj();

private:
    int Papier(const QString& nazwa);
    QString NazwaOp(const QString& nazwa);
    void Grupuj();
    void Rozliczenia();
    void WierszeTransakcji();
    void AddPapierPos(int wiersz, qint64 ilosc);
    void WierszeOperacjiFin();
    void UporzadkujOpisy();
    void WynikKontraktow();
    void PierwszyPrzebiegPosiadanych();
    void DrugiPrzebiegPosiadanych();
    void BiezacyWynikKontraktow();
    void WierszeKasy();
    TWierszKasy WierszKasy(const TOpisKasy& o, TKwotyPokazane& pokazane) const;

    std::vector<TWierszTransakcji>& t_;
    const TZrodlaPrzeliczenia& z_;
    TSplityPortfela splity_;
    TWynikPrzeliczenia w_;

    std::vector<std::unique_ptr<TPapier>> papiery_;
    QHash<QString, int> papierWgNazwy_;
    std::vector<TOtwarciaPrzyciete> przyciete_;
    QHash<QString, int> przycieteWgNazwy_;
    std::vector<TFakt> fakty_;
    std::vector<QString> nazwaOpWiersza_;
    std::vector<QStringView> nazwaOp13Wiersza_; // views into nazwaOpWiersza_
    QHash<QString, QString> nazwyOp_;           // one text per distinct operation name
    std::vector<TOpisKasy> opisy_;

    std::vector<TPozycja> pozycje_;
    QHash<QString, int> pozycjaWgKlucza_;

    double wartoscOtwarcia_ = 0; // OD
    double przeplywy_ = 0;       // FT
    double papiery_H_ = 0;       // H
};

int TPrzeliczenie::Papier(const QString& nazwa) {
    const auto it = papierWgNazwy_.constFind(nazwa);
    if (it != papierWgNazwy_.cend()) {
        return *it;
    }
    auto p = std::make_unique<TPapier>();
    p->Nazwa = nazwa;
    p->DataKursu = z_.Kursy.OstatniKurs(nazwa, p->Kurs, z_.Dzis);
    bool znaleziony = false;
    p->KursDzis = z_.Kursy.KursNaDzien(nazwa, p->Typ, znaleziony, z_.Dzis);
    p->Depozyt = DaneDepozytu(z_, nazwa);
    const QString przycieta = PrzytnijNazwe(nazwa);
    p->Splity = splity_.Splity(przycieta);
    const auto g = przycieteWgNazwy_.constFind(przycieta);
    if (g == przycieteWgNazwy_.cend()) {
        p->Przyciete = static_cast<int>(przyciete_.size());
        przyciete_.emplace_back();
        przycieteWgNazwy_.insert(przycieta, p->Przyciete);
    } else {
        p->Przyciete = *g;
    }
    const int i = static_cast<int>(papiery_.size());
    papiery_.push_back(std::move(p));
    papierWgNazwy_.insert(nazwa, i);
    return i;
}

// A long history repeats a handful of operation names; the ledger rows share one text of each.
QString TPrzeliczenie::NazwaOp(const QString& nazwa) {
    const auto it = nazwyOp_.constFind(nazwa);
    if (it != nazwyOp_.cend()) {
        return *it;
    }
    nazwyOp_.insert(nazwa, nazwa);
    return nazwa;
}

void TPrzeliczenie::Grupuj() {
    const QStringView dlugie13 = Poczatek13(OtwarcieDlugiej);
    const QStringView krotkie13 = Poczatek13(OtwarcieKrotkiej);
    fakty_.reserve(t_.size());
    nazwaOpWiersza_.reserve(t_.size());
    nazwaOp13Wiersza_.reserve(t_.size());
    for (const TWierszTransakcji& w : t_) {
        const TOpPap& r = w.Rekord;
        const int i = Papier(r.Nazwa.Tekst());
        const TFakt f{r.Data,    r.Kurs,  r.WartoscBrutto, r.Prowizja, r.WartoscNetto,
                      r.Depozyt, r.Ilosc, r.TypPapieru,    r.RodzajOp, i};
        fakty_.push_back(f);
        nazwaOpWiersza_.push_back(NazwaOp(r.NazwaOp.Tekst()));
        const QString& op = nazwaOpWiersza_.back();
        const QStringView op13 = Poczatek13(op);
        nazwaOp13Wiersza_.push_back(op13);
        TPapier& p = *papiery_[static_cast<std::size_t>(i)];
        if (op13 == dlugie13) {
            p.OtwarciaDlugie.push_back(f.Dane());
        } else if (op13 == krotkie13) {
            p.OtwarciaKrotkie.push_back(f.Dane());
        }
        if (ZaczynaSieOd(op, 'O')) {
            p.NaO.push_back(f.Dane());
        } else if (ZaczynaSieOd(op, 'Z')) {
            p.NaZ.push_back(f.Dane());
        }
        if (!ZaczynaSieOd(op, 'Z') && (f.RodzajOp == OpUznanie || f.RodzajOp == OpObciazenie)) {
            TOtwarciaPrzyciete& g = przyciete_[static_cast<std::size_t>(p.Przyciete)];
            (f.RodzajOp == OpUznanie ? g.Dlugie : g.Krotkie).push_back(f.Dane());
        }
    }
}

// Step 3: every futures closing against the openings before it.
void TPrzeliczenie::Rozliczenia() {
    for (std::size_t i = 0; i < fakty_.size(); ++i) {
        const TFakt& r = fakty_[i];
        TPapier& p = *papiery_[static_cast<std::size_t>(r.Papier)];
        const QString& op = nazwaOpWiersza_[i];
        const bool krotka = Zgodne13(op, ZamkniecieKrotkiej);
        if (r.TypPapieru == TypKontrakty && (krotka || Zgodne13(op, ZamkniecieDlugiej))) {
            const double m = p.Depozyt.Mnoznik;
            const TDopasowanie d = (krotka ? p.Krotkie : p.Dlugie).Dopasuj(r.Ilosc, m);
            const double ilosc = r.Ilosc;
            const double wynik = krotka ? (d.W - ilosc * r.Kurs) * m : (ilosc * r.Kurs - d.W) * m;
            const double roznica = d.D - r.DepozytWlasny();
            if (wynik != 0) {
                TOpisKasy o;
                o.Data = r.Data;
                o.Rodzaj = TRodzajWierszaKasy::Rozliczenie;
                o.Indeks = static_cast<int>(i);
                o.Kwota = wynik + roznica;
                (o.Kwota >= 0 ? o.Kwoty.Ma : o.Kwoty.Winien) = o.Kwota >= 0 ? o.Kwota : -o.Kwota;
                opisy_.push_back(o);
                TWierszZamknietegoKontraktu zk;
                zk.Data = r.Data;
                zk.Nazwa = p.Nazwa;
                zk.VC = wynik;
                zk.RP = roznica;
                zk.Depozyt = r.Depozyt;
                zk.ZaInw = d.W;
                zk.Prowizja = r.Prowizja;
                zk.ZamkVcRp = r.DepozytWlasny() - r.Prowizja + wynik + roznica;
                zk.Incom = d.W * m * r.Depozyt / 100 + r.Prowizja;
                NapiszZamknietyKontrakt(zk);
                w_.ZamknieteKontrakty.push_back(std::move(zk));
            }
        }
        p.Dlugie.Dodaj(r.Dane(), nazwaOp13Wiersza_[i]);
        p.Krotkie.Dodaj(r.Dane(), nazwaOp13Wiersza_[i]);
    }
}

// Step 4: a ledger row for every purchase and sale, and the holdings.
void TPrzeliczenie::WierszeTransakcji() {
    for (std::size_t i = 0; i < fakty_.size(); ++i) {
        const TFakt& r = fakty_[i];
        if (r.RodzajOp == OpWniesienie) {
            AddPapierPos(static_cast<int>(i), r.Ilosc);
            continue;
        }
        if (r.RodzajOp != OpUznanie && r.RodzajOp != OpObciazenie) {
            continue; // a code the program never writes: no cash, no holding
        }
        const QString& op = nazwaOpWiersza_[i];
        const bool kupno = r.RodzajOp == OpUznanie;
        TOpisKasy o;
        o.Data = r.Data;
        o.Rodzaj = TRodzajWierszaKasy::OperacjaPapieru;
        o.Indeks = static_cast<int>(i);
        if (r.TypPapieru != TypKontrakty) {
            (kupno ? o.Kwoty.Winien : o.Kwoty.Ma) = r.WartoscNetto;
            o.NaKoncieWinien = kupno;
            o.Kwoty.Przeplyw = kupno ? -r.WartoscNetto : r.WartoscNetto;
        } else {
            const double depozyt = r.DepozytWlasny();
            o.NaKoncieWinien = op.startsWith(QLatin1String("Otwa"));
            if (o.NaKoncieWinien) {
                o.Kwoty.Winien = depozyt + r.Prowizja;
            } else {
                o.Kwoty.Ma = depozyt - r.Prowizja;
            }
            // The whole nominal value changes hands; the commission is always a cost.
            o.Kwoty.Przeplyw = Zgodne13(op, OtwarcieDlugiej) || Zgodne13(op, ZamkniecieKrotkiej)
                                   ? -(r.WartoscBrutto + r.Prowizja)
                                   : r.WartoscBrutto - r.Prowizja;
        }
        o.Kwota = o.Kwoty.Ma - o.Kwoty.Winien;
        opisy_.push_back(o);
        AddPapierPos(static_cast<int>(i), kupno ? qint64(r.Ilosc) : -qint64(r.Ilosc));
    }
}

void TPrzeliczenie::AddPapierPos(int wiersz, qint64 ilosc) {
    const TFakt& r = fakty_[static_cast<std::size_t>(wiersz)];
    TPapier& p = *papiery_[static_cast<std::size_t>(r.Papier)];
    const QString nazwa = p.Nazwa;
    double kurs = p.Kurs;
    double dataKursu = p.DataKursu;
    const int s = TSplityPortfela::Wspolczynnik(p.Splity, r.Data);
    const double f = p.Kontrakt() ? p.Depozyt.Procent / 100 * p.Depozyt.Mnoznik : 1;
    if (p.Pozycja < 0) {
        const auto it = pozycjaWgKlucza_.constFind(KluczBezWielkosci(nazwa));
        p.Pozycja = it == pozycjaWgKlucza_.cend() ? -1 : *it;
    }
    qint64 q = 0;
    if (p.Pozycja < 0) {
        if (kurs < 0) {
            kurs = z_.Kursy.KursUzytkownika(nazwa);
            if (kurs < 0) {
                std::optional<double> odpowiedz;
                if (z_.PytanieOKurs) {
                    odpowiedz = z_.PytanieOKurs(nazwa, TekstPytaniaOKurs(nazwa));
                }
                // A cancelled prompt remembers 0, so the question comes once per security.
                kurs = odpowiedz.value_or(0);
                z_.Kursy.DodajKursUzytkownika(nazwa, kurs);
                dataKursu = z_.Dzis;
            }
        }
        q = ilosc * s;
        p.Pozycja = static_cast<int>(pozycje_.size());
        pozycjaWgKlucza_.insert(KluczBezWielkosci(nazwa), p.Pozycja);
        pozycje_.emplace_back();
        TPozycja& nowa = pozycje_.back();
        nowa.Nazwa = nazwa;
        nowa.Papier = r.Papier; // the caption's security: the later steps ask about the caption
        nowa.WartoscSurowa = static_cast<double>(q) * kurs * f;
        w_.ListaPapierow << nazwa;
    } else {
        TPozycja& poz = pozycje_[static_cast<std::size_t>(p.Pozycja)];
        q = Suma(poz.Ilosc, ilosc * s);
        if (kurs < 0) {
            kurs = z_.Kursy.KursUzytkownika(nazwa);
            if (kurs >= 0) {
                dataKursu = z_.Dzis;
            } else {
                // The price the row had: its value over its quantity.
                kurs = poz.Ilosc >= 1 ? poz.Wartosc / static_cast<double>(poz.Ilosc) : 0;
                dataKursu = poz.DataKursu;
            }
        }
        poz.WartoscSurowa = static_cast<double>(p.Kontrakt() ? Modul(q) : q) * kurs * f;
    }
    TPozycja& poz = pozycje_[static_cast<std::size_t>(p.Pozycja)];
    poz.Ilosc = q;
    poz.Kurs = kurs;
    poz.DataKursu = dataKursu;
    poz.F = f;
    poz.Wartosc = OdczytLiczby(poz.WartoscSurowa);
    poz.Split = s >= 2;
}

// Step 5.
void TPrzeliczenie::WierszeOperacjiFin() {
    const std::vector<TOpFin>& operacje = z_.Portfel.OperacjeFin.Rekordy();
    for (std::size_t i = 0; i < operacje.size(); ++i) {
        const TOpFin& f = operacje[i];
        TOpisKasy o;
        o.Data = f.Data;
        o.Rodzaj = TRodzajWierszaKasy::OperacjaFinansowa;
        o.Indeks = static_cast<int>(i);
        o.Kwoty = {f.Obciazenie, f.Uznanie, f.Uznanie - f.Obciazenie};
        o.Kwota = f.Uznanie - f.Obciazenie;
        opisy_.push_back(o);
    }
}

// Step 6, the ledger order, and step 7, the flow total in that order.
void TPrzeliczenie::UporzadkujOpisy() {
    std::vector<double> dni;
    std::vector<int> rangi;
    dni.reserve(opisy_.size());
    rangi.reserve(opisy_.size());
    const std::vector<TOpFin>& operacje = z_.Portfel.OperacjeFin.Rekordy();
    for (const TOpisKasy& o : opisy_) {
        dni.push_back(DzienSortowania(o.Data));
        switch (o.Rodzaj) {
        case TRodzajWierszaKasy::OperacjaPapieru:
            rangi.push_back(RangaKasy(nazwaOpWiersza_[static_cast<std::size_t>(o.Indeks)], o.Rodzaj));
            break;
        case TRodzajWierszaKasy::OperacjaFinansowa:
            rangi.push_back(
                RangaKasy(operacje[static_cast<std::size_t>(o.Indeks)].NazwaOp.Tekst(), o.Rodzaj));
            break;
        case TRodzajWierszaKasy::Rozliczenie:
            rangi.push_back(RangaKasy(Rozliczenie, o.Rodzaj));
            break;
        default:
            rangi.push_back(RangaKasy(SaldoPoczatkowe, o.Rodzaj));
        }
    }
    UlozWgPorzadku(opisy_, PorzadekDniIRang(dni, rangi));
    przeplywy_ = z_.Portfel.StanPoczatkowy;
    for (const TOpisKasy& o : opisy_) {
        przeplywy_ += o.Kwoty.Przeplyw;
    }
}

// Step 8: WynikKontraktow over every holdings row, open or not, newest opening first.
void TPrzeliczenie::WynikKontraktow() {
    for (const TPozycja& poz : pozycje_) {
        const TPapier& p = *papiery_[static_cast<std::size_t>(poz.Papier)];
        if (!p.Kontrakt()) {
            continue;
        }
        const TOtwarciaPrzyciete& g = przyciete_[static_cast<std::size_t>(p.Przyciete)];
        if (poz.Ilosc > 0) {
            DodajWynikOtwartych(g.Dlugie, poz.Ilosc, p.KursDzis, p.Depozyt.Mnoznik, false, w_.ZyskZFutures);
        } else {
            DodajWynikOtwartych(g.Krotkie, Modul(poz.Ilosc), p.KursDzis, p.Depozyt.Mnoznik, true,
                                w_.ZyskZFutures);
        }
    }
}

// Step 9, from the last row to the first.
void TPrzeliczenie::PierwszyPrzebiegPosiadanych() {
    for (auto it = pozycje_.rbegin(); it != pozycje_.rend(); ++it) {
        TPozycja& poz = *it;
        const TPapier& p = *papiery_[static_cast<std::size_t>(poz.Papier)];
        const double v = poz.Wartosc;
        const double procent = p.Depozyt.Procent;
        // A margin of 0 % leaves the nominal value undefined: such a position counts as 0.
        const double nominal = procent == 0 ? 0 : std::fabs(100 / procent * v);
        if (poz.Ilosc > 0 && p.Kontrakt()) {
            wartoscOtwarcia_ += std::fabs(DepozytOtwartychWierszy(p.OtwarciaDlugie, poz.Ilosc));
            przeplywy_ += nominal;
            w_.DepozytZabezpieczajacy += std::fabs(v);
        } else if (poz.Ilosc > 0) {
            papiery_H_ += v;
        } else if (poz.Ilosc < 0 && p.Kontrakt()) {
            wartoscOtwarcia_ += std::fabs(DepozytOtwartychWierszy(p.OtwarciaKrotkie, poz.Ilosc));
            przeplywy_ -= nominal;
            w_.DepozytZabezpieczajacy += std::fabs(v);
        } else {
            poz.Usunieta = true;
        }
    }
}

// Step 10 and the texts of the rows that remain.
void TPrzeliczenie::DrugiPrzebiegPosiadanych() {
    for (const TPozycja& poz : pozycje_) {
        if (poz.Usunieta) {
            continue;
        }
        const TPapier& p = *papiery_[static_cast<std::size_t>(poz.Papier)];
        TWierszPosiadania h;
        h.Caption = poz.Nazwa;
        h.Ilosc = poz.Ilosc;
        h.Wartosc = poz.Wartosc;
        h.Kurs = poz.Kurs;
        h.DataKursu = poz.DataKursu;
        h.IkonaSplitu = poz.Split;
        h.Z = splity_.Wspolczynnik(PrzytnijNazwe(poz.Nazwa), 1);
        const TCenyZakupu c =
            p.Kontrakt() ? CenyZakupuWierszy(p.NaO, Modul(poz.Ilosc)) : CenyZakupuWierszy(p.NaZ, poz.Ilosc);
        h.SredniaCena = c.Srednia;
        h.MinCena = c.Minimum;
        h.MaxCena = c.Maksimum;
        const double wartosc = static_cast<double>(Modul(poz.Ilosc)) * poz.Kurs * poz.F;
        TTekstyPosiadania t = TekstyPozycji(poz.Ilosc, wartosc, poz.Kurs, poz.DataKursu, poz.WartoscSurowa);
        // The result is reckoned from the price as the list shows it, to the grosz.
        h.KursPokazany = KwotaZTekstu(t.Kurs);
        const double q = static_cast<double>(poz.Ilosc);
        h.Wynik = p.Kontrakt() ? q * (h.KursPokazany - c.Srednia) * p.Depozyt.Mnoznik
                               : q * (h.KursPokazany - c.Srednia);
        DopiszCenyZakupu(t, c.Srednia * h.Z, c.Minimum, c.Maksimum, h.Wynik);
        h.Kolumny = t.Kolumny();
        w_.Posiadane.push_back(std::move(h));
    }
}

// Step 11: the current futures result, dated today.
void TPrzeliczenie::BiezacyWynikKontraktow() {
    const double v = wartoscOtwarcia_ - w_.DepozytZabezpieczajacy + w_.ZyskZFutures;
    if (v == 0) {
        return;
    }
    TOpisKasy o;
    o.Data = z_.Dzis;
    o.Rodzaj = TRodzajWierszaKasy::BiezacyWynik;
    o.Kwota = v;
    (v >= 0 ? o.Kwoty.Ma : o.Kwoty.Winien) = v >= 0 ? v : -v;
    // The ledger is in order; a row of today whose letter is not ranked goes after every row up to
    // today, where sorting the whole ledger again would put it.
    const double dzien = DzienSortowania(z_.Dzis);
    const auto miejsce =
        std::upper_bound(opisy_.begin(), opisy_.end(), dzien,
                         [](double d, const TOpisKasy& w) { return d < DzienSortowania(w.Data); });
    opisy_.insert(miejsce, o);
}

// A ledger row's fields, and the amounts its KASA WINIEN and KASA MA show.
TWierszKasy TPrzeliczenie::WierszKasy(const TOpisKasy& o, TKwotyPokazane& pokazane) const {
    TWierszKasy k;
    k.Data = o.Data;
    k.Rodzaj = o.Rodzaj;
    k.Kwoty = o.Kwoty;
    k.Kwota = o.Kwota;
    switch (o.Rodzaj) {
    case TRodzajWierszaKasy::SaldoPoczatkowe:
        k.TypOperacji = k.Tytul = SaldoPoczatkowe;
        // The initial balance shows as a credit, but it moves no money: its amounts are 0.
        pokazane.Ma = z_.Portfel.StanPoczatkowy;
        k.Ikona = 2;
        break;
    case TRodzajWierszaKasy::Rozliczenie:
    case TRodzajWierszaKasy::BiezacyWynik:
        if (o.Rodzaj == TRodzajWierszaKasy::Rozliczenie) {
            const TFakt& r = fakty_[static_cast<std::size_t>(o.Indeks)];
            k.TypOperacji = Rozliczenie;
            k.Opis = papiery_[static_cast<std::size_t>(r.Papier)]->Nazwa % QLatin1Char(' ') %
                     QString::number(r.Ilosc) % QLatin1String(" szt");
        } else {
            k.TypOperacji = BiezacyWynik;
        }
        k.Tytul = TytulWyniku;
        k.Kod = TWierszKasy::KodUzytkownika;
        if (o.Kwoty.Winien > 0) {
            pokazane.Winien = o.Kwoty.Winien;
        }
        if (o.Kwoty.Ma > 0) {
            pokazane.Ma = o.Kwoty.Ma;
        }
        break;
    case TRodzajWierszaKasy::OperacjaPapieru: {
        const TFakt& r = fakty_[static_cast<std::size_t>(o.Indeks)];
        const QString& nazwa = papiery_[static_cast<std::size_t>(r.Papier)]->Nazwa;
        k.TypOperacji = nazwaOpWiersza_[static_cast<std::size_t>(o.Indeks)];
        k.Opis = nazwa % QLatin1Char(' ') % QString::number(r.Ilosc) % QLatin1String(" szt.");
        k.Tytul = nazwa;
        k.Kod = r.RodzajOp;
        // Shares, bonds and warrants show the transaction list's NETTO, which is made from the
        // same net value; futures their deposit and commission.
        (o.NaKoncieWinien ? pokazane.Winien : pokazane.Ma) = o.NaKoncieWinien ? o.Kwoty.Winien : o.Kwoty.Ma;
        k.Ikona = r.RodzajOp == OpUznanie ? 0 : 1;
        break;
    }
    case TRodzajWierszaKasy::OperacjaFinansowa: {
        const TOpFin& f = z_.Portfel.OperacjeFin[o.Indeks];
        k.TypOperacji = k.Tytul = f.NazwaOp.Tekst();
        k.Opis = f.Uwagi.Tekst();
        k.Kod = TWierszKasy::KodUzytkownika;
        k.WplywNaIndeks = f.WplywNaIndeks == 1;
        pokazane = {f.Obciazenie, f.Uznanie};
        k.Ikona = f.Obciazenie > 0 ? 1 : (f.Uznanie > 0 ? 0 : 2);
        break;
    }
    }
    return k;
}

// The ledger's rows in the final order, and step 14, the running balance.
void TPrzeliczenie::WierszeKasy() {
    w_.Kasa.reserve(opisy_.size());
    TPisarzKasy pisarz;
    double b = z_.Portfel.StanPoczatkowy;
    for (const TOpisKasy& o : opisy_) {
        TKwotyPokazane pokazane;
        TWierszKasy k = WierszKasy(o, pokazane);
        b = b + k.Kwoty.Ma - k.Kwoty.Winien;
        k.Saldo = b;
        pisarz.Napisz(k, pokazane);
        w_.Kasa.push_back(std::move(k));
    }
    w_.KontoZwykle = w_.GotowkaKoncowa = b;
}

TWynikPrzeliczenia TPrzeliczenie::Wykonaj() {
    UporzadkujTransakcje(t_);
    Grupuj();
    opisy_.reserve(fakty_.size() + static_cast<std::size_t>(z_.Portfel.OperacjeFin.Liczba()) + 2);
    TOpisKasy saldo;
    saldo.Data = z_.Portfel.DataZalozenia;
    opisy_.push_back(saldo);
    Rozliczenia();
    WierszeTransakcji();
    WierszeOperacjiFin();
    UporzadkujOpisy();
    WynikKontraktow();
    PierwszyPrzebiegPosiadanych();
    DrugiPrzebiegPosiadanych();
    BiezacyWynikKontraktow();
    UporzadkujPosiadane(w_.Posiadane);
    UporzadkujNazwy(w_.ListaPapierow);
    w_.WartoscPortfela = papiery_H_ + przeplywy_;
    WierszeKasy();
    if (std::ceil(w_.KontoZwykle) < 0) {
        z_.Komunikaty.PokazInfo(TekstDebetu);
    }
    w_.Paski = PaskiStanu(w_.WartoscPortfela, w_.KontoZwykle, w_.DepozytZabezpieczajacy, w_.ZyskZFutures);
    return std::move(w_);
}

} // namespace

TWynikPrzeliczenia OrganizujTabPos(std::vector<TWierszTransakcji>& transakcje, const TZrodlaPrzeliczenia& z) {
    return TPrzeliczenie(transakcje, z).Wykonaj();
}

} // namespace merkat
