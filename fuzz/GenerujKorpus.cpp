// Writes the seed corpora of the fuzz targets, each made by the program's own writers:
//   merkat_korpus FOLDER      (FOLDER is fuzz/corpus; each target's subfolder is replaced)

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"
#include "core/fees/DepozytKontraktu.h"
#include "core/fees/TabelaProwizji.h"
#include "core/market/DopiszDzien.h"
#include "core/market/Konwersja.h"
#include "core/market/KonwersjaUstawienia.h"
#include "core/market/RekordyKursow.h"
#include "core/market/Split.h"
#include "core/market/ZakresDanych.h"
#include "core/organizer/Organizer.h"
#include "core/organizer/WpisyOrganizera.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/report/PiszRtf.h"
#include "core/safety/WejsciaFuzz.h"
#include "core/shell/Kodowanie.h"
#include "core/shell/Logowanie.h"
#include "core/shell/PlikPakowany.h"
#include "core/shell/Proxy.h"
#include "core/tools/Archiwum.h"
#include "core/tools/Ustawienia.h"
#include "support/BudowniczyPortfela.h"
#include "support/IzolacjaTestu.h"
#include "support/KomunikatyTestowe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace merkat::test {
namespace {

using TZiarna = std::map<QString, QByteArray>; // file name -> content

const QDate DzienOrganizera(2026, 12, 8);

QByteArray Czytaj(const QString& sciezka) {
    return CzytajCalyPlik(sciezka);
}

template <typename TRekord> QByteArray Bajty(const TRekord& r) {
    QByteArray b(static_cast<qsizetype>(TRekord::Rozmiar), '\0');
    r.Pisz(reinterpret_cast<std::uint8_t*>(b.data()));
    return b;
}

TZiarna Portfele() {
    TKomunikatyTestowe kom;
    TZiarna z;
    TPlikPortfela p(kom);
    TBudowniczyPortfela(p)
        .opis("Emerytura\r\nakcje i obligacje")
        .wplata("2004-01-05", 10000)
        .zakup("PKOBP", "2004-03-01", 100, 25.5, 39)
        .sprzedaz("PKOBP", "2004-03-15", 40, 27, 19);
    z[QStringLiteral("liniowy.prt")] = p.DoBajtow();

    TPlikPortfela t(kom);
    TBudowniczyPortfela(t).zakup("FW20H4", "2004-02-02", 2, 1700).wplata("2004-02-01", 5000);
    t.PosPapiery[0].TypPapieru = TypKontrakty;
    t.PosPapiery[0].Depozyt = 1200;
    t.TabProwA = QStringLiteral("TAB");
    t.TabProwF = QStringLiteral("TAB");
    t.PodatekA = QStringLiteral("#W");
    t.StawkaPodA = 19;
    t.PodatekO = QStringLiteral("TAB");
    z[QStringLiteral("tabele.prt")] = t.DoBajtow();

    TPlikPortfela pusty(kom);
    (void)TBudowniczyPortfela(pusty);
    z[QStringLiteral("pusty.prt")] = pusty.DoBajtow();
    return z;
}

TZiarna Tabele() {
    TPlikTabeli t;
    t.DepozytDomyslny = 12.5;
    t.Progi[TypA] = {{0, 1000, 0.39, 5}, {1000, 50000, 0.35, 0}, {50000, 1e12, 0.3, 0}};
    t.Progi[TypO] = {{0, 1e12, 0.2, 3}};
    t.Progi[TypF] = {{0, 10, 9}, {10, 1e9, 7}};
    return {{QStringLiteral("progi.prw"), KodujTabele(t)}, {QStringLiteral("domyslna.prw"), KodujTabele({})}};
}

TZiarna Depozyty() {
    std::vector<TDepozytKontraktu> r(3);
    const char* nazwy[] = {"FW20H4", "FW20M4", "FPKOZ4"};
    for (int i = 0; i < 3; ++i) {
        r[static_cast<std::size_t>(i)].Kontrakt = QString::fromLatin1(nazwy[i]);
        r[static_cast<std::size_t>(i)].DzienWygasniecia = 38064 + 91 * i;
        r[static_cast<std::size_t>(i)].ProcentDepozytu = 10 + i;
        r[static_cast<std::size_t>(i)].Mnoznik = 10;
    }
    return {{QStringLiteral("trzy.dpz"), KodujDepozyty(r)}};
}

TZiarna Splity() {
    std::vector<TSplit> s(3);
    s[0].Nazwa = QStringLiteral("KGHM");
    s[0].Data = 38047;
    s[0].Wspolczynnik = 2;
    s[1].Nazwa = QStringLiteral("Żywiec");
    s[1].Data = 37000;
    s[1].Wspolczynnik = 10;
    s[2].Nazwa = QStringLiteral("kghm");
    s[2].Data = 36000;
    s[2].Wspolczynnik = 5;
    return {{QStringLiteral("trzy.dat"), KodujSplity(s)}};
}

// Day files of an update package, merged one by one into a database, as the import does.
struct TBaza {
    QByteArray dzien;   // the last day file
    QByteArray all;     // wgpw_all.dat before the last day
    QByteArray baza;    // wgpw.dat before the last day
    QByteArray allPo;   // wgpw_all.dat after it
    QByteArray bazaPo;  // wgpw.dat after it
    QByteArray zakresu; // wgpw.dat rebuilt with the first month only
};

QByteArray PlikDnia(double przesuniecie) {
    struct {
        const char* nazwa;
        double kurs;
        char typ;
    } const papiery[] = {
        {"PKOBP", 25.5, 'A'}, {"DS0509", 101.2, 'O'}, {"FW20H4", 1700, 'F'}, {"WIG", 1850, 'I'}};
    QByteArray b;
    for (const auto& p : papiery) {
        TKursDzienny r;
        r.Nazwa = QString::fromLatin1(p.nazwa);
        r.Otwarcie = p.kurs + przesuniecie;
        r.Maksimum = p.kurs + przesuniecie + 1;
        r.Minimum = p.kurs + przesuniecie - 1;
        r.Zamkniecie = p.kurs + przesuniecie + 0.5;
        r.Wolumen = 1000 + przesuniecie;
        r.Typ = static_cast<std::uint8_t>(p.typ);
        b += Bajty(r);
    }
    return b;
}

TBaza Baza() {
    QTemporaryDir dir;
    const QString kursy = dir.filePath(QStringLiteral("kursy"));
    QDir().mkpath(kursy);
    const double dni[] = {38047, 38048, 38078}; // 2004-03-01, 03-02, 04-01
    TBaza b;
    for (int i = 0; i < 3; ++i) {
        const QString plik = dir.filePath(QStringLiteral("dzien.dat"));
        b.dzien = PlikDnia(i);
        ZapiszAtomowo(plik, b.dzien);
        if (i == 2) {
            b.all = Czytaj(QDir(kursy).filePath(QStringLiteral("wgpw_all.dat")));
            b.baza = Czytaj(QDir(kursy).filePath(QStringLiteral("wgpw.dat")));
        }
        DopiszDzien(kursy, plik, dni[i]);
    }
    b.allPo = Czytaj(QDir(kursy).filePath(QStringLiteral("wgpw_all.dat")));
    b.bazaPo = Czytaj(QDir(kursy).filePath(QStringLiteral("wgpw.dat")));
    TKomunikatyTestowe kom;
    DefiniujBaze(kursy, {{KluczMiesiaca(2004, 3), true}}, kom);
    b.zakresu = Czytaj(QDir(kursy).filePath(QStringLiteral("wgpw.dat")));
    return b;
}

TZiarna Odsetki() {
    QByteArray b;
    const int dni[] = {38047, 38048, 38078};
    for (int i = 0; i < 3; ++i) {
        TOdsetkiObl r;
        r.Nazwa = QStringLiteral("DS0509");
        r.Dzien = dni[i];
        r.Wartosc = 12.5 + i * 0.1;
        r.Nominal = 1000;
        b += Bajty(r);
    }
    return {{QStringLiteral("ds.obl"), b}};
}

// The export's own output: WIG.txt of a many-files export by name, date as rrrrmmdd.
QByteArray PlikWig(const QByteArray& historia) {
    QTemporaryDir dir;
    ZapiszAtomowo(dir.filePath(QStringLiteral("wgpw_all.dat")), historia);
    TUstawieniaKonwersji u;
    u.Wybrane = QStringList{QStringLiteral("NAME"), QStringLiteral("DATE"), QStringLiteral("CLOSE")};
    u.JedenPlik = false;
    u.NazwyPlikowZ = 0;
    u.Separator = QStringLiteral(",");
    u.FormatDaty = QStringLiteral("rrrrmmdd");
    u.PrzecinekDziesietny = false;
    u.Cel = dir.path();
    TKomunikatyTestowe kom;
    Konwertuj(u, dir.filePath(QStringLiteral("wgpw_all.dat")), kom);
    return Czytaj(dir.filePath(QStringLiteral("WIG.txt")));
}

// Quote files as investors download them, written by the export: a stooq.pl CSV of one security and
// a Metastock dump of them all.
TZiarna Notowania(const QByteArray& historia) {
    QTemporaryDir dir;
    ZapiszAtomowo(dir.filePath(QStringLiteral("wgpw_all.dat")), historia);
    TKomunikatyTestowe kom;
    TUstawieniaKonwersji u;
    u.Separator = QStringLiteral(",");
    u.PrzecinekDziesietny = false;
    u.UzyjNaglowka = true;
    u.JedenPlik = false;
    u.NazwyPlikowZ = 0;
    u.Rozszerzenie = QStringLiteral(".csv");
    u.FormatDaty = QStringLiteral("rrrr-mm-dd");
    u.Wybrane = QStringList{QStringLiteral("DATE"), QStringLiteral("OPEN"),  QStringLiteral("HIGH"),
                            QStringLiteral("LOW"),  QStringLiteral("CLOSE"), QStringLiteral("VOLUME")};
    u.Naglowek = QStringLiteral("Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,Wolumen");
    u.Cel = dir.path();
    Konwertuj(u, dir.filePath(QStringLiteral("wgpw_all.dat")), kom);
    // Files per security carry no header of their own; the site's line starts the file.
    const QByteArray stooq =
        DoCp1250(u.Naglowek) + "\r\n" + Czytaj(dir.filePath(QStringLiteral("PKOBP.csv")));
    u.JedenPlik = true;
    u.FormatDaty = QStringLiteral("rrrrmmdd");
    u.Wybrane.prepend(QStringLiteral("NAME"));
    u.Naglowek = QStringLiteral("<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>");
    u.Cel = dir.filePath(QStringLiteral("metastock.txt"));
    Konwertuj(u, dir.filePath(QStringLiteral("wgpw_all.dat")), kom);
    return {{QStringLiteral("stooq.txt"), ZlozCzesci({"pkobp_d.csv", stooq})},
            {QStringLiteral("metastock.txt"), ZlozCzesci({"mstall.txt", Czytaj(u.Cel)})}};
}

QByteArray Ustawienia(const QByteArray& historia) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("MK.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        TZestawyKonwersji zestawy(s);
        TUstawieniaKonwersji u;
        u.Wybrane = QStringList{QStringLiteral("NAZWA"), QStringLiteral("DATA"), QStringLiteral("CLOSE")};
        u.Data = 38047;
        u.Cel = QStringLiteral("/home/jan/eksport");
        zestawy.ZapiszBezPytania(u, QStringLiteral("Dzienne"));
        u.JedenPlik = false;
        u.FormatDaty = QStringLiteral("dd.mm.rr");
        u.SeparatorTysiecy = SepTysiecyApostrof;
        u.OdDaty = true;
        zestawy.ZapiszBezPytania(u, QStringLiteral("Wiele plików"));
        ZapiszUstawienia(s, TUstawienia{});
        s.sync();
    }
    return ZlozCzesci({Czytaj(ini), PlikWig(historia)});
}

