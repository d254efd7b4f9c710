#include "demo/GenerowanaBaza.h"

#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/fees/DepozytKontraktu.h"
#include "core/market/RekordyKursow.h"
#include "core/market/Split.h"
#include "core/portfolio/Indeks.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace merkat::demo {
namespace {

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    ZapiszAtomowo(sciezka, dane);
}

} // namespace

double DzienRoboczy(const QDate& poniedzialek, int n) {
    return DniZDaty(poniedzialek) + (n / 5) * 7 + n % 5;
}

QString TGenerowanaBaza::NazwaPapieru(int i) {
    if (i >= 160) {
        return QStringLiteral("FW%1M05").arg(i, 3, 10, QLatin1Char('0'));
    }
    if (i >= 150) {
        return QStringLiteral("WAR%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    if (i >= 120) {
        return QStringLiteral("DS%1").arg(i, 4, 10, QLatin1Char('0'));
    }
    return QStringLiteral("SPOLKA%1").arg(i, 3, 10, QLatin1Char('0'));
}

char TGenerowanaBaza::LiteraPapieru(int i) {
    return i >= 160 ? 'F' : (i >= 150 ? 'W' : (i >= 120 ? 'O' : 'A'));
}

double TGenerowanaBaza::Dzien(int n) const {
    return DzienRoboczy(QDate(Ustawienia.Rok, 1, 1), n);
}

TGenerowanaBaza::TGenerowanaBaza(const TUstawieniaBazy& ustawienia) : Ustawienia(ustawienia) {
    const QString root = Root();
    Zapisz(QDir(root).filePath(QStringLiteral("dane/kursy/obligacje.nom")), "DS=1000\r\n");
    TBladzenieCen bladzenie(static_cast<unsigned>(Ustawienia.Rok));
    std::vector<double> ceny(LiczbaPapierow);
    for (int i = 0; i < LiczbaPapierow; ++i) {
        ceny[i] = i >= 160 ? 1500 : (i >= 120 && i < 150 ? 100 : 10 + i % 90);
    }
    QByteArray wgpw;
    wgpw.reserve(qsizetype(LiczbaPapierow) * Ustawienia.LiczbaDni * qsizetype(TKursBazy::Rozmiar));
    QByteArray rekord(TKursBazy::Rozmiar, '\0');
    for (int d = 0; d < Ustawienia.LiczbaDni; ++d) {
        for (int i = 0; i < LiczbaPapierow; ++i) {
            ceny[i] = bladzenie.Krok(ceny[i]);
            TKursBazy k;
            k.Nazwa = NazwaPapieru(i);
            k.Data = Dzien(d);
            k.Kurs = ceny[i];
            k.Typ = static_cast<std::uint8_t>(LiteraPapieru(i));
            k.Pisz(reinterpret_cast<std::uint8_t*>(rekord.data()));
            wgpw += rekord;
        }
    }
    if (Ustawienia.IndeksyRynku) {
        // The five market indices, quoted every day, walking on from where the securities left the
        // numbers.
        for (const char* indeks : IndeksyRynku) {
            double poziom = 1000;
            for (int d = 0; d < Ustawienia.LiczbaDni; ++d) {
                poziom = bladzenie.Krok(poziom);
                TKursBazy k;
                k.Nazwa = QString::fromLatin1(indeks);
                k.Data = Dzien(d);
                k.Kurs = poziom;
                k.Typ = static_cast<std::uint8_t>('A');
                k.Pisz(reinterpret_cast<std::uint8_t*>(rekord.data()));
                wgpw += rekord;
            }
        }
    }
    Zapisz(QDir(root).filePath(QStringLiteral("dane/kursy/wgpw.dat")), wgpw);
    std::vector<TDepozytKontraktu> depozyty;
    for (int i = 160; i < LiczbaPapierow; ++i) {
        TDepozytKontraktu d;
        d.Kontrakt = NazwaPapieru(i);
        d.DzienWygasniecia = static_cast<std::int32_t>(Dzien(Ustawienia.LiczbaDni));
        d.ProcentDepozytu = 10;
        d.Mnoznik = 10;
        depozyty.push_back(d);
    }
    Zapisz(QDir(root).filePath(QStringLiteral("dane/tab_dep/") + QString::fromLatin1(Ustawienia.Portfel) +
                               QStringLiteral(".dpz")),
           KodujDepozyty(depozyty));
    std::vector<TSplit> splity;
    for (int i = 0; i < 120; i += 15) {
        TSplit s;
        s.Nazwa = NazwaPapieru(i);
        s.Data = Dzien(Ustawienia.LiczbaDni / 2);
        s.Wspolczynnik = 10;
        splity.push_back(s);
    }
    Zapisz(SciezkaSplitow(root), KodujSplity(splity));
    Kursy.Inicjuj();
    Kursy.Laduj(QDir(root).filePath(QStringLiteral("dane/kursy/wgpw.dat")), Komunikaty);
}

} // namespace merkat::demo
