// Fuzz entries of the shell's and the archive's files: package entries, mk.dat (with the files it
// carries into dane/), archives, scrambled files, the user file.

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"
#include "core/safety/WejsciaFuzz.h"
#include "core/shell/DaneProgramu.h"
#include "core/shell/Kodowanie.h"
#include "core/shell/Logowanie.h"
#include "core/shell/PlikPakowany.h"
#include "core/tools/Archiwum.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace merkat::test {
namespace {

// Every file below `katalog`, as paths relative to it.
QStringList PlikiPod(const QString& katalog) {
    QStringList pliki;
    QDirIterator it(katalog, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        pliki << QDir(katalog).relativeFilePath(it.next());
    }
    pliki.sort();
    return pliki;
}

bool WszystkiePod(const QStringList& pliki, const QStringList& dozwolone) {
    for (const QString& p : pliki) {
        bool jest = false;
        for (const QString& d : dozwolone) {
            jest = jest || p == d || (d.endsWith(QLatin1Char('/')) && p.startsWith(d));
        }
        if (!jest) {
            std::fprintf(stderr, "plik poza dozwolonymi miejscami: %s\n", qPrintable(p));
            return false;
        }
    }
    return true;
}

} // namespace

// The entries of an update package (from byte 16 of its file) and of the pack format as bytes,
// written where the import unpacks them.
void FuzzPaczka(const QByteArray& dane) {
    const QString root = NowyKatalogFuzz();
    QString blad;
    const std::vector<TWpisPaczki> wpisy = CzytajWpisyPaczki(dane, 0, &blad);
    qint64 bajtow = 0;
    for (const TWpisPaczki& w : wpisy) {
        bajtow += qint64(DlugoscNaglowkaWpisu) + w.Dane.size();
        Wymagaj(w.Nazwa.size() <= MaksDlugoscNazwyWpisu, "nazwa wpisu do 100 znaków");
    }
    Wymagaj(bajtow <= dane.size(), "wpisy nie dłuższe niż dane");
    Wymagaj(blad.isEmpty() == (bajtow == dane.size()), "błąd zgłoszony dokładnie przy niepełnych danych");
    // Whole entries written again read back the same.
    QByteArray znowu;
    for (const TWpisPaczki& w : wpisy) {
        znowu += PiszWpisPaczki(w.Nazwa, w.Dane);
    }
    const std::vector<TWpisPaczki> odczytane = CzytajWpisyPaczki(znowu);
    Wymagaj(odczytane.size() == wpisy.size(), "wpisy zapisują się z powrotem");
    for (std::size_t i = 0; i < wpisy.size(); ++i) {
        Wymagaj(odczytane[i].Nazwa == wpisy[i].Nazwa && odczytane[i].Dane == wpisy[i].Dane,
                "wpis zapisany i odczytany jest tym samym wpisem");
    }

    ZapiszPlikFuzz(root, QStringLiteral("pakiet.mkp"), QByteArray(16, 'H') + dane);
    QString bladPliku;
    const std::vector<TWpisPaczki> zPliku =
        CzytajWpisyPaczkiZPliku(QDir(root).filePath(QStringLiteral("pakiet.mkp")), 16, &bladPliku);
    Wymagaj(zPliku.size() == wpisy.size() && bladPliku.isEmpty() == blad.isEmpty(), "plik czytany jak bajty");

    const QString bz = QDir(root).filePath(QStringLiteral("tmp/bz"));
    QDir().mkpath(bz);
    bool zapisane = true;
    try {
        ZapiszWpisy(wpisy, bz, QStringLiteral("pakiet"));
    } catch (const TBladWeWy&) {
        zapisane = false;
    }
    bool nazwyDobre = true;
    for (const TWpisPaczki& w : wpisy) {
        nazwyDobre = nazwyDobre && ZwyklaNazwaPliku(w.Nazwa);
    }
    Wymagaj(nazwyDobre || (!zapisane && PlikiPod(bz).isEmpty()), "zła nazwa: nic nie zapisano");
    Wymagaj(NicPozaKatalogiem(), "nic poza katalogiem programu");
    Wymagaj(WszystkiePod(PlikiPod(root), {QStringLiteral("pakiet.mkp"), QStringLiteral("tmp/bz/")}),
            "wpisy tylko w tmp/bz");
}

