#include "core/portfolio/RaportKasowy.h"

#include "core/common/Daty.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/portfolio/RaportOperacji.h"
#include "core/portfolio/TekstyKwot.h"

#include <algorithm>

namespace merkat {
namespace {

constexpr TKolor Kasztanowy{128, 0, 0}; // maroon
using K = TWierszKasy;

bool Saldo(const TWierszKasy& w) {
    return w.Znacznik() == TZnacznikKasy::Stp;
}

// An amount column as the report prints it: a text of blanks only prints as nothing.
QString Kwota(const QString& tekst) {
    return tekst.trimmed().isEmpty() ? QString() : tekst;
}

} // namespace

void RaportKasowy(TDokument& d, const std::vector<TWierszKasy>& wiersze, const QString& tytul, double odDnia,
                  double doDnia) {
    d.Wyczysc();
    UstawCzcionkeRaportu(d);
    d.Tabulatory = {80, 160, 240, 340};
    QString tekst = tytul + QStringLiteral("\r\n\r\n");
    const auto stp = std::find_if(wiersze.begin(), wiersze.end(), Saldo);
    if (stp != wiersze.end()) {
        tekst +=
            QStringLiteral("Saldo początkowe: ") + stp->Kolumny[K::KolMa] + QStringLiteral(" zł\r\n\r\n");
    }
    d.Dodaj(tekst);
    TStylTekstu naglowek;
    naglowek.Kolor = Kolory::Niebieski;
    naglowek.Pogrubiony = true;
    naglowek.Podkreslony = true;
    d.Dodaj(QStringLiteral("Data\tKasa winien\tKasa ma\tSaldo\tOpis\r\n"), naglowek);
    double winien = 0;
    double ma = 0;
    tekst.clear();
    for (const TWierszKasy& w : wiersze) {
        if (Saldo(w)) {
            continue;
        }
        // The totals are of the amounts as shown.
        winien += w.WinienPokazany;
        ma += w.MaPokazany;
        tekst += w.Caption + QLatin1Char('\t') + Kwota(w.Kolumny[K::KolWinien]) + QLatin1Char('\t') +
                 Kwota(w.Kolumny[K::KolMa]) + QLatin1Char('\t') + w.Kolumny[K::KolSaldo] + QLatin1Char('\t') +
                 w.Kolumny[K::KolTyp] + QStringLiteral(" (") + w.Kolumny[K::KolOpis] +
                 QStringLiteral(")\r\n");
    }
    tekst += QString(186, QLatin1Char('-')) + QStringLiteral("\r\nRAZEM:");
    d.Dodaj(tekst);
    d.Dodaj(QLatin1Char('\t') + TekstKwoty(winien) + QLatin1Char('\t') + TekstKwoty(ma) +
                QStringLiteral("\r\n\r\n\r\n"),
            Kasztanowy);
    d.Dodaj(QStringLiteral("Operacje finansowe przeprowadzane w dniach od: ") + TekstDaty(odDnia) +
                QStringLiteral(" do ") + TekstDaty(doDnia) + QStringLiteral("\r\n\r\n"),
            Kolory::Zielony);
}

QStringList TytulyOperacji(const std::vector<TWierszKasy>& kasa) {
    QStringList t;
    for (const TWierszKasy& w : kasa) {
        if (!Saldo(w) && !t.contains(w.Tytul, Qt::CaseInsensitive)) {
            t << w.Tytul;
        }
    }
    return t;
}

std::vector<TWierszKasy> WierszeRaportuKasowego(const std::vector<TWierszKasy>& kasa,
                                                const QStringList& tytuly, const TUstawieniaRaportu& u) {
    std::size_t pierwszy = 0;
    std::size_t ostatni = kasa.size(); // one past the last
    if (u.Okres && !kasa.empty()) {
        pierwszy = kasa.size();
        for (std::size_t i = 0; i < kasa.size(); ++i) {
            if (PorownajDaty(kasa[i].Data, u.Od) >= 0) {
                pierwszy = i;
                break;
            }
        }
        ostatni = 1;
        for (std::size_t i = kasa.size(); i-- > 0;) {
            if (PorownajDaty(kasa[i].Data, u.Do) <= 0) {
                ostatni = i + 1;
                break;
            }
        }
    }
    // The dialog's ticked entries: a title matches the first entry of its text, case ignored.
    const auto zaznaczony = [&](const QString& tytul) {
        for (const QString& t : tytuly) {
            if (t.compare(tytul, Qt::CaseInsensitive) == 0) {
                return u.Zaznaczone.contains(t);
            }
        }
        return false;
    };
    std::vector<TWierszKasy> kopia;
    for (std::size_t i = pierwszy; i < ostatni; ++i) {
        if (!u.Wybrane || zaznaczony(kasa[i].Tytul)) {
            kopia.push_back(kasa[i]);
        }
    }
    std::stable_sort(kopia.begin(), kopia.end(), [&u](const TWierszKasy& a, const TWierszKasy& b) {
        const int p = PorownajDaty(a.Data, b.Data);
        return u.SortujMalejaco ? p > 0 : p < 0;
    });
    return kopia;
}

void RaportKasowyUstawien(TDokument& d, const std::vector<TWierszKasy>& kasa, const TUstawieniaRaportu& u,
                          double dataZalozenia, double dzis) {
    RaportKasowy(d, WierszeRaportuKasowego(kasa, TytulyOperacji(kasa), u),
                 QStringLiteral("Zestawienie operacji finansowych:"), u.Okres ? u.Od : dataZalozenia,
                 u.Okres ? u.Do : dzis);
}

void RaportKasowyPortfela(TDokument& d, const TPlikPortfela& portfel, const std::vector<TWierszKasy>& kasa,
                          double dzis) {
    RaportKasowy(d, kasa, QStringLiteral("Operacje finansowe z portfela: ") + portfel.Nazwa.Tekst(),
                 portfel.DataZalozenia, dzis);
}

} // namespace merkat
