#pragma once

#include "core/fees/Prowizja.h"
#include "core/portfolio/ListyOperacji.h"
#include "core/portfolio/RekordyPortfela.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace merkat {

class IKomunikaty;
class TDokument;

// A portfolio file held in memory: the header fields, the description, the two operation lists
// and the portfolio's eight commission and tax calculators.
//
// File: version byte 1, the 2664-byte header, DlugoscOpisu description bytes, LiczbaOpPap records
// of 832 bytes, LiczbaOpFin records of 544 bytes.
class TPlikPortfela : public TNaglowekPortfela {
public:
    explicit TPlikPortfela(IKomunikaty& komunikaty);

    // The program root; table paths are built from it.
    QString KatalogProgramu;

    QByteArray Opis;          // as stored, Windows-1250, CR LF between lines
    QByteArray OpisDoRaportu; // the same with a space after every line feed

    TPosPapiery PosPapiery;
    TOperacjeFin OperacjeFin;

    std::array<TProwizja, 4> Prowizje; // kinds A, O, F, W
    std::array<TProwizja, 4> Podatki;

    // Loads the file and sets up the calculators; missing tables are reported when
    // `pokazBrakiTabel`. A file of another version is refused with a message and leaves the
    // object as it was (returns false). Throws TBladWeWy when the file cannot be read.
    bool Wczytaj(const QString& sciezka, bool pokazBrakiTabel);
    // The same from bytes already read (`sciezka` only names them in messages).
    bool WczytajZBajtow(const QByteArray& dane, bool pokazBrakiTabel);

    // Writes the file atomically: on any failure the previous file stays whole. A failed header or
    // description write is reported (001, 002) and returns false; other failures throw TBladWeWy.
    bool Zapisz(const QString& sciezka);
    // The bytes Zapisz writes.
    QByteArray DoBajtow() const;

    // Clears the document and writes the portfolio's header report into it.
    void PiszNaglowek(TDokument& dokument) const;

    // Commission of kind 0..3 (A, O, F, W); any other kind gives 0.
    double ObliczProwizje(int typ, double kwota) const;

    QString OpisTekst() const;
    void UstawOpis(const QString& tekst); // also sets DlugoscOpisu

private:
    void UstawProwizje(bool pokazBrakiTabel);
    void UstawPodatki(bool pokazBrakiTabel);
    int DlugoscZapisywanegoOpisu() const;

    IKomunikaty& komunikaty_;
};

} // namespace merkat
