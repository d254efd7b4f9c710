// Fuzz entries of the quote database files: wgpw.dat, odsetki.obl, obligacje.nom, wgpw_all.dat
// (export and range limiting), day files, Split.dat.

#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/market/DopiszDzien.h"
#include "core/market/Konwersja.h"
#include "core/market/ListKursow.h"
#include "core/market/RekordyKursow.h"
#include "core/market/Split.h"
#include "core/market/SplitLista.h"
#include "core/market/ZakresDanych.h"
#include "core/safety/WejsciaFuzz.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace merkat::test {
namespace {

constexpr double Dzien2004_03_01 = 38047; // a Monday

template <typename TRekord> QByteArray Bajty(const TRekord& r) {
    QByteArray b(static_cast<qsizetype>(TRekord::Rozmiar), '\0');
    r.Pisz(reinterpret_cast<std::uint8_t*>(b.data()));
    return b;
}

QByteArray KursBazy(const char* nazwa, double dzien, double kurs, char typ) {
    TKursBazy r;
    r.Nazwa = QString::fromLatin1(nazwa);
    r.Data = dzien;
    r.Kurs = kurs;
    r.Typ = static_cast<std::uint8_t>(typ);
    return Bajty(r);
}

QByteArray Odsetki(const char* nazwa, int dzien, double wartosc, int nominal) {
    TOdsetkiObl r;
    r.Nazwa = QString::fromLatin1(nazwa);
    r.Dzien = dzien;
    r.Wartosc = wartosc;
    r.Nominal = static_cast<std::uint16_t>(nominal);
    return Bajty(r);
}

// Small companions of the file under test, as the database keeps them.
QByteArray MalaBaza() {
    return KursBazy("PKOBP", Dzien2004_03_01, 25.5, 'A') + KursBazy("DS0509", Dzien2004_03_01, 101.2, 'O') +
           KursBazy("OK0406", Dzien2004_03_01, 95, 'O') + KursBazy("FW20H4", Dzien2004_03_01, 1700, 'F') +
           KursBazy("PKOBP", Dzien2004_03_01 + 1, 26, 'A') +
           KursBazy("DS0509", Dzien2004_03_01 + 1, 101.4, 'O');
}
QByteArray MaleOdsetki() {
    return Odsetki("DS0509", 38047, 12.5, 1000) + Odsetki("DS0509", 38048, 12.6, 1000);
}
QByteArray MaleNominaly() {
    return QByteArrayLiteral("DS=1000\r\nOK=1000\r\nPS=100\r\n");
}

// Asks the database about every security it holds (the first ones of a large file), on the days
// the program asks: the first and last quote, after them, before them, a weekend.
void ZapytajOKursy(const TListKursow& l) {
    for (int typ = 0; typ < 4; ++typ) {
        l.WypelnijListe(typ);
    }
    const int ile = std::min(l.LiczbaPapierow(), 64);
    for (int i = 0; i < ile; ++i) {
        const TKursyPapieru& p = l.Papiery()[static_cast<std::size_t>(i)];
        Wymagaj(std::is_sorted(p.Kursy.begin(), p.Kursy.end(),
                               [](const TKursDnia& a, const TKursDnia& b) { return a.Data < b.Data; }),
                "notowania papieru po dacie");
        double kurs = 0;
        l.OstatniKurs(p.Nazwa, kurs, 38052.0);
        const double pierwszy = p.Kursy.empty() ? 0 : p.Kursy.front().Data;
        const double ostatni = p.Kursy.empty() ? 0 : p.Kursy.back().Data;
        for (const double dzien :
             {pierwszy, ostatni, ostatni + 1, pierwszy - 1, 0.0, 38052.0 /* a Saturday */}) {
            int typ = -1;
            bool znaleziony = false;
            l.KursNaDzien(p.Nazwa, typ, znaleziony, dzien);
            l.PrzeliczObligacje(p.Nazwa, 100, dzien, pierwszy);
        }
        l.OdsetkiNaDzien(p.Nazwa, ostatni);
        l.PierwszeOdsetki(p.Nazwa);
        l.LiniaNominalu(p.Nazwa);
    }
}

// Loads a database whose three files are given (an empty text: no such file) and asks it.
void ZaladujBaze(const QByteArray& wgpw, const QByteArray& odsetki, const QByteArray& nominaly) {
    const QString root = NowyKatalogFuzz();
    ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/wgpw.dat"), wgpw);
    ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/odsetki.obl"), odsetki);
    ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/obligacje.nom"), nominaly);
    TKomunikatyTestowe kom;
    TListKursow l;
    l.Laduj(QDir(root).filePath(QStringLiteral("dane/kursy/wgpw.dat")), kom);
    std::size_t kursow = 0;
    for (const TKursyPapieru& p : l.Papiery()) {
        kursow += p.Kursy.size();
    }
    Wymagaj(kursow <= static_cast<std::size_t>(wgpw.size()) / TKursBazy::Rozmiar,
            "notowań nie więcej niż rekordów");
    Wymagaj(l.Odsetki().size() == static_cast<std::size_t>(odsetki.size()) / TOdsetkiObl::Rozmiar,
            "jeden wpis odsetek na pełny rekord");
    // Every interest entry is found by its own name and day.
    for (std::size_t i = 0; i < std::min<std::size_t>(l.Odsetki().size(), 256); ++i) {
        const TOdsetkiObl& r = l.Odsetki()[i].Rekord;
        Wymagaj(l.OdsetkiNaDzien(r.Nazwa.Tekst(), r.Dzien) != nullptr, "wpis odsetek po swoim kluczu");
        l.Odsetki()[i].Klucz();
    }
    ZapytajOKursy(l);
}

} // namespace

