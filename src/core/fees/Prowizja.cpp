#include "core/fees/Prowizja.h"

#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"

#include <QDir>
#include <QFileInfo>

namespace merkat {

double TProwizja::Oblicz(int typ, double kwota) const {
    double s = 0, b = 0, r = 0;
    if (!Aktywna) {
        // no commission
    } else if (Liniowa) {
        r = Stawka;
    } else if (!Progi.empty()) {
        const TProgProwizji& ostatni = Progi.back();
        s = ostatni.Od;
        b = ostatni.Min;
        r = ostatni.W;
        // Walking down from the last row leaves the first row whose upper bound is at least the
        // amount; only that row can be the first one, where the minimum rule applies.
        for (std::size_t i = Progi.size(); i-- > 0;) {
            const TProgProwizji& p = Progi[i];
            if (kwota > p.Do) {
                break;
            }
            s = p.Od;
            b = p.Min;
            r = p.W;
            if (i == 0 && typ != TypF) {
                if (kwota * p.W / 100 >= p.Min) {
                    b = 0;
                } else {
                    r = 0;
                }
            }
        }
    }
    if (typ == TypF) {
        return r * kwota;
    }
    return (kwota - s) * (r / 100) + b;
}

void TProwizja::WczytajPlik(int typ, bool raport, IKomunikaty& komunikaty) {
    const QFileInfo info(PlikTabeli);
    if (PlikTabeli.isEmpty() || !info.isFile()) {
        Aktywna = false;
        if (raport) {
            const QString nazwa = info.fileName();
            komunikaty.PokazInfo(QStringLiteral("Brak pliku tabeli: [") + nazwa.left(nazwa.size() - 4) +
                                 QStringLiteral("]!\rTabela nieaktywna!"));
        }
        return;
    }
    Aktywna = true;
    const TPlikTabeli tabela = WczytajTabele(PlikTabeli);
    DepozytDomyslny = tabela.DepozytDomyslny;
    if (typ >= 0 && typ < LiczbaTypow) {
        Progi = tabela.Progi[static_cast<std::size_t>(typ)];
    }
}

void TProwizja::UstawLiniowa(double stawka) {
    Liniowa = true;
    Stawka = stawka;
    Aktywna = true;
}

void TProwizja::UstawTabele(const QString& nazwa, const QString& katalogTabel, const QString& rozszerzenie,
                            int typ, bool raport, IKomunikaty& komunikaty) {
    Liniowa = false;
    Aktywna = true;
    NazwaTabeli = nazwa;
    const QString plik = nazwa + rozszerzenie;
    const QString znaleziony = ZnajdzBezWielkosciLiter(katalogTabel, plik);
    // A name that is no plain file name never leaves the table folder: it is a missing table.
    PlikTabeli = !znaleziony.isEmpty()    ? znaleziony
                 : ZwyklaNazwaPliku(plik) ? QDir(katalogTabel).filePath(plik)
                                          : QString();
    if (PlikTabeli.isEmpty()) {
        Aktywna = false;
        if (raport) {
            komunikaty.PokazInfo(QStringLiteral("Brak pliku tabeli: [") + nazwa +
                                 QStringLiteral("]!\rTabela nieaktywna!"));
        }
        return;
    }
    WczytajPlik(typ, raport, komunikaty);
}

} // namespace merkat
