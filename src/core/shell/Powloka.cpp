#include "core/shell/Powloka.h"

#include "core/shell/WczesneLadowanie.h"

#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"
#include "core/market/ListKursow.h"
#include "core/shell/Kodowanie.h"
#include "core/shell/PlikPakowany.h"
#include "core/shell/Proxy.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <exception>

namespace merkat {
namespace {

// Runs one step; what it throws is shown as the application-wide handler would show it.
template <typename F> void Krok(IKomunikaty& komunikaty, F&& krok) {
    try {
        krok();
    } catch (const std::exception& e) {
        komunikaty.PokazBlad(TekstBleduWewnetrznego(QString::fromUtf8(e.what())), NumerBleduWewnetrznego());
    }
}

} // namespace

void PrzygotujKatalogProgramu(const QString& katalogProgramu) {
    const QDir root(katalogProgramu);
    if (root.exists(QStringLiteral("dane"))) {
        return;
    }
    for (const char* k : {"dane/portfele", "dane/kursy", "dane/kopie", "dane/tab_prow", "dane/tab_pod",
                          "dane/tab_dep", "tmp/bz"}) {
        root.mkpath(QString::fromLatin1(k));
    }
}

QStringList PrzygotujPlikPakowanyBezStrat(const QString& katalogProgramu) {
    const QString mk = SciezkaPlikuPakowanego(katalogProgramu);
    const QDir dane(QDir(katalogProgramu).filePath(QStringLiteral("dane")));
    bool luzem = false;
    for (const QString& nazwa : PlikiPakowane()) {
        luzem = luzem || QFileInfo(dane.filePath(nazwa)).isFile();
    }
    if (!QFileInfo(mk).isFile() || !luzem) {
        return PrzygotujPlikPakowany(katalogProgramu);
    }
    // Every file is replaced whole (atomically), so a loose file is never older than its entry:
    // it is the entry itself (a start-up or a shutdown cut short) or what the last run changed.
    QString blad;
    std::vector<TWpisPaczki> wpisy = CzytajWpisyPaczkiZPliku(mk, 0, &blad);
    std::erase_if(wpisy, [&](const TWpisPaczki& w) {
        return ZwyklaNazwaPliku(w.Nazwa) && QFileInfo(dane.filePath(w.Nazwa)).isFile();
    });
    ZapiszWpisy(wpisy, dane.path(), mk);
    const QStringList rozpakowane = Przepakuj(katalogProgramu);
    if (!blad.isEmpty()) {
        throw TBladWeWy(blad);
    }
    return rozpakowane;
}

TDaneStartu PrzygotujDaneStartu(const QString& katalogProgramu, TListKursow& baza, IKomunikaty& komunikaty,
                                const TWskaznik& wskaznik) {
    TDaneStartu d;
    wskaznik(5);
    PrzygotujKatalogProgramu(katalogProgramu);
    d.PierwszeUruchomienie = !QFileInfo(SciezkaPlikuPakowanego(katalogProgramu)).isFile();
    Krok(komunikaty, [&] { PrzygotujPlikPakowanyBezStrat(katalogProgramu); });
    Krok(komunikaty, [&] { d.Banery = WczytajListeBanerow(katalogProgramu); });
    wskaznik(10);
    Krok(komunikaty, [&] { d.Proxy = WczytajProxy(katalogProgramu); });
    Krok(komunikaty, [&] { d.ListaDni = DekodujListeDni(katalogProgramu); });
    wskaznik(20);
    baza.Inicjuj();
    wskaznik(25);
    return d;
}

void PrzejmijBaze(TListKursow& baza, TWczesneLadowanie& wczesne, IKomunikaty& komunikaty,
                  const TWskaznik& wskaznik) {
    wczesne.Odbierz(baza, komunikaty, wskaznik);
    wskaznik(80);
}

TDaneStartu UtworzDanePowloki(const QString& katalogProgramu, TListKursow& baza, IKomunikaty& komunikaty,
                              const TWskaznik& wskaznik) {
    TDaneStartu d = PrzygotujDaneStartu(katalogProgramu, baza, komunikaty, wskaznik);
    LadujBaze(baza, katalogProgramu, komunikaty, Blad::LadowanieBazy, [&](qint64 zrobione, qint64 wszystkie) {
        wskaznik(static_cast<int>(wszystkie > 0 ? zrobione * 100 / wszystkie : 0));
        return true;
    });
    wskaznik(80);
    return d;
}

bool LadujBaze(TListKursow& baza, const QString& katalogProgramu, IKomunikaty& komunikaty, const TBlad& blad,
               const TPostep& postep) {
    try {
        baza.Laduj(QDir(katalogProgramu).filePath(QStringLiteral("dane/kursy/wgpw.dat")), komunikaty, postep);
        return true;
    } catch (const std::exception&) {
        komunikaty.PokazBlad(blad.Tekst(), blad.Numer());
        return false;
    }
}

bool PrzeladujBaze(TListKursow& baza, const QString& katalogProgramu, IKomunikaty& komunikaty,
                   const TPostep& postep) {
    baza.Inicjuj();
    return LadujBaze(baza, katalogProgramu, komunikaty, Blad::PrzeladowanieBazy, postep);
}

QString TekstDatyPaska(const QDate& dzien) {
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    return QStringLiteral("  Data: ") + polski.dayName(dzien.dayOfWeek(), QLocale::LongFormat) +
           QLatin1Char(' ') + QString::number(dzien.day()) + QLatin1Char(' ') +
           polski.monthName(dzien.month(), QLocale::LongFormat) + QLatin1Char(' ') +
           QString::number(dzien.year()) + QLatin1Char('r');
}

} // namespace merkat