void FuzzWgpw(const QByteArray& dane) {
    ZaladujBaze(dane, MaleOdsetki(), MaleNominaly());
}

void FuzzOdsetki(const QByteArray& dane) {
    ZaladujBaze(MalaBaza(), dane, MaleNominaly());
}

void FuzzNominaly(const QByteArray& dane) {
    ZaladujBaze(MalaBaza(), QByteArray(), dane);
}

// Parts: the date pattern of the export, then wgpw_all.dat. Each input is exported the three
// ways: one file, a file per security, a file per day.
void FuzzEksport(const QByteArray& dane) {
    const QList<QByteArray> czesci = CzesciWejscia(dane, 2);
    const QString root = NowyKatalogFuzz();
    const QString historia = QDir(root).filePath(QStringLiteral("dane/kursy/wgpw_all.dat"));
    ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/wgpw_all.dat"), czesci[1]);
    const QString cel = QDir(root).filePath(QStringLiteral("eksport"));
    QDir().mkpath(cel);
    TUstawieniaKonwersji u;
    u.Wybrane = QStringList{QStringLiteral("NAME"),  QStringLiteral("DATE"), QStringLiteral("OPEN"),
                            QStringLiteral("HIGH"),  QStringLiteral("LOW"),  QStringLiteral("CLOSE"),
                            QStringLiteral("VOLUME")};
    u.FormatDaty = QString::fromLatin1(czesci[0].left(32));
    u.UzyjNaglowka = true;
    u.Naglowek = QStringLiteral("<<");
    u.SeparatorTysiecy = SepTysiecySpacja;
    TKomunikatyTestowe kom;

    u.JedenPlik = true;
    u.Cel = QDir(cel).filePath(QStringLiteral("wszystko.txt"));
    if (Konwertuj(u, historia, kom) == TWynikKonwersji::Zakonczona) {
        // A header line and one line per whole record (a name may carry line breaks of its own).
        qsizetype linie = 1;
        const auto* p = reinterpret_cast<const std::uint8_t*>(czesci[1].constData());
        for (qsizetype i = 0; i + qsizetype(TKursPelny::Rozmiar) <= czesci[1].size();
             i += TKursPelny::Rozmiar) {
            linie += 1 + TKursPelny::Czytaj(p + i).Nazwa.Bajty().count('\n');
        }
        Wymagaj(CzytajPlikFuzz(u.Cel).count('\n') == linie, "jedna linia na rekord");
    }
    u.JedenPlik = false;
    u.Cel = cel;
    u.Zastap = true;
    for (const int pole : {0, 1}) {
        u.NazwyPlikowZ = pole;
        Konwertuj(u, historia, kom);
    }
    // Whatever names the records carried, every file went into the target folder.
    Wymagaj(NicPozaKatalogiem(), "nic poza katalogiem programu");
    const QStringList wRoot = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    Wymagaj(wRoot == (QStringList{QStringLiteral("dane"), QStringLiteral("eksport")}),
            "tylko katalog eksportu");
    Wymagaj(QDir(cel).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(),
            "żadnych podkatalogów eksportu");
}

