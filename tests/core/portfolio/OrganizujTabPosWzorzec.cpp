#include "core/portfolio/OrganizujTabPosWzorzec.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/market/ListKursow.h"
#include "core/market/Split.h"
#include "core/market/TmpKursy.h"
#include "core/portfolio/PorzadekWierszy.h"

#include <cmath>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

double Liczba(const QString& tekst) {
    double w = 0;
    return CzytajLiczbe(tekst, w) ? w : 0.0;
}

qint64 Calkowita(const QString& tekst) {
    return tekst.toLongLong();
}

bool Zgodne(const QString& a, const QString& b) {
    return a.left(13) == b.left(13);
}

// The transaction order read from the texts: on one day "O" before "Z" in TRANSAKCJA.
int RangaTransakcjiZTekstu(const TWierszTransakcji& w) {
    const QString& op = w.Kolumny[1];
    return op.startsWith(u"O"_s) ? 0 : (op.startsWith(u"Z"_s) ? 1 : -1);
}

// The ledger order read from the texts: on one day the securities rows ("PAP") beginning with
// "O", then "Z", then "R", then the other rows beginning with "O". A futures opening thus comes
// before its same-day closing, as in the transaction list.
int RangaKasyZTekstu(const TWierszKasy& k) {
    const QString& typ = k.Kolumny[0];
    if (typ.startsWith(u"O"_s) && k.Kolumny[5] == u"PAP"_s) {
        return 0;
    }
    if (typ.startsWith(u"Z"_s)) {
        return 1;
    }
    if (typ.startsWith(u"R"_s)) {
        return 2;
    }
    return typ.startsWith(u"O"_s) ? 3 : -1;
}

template <typename TWiersz, typename TRanga> void Uporzadkuj(std::vector<TWiersz>& wiersze, TRanga ranga) {
    std::vector<double> dni;
    std::vector<int> rangi;
    for (const TWiersz& w : wiersze) {
        double data = 0;
        CzytajDate(w.Caption, data);
        dni.push_back(data);
        rangi.push_back(ranga(w));
    }
    UlozWgPorzadku(wiersze, PorzadekDniIRang(dni, rangi));
}

void UporzadkujTransakcjeZTekstu(std::vector<TWierszTransakcji>& t) {
    Uporzadkuj(t, RangaTransakcjiZTekstu);
}

void UporzadkujKaseZTekstu(std::vector<TWierszKasy>& k) {
    Uporzadkuj(k, RangaKasyZTekstu);
}

// The fields of a ledger row as its texts give them.
void CzytajWierszKasy(TWierszKasy& k, double saldo) {
    const QString& znacznik = k.Kolumny[5];
    if (znacznik == u"STP"_s) {
        k.Rodzaj = TRodzajWierszaKasy::SaldoPoczatkowe;
    } else if (znacznik == u"PAP"_s) {
        k.Rodzaj = TRodzajWierszaKasy::OperacjaPapieru;
    } else if (k.Kolumny[10] == u"1"_s && k.Kolumny[0] == u"Rozliczenie kontraktu"_s) {
        k.Rodzaj = TRodzajWierszaKasy::Rozliczenie;
    } else if (k.Kolumny[10] == u"1"_s && k.Kolumny[0] == u"Bieżący wynik na kontraktach"_s) {
        k.Rodzaj = TRodzajWierszaKasy::BiezacyWynik;
    } else {
        k.Rodzaj = TRodzajWierszaKasy::OperacjaFinansowa;
    }
    k.TypOperacji = k.Kolumny[0];
    k.Opis = k.Kolumny[1];
    k.WinienPokazany = Liczba(UsunSpacje(k.Kolumny[2]));
    k.MaPokazany = Liczba(UsunSpacje(k.Kolumny[3]));
    k.Saldo = saldo;
    k.Kod = k.Kolumny[7].toInt();
    k.Tytul = k.Kolumny[10];
    k.WplywNaIndeks = k.Kolumny[11] == u"T"_s;
}

struct TRekordPosiadania {
    QString Caption;
    QStringList Kol; // 0..8
    qint64 Ilosc = 0;
    bool Split = false;
    bool Usuniety = false;
};

class TWzorzec {
public:
    TWzorzec(std::vector<TWierszTransakcji>& t, const TZrodlaPrzeliczenia& z) : t_(t), z_(z) {}