// mk.dat through start-up (the files it carries are read there: the banner list, prox.dat, the
// day list) and shutdown.
void FuzzMk(const QByteArray& dane) {
    const QString root = NowyKatalogFuzz();
    ZapiszPlikFuzz(root, QStringLiteral("mk.dat"), dane);
    TKomunikatyTestowe kom;
    const TDaneStartu start = PrzygotujDaneProgramu(root, kom);
    const QStringList dozwolone = {QStringLiteral("mk.dat"), QStringLiteral("dane/"), QStringLiteral("tmp/")};
    Wymagaj(NicPozaKatalogiem(), "nic poza katalogiem programu");
    Wymagaj(WszystkiePod(PlikiPod(root), dozwolone), "rozpakowane tylko do dane/");
    Wymagaj(QDir(QDir(root).filePath(QStringLiteral("dane")))
                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                .isEmpty(),
            "żadnych katalogów w dane/");

    OproznijTmp(root);
    const QStringList spakowane = ZapiszDaneProgramu(root, start.Banery, kom);
    Wymagaj(WszystkiePod(PlikiPod(root), dozwolone), "po zamknięciu tylko w dane/ i mk.dat");
    // The new pack holds what lay loose, and a second start unpacks it whole.
    const QStringList rozpakowane = Rozpakuj(root);
    Wymagaj(spakowane.isEmpty() || rozpakowane == spakowane, "nowa paczka rozpakowuje się cała");
    Wymagaj(WczytajListeBanerow(root) == start.Banery, "lista banerów przetrwała");
}

// Parts: the archive, then the name of one file already in dane/portfele (kept when the archive
// does not restore it).
void FuzzArchiwum(const QByteArray& dane) {
    const QString root = NowyKatalogFuzz();
    ZapiszPlikFuzz(root, QStringLiteral("dane/portfele/Stary.prt"), QByteArrayLiteral("stary portfel"));
    ZapiszPlikFuzz(root, QStringLiteral("dane/tab_prow/STARA.prw"), QByteArrayLiteral("stara tabela"));
    QDir().mkpath(QDir(root).filePath(QStringLiteral("dane/tab_pod")));
    ZapiszPlikFuzz(root, QStringLiteral("mk.dat"), QByteArrayLiteral("paczka"));
    ZapiszPlikFuzz(root, QStringLiteral("a.par"), dane);
    TKomunikatyTestowe kom;
    TArchiwum a(root, kom);
    const bool przywrocone = a.Importuj(QDir(root).filePath(QStringLiteral("a.par")));
    Wymagaj(przywrocone == kom.Bledy.empty(), "niepowodzenie zgłoszone jako 803");
    Wymagaj(NicPozaKatalogiem(), "nic poza katalogiem programu");
    Wymagaj(WszystkiePod(PlikiPod(root),
                         {QStringLiteral("a.par"), QStringLiteral("mk.dat"), QStringLiteral("dane/portfele/"),
                          QStringLiteral("dane/tab_prow/"), QStringLiteral("dane/tab_pod/")}),
            "przywrócone pliki tylko w trzech katalogach");
    Wymagaj(CzytajPlikFuzz(QDir(root).filePath(QStringLiteral("mk.dat"))) == "paczka",
            "inne dane nietknięte");
    for (const QString& p : PlikiPod(root)) {
        Wymagaj(QFileInfo(p).path().count(QLatin1Char('/')) <= 1, "żadnych podkatalogów");
    }
    // What was restored archives again.
    if (przywrocone) {
        Wymagaj(a.Eksportuj(QDir(root).filePath(QStringLiteral("b.par"))),
                "przywrócone dane archiwizują się");
    }
}

