// Fuzz entry of the text-quote importer: a stooq.pl or Metastock file read and merged into a small
// quote database.

#include "core/common/Pliki.h"
#include "core/market/DopiszDzien.h"
#include "core/market/ListKursow.h"
#include "core/market/NotowaniaTekstowe.h"
#include "core/market/NotowaniaTekstoweImport.h"
#include "core/market/RekordyKursow.h"
#include "core/safety/WejsciaFuzz.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QDirIterator>

#include <cstring>

namespace merkat::test {
namespace {

QByteArray DzienBazy() {
    QByteArray b;
    for (const char* nazwa : {"PKOBP", "WIG20"}) {
        TKursDzienny r;
        r.Nazwa = QString::fromLatin1(nazwa);
        r.Zamkniecie = r.Otwarcie = r.Maksimum = r.Minimum = 100;
        r.Wolumen = 10;
        QByteArray rekord(TKursDzienny::Rozmiar, '\0');
        r.Pisz(reinterpret_cast<std::uint8_t*>(rekord.data()));
        b += rekord;
    }
    return b;
}

} // namespace

// Parts: the file's name (a stooq file is named by it), then its text.
void FuzzNotowania(const QByteArray& dane) {
    const QList<QByteArray> czesci = CzesciWejscia(dane, 2);
    const QString root = NowyKatalogFuzz();
    const QString kursy = QDir(root).filePath(QStringLiteral("dane/kursy"));
    QDir().mkpath(kursy);
    ZapiszPlikFuzz(root, QStringLiteral("tmp/dzien.dat"), DzienBazy());
    DopiszDzien(kursy, QDir(root).filePath(QStringLiteral("tmp/dzien.dat")), 38047);
    ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/obligacje.nom"), QByteArrayLiteral("DS=1000\r\n"));

    QString nazwa = QString::fromLatin1(czesci[0].left(64));
    if (!ZwyklaNazwaPliku(nazwa)) {
        nazwa = QStringLiteral("wig20_d.csv");
    }
    ZapiszPlikFuzz(root, QStringLiteral("pobrane/") + nazwa, czesci[1]);
    const QString plik = QDir(root).filePath(QStringLiteral("pobrane/") + nazwa);
    try {
        const TPlikNotowan p = CzytajNotowaniaTekstowe(plik, czesci[1]);
        for (const THistoriaTekstowa& h : p.Historie) {
            Wymagaj(h.Nazwa.size() <= 15 && ZwyklaNazwaPliku(h.Nazwa + QStringLiteral(".kur")),
                    "nazwa papieru mieści się w rekordzie i jest nazwą pliku");
        }
    } catch (const TBladNotowan&) {
    }

    TKomunikatyTestowe kom;
    const TWynikImportuNotowan wynik = ImportujNotowaniaTekstowe(kursy, {{plik, {}}}, kom);
    (void)wynik;
    Wymagaj(NicPozaKatalogiem(), "nic poza katalogiem programu");
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = QDir(root).relativeFilePath(it.next());
        Wymagaj(p.startsWith(QStringLiteral("dane/kursy/")) || p.startsWith(QStringLiteral("pobrane/")) ||
                    p.startsWith(QStringLiteral("tmp/")),
                "zapisano tylko bazę notowań");
    }
    // The database the program loads next is whole.
    Wymagaj(QFileInfo(QDir(kursy).filePath(QStringLiteral("wgpw_all.dat"))).size() %
                        qint64(TKursPelny::Rozmiar) ==
                    0 &&
                QFileInfo(QDir(kursy).filePath(QStringLiteral("wgpw.dat"))).size() %
                        qint64(TKursBazy::Rozmiar) ==
                    0,
            "pliki bazy z pełnych rekordów");
    // Both files stay grouped by day, in day order.
    for (const auto& [plikBazy, rozmiar] :
         {std::pair{"wgpw_all.dat", TKursPelny::Rozmiar}, std::pair{"wgpw.dat", TKursBazy::Rozmiar}}) {
        const QByteArray b = CzytajPlikFuzz(QDir(kursy).filePath(QString::fromLatin1(plikBazy)));
        const auto* z = reinterpret_cast<const std::uint8_t*>(b.constData());
        double poprzedni = -1e300;
        for (qsizetype i = 0; i + qsizetype(rozmiar) <= b.size(); i += qsizetype(rozmiar)) {
            double dzien = 0;
            std::memcpy(&dzien, z + i + TNapis16::Rozmiar, sizeof dzien); // both records: Data after the name
            Wymagaj(!(dzien < poprzedni), "baza po kolei dni");
            poprzedni = dzien;
        }
    }
    TListKursow l;
    l.Laduj(QDir(kursy).filePath(QStringLiteral("wgpw.dat")), kom);
    Wymagaj(kom.Bledy.empty(), "baza po imporcie bez błędu 202");
}

} // namespace merkat::test