    TWynikPrzeliczenia Wykonaj() {
        UporzadkujTransakcjeZTekstu(t_);
        const double sp = z_.Portfel.StanPoczatkowy;
        // 2
        {
            TWierszKasy k;
            k.Data = z_.Portfel.DataZalozenia;
            k.Caption = TekstDaty(k.Data);
            k.Kolumny = {u"Saldo początkowe"_s,
                         u""_s,
                         u""_s,
                         FormatKwoty(sp),
                         LiczbaNajkrotsza(sp),
                         u"STP"_s,
                         u"0"_s,
                         u"-1"_s,
                         u"0"_s,
                         u"0"_s,
                         u"Saldo początkowe"_s,
                         u"F"_s};
            k.Ikona = 2;
            w_.Kasa.push_back(k);
        }
        // 3
        for (std::size_t i = 0; i < t_.size(); ++i) {
            const TOpPap& r = t_[i].Rekord;
            const QString op = r.NazwaOp.Tekst();
            const bool krotka = op.left(13) == QStringLiteral("Zamknięcie kr");
            const bool dluga = op.left(13) == QStringLiteral("Zamknięcie dł");
            if (r.TypPapieru != 3 || !(krotka || dluga)) {
                continue;
            }
            const TDaneDepozytu dd = DaneDepozytu(z_, r.Nazwa.Tekst());
            const double m = dd.Mnoznik;
            double W = 0;
            double D = 0;
            DopasujOtwarcia(r.Nazwa.Tekst(),
                            krotka ? QStringLiteral("Otwarcie krótkiej pozycji")
                                   : QStringLiteral("Otwarcie długiej pozycji"),
                            static_cast<int>(i), r.Ilosc,
                            krotka ? QStringLiteral("Zamknięcie krótkiej pozycji")
                                   : QStringLiteral("Zamknięcie długiej pozycji"),
                            W, D);
            const double R = krotka ? (W - double(r.Ilosc) * r.Kurs) * m : (double(r.Ilosc) * r.Kurs - W) * m;
            const double U = D - r.WartoscBrutto * r.Depozyt / 100;
            if (R != 0) {
                w_.Kasa.push_back(WierszRozliczenia(
                    r.Data, u"Rozliczenie kontraktu"_s,
                    r.Nazwa.Tekst() + u" "_s + QString::number(r.Ilosc) + u" szt"_s, R + U));
                TWierszZamknietegoKontraktu zk;
                zk.Data = r.Data;
                zk.Nazwa = r.Nazwa.Tekst();
                zk.VC = R;
                zk.RP = U;
                zk.Depozyt = r.Depozyt;
                zk.ZaInw = W;
                zk.Prowizja = r.Prowizja;
                const double Z = r.WartoscBrutto * r.Depozyt / 100 - r.Prowizja;
                zk.ZamkVcRp = Z + R + U;
                zk.Incom = W * m * r.Depozyt / 100 + r.Prowizja;
                zk.Caption = TekstDaty(r.Data);
                zk.Kolumny = {zk.Nazwa,
                              LiczbaNajkrotsza(R),
                              LiczbaNajkrotsza(U),
                              LiczbaNajkrotsza(R + U),
                              LiczbaNajkrotsza(r.Depozyt),
                              LiczbaNajkrotsza(W),
                              LiczbaNajkrotsza(W * r.Depozyt / 100),
                              LiczbaNajkrotsza(r.Prowizja),
                              LiczbaNajkrotsza(zk.ZamkVcRp),
                              LiczbaNajkrotsza(zk.Incom),
                              LiczbaNajkrotsza(zk.ZamkVcRp - zk.Incom)};
                w_.ZamknieteKontrakty.push_back(zk);
            }
        }
        // 4
        for (std::size_t i = 0; i < t_.size(); ++i) {
            const TWierszTransakcji& wt = t_[i];
            const TOpPap& r = wt.Rekord;
            if (r.RodzajOp == 2) {
                AddPapierPos(r.Nazwa.Tekst(), r.Ilosc, r.Data);
                continue;
            }
            if (r.RodzajOp != 0 && r.RodzajOp != 1) {
                continue;
            }
            const QString op = r.NazwaOp.Tekst();
            TWierszKasy k;
            k.Data = r.Data;
            k.Caption = wt.Caption;
            QString c2, c3;
            const double dep = r.WartoscBrutto * r.Depozyt / 100;
            if (r.TypPapieru != 3) {
                if (r.RodzajOp == 0) {
                    k.Kwoty.Winien = r.WartoscNetto;
                    c2 = PrzytnijNazwe(wt.Kolumny[6]);
                    k.Kwoty.Przeplyw = -r.WartoscNetto;
                } else {
                    k.Kwoty.Ma = r.WartoscNetto;
                    c3 = PrzytnijNazwe(wt.Kolumny[6]);
                    k.Kwoty.Przeplyw = r.WartoscNetto;
                }
            } else {
                if (op.startsWith(u"Otwa"_s)) {
                    k.Kwoty.Winien = dep + r.Prowizja;
                    c2 = FormatKwoty(k.Kwoty.Winien);
                } else {
                    k.Kwoty.Ma = dep - r.Prowizja;
                    c3 = FormatKwoty(k.Kwoty.Ma);
                }
                if (op.left(13) == QStringLiteral("Otwarcie dług") ||
                    op.left(13) == QStringLiteral("Zamknięcie kr")) {
                    k.Kwoty.Przeplyw = -(r.WartoscBrutto + r.Prowizja);
                } else {
                    k.Kwoty.Przeplyw = r.WartoscBrutto - r.Prowizja;
                }
            }
            k.Kwota = k.Kwoty.Ma - k.Kwoty.Winien;
            k.Kolumny = {op,
                         r.Nazwa.Tekst() + u" "_s + wt.Kolumny[2] + u" szt."_s,
                         c2,
                         c3,
                         u"0"_s,
                         u"PAP"_s,
                         LiczbaNajkrotsza(k.Kwoty.Ma - k.Kwoty.Winien),
                         QString::number(r.RodzajOp),
                         LiczbaNajkrotsza(k.Kwoty.Winien),
                         LiczbaNajkrotsza(k.Kwoty.Ma),
                         r.Nazwa.Tekst(),
                         u"F"_s};
            k.Ikona = r.RodzajOp == 0 ? 0 : 1;
            w_.Kasa.push_back(k);
            AddPapierPos(r.Nazwa.Tekst(), r.RodzajOp == 0 ? qint64(r.Ilosc) : -qint64(r.Ilosc), r.Data);
        }
        // 5
        for (const TOpFin& f : z_.Portfel.OperacjeFin.Rekordy()) {
            TWierszKasy k;
            k.Data = f.Data;
            k.Caption = TekstDaty(f.Data);
            k.Kolumny = {f.NazwaOp.Tekst(),
                         f.Uwagi.Tekst(),
                         FormatKwoty(f.Obciazenie),
                         FormatKwoty(f.Uznanie),
                         u"0"_s,
                         u"USR"_s,
                         LiczbaNajkrotsza(f.Uznanie - f.Obciazenie),
                         u"3"_s,
                         LiczbaNajkrotsza(f.Obciazenie),
                         LiczbaNajkrotsza(f.Uznanie),
                         f.NazwaOp.Tekst(),
                         f.WplywNaIndeks == 1 ? u"T"_s : u"F"_s};
            k.Kwoty = {f.Obciazenie, f.Uznanie, f.Uznanie - f.Obciazenie};
            k.Kwota = f.Uznanie - f.Obciazenie;
            k.Ikona = f.Obciazenie > 0 ? 1 : (f.Uznanie > 0 ? 0 : 2);
            w_.Kasa.push_back(k);
        }
        // 6
        UporzadkujTransakcjeZTekstu(t_);
        UporzadkujKaseZTekstu(w_.Kasa);
        // 7
        double FT = sp;
        for (const TWierszKasy& k : w_.Kasa) {
            FT += k.Kwoty.Przeplyw;
        }
        // 8
        w_.ZyskZFutures = WynikKontraktow();
        // 9
        double OD = 0;
        double H = 0;
        for (int i = static_cast<int>(pos_.size()) - 1; i >= 0; --i) {
            TRekordPosiadania& p = pos_[static_cast<std::size_t>(i)];
            const bool fut = TypWBazie(z_.Kursy, p.Caption, z_.Dzis) == 2;
            const qint64 q = Calkowita(p.Kol[0]);
            const double v = Liczba(p.Kol[4]);
            const double procent = DaneDepozytu(z_, p.Caption).Procent;
            const double nominal = procent == 0 ? 0 : std::fabs(100 / procent * v);
            if (q > 0 && fut) {
                OD += std::fabs(DepozytOtwartych(p.Caption, u"Otwarcie długiej pozycji"_s, q));
                FT += nominal;
                w_.DepozytZabezpieczajacy += std::fabs(v);
            } else if (q > 0) {
                H += v;
            } else if (q < 0 && fut) {
                OD += std::fabs(DepozytOtwartych(p.Caption, u"Otwarcie krótkiej pozycji"_s, q));
                FT -= nominal;
                w_.DepozytZabezpieczajacy += std::fabs(v);
            } else {
                pos_.erase(pos_.begin() + i);
            }
        }
        // 10
        for (int i = static_cast<int>(pos_.size()) - 1; i >= 0; --i) {
            TRekordPosiadania& p = pos_[static_cast<std::size_t>(i)];
            const int Z = WspolczynnikSplitu(PrzytnijNazwe(p.Caption), z_.SciezkaSplitow, 1);
            const bool fut = TypWBazie(z_.Kursy, p.Caption, z_.Dzis) == 2;
            const qint64 q = Calkowita(p.Kol[0]);
            double avg = 0, mn = 0, mx = 0;
            if (fut) {
                CenyZakupu(p.Caption, q < 0 ? -q : q, u"O"_s, avg, mn, mx);
            } else {
                CenyZakupu(p.Caption, q, u"Z"_s, avg, mn, mx);
            }
            p.Kol[5] = FormatKwoty(avg * Z);
            p.Kol[6] = FormatKwoty(mn);
            p.Kol[7] = FormatKwoty(mx);
            const double cena = Liczba(UsunSpacje(p.Kol[2]));
            const double wynik = fut ? double(q) * (cena - avg) * DaneDepozytu(z_, p.Caption).Mnoznik
                                     : double(q) * (cena - avg);
            p.Kol[8] = FormatKwoty(wynik);
            TWierszPosiadania h;
            h.Caption = p.Caption;
            h.Kolumny = p.Kol;
            h.Ilosc = q;
            h.Wartosc = Liczba(p.Kol[4]);
            h.KursPokazany = cena;
            h.IkonaSplitu = p.Split;
            h.Z = Z;
            h.SredniaCena = avg;
            h.MinCena = mn;
            h.MaxCena = mx;
            h.Wynik = wynik;
            wynikowe_.insert(wynikowe_.begin(), h);
        }
        // 11
        const double V = OD - w_.DepozytZabezpieczajacy + w_.ZyskZFutures;
        if (V != 0) {
            w_.Kasa.push_back(WierszRozliczenia(z_.Dzis, u"Bieżący wynik na kontraktach"_s, u""_s, V));
        }
        // 12
        UporzadkujKaseZTekstu(w_.Kasa);
        UporzadkujTransakcjeZTekstu(t_);
        w_.Posiadane = wynikowe_;
        UporzadkujPosiadane(w_.Posiadane);
        UporzadkujNazwy(w_.ListaPapierow);
        // 13
        w_.WartoscPortfela = H + FT;
        // 14
        double b = sp;
        for (TWierszKasy& k : w_.Kasa) {
            b = b + k.Kwoty.Ma - k.Kwoty.Winien;
            k.Kolumny[4] = FormatKwoty(b) + u" zł"_s;
            if (k.Kolumny[2] == u"0,00"_s) {
                k.Kolumny[2] = u""_s;
            }
            if (k.Kolumny[3] == u"0,00"_s) {
                k.Kolumny[3] = u""_s;
            }
            CzytajWierszKasy(k, b);
        }
        w_.KontoZwykle = w_.GotowkaKoncowa = b;
        // 15
        if (std::ceil(b) < 0) {
            z_.Komunikaty.PokazInfo(u"NA KONCIE GOTOWKOWYM MASZ DEBET , UZUPELNIJ GO!"_s);
        }
        // 16
        w_.Paski = PaskiStanu(w_.WartoscPortfela, w_.KontoZwykle, w_.DepozytZabezpieczajacy, w_.ZyskZFutures);
        return w_;
    }

private:
    TWierszKasy WierszRozliczenia(double data, const QString& typ, const QString& opis, double S) {
        TWierszKasy k;
        k.Data = data;
        k.Caption = TekstDaty(data);
        if (S >= 0) {
            k.Kwoty.Ma = S;
            k.Kwoty.Winien = 0;
        } else {
            k.Kwoty.Winien = -S;
            k.Kwoty.Ma = 0;
        }
        k.Kwota = S;
        k.Kolumny = {typ,
                     opis,
                     k.Kwoty.Winien > 0 ? FormatKwoty(k.Kwoty.Winien) : u""_s,
                     k.Kwoty.Ma > 0 ? FormatKwoty(k.Kwoty.Ma) : u""_s,
                     u"0"_s,
                     u"USR"_s,
                     LiczbaNajkrotsza(S),
                     u"3"_s,
                     LiczbaNajkrotsza(k.Kwoty.Winien),
                     LiczbaNajkrotsza(k.Kwoty.Ma),
                     u"1"_s,
                     u"F"_s};
        return k;
    }

