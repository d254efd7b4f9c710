#include "core/market/NotowaniaTekstoweImport.h"

#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/market/NotowaniaTekstoweScalanie.h"

#include <QDir>
#include <QFileInfo>

namespace merkat {
namespace {

// Far above any quote dump an investor downloads; a larger file is refused before it is read.
constexpr qint64 MaksRozmiarPliku = qint64(512) << 20;

qint64 Rozmiar(const QString& sciezka) {
    const QFileInfo info(sciezka);
    return info.isFile() ? info.size() : 0;
}

} // namespace

TWynikImportuNotowan ImportujNotowaniaTekstowe(const QString& katalogKursow,
                                               const std::vector<TPlikDoImportu>& pliki,
                                               IKomunikaty& komunikaty, const TPostep& postep) {
    const QDir katalog(katalogKursow);
    qint64 tekstu = 0;
    for (const TPlikDoImportu& p : pliki) {
        tekstu += Rozmiar(p.Sciezka);
    }
    const qint64 bazy = Rozmiar(katalog.filePath(QStringLiteral("wgpw_all.dat"))) +
                        Rozmiar(katalog.filePath(QStringLiteral("wgpw.dat")));
    const qint64 wszystkie = tekstu + bazy;

    TWynikImportuNotowan wynik;
    std::vector<THistoriaTekstowa> historie;
    std::vector<int> plikHistorii;
    qint64 zrobione = 0;
    for (std::size_t i = 0; i < pliki.size(); ++i) {
        const TPlikDoImportu& p = pliki[i];
        try {
            TPlikNotowan plik =
                CzytajNotowaniaTekstowe(p.Sciezka, CzytajCalyPlik(p.Sciezka, MaksRozmiarPliku), p.Opcje);
            for (THistoriaTekstowa& h : plik.Historie) {
                if (h.NazwaPrzycieta()) {
                    komunikaty.PokazInfo(
                        QStringLiteral(
                            "Nazwa \"%1\" (plik %2) ma więcej niż 15 znaków - notowania zapisane pod "
                            "nazwą \"%3\"!")
                            .arg(h.NazwaWPliku, p.Sciezka, h.Nazwa));
                }
                historie.push_back(std::move(h));
                plikHistorii.push_back(static_cast<int>(i));
            }
        } catch (const TBladNotowan& b) {
            komunikaty.PokazInfo(b.Tekst() + QStringLiteral(" - plik pominięty!"));
            wynik.Odrzucone << p.Sciezka;
        } catch (const TBladWeWy& b) {
            komunikaty.PokazInfo(b.Tekst() + QStringLiteral(" - plik pominięty!"));
            wynik.Odrzucone << p.Sciezka;
        }
        zrobione += Rozmiar(p.Sciezka);
        if (postep && !postep(std::min(zrobione, wszystkie), wszystkie)) {
            wynik.Przerwany = true;
            return wynik;
        }
    }

    const TPostep postepScalania = [&](qint64 z, qint64 w) {
        // The database's share of the total; its size was taken before the files were read.
        const qint64 czesc = w > 0 ? static_cast<qint64>(static_cast<double>(z) / static_cast<double>(w) *
                                                         static_cast<double>(bazy))
                                   : bazy;
        return !postep || postep(std::min(tekstu + czesc, wszystkie), wszystkie);
    };
    const TScalenie scalenie = ScalHistorie(katalogKursow, historie, postepScalania);
    if (scalenie.Przerwane) {
        wynik.Przerwany = true;
        return wynik;
    }
    for (std::size_t h = 0; h < historie.size(); ++h) {
        TWynikPapieru w;
        w.Plik = pliki[static_cast<std::size_t>(plikHistorii[h])].Sciezka;
        w.Nazwa = historie[h].Nazwa;
        w.Typ = historie[h].Typ;
        w.TypZgadniety = historie[h].TypZgadniety;
        w.Dopisane = scalenie.Historie[h].Dopisane;
        w.Pominiete = scalenie.Historie[h].Pominiete;
        wynik.Papiery.push_back(w);
    }
    return wynik;
}

} // namespace merkat