TZiarna Paczki(const TBaza& b) {
    const QByteArray wiadomosci = ZlozLinie({QStringLiteral("Sesja"), QStringLiteral("WIG w górę")});
    return {
        {QStringLiteral("dzien.pak"), PiszWpisPaczki(QStringLiteral("20040401.dat"), b.dzien) +
                                          PiszWpisPaczki(QStringLiteral("20040401.kal"), wiadomosci)},
        {QStringLiteral("asymilacje.pak"),
         PiszWpisPaczki(QStringLiteral("asymilacje.txt"), ZlozLinie({QStringLiteral("BIG=MILLENNIUM")}))},
    };
}

// Update packages as the maker's data service writes them: "~", a zero, the day's digits, six
// zeros, then the entries.
QByteArray Pakiet(const char* cyfry, const QByteArray& wpisy) {
    QByteArray b = QByteArrayLiteral("~") + QByteArray(1, '\0') + QByteArray(cyfry) + QByteArray(6, '\0');
    return b + wpisy;
}

TZiarna Pakiety(const TBaza& b) {
    const QByteArray wiadomosci = ZlozLinie({QStringLiteral("Sesja"), QStringLiteral("WIG w górę")});
    const QByteArray dzien = PiszWpisPaczki(QStringLiteral("20040302.dat"), b.dzien);
    return {
        {QStringLiteral("dzien.dat"), Pakiet("20040302", dzien)},
        {QStringLiteral("pelny.dat"),
         Pakiet("20040302",
                dzien + PiszWpisPaczki(QStringLiteral("20040302.kal"), wiadomosci) +
                    PiszWpisPaczki(QStringLiteral("asymilacje.txt"),
                                   ZlozLinie({QStringLiteral("BIG"), QStringLiteral("MILLENNIUM")})) +
                    PiszWpisPaczki(QStringLiteral("r1.txt"),
                                   ZlozLinie({QStringLiteral("R1"), QStringLiteral("Nowość")})) +
                    PiszWpisPaczki(QStringLiteral("r1.swf"), "FWS") +
                    PiszWpisPaczki(QStringLiteral("main.swf"), "FWS"))},
    };
}

