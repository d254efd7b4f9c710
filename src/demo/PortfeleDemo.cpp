#include "demo/PortfeleDemo.h"

#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/portfolio/PrzebiegiTransakcji.h"

#include <QDir>

#include <cstdint>

namespace merkat::demo {
namespace {

// Operations entered as the transaction panel enters them: the commission from the portfolio's
// own calculators, the futures value as nominal with the deposit percent beside it.
class TBudowaPortfela {
public:
    TBudowaPortfela(TPlikPortfela& p, const TRynekDemo& r) : p_(p), r_(r) {}

    void Papier(const char* nazwa, const char* data, int ilosc, std::uint8_t rodzaj, const QString& nazwaOp) {
        const QString n = QString::fromLatin1(nazwa);
        const QDate d = QDate::fromString(QString::fromLatin1(data), Qt::ISODate);
        const TSesjaTekstowa* s = r_.Sesja(n, d);
        TOpPap op;
        op.Nazwa = n;
        op.Data = s->Data;
        op.Ilosc = ilosc;
        op.RodzajOp = rodzaj;
        op.NazwaOp = nazwaOp;
        const bool kontrakt = n.startsWith(QLatin1String("FW20"));
        const bool obligacja = n.startsWith(QLatin1String("DS")) || n.startsWith(QLatin1String("OK"));
        if (kontrakt) {
            op.TypPapieru = TypKontrakty;
            op.Kurs = s->Zamkniecie;
            op.Depozyt = ProcentDepozytu;
            op.WartoscBrutto = ilosc * op.Kurs * MnoznikWig20;
            op.Prowizja = p_.ObliczProwizje(TypF, ilosc);
        } else {
            op.TypPapieru = obligacja ? TypObligacje : TypAkcje;
            // A bond is bought at its price per bond: the percentage quote of a 1000 zł nominal.
            op.Kurs = obligacja ? Zaokraglij(s->Zamkniecie * 10, 0.01) : s->Zamkniecie;
            op.WartoscBrutto = ilosc * op.Kurs;
            op.Prowizja =
                rodzaj == OpWniesienie ? 0 : p_.ObliczProwizje(obligacja ? TypO : TypA, op.WartoscBrutto);
        }
        const bool zmniejsza = kontrakt ? nazwaOp.startsWith(QLatin1String("Zamk")) : rodzaj == OpObciazenie;
        op.WartoscNetto = zmniejsza ? op.WartoscBrutto - op.Prowizja : op.WartoscBrutto + op.Prowizja;
        p_.PosPapiery.Dodaj(op);
    }
    void Gotowka(const char* data, const QString& nazwaOp, double uznanie, double obciazenie, bool naIndeks,
                 const QString& uwagi = {}) {
        TOpFin f;
        f.Data = DniZDaty(QDate::fromString(QString::fromLatin1(data), Qt::ISODate));
        f.NazwaOp = nazwaOp;
        f.Uwagi = uwagi;
        f.Uznanie = uznanie;
        f.Obciazenie = obciazenie;
        f.WplywNaIndeks = naIndeks ? 1 : 0;
        p_.OperacjeFin.Dodaj(f);
    }

private:
    TPlikPortfela& p_;
    const TRynekDemo& r_;
};

// The header is saved and loaded again first, so that the operations get their commissions from
// the calculators the portfolio itself sets up from its tables.
void ZalozPortfel(TPlikPortfela& p, const QString& katalog, const QString& nazwa, const QString& opis,
                  double stanPoczatkowy) {
    p.KatalogProgramu = katalog;
    p.DataZalozenia = DniZDaty(PoczatekDanych);
    p.Wlasciciel = QStringLiteral("Jan Kowalski");
    p.Nazwa = nazwa;
    p.TabProwA = QStringLiteral("Biuro");
    p.TabProwO = QStringLiteral("Biuro");
    p.TabProwF = QStringLiteral("Biuro");
    p.TabProwW = QStringLiteral("#N");
    p.ProwLinW = 0.39;
    for (TNapis256* t : {&p.PodatekA, &p.PodatekO, &p.PodatekF, &p.PodatekW}) {
        *t = QStringLiteral("#N");
    }
    p.MetodaFIFO = 1;
    p.StanPoczatkowy = stanPoczatkowy;
    p.UstawOpis(opis);
    const QString sciezka = QDir(katalog).filePath(QStringLiteral("dane/portfele/%1.prt").arg(nazwa));
    if (!p.Zapisz(sciezka) || !p.Wczytaj(sciezka, true)) {
        throw TBladWeWy(QStringLiteral("Nie można założyć portfela %1").arg(sciezka));
    }
}

} // namespace

void ZapiszPortfeleDemo(const QString& katalog, const TRynekDemo& r, IKomunikaty& komunikaty) {
    const QString portfele = QDir(katalog).filePath(QStringLiteral("dane/portfele/"));
    TPlikPortfela demo(komunikaty);
    ZalozPortfel(demo, katalog, QStringLiteral("Demo"),
                 QStringLiteral("Portfel demonstracyjny (dane fikcyjne).\r\nAkcje, obligacje i kontrakty "
                                "terminowe na WIG20."),
                 60000);
    TBudowaPortfela b(demo, r);
    b.Papier("BANKPOL", "2023-01-02", 200, OpWniesienie, QStringLiteral("Wniesienie papieru"));
    b.Papier("AGROPOL", "2023-01-10", 300, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Papier("AGROPOL", "2023-02-15", 200, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Papier("MEDIKOM", "2023-03-01", 20, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Papier("DS0727", "2023-04-03", 10, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Papier("OK0725", "2023-05-04", 15, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Gotowka("2023-06-01", QStringLiteral("Wpłata własna"), 10000, 0, false);
    b.Gotowka("2023-06-20", QStringLiteral("Dywidenda"), 370, 0, true,
              QStringLiteral("BANKPOL: 200 szt. po 1,85 zł"));
    // FIFO: the 400 sold are the 300 of January and 100 of February.
    b.Papier("AGROPOL", "2023-09-01", 400, OpObciazenie, QStringLiteral("Sprzedaż papierów"));
    b.Papier("INFOSOFT", "2023-10-02", 40, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Gotowka("2023-12-29", QStringLiteral("Księgowanie odsetek"), 142.37, 0, true);
    b.Gotowka("2024-02-01", QStringLiteral("Wypłata własna"), 0, 3000, false);
    b.Papier("FW20Z24", "2024-06-03", 2, OpUznanie, OtwarcieDlugiej);
    b.Papier("FW20Z24", "2024-09-02", 2, OpObciazenie, ZamkniecieDlugiej);
    b.Papier("FW20H25", "2024-10-01", 1, OpUznanie, OtwarcieDlugiej);
    b.Papier("FW20M25", "2024-11-04", 1, OpObciazenie, OtwarcieKrotkiej);
    b.Papier("ENERGOS", "2024-12-02", 500, OpUznanie, QStringLiteral("Zakup papierów"));
    if (!demo.Zapisz(portfele + QStringLiteral("Demo.prt"))) {
        throw TBladWeWy(QStringLiteral("Nie można zapisać portfela Demo"));
    }

    TPlikPortfela emerytura(komunikaty);
    ZalozPortfel(emerytura, katalog, QStringLiteral("Emerytura"),
                 QStringLiteral("Mały portfel długoterminowy (dane fikcyjne)."), 15000);
    TBudowaPortfela e(emerytura, r);
    e.Papier("WODKAN", "2023-02-01", 100, OpUznanie, QStringLiteral("Zakup papierów"));
    e.Papier("UBEZPOL", "2023-02-01", 150, OpUznanie, QStringLiteral("Zakup papierów"));
    e.Gotowka("2024-06-28", QStringLiteral("Księgowanie odsetek"), 48.10, 0, true);
    if (!emerytura.Zapisz(portfele + QStringLiteral("Emerytura.prt"))) {
        throw TBladWeWy(QStringLiteral("Nie można zapisać portfela Emerytura"));
    }
}

} // namespace merkat::demo
