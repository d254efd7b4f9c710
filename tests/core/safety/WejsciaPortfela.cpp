// Fuzz entries of the portfolio and fee files: .prt, .prw/.pod, .dpz.

#include "core/common/Pliki.h"
#include "core/fees/DepozytKontraktu.h"
#include "core/fees/Depozyty.h"
#include "core/fees/Prowizja.h"
#include "core/fees/TabelaProwizji.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/report/Dokument.h"
#include "core/safety/WejsciaFuzz.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>

#include <cmath>

namespace merkat::test {
namespace {

// Amounts a calculator is asked about: the usual ones and the ones that break arithmetic.
constexpr double Kwoty[] = {0, 0.01, 1, 999.99, 1000, 25'000, 1e9, -5, 1e308, HUGE_VAL};

// A table that a portfolio of the input may name: one row per kind.
QByteArray MalaTabela() {
    TPlikTabeli t;
    t.DepozytDomyslny = 12;
    for (auto& progi : t.Progi) {
        progi = {{0, 1000, 1.5, 5}, {1000, 1e12, 0.3, 0}};
    }
    return KodujTabele(t);
}

void PrzygotujTabele(const QString& root) {
    ZapiszPlikFuzz(root, QStringLiteral("dane/tab_prow/TAB.prw"), MalaTabela());
    ZapiszPlikFuzz(root, QStringLiteral("dane/tab_pod/TAB.pod"), MalaTabela());
}

} // namespace

void FuzzPortfel(const QByteArray& dane) {
    const QString root = NowyKatalogFuzz();
    PrzygotujTabele(root);
    TKomunikatyTestowe kom;
    TPlikPortfela p(kom);
    p.KatalogProgramu = root;
    try {
        if (!p.WczytajZBajtow(dane, true)) {
            return;
        }
    } catch (const TBladWeWy&) {
        return; // a named table that cannot be read; our tables can, so only a foreign name
    }
    // The lists never hold more records than the bytes after the header could give.
    const qsizetype poNaglowku =
        std::max<qsizetype>(0, dane.size() - 1 - qsizetype(TNaglowekPortfela::Rozmiar));
    Wymagaj(p.PosPapiery.Liczba() + p.OperacjeFin.Liczba() <= poNaglowku / qsizetype(TOpFin::Rozmiar) + 2,
            "liczba rekordów portfela ograniczona długością pliku");

    TDokument d;
    p.PiszNaglowek(d);
    for (int typ = -1; typ <= LiczbaTypow; ++typ) {
        for (const double kwota : Kwoty) {
            p.ObliczProwizje(typ, kwota);
        }
    }

    // What the program saves from it loads again to the same bytes.
    const QByteArray zapisany = p.DoBajtow();
    const QString sciezka = QDir(root).filePath(QStringLiteral("dane/portfele/Portfel.prt"));
    QDir().mkpath(QDir(root).filePath(QStringLiteral("dane/portfele")));
    Wymagaj(p.Zapisz(sciezka), "zapis wczytanego portfela");
    Wymagaj(CzytajPlikFuzz(sciezka) == zapisany, "plik zapisany = DoBajtow");
    TKomunikatyTestowe kom2;
    TPlikPortfela q(kom2);
    q.KatalogProgramu = root;
    Wymagaj(q.Wczytaj(sciezka, false), "zapisany portfel się wczytuje");
    Wymagaj(q.DoBajtow() == zapisany, "portfel wczytany z zapisu zapisuje się tak samo");
    Wymagaj(NicPozaKatalogiem(), "nic poza katalogiem programu");
}

void FuzzTabela(const QByteArray& dane) {
    const QString root = NowyKatalogFuzz();
    ZapiszPlikFuzz(root, QStringLiteral("dane/tab_prow/T.prw"), dane);
    bool dobra = true;
    try {
        const TPlikTabeli t = DekodujTabele(dane, QStringLiteral("T.prw"));
        // The decoder takes the encoded form from the front of the bytes and nothing else.
        const QByteArray zakodowana = KodujTabele(t);
        Wymagaj(dane.startsWith(zakodowana), "tabela = początek jej pliku");
        // The editor's loader reads the same table from the file (compared as bytes: NaN != NaN).
        Wymagaj(KodujTabele(WczytajTabele(QDir(root).filePath(QStringLiteral("dane/tab_prow/T.prw")))) ==
                    zakodowana,
                "edytor wczytuje to samo");
    } catch (const TBladWeWy&) {
        dobra = false;
    }
    TKomunikatyTestowe kom;
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        TProwizja p;
        try {
            p.UstawTabele(QStringLiteral("t"), QDir(root).filePath(QStringLiteral("dane/tab_prow")),
                          QStringLiteral(".prw"), typ, true, kom);
            Wymagaj(dobra, "uszkodzona tabela odrzucona także przez kalkulator");
        } catch (const TBladWeWy&) {
            Wymagaj(!dobra, "dobra tabela przyjęta przez kalkulator");
            continue;
        }
        for (const double kwota : Kwoty) {
            p.Oblicz(typ, kwota);
        }
    }
}

void FuzzDepozyty(const QByteArray& dane) {
    const QString root = NowyKatalogFuzz();
    ZapiszPlikFuzz(root, QStringLiteral("dane/tab_dep/Portfel.dpz"), dane);
    TKomunikatyTestowe kom;
    TTabelaDepozytow t(root, kom);
    t.WczytajDepozyty(QStringLiteral("Portfel"));
    Wymagaj(t.Wiersze().size() == static_cast<std::size_t>(dane.size()) / TDepozytKontraktu::Rozmiar,
            "jeden wiersz na pełny rekord");
    const TProwizja prowizjaF;
    for (const TWierszDepozytu& w : t.Wiersze()) {
        Wymagaj(t.Znajdz(w.Kontrakt) >= 0, "wiersz znajduje się po nazwie");
        const TDaneDepozytu d = t.DaneDepozytu(w.Kontrakt, prowizjaF);
        Wymagaj(d.Znaleziony, "dane depozytu wiersza");
        t.DataWygasniecia(w.Kontrakt);
    }
    const std::vector<TWierszDepozytu> przed = t.Wiersze();
    try {
        t.ZapiszDepozyty();
    } catch (const TBladWeWy&) {
        // A row without a real expiry day is refused and the file stays as it was.
        Wymagaj(CzytajPlikFuzz(t.Sciezka()) == dane, "odmowa zapisu zostawia plik");
        return;
    }
    t.WczytajDepozyty(QStringLiteral("Portfel"));
    Wymagaj(t.Wiersze().size() == przed.size(), "zapisane wiersze wracają");
    for (std::size_t i = 0; i < przed.size(); ++i) {
        Wymagaj(t.Wiersze()[i].Kontrakt == przed[i].Kontrakt &&
                    t.Wiersze()[i].DzienWygasniecia == przed[i].DzienWygasniecia,
                "zapisane wiersze wracają w tej samej kolejności");
    }
    Wymagaj(NicPozaKatalogiem(), "nic poza katalogiem programu");
}

} // namespace merkat::test