TZiarna Importy(const TBaza& b) {
    TZiarna z;
    const QByteArray dni = ZlozLinie({QStringLiteral("2004-03-01")});
    for (const auto& [nazwa, pakiet] : Pakiety(b)) {
        z[nazwa] = ZlozCzesci({pakiet, dni});
    }
    return z;
}

TZiarna Mk() {
    QTemporaryDir dir;
    const QString root = dir.path();
    const QString dane = dir.filePath(QStringLiteral("dane"));
    QDir().mkpath(dane);
    const TKluczeKodowania klucze;
    ZapiszAtomowo(QDir(dane).filePath(QStringLiteral("Split.dat")), Splity().begin()->second);
    ZapiszAtomowo(QDir(dane).filePath(QStringLiteral("pobr.dat")),
                  KodujBajty(ZlozLinie({QStringLiteral("20040301"), QStringLiteral("20040302")}),
                             DoCp1250(klucze.ListyDni)));
    ZapiszAtomowo(QDir(dane).filePath(QStringLiteral("usr.dat")),
                  KodujBajty("Login name: jan\r\nPYTAJ\r\n", DoCp1250(klucze.Uzytkownika)));
    ZapiszAtomowo(QDir(dane).filePath(QStringLiteral("pobrane.bnr")),
                  ZlozLinie({QStringLiteral("baner1.swf")}));
    ZapiszAtomowo(QDir(dane).filePath(QStringLiteral("banner.swf")), QByteArrayLiteral("FWS"));
    Spakuj(root);
    const QByteArray mk = Czytaj(QDir(root).filePath(QStringLiteral("mk.dat")));
    // prox.dat is not one of the packed files, but an entry of that name lands in dane/ as well.
    QByteArray proxy(TRekordProxy::Rozmiar, '\0');
    TNapis256(QStringLiteral("proxy.firma.pl")).Pisz(reinterpret_cast<std::uint8_t*>(proxy.data()));
    proxy[512] = 0x1F;
    proxy[513] = 0x90; // port 8080
    proxy[520] = 1;
    return {{QStringLiteral("mk.dat"), mk},
            {QStringLiteral("z-proxy.dat"), mk + PiszWpisPaczki(QStringLiteral("prox.dat"), proxy)}};
}