// Parts: wgpw_all.dat, then wgpw.dat (none when the input has no second part).
void FuzzZakres(const QByteArray& dane) {
    const QList<QByteArray> czesci = CzesciWejscia(dane, 2);
    const QString root = NowyKatalogFuzz();
    const QString kursy = QDir(root).filePath(QStringLiteral("dane/kursy"));
    ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/wgpw_all.dat"), czesci[0]);
    if (dane.contains(QByteArray(SeparatorCzesci.data(), qsizetype(SeparatorCzesci.size())))) {
        ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/wgpw.dat"), czesci[1]);
    }
    TKomunikatyTestowe kom;
    TListaMiesiecy lista;
    try {
        lista = ZaladujMiesiace(kursy, kom);
    } catch (const TBladWeWy&) {
        return;
    }
    Wymagaj(lista.Wynik == TWynikZakresu::Zakonczony, "lista miesięcy bez przerwania");
    Wymagaj(std::is_sorted(lista.Miesiace.begin(), lista.Miesiace.end(),
                           [](const TMiesiac& a, const TMiesiac& b) { return a.Klucz < b.Klucz; }),
            "miesiące po kolei");

    // Every other month chosen: the new wgpw.dat holds exactly their records.
    QSet<QString> wybrane;
    for (std::size_t i = 0; i < lista.Miesiace.size(); ++i) {
        lista.Miesiace[i].Zaznaczony = i % 2 == 0;
        if (i % 2 == 0) {
            wybrane.insert(lista.Miesiace[i].Klucz);
        }
    }
    const QByteArray przed = CzytajPlikFuzz(QDir(kursy).filePath(QStringLiteral("wgpw.dat")));
    TWynikZakresu wynik = TWynikZakresu::Odmowa;
    try {
        wynik = DefiniujBaze(kursy, lista.Miesiace, kom);
    } catch (const TBladWeWy&) {
        Wymagaj(false, "przebudowa po udanej liście miesięcy");
    }
    const QByteArray po = CzytajPlikFuzz(QDir(kursy).filePath(QStringLiteral("wgpw.dat")));
    if (wynik != TWynikZakresu::Zakonczony) {
        Wymagaj(wybrane.isEmpty() && po == przed, "odmowa zostawia bazę");
        return;
    }
    qsizetype oczekiwane = 0;
    const auto* p = reinterpret_cast<const std::uint8_t*>(czesci[0].constData());
    for (qsizetype i = 0; i + qsizetype(TKursPelny::Rozmiar) <= czesci[0].size(); i += TKursPelny::Rozmiar) {
        if (wybrane.contains(KluczMiesiaca(TKursPelny::Czytaj(p + i).Data))) {
            ++oczekiwane;
        }
    }
    Wymagaj(po.size() == oczekiwane * qsizetype(TKursBazy::Rozmiar),
            "nowa baza = rekordy wybranych miesięcy");
    const TListaMiesiecy ponownie = ZaladujMiesiace(kursy, kom);
    for (const TMiesiac& m : ponownie.Miesiace) {
        Wymagaj(m.Zaznaczony == wybrane.contains(m.Klucz), "zaznaczone są wybrane miesiące");
    }
}

