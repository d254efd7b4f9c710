#include "core/portfolio/RaportOperacji.h"

#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/portfolio/TekstyKwot.h"
#include "core/report/StronaHtml.h"

#include <QFileInfo>

namespace merkat {
namespace {

constexpr TKolor Kasztanowy{128, 0, 0}; // maroon

} // namespace

void UstawCzcionkeRaportu(TDokument& dokument) {
    dokument.Czcionka = QStringLiteral("MS Sans Serif");
    dokument.Rozmiar = 8;
}

void RapOPap(TDokument& d, const std::vector<TWierszTransakcji>& transakcje) {
    d.Wyczysc();
    UstawCzcionkeRaportu(d);
    d.Tabulatory = {50, 100, 140, 200, 260, 310, 365, 405};
    TStylTekstu naglowek;
    naglowek.Kolor = Kolory::Niebieski;
    naglowek.Pogrubiony = true;
    naglowek.Podkreslony = true;
    d.Dodaj(QStringLiteral("Data     \tPapier\tIlość\tKurs\tBrutto\tProw.\tNetto\tTyp   \r\n"), naglowek);
    double brutto = 0;
    double prowizja = 0;
    double netto = 0;
    QString linie;
    using K = TWierszTransakcji;
    for (const TWierszTransakcji& w : transakcje) {
        const QStringList& k = w.Kolumny;
        linie += w.Caption;
        for (int i : {K::KolPapier, K::KolIlosc, K::KolKurs, K::KolBrutto, K::KolProwizja, K::KolNetto,
                      K::KolTransakcja}) {
            linie += QLatin1Char('\t') + k.value(i);
        }
        linie += QStringLiteral("\r\n");
        // The totals are of the figures as shown.
        brutto += w.BruttoPokazane;
        prowizja += w.ProwizjaPokazana;
        netto += w.NettoPokazane;
    }
    linie += QString(196, QLatin1Char('-')) + QStringLiteral("\r\nRAZEM:");
    d.Dodaj(linie);
    d.Dodaj(QStringLiteral("\t\t\t\t") + TekstKwoty(brutto) + QLatin1Char('\t') + TekstKwoty(prowizja) +
                QLatin1Char('\t') + TekstKwoty(netto) + QStringLiteral("\r\n"),
            Kasztanowy);
}

QStringList LinieOperacjiHtml(const std::vector<TWierszKasy>& kasa) {
    QStringList naglowki;
    // The columns the list shows: the caption and those up to the balance.
    using K = TWierszKasy;
    for (std::size_t i = 0; i <= K::KolSaldo + 1; ++i) {
        naglowki << QString::fromUtf8(TytulyKasy[i]);
    }
    std::vector<QStringList> wiersze;
    wiersze.reserve(kasa.size());
    for (const TWierszKasy& w : kasa) {
        const auto& k = w.Kolumny;
        wiersze.push_back(
            {w.Caption, k[K::KolTyp], k[K::KolOpis], k[K::KolWinien], k[K::KolMa], k[K::KolSaldo]});
    }
    return LinieStronyHtml(QStringLiteral("Wykaz operacji przeprowadzonych na portfelu..."), naglowki,
                           wiersze);
}

bool EksportujOperacjeDoHtml(const std::vector<TWierszKasy>& kasa, const QString& sciezka,
                             IKomunikaty& komunikaty) {
    const QByteArray strona = StronaHtml(LinieOperacjiHtml(kasa));
    if (QFileInfo::exists(sciezka) &&
        komunikaty.PytajTakNie(QStringLiteral("Plik istnieje! Czy zastąpić?")) != mrYes) {
        return false;
    }
    try {
        ZapiszAtomowo(sciezka, strona);
    } catch (const TBladWeWy& b) {
        komunikaty.PokazInfo(b.Tekst());
        return false;
    }
    return true;
}

} // namespace merkat
