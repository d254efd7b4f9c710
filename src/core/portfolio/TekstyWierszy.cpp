#include "core/portfolio/TekstyWierszy.h"

#include "core/common/Daty.h"
#include "core/portfolio/TekstyKwot.h"

#include <cmath>

namespace merkat {
namespace {

const QString Zero = QStringLiteral("0");
const QString Jeden = QStringLiteral("1");
const QString KodUzytkownika = QStringLiteral("3");
const QString KodSalda = QStringLiteral("-1");
const QString ZeroKwoty = QStringLiteral("0,00");
const QString FlagaZ = QStringLiteral("T");
const QString FlagaBez = QStringLiteral("F");
const QString Zl = QStringLiteral(" zł");

const QString& TekstZnacznika(TZnacznikKasy z) {
    static const QString Stp = QStringLiteral("STP");
    static const QString Pap = QStringLiteral("PAP");
    static const QString Usr = QStringLiteral("USR");
    switch (z) {
    case TZnacznikKasy::Stp:
        return Stp;
    case TZnacznikKasy::Pap:
        return Pap;
    case TZnacznikKasy::Usr:
        break;
    }
    return Usr;
}

// The codes a ledger holds are a handful; their texts are shared.
QString TekstKodu(int kod) {
    switch (kod) {
    case -1:
        return KodSalda;
    case 0:
        return Zero;
    case 1:
        return Jeden;
    case 3:
        return KodUzytkownika;
    default:
        return QString::number(kod);
    }
}

// A ledger amount column: empty without an amount, and empty where the amount shows as "0,00".
QString TekstPokazanej(const std::optional<double>& kwota) {
    if (!kwota) {
        return {};
    }
    QString t = TekstKwoty(*kwota);
    if (t == ZeroKwoty) {
        t.clear();
    }
    return t;
}

} // namespace

void NapiszTransakcje(TWierszTransakcji& w) {
    using K = TWierszTransakcji;
    const TOpPap& r = w.Rekord;
    const QString nazwaOp = r.NazwaOp.Tekst();
    QString brutto = TekstKwoty(r.WartoscBrutto);
    QString netto = TekstKwoty(r.WartoscNetto);
    if (r.TypPapieru == TypKontrakty) {
        // A futures record keeps the nominal value; the list shows the margin deposit.
        const double depozyt = DepozytOperacji(r);
        brutto = TekstKwoty(depozyt);
        if (nazwaOp.startsWith(QLatin1String("Otwa"))) {
            netto = TekstKwoty(depozyt + r.Prowizja);
        } else if (nazwaOp.startsWith(QLatin1String("Zamk"))) {
            netto = TekstKwoty(depozyt - r.Prowizja);
        }
    }
    QStringList k(K::LiczbaKolumn);
    k[K::KolPapier] = r.Nazwa.Tekst();
    k[K::KolTransakcja] = nazwaOp;
    k[K::KolIlosc] = QString::number(r.Ilosc);
    k[K::KolKurs] = TekstKwoty(r.Kurs);
    k[K::KolBrutto] = brutto;
    k[K::KolProwizja] = TekstKwoty(r.Prowizja);
    k[K::KolNetto] = netto;
    k[K::KolUwagi] = r.Uwagi.Tekst();
    k[K::KolTypPapieru] = QString::number(r.TypPapieru);
    k[K::KolRodzajOp] = QString::number(r.RodzajOp);
    // The report's totals and the rates of return take the amounts as the list shows them.
    w.KursPokazany = KwotaZTekstu(k[K::KolKurs]);
    w.BruttoPokazane = KwotaZTekstu(brutto);
    w.ProwizjaPokazana = KwotaZTekstu(k[K::KolProwizja]);
    w.NettoPokazane = KwotaZTekstu(netto);
    w.Caption = TekstDaty(r.Data);
    w.Kolumny = std::move(k);
}

const QString& TPisarzKasy::Podpis(double data) {
    const double dzien = std::trunc(data);
    if (!(dzien == dzienPodpisu_)) {
        dzienPodpisu_ = dzien;
        podpis_ = TekstDaty(data);
    }
    return podpis_;
}

void TPisarzKasy::Napisz(TWierszKasy& w, const TKwotyPokazane& pokazane) {
    using K = TWierszKasy;
    w.Caption = Podpis(w.Data);
    std::array<QString, K::LiczbaKolumn>& k = w.Kolumny;
    k[K::KolTyp] = w.TypOperacji;
    k[K::KolOpis] = w.Opis;
    k[K::KolWinien] = TekstPokazanej(pokazane.Winien);
    k[K::KolMa] = TekstPokazanej(pokazane.Ma);
    k[K::KolSaldo] = TekstKwoty(w.Saldo, Zl);
    k[K::KolZnacznik] = TekstZnacznika(w.Znacznik());
    k[K::KolKwota] = TekstLiczby(w.Kwota);
    k[K::KolKod] = TekstKodu(w.Kod);
    k[K::KolLiczbaWinien] = TekstLiczby(w.Kwoty.Winien);
    k[K::KolLiczbaMa] = TekstLiczby(w.Kwoty.Ma);
    k[K::KolTytul] = w.Tytul;
    k[K::KolFlaga] = w.WplywNaIndeks ? FlagaZ : FlagaBez;
    // The cash report totals the amounts as the columns show them, read back from their texts.
    w.WinienPokazany = k[K::KolWinien].isEmpty() ? 0 : KwotaZTekstu(k[K::KolWinien]);
    w.MaPokazany = k[K::KolMa].isEmpty() ? 0 : KwotaZTekstu(k[K::KolMa]);
}

QStringList TTekstyPosiadania::Kolumny() const {
    return {Ilosc, Wartosc, Kurs, ZDnia, WartoscLiczba, SredniaCena, MinCena, MaxCena, Wynik};
}

QStringList TTekstyPosiadania::KolumnySkladu() const {
    return {Ilosc, Wartosc, Kurs, ZDnia, WartoscLiczba};
}

TTekstyPosiadania TekstyPozycji(qint64 ilosc, double wartosc, double kurs, double dataKursu,
                                double wartoscLiczba) {
    TTekstyPosiadania t;
    t.Ilosc = QString::number(ilosc);
    t.Wartosc = TekstKwoty(wartosc);
    t.Kurs = TekstKwoty(kurs);
    t.ZDnia = TekstDaty(dataKursu);
    t.WartoscLiczba = TekstLiczby(wartoscLiczba);
    return t;
}

void DopiszCenyZakupu(TTekstyPosiadania& t, double srednia, double minimum, double maksimum, double wynik) {
    t.SredniaCena = TekstKwoty(srednia);
    t.MinCena = TekstKwoty(minimum);
    t.MaxCena = TekstKwoty(maksimum);
    t.Wynik = TekstKwoty(wynik);
}

void NapiszZamknietyKontrakt(TWierszZamknietegoKontraktu& z) {
    z.Caption = TekstDaty(z.Data);
    z.Kolumny = {z.Nazwa,
                 TekstLiczby(z.VC),
                 TekstLiczby(z.RP),
                 TekstLiczby(z.VC + z.RP),
                 TekstLiczby(z.Depozyt),
                 TekstLiczby(z.ZaInw),
                 TekstLiczby(z.ZaInw * z.Depozyt / 100),
                 TekstLiczby(z.Prowizja),
                 TekstLiczby(z.ZamkVcRp),
                 TekstLiczby(z.Incom),
                 TekstLiczby(z.ZamkVcRp - z.Incom)};
}

} // namespace merkat