    void DopasujOtwarcia(const QString& name, const QString& opening, int closingIndex, qint64 quantity,
                         const QString& closing, double& W, double& D) {
        const double M = DaneDepozytu(z_, name).Mnoznik;
        std::vector<qint64> lots;
        std::vector<const TOpPap*> lotRows;
        qint64 closed = 0;
        for (int i = 0; i < closingIndex; ++i) {
            const TOpPap& r = t_[static_cast<std::size_t>(i)].Rekord;
            if (r.Nazwa.Tekst() != name) {
                continue;
            }
            const QString op = PrzytnijNazwe(r.NazwaOp.Tekst());
            if (Zgodne(op, PrzytnijNazwe(opening))) {
                lots.push_back(r.Ilosc);
                lotRows.push_back(&r);
            }
            if (Zgodne(op, PrzytnijNazwe(closing))) {
                closed += r.Ilosc;
            }
        }
        qint64 left = closed;
        for (qint64& lot : lots) {
            if (left <= 0) {
                break;
            }
            if (lot > left) {
                lot -= left;
                left = 0;
            } else {
                left -= lot;
                lot = 0;
            }
        }
        W = 0;
        D = 0;
        qint64 remaining = quantity;
        for (std::size_t i = 0; i < lots.size(); ++i) {
            if (remaining <= 0) {
                break;
            }
            if (lots[i] == 0) {
                continue;
            }
            const qint64 k = std::min(lots[i], remaining);
            W += lotRows[i]->Kurs * double(k);
            D += lotRows[i]->Kurs * double(k) * lotRows[i]->Depozyt / 100 * M;
            remaining -= k;
        }
    }