TZiarna Archiwa() {
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char* k : {"dane/portfele", "dane/tab_prow", "dane/tab_pod"}) {
        QDir().mkpath(dir.filePath(QString::fromLatin1(k)));
    }
    ZapiszAtomowo(dir.filePath(QStringLiteral("dane/portfele/Emerytura.prt")),
                  Portfele()[QStringLiteral("liniowy.prt")]);
    ZapiszAtomowo(dir.filePath(QStringLiteral("dane/tab_prow/PROGI.prw")),
                  Tabele()[QStringLiteral("progi.prw")]);
    ZapiszAtomowo(dir.filePath(QStringLiteral("dane/tab_pod/PODATEK.pod")), KodujTabele({}));
    TKomunikatyTestowe kom;
    TArchiwum a(root, kom);
    a.Eksportuj(dir.filePath(QStringLiteral("kopia.par")));
    return {{QStringLiteral("kopia.par"), Czytaj(dir.filePath(QStringLiteral("kopia.par")))}};
}

TZiarna Kodowane() {
    const TKluczeKodowania k;
    return {
        {QStringLiteral("dni.dat"),
         KodujBajty(ZlozLinie({QStringLiteral("20040301"), QStringLiteral("20040302")}),
                    DoCp1250(k.ListyDni))},
        {QStringLiteral("usr.dat"), KodujBajty("Login name: jan\r\nPYTAJ\r\n", DoCp1250(k.Uzytkownika))},
    };
}