void FuzzKodowanie(const QByteArray& dane) {
    const TKluczeKodowania domyslne;
    for (const QString& klucz : {domyslne.Uzytkownika, domyslne.ListyDni, QStringLiteral("Ł")}) {
        const QByteArray k = DoCp1250(klucz);
        const std::optional<QByteArray> tresc = DekodujBajty(dane, k);
        if (tresc) {
            Wymagaj(KodujBajty(*tresc, k) == dane, "kodowanie odwraca dekodowanie");
        }
        const std::optional<QByteArray> z = DekodujBajty(KodujBajty(dane, k), k);
        Wymagaj(z && *z == dane, "dekodowanie odwraca kodowanie");
    }
    const QString root = NowyKatalogFuzz();
    ZapiszPlikFuzz(root, QStringLiteral("dane/pobr.dat"), dane);
    QDir().mkpath(QDir(root).filePath(QStringLiteral("tmp")));
    const bool dekodowany =
        DekodujPlik(QDir(root).filePath(QStringLiteral("dane/pobr.dat")),
                    QDir(root).filePath(QStringLiteral("tmp/dats.ini")), domyslne.ListyDni);
    const QByteArray jawny = CzytajPlikFuzz(QDir(root).filePath(QStringLiteral("tmp/dats.ini")));
    Wymagaj(dekodowany ? jawny == DekodujBajty(dane, DoCp1250(domyslne.ListyDni)).value() : jawny.isEmpty(),
            "plik dekodowany jak bajty");
}

// The plain user file (scrambled here with the default key, as the program stores it) through the
// start-up login and one confirmed login window.
void FuzzUzytkownik(const QByteArray& dane) {
    const QString root = NowyKatalogFuzz();
    const QString klucz = TKluczeKodowania().Uzytkownika;
    ZapiszPlikFuzz(root, QStringLiteral("dane/usr.dat"), KodujBajty(dane, DoCp1250(klucz)));
    const TPlikUzytkownika plik = TPlikUzytkownika::ZBajtow(dane);
    const bool jawne = plik.HasloJawne();
    const QString haslo = plik.Linia(3).mid(10);

    TKomunikatyTestowe kom;
    TLogowanie logowanie(root, kom, klucz);
    logowanie.Rozpocznij();
    // Whatever the file held, no password stays readable on disk.
    const auto naDysku = [&] {
        const QByteArray usr = CzytajPlikFuzz(QDir(root).filePath(QStringLiteral("dane/usr.dat")));
        const std::optional<QByteArray> z = DekodujBajty(usr, DoCp1250(klucz));
        const TPlikUzytkownika p = TPlikUzytkownika::ZBajtow(z.value_or(QByteArray()));
        const TPlikUzytkownika kopia =
            TPlikUzytkownika::ZBajtow(CzytajPlikFuzz(QDir(root).filePath(QStringLiteral("tmp/usr.dat"))));
        return !p.HasloJawne() && !kopia.HasloJawne();
    };
    Wymagaj(naDysku(), "hasło nie jest jawne po starcie");
    if (jawne) {
        Wymagaj(logowanie.Zatwierdz(plik.Uzytkownik(), haslo, false) == TLogowanie::TWynik::Zalogowano ||
                    plik.Linia(1) != QStringLiteral("Login name: ") + plik.Uzytkownik() ||
                    plik.Uzytkownik().contains(QLatin1Char('\r')),
                "stare jawne hasło nadal loguje");
    } else {
        logowanie.Zatwierdz(plik.Uzytkownik(), QStringLiteral("haslo"), false);
    }
    Wymagaj(naDysku(), "hasło nie jest jawne po logowaniu");
}

} // namespace merkat::test