    double DepozytOtwartych(const QString& name, const QString& opening, qint64 q) {
        qint64 n = q < 0 ? -q : q;
        double suma = 0;
        for (int i = static_cast<int>(t_.size()) - 1; i >= 0; --i) {
            const TOpPap& r = t_[static_cast<std::size_t>(i)].Rekord;
            if (r.Nazwa.Tekst() != name ||
                !Zgodne(PrzytnijNazwe(r.NazwaOp.Tekst()), PrzytnijNazwe(opening))) {
                continue;
            }
            const qint64 k = r.Ilosc;
            if (n < k) {
                suma += r.WartoscBrutto * r.Depozyt / 100 * double(n) / double(k);
                break;
            }
            suma += r.WartoscBrutto * r.Depozyt / 100;
            n -= k;
            if (n <= 0) {
                break;
            }
        }
        return q < 0 ? -suma : suma;
    }

    double WynikKontraktow() {
        double wynik = 0;
        for (const TRekordPosiadania& p : pos_) {
            int typ = -1;
            bool zn = false;
            const double P = z_.Kursy.KursNaDzien(p.Caption, typ, zn, z_.Dzis);
            if (typ != 2) {
                continue;
            }
            const double M = DaneDepozytu(z_, p.Caption).Mnoznik;
            const qint64 q = p.Ilosc;
            qint64 n = q > 0 ? q : -q;
            for (int i = static_cast<int>(t_.size()) - 1; i >= 0; --i) {
                const TOpPap& r = t_[static_cast<std::size_t>(i)].Rekord;
                if (PrzytnijNazwe(r.Nazwa.Tekst()) != PrzytnijNazwe(p.Caption) ||
                    r.RodzajOp != (q > 0 ? 0 : 1) || r.NazwaOp.Tekst().startsWith(u"Z"_s)) {
                    continue;
                }
                const qint64 k = r.Ilosc;
                if (k >= n) {
                    if (q > 0) {
                        wynik += (P - r.Kurs) * double(n) * M;
                    } else {
                        wynik -= (P - r.Kurs) * double(n) * M;
                    }
                    break;
                }
                if (q > 0) {
                    wynik += (P - r.Kurs) * double(k) * M;
                } else {
                    wynik -= (P - r.Kurs) * double(k) * M;
                }
                n -= k;
            }
        }
        return wynik;
    }

