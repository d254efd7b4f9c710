// "portfolio new": what the new-portfolio wizard writes, made through the wizard's own model.

#include "cli/Cli.h"
#include "cli/OtwarciePortfela.h"
#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/common/Pliki.h"
#include "core/portfolio/NowyPortfel.h"

#include <QDir>

namespace merkat::cli {
namespace {

// A number argument as the wizard's fields hold it: the decimal comma.
QString TekstLiczby(const QString& tekst) {
    return LiczbaNajkrotsza(LiczbaArgumentu(tekst));
}

QString TypZArgumentu(const QString& tekst) {
    const QString t = tekst.trimmed().toUpper();
    if (t.isEmpty()) {
        return {};
    }
    static const QStringList Wszystkie = {QStringLiteral("AKCJE"), QStringLiteral("OBLIGACJE"),
                                          QStringLiteral("FUTURES"), QStringLiteral("WARRANTS")};
    for (const QString& typ : Wszystkie) {
        if (typ == t || (t.size() == 1 && typ.startsWith(t))) {
            return typ;
        }
    }
    throw TBladUzycia{QStringLiteral("nieznany typ papieru: %1").arg(tekst)};
}

int PortfolioNew(TKontekst& k, QStringList a) {
    const std::optional<double> dzis = WezDate(a, QStringLiteral("--today"));
    TModelNowegoPortfela m(k.KatalogProgramu, WezOpcje(a, QStringLiteral("--owner")), k.Komunikaty);
    if (dzis) {
        m.Dzis = [d = *dzis] {
            return d;
        };
    }
    m.PrzygotujPokaz();
    m.Opis = WezOpcje(a, QStringLiteral("--description"));
    if (const std::optional<double> zal = WezDate(a, QStringLiteral("--founded"))) {
        m.UstawDateZalozenia(*zal);
    }
    const QString gotowka = WezOpcje(a, QStringLiteral("--initial-cash"));
    if (!gotowka.isEmpty()) {
        m.Gotowka = TekstLiczby(gotowka);
    }
    const bool lifo = WezFlage(a, QStringLiteral("--lifo"));
    if (WezFlage(a, QStringLiteral("--fifo")) && lifo) {
        throw TBladUzycia{QStringLiteral("--fifo albo --lifo")};
    }
    m.MetodaFIFO = !lifo;
    for (QString p = WezOpcje(a, QStringLiteral("--commission")); !p.isEmpty();
         p = WezOpcje(a, QStringLiteral("--commission"))) {
        const QStringList rodzaj = p.split(QLatin1Char('='));
        const QStringList wartosc = rodzaj.size() == 2 ? rodzaj[1].split(QLatin1Char(':')) : QStringList();
        static const QString Litery = QStringLiteral("AOFW");
        if (wartosc.size() != 2 || rodzaj[0].size() != 1 || !Litery.contains(rodzaj[0])) {
            throw TBladUzycia{
                QStringLiteral("--commission oczekuje A|O|F|W=linear:STAWKA albo =table:NAZWA: %1").arg(p)};
        }
        const int typ = IndeksTypu(rodzaj[0]);
        TProwizjaRodzaju& cel = m.Prowizje.at(static_cast<std::size_t>(typ));
        if (wartosc[0] == QLatin1String("linear")) {
            cel = {true, TekstLiczby(wartosc[1]), QString()};
        } else if (wartosc[0] == QLatin1String("table")) {
            cel.Tabela = wartosc[1];
            if (m.UstawLiniowa(typ, false)) {
                return WyjscieBlad; // no table exists (reported)
            }
        } else {
            throw TBladUzycia{QStringLiteral("--commission: linear albo table: %1").arg(p)};
        }
    }
    std::vector<QString> papiery;
    for (QString p = WezOpcje(a, QStringLiteral("--holding")); !p.isEmpty();
         p = WezOpcje(a, QStringLiteral("--holding"))) {
        papiery.push_back(p);
    }
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("podaj jedną nazwę portfela")};
    }
    m.Nazwa = a.front();
    if (!papiery.empty()) {
        TModelDodajPapier dialog(k.Komunikaty);
        m.UstawProwizje(dialog.Prowizje);
        for (const QString& p : papiery) {
            const QStringList pola = p.split(QLatin1Char(';'));
            if (pola.size() < 4 || pola.size() > 7) {
                throw TBladUzycia{
                    QStringLiteral("--holding oczekuje NAZWA;ILOŚĆ;KURS;DATA[;PROWIZJA;TYP;UWAGI]: %1")
                        .arg(p)};
            }
            dialog.Nazwa = pola[0];
            dialog.Ilosc = pola[1].trimmed();
            dialog.Kurs = TekstLiczby(pola[2]);
            dialog.Data = DataArgumentu(pola[3].trimmed());
            dialog.Typ = TypZArgumentu(pola.value(5, QStringLiteral("AKCJE")));
            dialog.Opis = pola.value(6);
            dialog.Prowizja = QStringLiteral("0");
            // No commission given: the kind's calculator computes it, as the dialog shows it.
            dialog.KwotaZmieniona();
            if (!pola.value(4).trimmed().isEmpty()) {
                dialog.Prowizja = TekstLiczby(pola[4]);
            }
            if (!dialog.Zatwierdz()) {
                return WyjscieBlad;
            }
            m.DodajPapier(dialog.Wiersz());
        }
    }
    // An existing name is refused: there is nobody to ask for another.
    m.PytanieONazwe = [&k](const QString& nazwa) -> std::optional<QString> {
        k.Komunikaty.PokazInfo(QStringLiteral("Portfel \"%1\" już istnieje!").arg(nazwa));
        return std::nullopt;
    };
    const std::optional<QString> sciezka = m.Zakoncz();
    if (!sciezka) {
        return WyjscieBlad;
    }
    k.Wyjscie << QDir(k.KatalogProgramu).relativeFilePath(*sciezka) << '\n';
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"portfolio new",
     "portfolio new NAME [--owner O] [--description TEXT] [--founded yyyy-mm-dd] [--initial-cash AMOUNT] "
     "[--commission KIND=linear:RATE|KIND=table:NAME]... [--fifo|--lifo] "
     "[--holding \"NAME;QTY;PRICE;yyyy-mm-dd;COMMISSION;KIND;REMARKS\"]... [--today yyyy-mm-dd]",
     "Makes a new portfolio in dane/portfele as the new-portfolio wizard does and prints its path. KIND is "
     "A, O, F or W (holdings: AKCJE, OBLIGACJE, FUTURES, WARRANTS or their letter); an empty COMMISSION "
     "is computed by the kind's commission. An existing name is refused.",
     [](TKontekst& k, const QStringList& a) {
         return PortfolioNew(k, a);
     }},
});

} // namespace
} // namespace merkat::cli
