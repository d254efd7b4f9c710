#include "demo/GeneratorDemo.h"

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/common/PlikiTekstowe.h"
#include "core/fees/Depozyty.h"
#include "core/fees/TabelaProwizji.h"
#include "core/market/NotowaniaTekstoweScalanie.h"
#include "core/market/SplitLista.h"
#include "core/organizer/Organizer.h"
#include "core/organizer/WpisyOrganizera.h"
#include "core/shell/Kodowanie.h"
#include "core/tools/Reklamy.h"
#include "demo/GeneratorPakietow.h"
#include "demo/PortfeleDemo.h"
#include "demo/RynekDemo.h"

#include <QDir>

namespace merkat::demo {
namespace {

void ZapiszTekst(const QString& sciezka, const QString& tekst) {
    ZapiszAtomowo(sciezka, DoCp1250(tekst));
}

void ZapiszTabeleProwizji(const QString& katalog) {
    TPlikTabeli t;
    t.DepozytDomyslny = 10;
    t.Progi[TypA] = {{0, 10000, 0.39, 5},
                     {10000.01, 50000, 0.3, 39},
                     {50000.01, 100000, 0.25, 159},
                     {100000.01, 100000000, 0.2, 250}};
    t.Progi[TypO] = {{0, 1000000, 0.2, 2}};
    t.Progi[TypF] = {{0, 10, 9, 0}, {11, 1000, 7.5, 0}};
    t.Progi[TypW] = {{0, 100000, 0.39, 3}};
    ZapiszTabele(QDir(katalog).filePath(QStringLiteral("dane/tab_prow/Biuro.prw")), t);
}

void ZapiszDepozyty(const QString& katalog, const TRynekDemo& r, IKomunikaty& komunikaty) {
    TTabelaDepozytow t(katalog, komunikaty);
    t.WczytajDepozyty(QStringLiteral("Demo"));
    while (!t.Wiersze().empty()) {
        t.Usun(0);
    }
    for (qsizetype i = 0; i < r.NazwyKontraktow.size(); ++i) {
        t.Dodaj(r.NazwyKontraktow[i], DniZDaty(r.Kontrakty[static_cast<std::size_t>(i)]), QStringLiteral("8"),
                QStringLiteral("20"));
    }
    t.ZapiszDepozyty();
}

void ZapiszWiadomosci(const QString& katalog, IKomunikaty& komunikaty) {
    struct TDzien {
        QDate Dzien;
        QStringList Linie; // title, body, title, body...
    };
    const TDzien Dni[] = {
        {QDate(2024, 12, 2),
         {QStringLiteral("BANKPOL: walne zgromadzenie"),
          QStringLiteral(
              "Zarząd spółki BANKPOL zwołał walne zgromadzenie na 20 grudnia. Dane demonstracyjne."),
          QStringLiteral("Kalendarz sesji"),
          QStringLiteral("Ostatnia sesja roku odbędzie się 31 grudnia. Dane demonstracyjne.")}},
        {QDate(2024, 12, 20),
         {QStringLiteral("Wygasła seria FW20Z24"),
          QStringLiteral("Dziś wygasła grudniowa seria kontraktów na WIG20. Dane demonstracyjne.")}},
        {QDate(2025, 1, 2),
         {QStringLiteral("Nowy rok na giełdzie"),
          QStringLiteral(
              "Pierwsza sesja roku: pakiet aktualizacji czeka w folderze pakiety. Dane demonstracyjne.")}},
    };
    TOrganizer organizer(katalog, komunikaty);
    organizer.Wczytaj();
    for (const TDzien& d : Dni) {
        ZapiszLinie(SciezkaWiadomosci(katalog, d.Dzien), d.Linie);
        organizer.NoweWiadomosciDnia(d.Dzien);
    }
    organizer.ZapiszZnaczniki();
}

void ZapiszReklame(const QString& katalog) {
    const QDir reklamy(KatalogReklam(katalog));
    ZapiszLinie(
        reklamy.filePath(QStringLiteral("demo.txt")),
        {QStringLiteral("demo"), QStringLiteral("Witamy w wersji demonstracyjnej"), QStringLiteral("5")});
    // The smallest animation file: the header, an empty frame rectangle, 12 frames a second, one
    // frame, the end tag.
    const char swf[] = {'F', 'W', 'S', 6, 15, 0, 0, 0, 0, 0, 12, 1, 0, 0, 0};
    ZapiszAtomowo(reklamy.filePath(QStringLiteral("demo.swf")), QByteArray(swf, sizeof swf));
}

} // namespace

bool GenerujDemo(const QString& folder, IKomunikaty& komunikaty) {
    const QDir katalog(folder);
    if (katalog.exists(QStringLiteral("dane/kursy/wgpw.dat"))) {
        komunikaty.PokazBlad(QStringLiteral("Katalog %1 ma już bazę notowań").arg(folder), QString());
        return false;
    }
    const QString root = katalog.absolutePath();
    for (const char* f : {"dane/portfele", "dane/kursy", "dane/kopie", "dane/tab_prow", "dane/tab_pod",
                          "dane/tab_dep", "dane/news", "dane/pic/other", "tmp", "pakiety"}) {
        if (!QDir().mkpath(QDir(root).filePath(QString::fromLatin1(f)))) {
            throw TBladWeWy(QStringLiteral("Nie można utworzyć katalogu %1").arg(QString::fromLatin1(f)));
        }
    }
    const TRynekDemo rynek = ZbudujRynekDemo();
    const QString kursy = QDir(root).filePath(QStringLiteral("dane/kursy"));
    ZapiszTekst(QDir(kursy).filePath(QStringLiteral("obligacje.nom")), QStringLiteral("DS=1000\r\n"));
    ScalHistorie(kursy, HistorieDoKonca(rynek));
    for (const QDate& d : DniPakietow) {
        ZapiszPakiet(QDir(root).filePath(QStringLiteral("pakiety")), d, KursyDnia(rynek, d));
    }
    TListaSplitow splity;
    if (splity.Dodaj(QStringLiteral("MEDIKOM"), DniZDaty(DzienSplitu), QString::number(WspolczynnikSplitu),
                     komunikaty) < 0) {
        return false;
    }
    splity.Zapisz(QDir(root).filePath(QStringLiteral("dane/Split.dat")));
    ZapiszTekst(QDir(root).filePath(QStringLiteral("dane/NDK.ini")),
                QStringLiteral("WIG\r\nWIG20\r\nMIDWIG\r\nWIRR\r\nNIF\r\nMWIG40\r\nSWIG80\r\nWIG30\r\n"));
    // The list of imported days, empty, scrambled with the default key as an installation ships it:
    // the update import refuses to start without one.
    ZapiszAtomowo(QDir(root).filePath(QStringLiteral("dane/pobr.dat")),
                  KodujBajty(QByteArray(), DoCp1250(TKluczeKodowania{}.ListyDni)));
    ZapiszTabeleProwizji(root);
    ZapiszDepozyty(root, rynek, komunikaty);
    ZapiszWiadomosci(root, komunikaty);
    ZapiszReklame(root);
    ZapiszPortfeleDemo(root, rynek, komunikaty);
    return true;
}

} // namespace merkat::demo