    void CenyZakupu(const QString& name, qint64 held, const QString& letter, double& avg, double& mn,
                    double& mx) {
        double sum = 0;
        qint64 rest = held;
        bool taken = false;
        mn = -1;
        mx = -1;
        for (int i = static_cast<int>(t_.size()) - 1; i >= 0 && rest > 0; --i) {
            const TOpPap& r = t_[static_cast<std::size_t>(i)].Rekord;
            if (r.Nazwa.Tekst() != name || !r.NazwaOp.Tekst().startsWith(letter)) {
                continue;
            }
            sum += r.Kurs * double(std::min<qint64>(rest, r.Ilosc));
            if (!taken) {
                mn = mx = r.Kurs;
                taken = true;
            } else {
                mn = r.Kurs < mn ? r.Kurs : mn;
                mx = r.Kurs > mx ? r.Kurs : mx;
            }
            rest -= r.Ilosc;
        }
        avg = held == 0 ? 0 : sum / double(held);
    }

    void AddPapierPos(const QString& name, qint64 a, double day) {
        double price = -1;
        double quoteDay = z_.Kursy.OstatniKurs(name, price, z_.Dzis);
        const int s = WspolczynnikSplitu(PrzytnijNazwe(name), z_.SciezkaSplitow, day);
        const bool fut = TypWBazie(z_.Kursy, name, z_.Dzis) == 2;
        const TDaneDepozytu dd = DaneDepozytu(z_, name);
        const double f = fut ? dd.Procent / 100 * dd.Mnoznik : 1;
        TRekordPosiadania* row = nullptr;
        for (TRekordPosiadania& p : pos_) {
            if (p.Caption.compare(name, Qt::CaseInsensitive) == 0) {
                row = &p;
                break;
            }
        }
        if (row == nullptr) {
            if (price < 0) {
                price = z_.Kursy.KursUzytkownika(name);
                if (price < 0) {
                    std::optional<double> typed;
                    if (z_.PytanieOKurs) {
                        typed = z_.PytanieOKurs(name, TekstPytaniaOKurs(name));
                    }
                    price = typed ? *typed : 0;
                    z_.Kursy.DodajKursUzytkownika(name, price);
                    quoteDay = z_.Dzis;
                }
            }
            const qint64 q = a * s;
            TRekordPosiadania p;
            p.Caption = name;
            p.Ilosc = q;
            p.Kol = QStringList(9, QString());
            p.Kol[0] = QString::number(q);
            p.Kol[1] = FormatKwoty(double(q < 0 ? -q : q) * price * f);
            p.Kol[2] = FormatKwoty(price);
            p.Kol[3] = TekstDaty(quoteDay);
            p.Kol[4] = LiczbaNajkrotsza(double(q) * price * f);
            p.Split = s >= 2;
            pos_.push_back(p);
            w_.ListaPapierow << name;
            return;
        }
        const qint64 q = row->Ilosc + a * s;
        QString dateText = TekstDaty(quoteDay);
        if (price < 0) {
            price = z_.Kursy.KursUzytkownika(name);
            if (price >= 0) {
                dateText = TekstDaty(z_.Dzis);
            } else {
                const double c0 = Liczba(row->Kol[0]);
                price = c0 >= 1 ? Liczba(row->Kol[4]) / c0 : 0;
                dateText = row->Kol[3];
            }
        }
        row->Ilosc = q;
        row->Kol[0] = QString::number(q);
        row->Kol[1] = FormatKwoty(double(q < 0 ? -q : q) * price * f);
        row->Kol[2] = FormatKwoty(price);
        row->Kol[3] = dateText;
        row->Kol[4] = LiczbaNajkrotsza(fut ? double(q < 0 ? -q : q) * price * f : double(q) * price * f);
        row->Split = s >= 2;
    }

    std::vector<TWierszTransakcji>& t_;
    const TZrodlaPrzeliczenia& z_;
    TWynikPrzeliczenia w_;
    std::vector<TRekordPosiadania> pos_;
    std::vector<TWierszPosiadania> wynikowe_;
};

} // namespace

TWynikPrzeliczenia OrganizujTabPosWzorzec(std::vector<TWierszTransakcji>& transakcje,
                                          const TZrodlaPrzeliczenia& z) {
    return TWzorzec(transakcje, z).Wykonaj();
}

} // namespace merkat::test
