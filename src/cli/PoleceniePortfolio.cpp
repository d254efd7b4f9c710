#include "cli/Cli.h"
#include "cli/Json.h"
#include "core/common/Pliki.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/report/Dokument.h"
#include "core/report/PiszRtf.h"

namespace merkat::cli {
namespace {

#define POLE_TEKST(j, r, pole) (j).Tekst(QStringLiteral(#pole), (r).pole.Tekst())
#define POLE_LICZBA(j, r, pole) (j).Liczba(QStringLiteral(#pole), (r).pole)
#define POLE_CALK(j, r, pole) (j).Calkowita(QStringLiteral(#pole), (r).pole)
#define POLE_DATA(j, r, pole) (j).Data(QStringLiteral(#pole), (r).pole)

void DumpNaglowka(TJson& j, const TPlikPortfela& p) {
    POLE_DATA(j, p, DataZalozenia);
    POLE_TEKST(j, p, Wlasciciel);
    POLE_TEKST(j, p, Nazwa);
    POLE_CALK(j, p, DlugoscOpisu);
    POLE_TEKST(j, p, TabProwA);
    POLE_TEKST(j, p, TabProwO);
    POLE_TEKST(j, p, TabProwF);
    POLE_TEKST(j, p, TabProwW);
    POLE_LICZBA(j, p, ProwLinA);
    POLE_LICZBA(j, p, ProwLinO);
    POLE_LICZBA(j, p, ProwLinF);
    POLE_LICZBA(j, p, ProwLinW);
    POLE_TEKST(j, p, PodatekA);
    POLE_TEKST(j, p, PodatekO);
    POLE_TEKST(j, p, PodatekF);
    POLE_TEKST(j, p, PodatekW);
    POLE_LICZBA(j, p, StawkaPodA);
    POLE_LICZBA(j, p, StawkaPodO);
    POLE_LICZBA(j, p, StawkaPodF);
    POLE_LICZBA(j, p, StawkaPodW);
    POLE_CALK(j, p, MetodaFIFO);
    POLE_CALK(j, p, LiczbaOpPap);
    POLE_LICZBA(j, p, StanPoczatkowy);
    POLE_CALK(j, p, LiczbaOpFin);
    j.Tekst(QStringLiteral("Opis"), p.OpisTekst());
}

void DumpOpPap(TJson& j, const TOpPap& r) {
    j.Obiekt();
    POLE_TEKST(j, r, Nazwa);
    POLE_CALK(j, r, Ilosc);
    POLE_LICZBA(j, r, Kurs);
    POLE_LICZBA(j, r, WartoscBrutto);
    POLE_LICZBA(j, r, Prowizja);
    POLE_LICZBA(j, r, WartoscNetto);
    POLE_LICZBA(j, r, Depozyt);
    POLE_DATA(j, r, Data);
    POLE_CALK(j, r, TypPapieru);
    POLE_CALK(j, r, RodzajOp);
    POLE_TEKST(j, r, NazwaOp);
    POLE_TEKST(j, r, Uwagi);
    j.KoniecObiektu();
}

void DumpOpFin(TJson& j, const TOpFin& r) {
    j.Obiekt();
    POLE_DATA(j, r, Data);
    POLE_TEKST(j, r, NazwaOp);
    POLE_TEKST(j, r, Uwagi);
    POLE_LICZBA(j, r, Obciazenie);
    POLE_LICZBA(j, r, Uznanie);
    POLE_CALK(j, r, WplywNaIndeks);
    j.KoniecObiektu();
}

bool Wczytaj(TKontekst& k, TPlikPortfela& p, const QString& sciezka) {
    p.KatalogProgramu = k.KatalogProgramu;
    return p.Wczytaj(sciezka, false);
}

QStringList Pozycyjne(const QStringList& a, int ile) {
    if (a.size() != ile) {
        throw TBladUzycia{QStringLiteral("oczekiwano %1 argumentów").arg(ile)};
    }
    return a;
}

int PortfolioDump(TKontekst& k, const QStringList& a) {
    const QStringList pl = Pozycyjne(a, 1);
    TPlikPortfela p(k.Komunikaty);
    if (!Wczytaj(k, p, pl[0])) {
        return WyjscieBlad;
    }
    TJson j;
    j.Obiekt();
    DumpNaglowka(j, p);
    j.Tablica(QStringLiteral("TOpPap"));
    for (const TOpPap& r : p.PosPapiery.Rekordy()) {
        DumpOpPap(j, r);
    }
    j.KoniecTablicy();
    j.Tablica(QStringLiteral("TOpFin"));
    for (const TOpFin& r : p.OperacjeFin.Rekordy()) {
        DumpOpFin(j, r);
    }
    j.KoniecTablicy();
    j.KoniecObiektu();
    k.Wyjscie << j.Wynik();
    return WyjscieOk;
}

int PortfolioResave(TKontekst& k, const QStringList& a) {
    const QStringList pl = Pozycyjne(a, 2);
    TPlikPortfela p(k.Komunikaty);
    if (!Wczytaj(k, p, pl[0])) {
        return WyjscieBlad;
    }
    return p.Zapisz(pl[1]) ? WyjscieOk : WyjscieBlad;
}

int PortfolioHeader(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const QString rtf = WezOpcje(a, QStringLiteral("--rtf"));
    const QStringList pl = Pozycyjne(a, 1);
    TPlikPortfela p(k.Komunikaty);
    if (!Wczytaj(k, p, pl[0])) {
        return WyjscieBlad;
    }
    TDokument d;
    p.PiszNaglowek(d);
    k.Wyjscie << d.TekstZwykly();
    if (!rtf.isEmpty()) {
        ZapiszAtomowo(rtf, PiszRtf(d));
    }
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"portfolio dump", "portfolio dump FILE.prt",
     "The portfolio file as JSON: every header field and the TOpPap and TOpFin records by name.",
     PortfolioDump},
    {"portfolio resave", "portfolio resave IN.prt OUT.prt", "Loads the portfolio and saves it again.",
     PortfolioResave},
    {"portfolio header", "portfolio header FILE.prt [--rtf OUT.rtf]",
     "The portfolio's header report as text lines, and as RTF when asked.", PortfolioHeader},
});

} // namespace

} // namespace merkat::cli
