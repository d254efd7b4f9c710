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
    const auto dodaj = [](const QString& tekst, double& suma) {
        // The total is of the figures as shown, read back from their texts.
        if (!tekst.isEmpty()) {
            suma += KwotaZTekstu(tekst);
        }
    };
    QString linie;
    for (const TWierszTransakcji& w : transakcje) {
        const QStringList& k = w.Kolumny;
        linie += w.Caption;
        for (int i : {0, 2, 3, 4, 5, 6, 1}) {
            linie += QLatin1Char('\t') + k.value(i);
        }
        linie += QStringLiteral("\r\n");
        dodaj(k.value(4), brutto);
        dodaj(k.value(5), prowizja);
        dodaj(k.value(6), netto);
    }
    linie += QString(196, QLatin1Char('-')) + QStringLiteral("\r\nRAZEM:");
    d.Dodaj(linie);
    d.Dodaj(QStringLiteral("\t\t\t\t") + TekstKwoty(brutto) + QLatin1Char('\t') + TekstKwoty(prowizja) +
                QLatin1Char('\t') + TekstKwoty(netto) + QStringLiteral("\r\n"),
            Kasztanowy);
}

QStringList LinieOperacjiHtml(const std::vector<TWierszKasy>& kasa) {
    QStringList naglowki;
    for (std::size_t i = 0; i < 6; ++i) {
        naglowki << QString::fromUtf8(TytulyKasy[i]);
    }
    std::vector<QStringList> wiersze;
    wiersze.reserve(kasa.size());
    for (const TWierszKasy& w : kasa) {
        wiersze.push_back({w.Caption, w.Kolumny[0], w.Kolumny[1], w.Kolumny[2], w.Kolumny[3], w.Kolumny[4]});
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