TZiarna Uzytkownicy() {
    return {
        {QStringLiteral("hash.txt"),
         TPlikUzytkownika::Nowy(QStringLiteral("jan"), false, QStringLiteral("tajne")).DoBajtow()},
        {QStringLiteral("jawne.txt"),
         ZlozLinie({QStringLiteral("Login name: jan"), QStringLiteral("NIE_PYTAJ"),
                    QStringLiteral("Password: tajne")})},
    };
}

TZiarna Organizer() {
    QTemporaryDir dir;
    TKomunikatyTestowe kom;
    TOrganizer o(dir.path(), kom);
    o.Wczytaj();
    o.InsertDay(DzienOrganizera);
    o.WybierzSlot(4);
    o.ZapiszWpis(QStringLiteral("Walne zgromadzenie"), QStringLiteral("PKO BP\r\nsala 2"), 3);
    o.WybierzSlot(20);
    o.ZapiszWpis(QStringLiteral("Dywidenda"), QStringLiteral("KGHM"), 0);
    o.PrzelaczWiadomosciDnia();
    o.Zamknij();
    QList<QByteArray> czesci;
    for (const char* p : {"dane/kalendarz.dat", "dane/rdkal.dat", "dane/notreaded.dat", "dane/infos.dat"}) {
        QFile f(dir.filePath(QString::fromLatin1(p)));
        czesci << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return {{QStringLiteral("dzien.txt"), ZlozCzesci(czesci)}};
}

TDokument Dokument() {
    TDokument d;
    d.Tabulatory = {72, 144};
    TStylTekstu pogrubiony;
    pogrubiony.Pogrubiony = true;
    pogrubiony.Kolor = Kolory::Zielony;
    d.Dodaj(QStringLiteral("Zysk:\t"), pogrubiony);
    d.Dodaj(QStringLiteral("1 234,50 zł\r\n"), Kolory::Czarny);
    TStylTekstu inny;
    inny.Czcionka = QStringLiteral("Arial");
    inny.Rozmiar = 14;
    inny.Podkreslony = true;
    d.Dodaj(QStringLiteral("Żółć € \u2603"), inny);
    return d;
}

TZiarna Wiadomosci() {
    const QString rtf = QString::fromLatin1(PiszRtf(Dokument()));
    const QByteArray plik =
        ZlozLinie({QStringLiteral("Sesja"), TekstDoZapisu(QStringLiteral("WIG\r\nw górę")),
                   QStringLiteral("Raport"), TekstDoZapisu(rtf)});
    return {{QStringLiteral("dzien.txt"), ZlozCzesci({plik, QByteArrayLiteral("20261208.kal")})}};
}

TZiarna Rtf() {
    return {{QStringLiteral("raport.rtf"), PiszRtf(Dokument())}};
}

TZiarna Reklamy() {
    return {
        {QStringLiteral("nowa.txt"),
         ZlozLinie({QStringLiteral("R1"), QStringLiteral("Nowość"), QStringLiteral("5")})},
        {QStringLiteral("przeczytana.txt"),
         ZlozLinie({QStringLiteral("R2"), QStringLiteral("Stara"), QString(), QStringLiteral("READED")})},
    };
}

void Zapisz(const QString& folder, const char* cel, const TZiarna& ziarna) {
    const QString katalog = QDir(folder).filePath(QString::fromLatin1(cel));
    QDir(katalog).removeRecursively();
    QDir().mkpath(katalog);
    for (const auto& [nazwa, dane] : ziarna) {
        ZapiszAtomowo(QDir(katalog).filePath(nazwa), dane);
    }
    std::printf("%-12s %zu\n", cel, ziarna.size());
}

} // namespace
} // namespace merkat::test

