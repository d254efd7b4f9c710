// Fuzz entries of the update packages: the listing and RozpakujPakiet, and a whole import into a
// small installation.

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"
#include "core/common/PlikiTekstowe.h"
#include "core/common/WpisyPaczki.h"
#include "core/import/ImportAktualizacji.h"
#include "core/import/ImportListaDni.h"
#include "core/import/ImportPakiety.h"
#include "core/market/ListKursow.h"
#include "core/market/RekordyKursow.h"
#include "core/organizer/Organizer.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/safety/WejsciaFuzz.h"
#include "core/shell/PlikPakowany.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QDirIterator>

namespace merkat::test {
namespace {

// The package's file name gives its day; the header its caption.
const QString NazwaPakietu = QStringLiteral("20040302.dat");

QStringList PlikiPod(const QString& katalog) {
    QStringList pliki;
    QDirIterator it(katalog, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        pliki << QDir(katalog).relativeFilePath(it.next());
    }
    return pliki;
}

QByteArray Kurs(const char* nazwa, double dzien, double kurs) {
    TKursPelny r;
    r.Nazwa = QString::fromLatin1(nazwa);
    r.Data = dzien;
    r.Zamkniecie = r.KopiaZamkniecia = kurs;
    QByteArray b(TKursPelny::Rozmiar, '\0');
    r.Pisz(reinterpret_cast<std::uint8_t*>(b.data()));
    return b;
}

QByteArray Portfel(const char* papier) {
    TKomunikatyTestowe k;
    TPlikPortfela p(k);
    for (TNapis256* t : {&p.TabProwA, &p.TabProwO, &p.TabProwF, &p.TabProwW, &p.PodatekA, &p.PodatekO,
                         &p.PodatekF, &p.PodatekW}) {
        *t = QStringLiteral("#N");
    }
    TOpPap op;
    op.Nazwa = QString::fromLatin1(papier);
    op.Ilosc = 10;
    op.Kurs = 25;
    op.Data = 38040;
    op.TypPapieru = TypAkcje;
    p.PosPapiery.Dodaj(op);
    return p.DoBajtow();
}

// A small installation the import works on: two companies with quote files (so that a rename
// between them takes place), a portfolio holding each, the database files, mk.dat.
void Instalacja(const QString& root) {
    ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/BIG.kur"), Kurs("BIG", 38040, 5));
    ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/MILLENNIUM.kur"), Kurs("MILLENNIUM", 38041, 5.5));
    ZapiszPlikFuzz(root, QStringLiteral("dane/kursy/obligacje.nom"), ZlozLinie({QStringLiteral("DS=1000")}));
    ZapiszPlikFuzz(root, QStringLiteral("dane/portfele/Big.prt"), Portfel("BIG"));
    ZapiszPlikFuzz(root, QStringLiteral("dane/portfele/Inny.prt"), Portfel("PKOBP"));
    ZapiszPlikFuzz(root, QStringLiteral("dane/Split.dat"), QByteArray());
    Spakuj(root);
}

} // namespace

void FuzzPakiet(const QByteArray& dane) {
    const QString root = NowyKatalogFuzz();
    ZapiszPlikFuzz(root, QStringLiteral("pakiety/") + NazwaPakietu, dane);
    const TListaDni dni;
    const std::vector<TPakiet> pakiety = ListujPakiety(QDir(root).filePath(QStringLiteral("pakiety")), dni);
    Wymagaj(pakiety.size() == (dane.size() >= DlugoscNaglowkaPakietu && dane[0] == ZnacznikPakietu ? 1u : 0u),
            "pakiet na liście wtedy, gdy ma znacznik i nagłówek");
    const QString bz = QDir(root).filePath(QStringLiteral("tmp/bz"));
    QStringList zapisane;
    try {
        zapisane = RozpakujPakiet(QDir(root).filePath(QStringLiteral("pakiety/") + NazwaPakietu), bz);
    } catch (const TBladWeWy&) {
        Wymagaj(PlikiPod(bz).isEmpty(), "z uszkodzonego pakietu nic nie zapisano");
    }
    for (const QString& n : zapisane) {
        Wymagaj(ZwyklaNazwaPliku(n), "zapisane nazwy są zwykłe");
    }
    Wymagaj(NicPozaKatalogiem(), "nic poza katalogiem programu");
    for (const QString& p : PlikiPod(root)) {
        Wymagaj(p.startsWith(QStringLiteral("tmp/bz/")) || p == QStringLiteral("pakiety/") + NazwaPakietu,
                "wpisy tylko w tmp/bz");
    }
}

// Parts: the package, then the plain list of imported days (tmp/dats.ini).
void FuzzImport(const QByteArray& dane) {
    const QList<QByteArray> czesci = CzesciWejscia(dane, 2);
    const QString root = NowyKatalogFuzz();
    Instalacja(root);
    Rozpakuj(root);
    ZapiszPlikFuzz(root, QStringLiteral("pakiety/") + NazwaPakietu, czesci[0]);
    ZapiszPlikFuzz(root, QStringLiteral("tmp/dats.ini"), czesci[1]);

    TKomunikatyTestowe kom;
    TOrganizer organizer(root, kom);
    organizer.Wczytaj();
    TImportAktualizacji import(root, kom, organizer);
    import.Utworz();
    import.Pokaz();
    import.Listuj(QDir(root).filePath(QStringLiteral("pakiety")));
    import.Importuj({0});
    import.Zapisz();

    Wymagaj(NicPozaKatalogiem(), "nic poza katalogiem programu");
    for (const QString& p : PlikiPod(root)) {
        Wymagaj(p.startsWith(QStringLiteral("dane/")) || p.startsWith(QStringLiteral("tmp/")) ||
                    p.startsWith(QStringLiteral("pakiety/")) || p == QStringLiteral("mk.dat"),
                "pliki tylko w dane/ i tmp/");
    }
    // Whatever the package held, every portfolio still loads, and so does the database.
    for (const QString& plik :
         QDir(QDir(root).filePath(QStringLiteral("dane/portfele"))).entryList(QDir::Files)) {
        TKomunikatyTestowe k;
        TPlikPortfela p(k);
        p.KatalogProgramu = root;
        Wymagaj(p.Wczytaj(QDir(root).filePath(QStringLiteral("dane/portfele/") + plik), false) &&
                    k.Bledy.empty(),
                "portfel po imporcie się wczytuje");
    }
    TKomunikatyTestowe k;
    TListKursow l;
    if (QFileInfo::exists(QDir(root).filePath(QStringLiteral("dane/kursy/obligacje.nom")))) {
        l.Laduj(QDir(root).filePath(QStringLiteral("dane/kursy/wgpw.dat")), k);
    }
}

} // namespace merkat::test
