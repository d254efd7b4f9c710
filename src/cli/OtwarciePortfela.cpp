#include "cli/OtwarciePortfela.h"

#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/market/TmpKursy.h"
#include "core/portfolio/StanPortfela.h"

#include <QDir>

namespace merkat::cli {

double DataArgumentu(const QString& tekst) {
    double d = 0;
    if (!CzytajDate(tekst, d)) {
        throw TBladUzycia{QStringLiteral("to nie jest data rrrr-mm-dd: %1").arg(tekst)};
    }
    return d;
}

std::optional<double> WezDate(QStringList& argumenty, const QString& opcja) {
    const QString tekst = WezOpcje(argumenty, opcja);
    if (tekst.isEmpty()) {
        return std::nullopt;
    }
    return DataArgumentu(tekst);
}

TOpcjePortfela WezOpcjePortfela(QStringList& a) {
    TOpcjePortfela o;
    o.dzis = WezDate(a, QStringLiteral("--today"));
    for (QString kurs = WezOpcje(a, QStringLiteral("--price")); !kurs.isEmpty();
         kurs = WezOpcje(a, QStringLiteral("--price"))) {
        const qsizetype rowna = kurs.lastIndexOf(QLatin1Char('='));
        if (rowna <= 0) {
            throw TBladUzycia{QStringLiteral("--price oczekuje NAZWA=KURS: %1").arg(kurs)};
        }
        o.kursy.insert(TTmpKursy::Klucz(kurs.left(rowna)), LiczbaArgumentu(kurs.mid(rowna + 1)));
    }
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano pliku portfela")};
    }
    o.plik = a[0];
    return o;
}

bool PrzygotujPortfel(TKontekst& k, const TOpcjePortfela& o, TListKursow& kursy, TStanPortfela& stan) {
    kursy.Inicjuj();
    try {
        kursy.Laduj(QDir(k.KatalogProgramu).filePath(QStringLiteral("dane/kursy/wgpw.dat")), k.Komunikaty);
    } catch (const TBladWeWy& b) {
        k.Komunikaty.PokazInfo(b.Tekst());
        k.Komunikaty.PokazBlad(Blad::LadowanieBazy.Tekst(), Blad::LadowanieBazy.Numer());
        return false;
    }
    if (o.dzis) {
        stan.Dzis = *o.dzis;
    }
    stan.PytanieOKurs = [&k, ceny = o.kursy](const QString& nazwa,
                                             const QString& tekst) -> std::optional<double> {
        const auto it = ceny.constFind(TTmpKursy::Klucz(nazwa));
        const std::optional<double> kurs = it == ceny.cend() ? std::nullopt : std::optional<double>(*it);
        k.Komunikaty.PokazInfo(QStringLiteral("Nieznany kurs! ") + tekst + QLatin1Char(' ') +
                               (kurs ? LiczbaOgolna(*kurs) : QStringLiteral("(anulowano: 0)")));
        return kurs;
    };
    return true;
}

bool OtworzPortfel(TKontekst& k, const TOpcjePortfela& o, TListKursow& kursy, TStanPortfela& stan) {
    if (!PrzygotujPortfel(k, o, kursy, stan) || !stan.OtworzPlik(o.plik)) {
        return false;
    }
    stan.Zaladuj();
    return true;
}

} // namespace merkat::cli