// Parts: the day file, then wgpw_all.dat and wgpw.dat (an empty wgpw_all.dat: a new database).
void FuzzDzien(const QByteArray& dane) {
    const QList<QByteArray> czesci = CzesciWejscia(dane, 3);
    const QString root = NowyKatalogFuzz();
    const QString kursy = QDir(root).filePath(QStringLiteral("dane/kursy"));
    ZapiszPlikFuzz(root, QStringLiteral("tmp/bz/20040302.dat"), czesci[0]);
    QDir().mkpath(kursy);
    if (!czesci[1].isEmpty()) {
        ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/wgpw_all.dat"), czesci[1]);
        ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/wgpw.dat"), czesci[2]);
    }
    const QString all = QDir(kursy).filePath(QStringLiteral("wgpw_all.dat"));
    const QString baza = QDir(kursy).filePath(QStringLiteral("wgpw.dat"));
    const QByteArray allPrzed = CzytajPlikFuzz(all);
    const QByteArray bazaPrzed = CzytajPlikFuzz(baza);
    int n = 0;
    try {
        n = DopiszDzien(kursy, QDir(root).filePath(QStringLiteral("tmp/bz/20040302.dat")),
                        Dzien2004_03_01 + 1);
    } catch (const TBladWeWy&) {
        Wymagaj(CzytajPlikFuzz(all) == allPrzed && CzytajPlikFuzz(baza) == bazaPrzed, "odmowa zostawia bazę");
        return;
    }
    Wymagaj(n == czesci[0].size() / qsizetype(TKursDzienny::Rozmiar), "jeden kurs na rekord dnia");
    const QByteArray allPo = CzytajPlikFuzz(all);
    const QByteArray bazaPo = CzytajPlikFuzz(baza);
    Wymagaj(allPo.startsWith(allPrzed) &&
                allPo.size() == allPrzed.size() + n * qsizetype(TKursPelny::Rozmiar),
            "wgpw_all.dat: stare rekordy i nowe");
    Wymagaj(bazaPo.startsWith(bazaPrzed) &&
                bazaPo.size() == bazaPrzed.size() + n * qsizetype(TKursBazy::Rozmiar),
            "wgpw.dat: stare rekordy i nowe");
    // The merged day is part of the database the program loads next.
    ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/obligacje.nom"), MaleNominaly());
    TKomunikatyTestowe kom;
    TListKursow l;
    l.Laduj(baza, kom);
    ZapytajOKursy(l);
}

void FuzzSplit(const QByteArray& dane) {
    const QString root = NowyKatalogFuzz();
    ZapiszPlikFuzz(root, QStringLiteral("dane/Split.dat"), dane);
    const QString sciezka = SciezkaSplitow(root);
    TKomunikatyTestowe kom;
    TListaSplitow lista;
    lista.Wczytaj(sciezka, kom);
    const std::size_t ile = static_cast<std::size_t>(dane.size()) / TSplit::Rozmiar;
    Wymagaj(lista.Wiersze().size() == ile, "jeden wiersz na pełny rekord");
    for (std::size_t i = 0; i < std::min<std::size_t>(ile, 16); ++i) {
        const TWierszSplitu& w = lista.Wiersze()[i];
        w.TekstDaty();
        w.TekstWspolczynnika();
        for (const double dzien : {w.Data, w.Data + 1, 0.0}) {
            Wymagaj(WspolczynnikSplitu(w.Nazwa, sciezka, dzien) >= 1, "współczynnik co najmniej 1");
        }
    }
    const std::vector<TWierszSplitu> przed = lista.Wiersze();
    try {
        lista.Zapisz(sciezka);
    } catch (const TBladWeWy&) {
        Wymagaj(CzytajPlikFuzz(sciezka) == dane, "odmowa zapisu zostawia plik");
        return;
    }
    TListaSplitow ponownie;
    ponownie.Wczytaj(sciezka, kom);
    Wymagaj(ponownie.Wiersze().size() == przed.size(), "zapisane wiersze wracają");
    for (std::size_t i = 0; i < przed.size(); ++i) {
        const TWierszSplitu& a = ponownie.Wiersze()[i];
        Wymagaj(a.Nazwa == przed[i].Nazwa.left(255) && a.Wspolczynnik == przed[i].Wspolczynnik,
                "zapisane wiersze wracają w tej samej kolejności");
    }
}

} // namespace merkat::test