int main(int argc, char** argv) {
    using namespace merkat;
    using namespace merkat::test;
    if (argc != 2) {
        std::fprintf(stderr, "użycie: merkat_korpus KATALOG (fuzz/corpus)\n");
        return 2;
    }
    const TIzolacjaTestu izolacja;
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const TBaza b = Baza();

    Zapisz(folder, "portfel", Portfele());
    Zapisz(folder, "tabela", Tabele());
    Zapisz(folder, "depozyty", Depozyty());
    Zapisz(folder, "split", Splity());
    Zapisz(folder, "wgpw",
           {{QStringLiteral("trzy-dni.dat"), b.bazaPo}, {QStringLiteral("marzec.dat"), b.zakresu}});
    Zapisz(folder, "odsetki", Odsetki());
    Zapisz(folder, "nominaly",
           {{QStringLiteral("obligacje.nom"),
             ZlozLinie({QStringLiteral("DS=1000"), QStringLiteral("PS=100")})}});
    Zapisz(folder, "eksport",
           {{QStringLiteral("iso.txt"), ZlozCzesci({"rrrr-mm-dd", b.allPo})},
            {QStringLiteral("nazwy.txt"), ZlozCzesci({"dddd, d mmmm rr", b.allPo})}});
    Zapisz(folder, "zakres",
           {{QStringLiteral("pelna.txt"), ZlozCzesci({b.allPo, b.bazaPo})},
            {QStringLiteral("marzec.txt"), ZlozCzesci({b.allPo, b.zakresu})}});
    Zapisz(folder, "dzien",
           {{QStringLiteral("dopisz.txt"), ZlozCzesci({b.dzien, b.all, b.baza})},
            {QStringLiteral("nowa.txt"), b.dzien}});
    Zapisz(folder, "paczka", Paczki(b));
    Zapisz(folder, "pakiet", Pakiety(b));
    Zapisz(folder, "import", Importy(b));
    Zapisz(folder, "notowania", Notowania(b.allPo));
    Zapisz(folder, "mk", Mk());
    Zapisz(folder, "archiwum", Archiwa());
    Zapisz(folder, "kodowanie", Kodowane());
    Zapisz(folder, "uzytkownik", Uzytkownicy());
    Zapisz(folder, "organizer", Organizer());
    Zapisz(folder, "wiadomosci", Wiadomosci());
    Zapisz(folder, "rtf", Rtf());
    Zapisz(folder, "reklamy", Reklamy());
    Zapisz(folder, "ustawienia", {{QStringLiteral("zestawy.txt"), Ustawienia(b.allPo)}});
    for (const TCelFuzz& c : CeleFuzz()) {
        if (!QDir(QDir(folder).filePath(QString::fromLatin1(c.Nazwa))).exists()) {
            std::fprintf(stderr, "brak ziaren celu %s\n", c.Nazwa);
            return 1;
        }
    }
    return 0;
}
