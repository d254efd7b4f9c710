#pragma once

// Small quote database files for tests, built record by record with the file codecs.

#include "core/common/Daty.h"
#include "core/market/RekordyKursow.h"
#include "support/PlikiTestowe.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace merkat::test {

inline double DzienZTekstu(const char* tekst) {
    double d = 0;
    CzytajDate(QString::fromLatin1(tekst), d);
    return d;
}

inline TKursBazy Notowanie(const QString& nazwa, const char* dzien, double kurs, char typ = 'A') {
    TKursBazy r;
    r.Nazwa = nazwa;
    r.Data = DzienZTekstu(dzien);
    r.Kurs = kurs;
    r.Typ = static_cast<std::uint8_t>(typ);
    return r;
}

inline TOdsetkiObl Odsetki(const QString& nazwa, const char* dzien, double wartosc, std::uint16_t nominal) {
    TOdsetkiObl r;
    r.Nazwa = nazwa;
    r.Dzien = static_cast<std::int32_t>(DzienZTekstu(dzien));
    r.Wartosc = wartosc;
    r.Nominal = nominal;
    return r;
}

inline TKursDzienny Dzienny(const QString& nazwa, double zamkniecie, double wolumen, char typ = 'A') {
    TKursDzienny r;
    r.Nazwa = nazwa;
    r.Otwarcie = zamkniecie - 1;
    r.Maksimum = zamkniecie + 2;
    r.Minimum = zamkniecie - 2;
    r.Zamkniecie = zamkniecie;
    r.Wolumen = wolumen;
    r.Typ = static_cast<std::uint8_t>(typ);
    return r;
}

template <typename TRekord> QByteArray Bajty(const std::vector<TRekord>& rekordy) {
    QByteArray b(static_cast<qsizetype>(rekordy.size() * TRekord::Rozmiar), '\0');
    for (std::size_t i = 0; i < rekordy.size(); ++i) {
        rekordy[i].Pisz(reinterpret_cast<std::uint8_t*>(b.data()) + i * TRekord::Rozmiar);
    }
    return b;
}

template <typename TRekord> std::vector<TRekord> Rekordy(const QByteArray& b) {
    std::vector<TRekord> w;
    for (qsizetype od = 0; od + qsizetype(TRekord::Rozmiar) <= b.size(); od += qsizetype(TRekord::Rozmiar)) {
        w.push_back(TRekord::Czytaj(reinterpret_cast<const std::uint8_t*>(b.constData()) + od));
    }
    return w;
}

// A program root in a temporary folder with dane/kursy/ and its files.
class TKatalogBazy {
public:
    TKatalogBazy() { QDir().mkpath(Kursy()); }
    QString Root() const { return dir_.path(); }
    QString Kursy() const { return dir_.filePath(QStringLiteral("dane/kursy")); }
    QString Plik(const char* nazwa) const { return QDir(Kursy()).filePath(QString::fromUtf8(nazwa)); }
    QString Wgpw() const { return Plik("wgpw.dat"); }

    void Baza(const std::vector<TKursBazy>& r) const { ZapiszPlik(Wgpw(), Bajty(r)); }
    void Nominaly(const char* tekst = "DS=1000\r\n") const { ZapiszPlik(Plik("obligacje.nom"), tekst); }
    void OdsetkiObl(const std::vector<TOdsetkiObl>& r) const { ZapiszPlik(Plik("odsetki.obl"), Bajty(r)); }

private:
    QTemporaryDir dir_;
};

} // namespace merkat::test
