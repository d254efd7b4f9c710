// Fuzz entries of the organizer's files, the news files, the RTF reader, the messages files and
// the settings stores (the quote export's named sets, the program settings, WIG.txt).

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/market/KonwersjaFormaty.h"
#include "core/market/KonwersjaUstawienia.h"
#include "core/organizer/Kalendarz.h"
#include "core/organizer/Organizer.h"
#include "core/organizer/OrganizerImportu.h"
#include "core/report/CzytajRtf.h"
#include "core/report/PiszRtf.h"
#include "core/safety/WejsciaFuzz.h"
#include "core/tools/Reklamy.h"
#include "core/tools/Ustawienia.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>

#include <cmath>

namespace merkat::test {
namespace {

const QDate DzienFuzz(2026, 12, 8);

// The runs as shown: each run's font and size as they show (the document's own ones whether named
// or left empty), and neighbouring runs that then look alike as one.
std::vector<TFragment> Widoczne(const TDokument& d) {
    std::vector<TFragment> w;
    for (TFragment f : d.Fragmenty()) {
        if (f.Styl.Czcionka.isEmpty()) {
            f.Styl.Czcionka = d.Czcionka;
        }
        if (f.Styl.Rozmiar == 0) {
            f.Styl.Rozmiar = d.Rozmiar;
        }
        if (!w.empty() && w.back().Styl == f.Styl) {
            w.back().Tekst += f.Tekst;
        } else {
            w.push_back(std::move(f));
        }
    }
    return w;
}

bool RowneDokumenty(const TDokument& a, const TDokument& b) {
    return a.Czcionka == b.Czcionka && a.Rozmiar == b.Rozmiar && a.Tabulatory == b.Tabulatory &&
           Widoczne(a) == Widoczne(b);
}

bool ZnakiZwykle(const QString& t, bool wTekscie) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t z = t[i].unicode();
        const bool koniecLinii = z == u'\r' && i + 1 < t.size() && t[i + 1] == QLatin1Char('\n');
        if (koniecLinii) {
            ++i;
        } else if (z < 0x20 && !(wTekscie && z == u'\t')) {
            return false;
        }
    }
    return true;
}

// A document as the program's own reports are: control characters only as line ends ("\r\n")
// and tabs, and none in the names of fonts. RTF has no way to keep others (the reader drops them as
// layout of the file), so only such documents come back exactly.
bool DokumentZwykly(const TDokument& d) {
    if (!ZnakiZwykle(d.Czcionka, false)) {
        return false;
    }
    for (const TFragment& f : d.Fragmenty()) {
        if (!ZnakiZwykle(f.Tekst, true) || !ZnakiZwykle(f.Styl.Czcionka, false)) {
            return false;
        }
    }
    return true;
}

// What the program does with a rich-text body: reads it, and saves what it read. Such a document
// written and read again shows the same.
void CzytajIZapiszRtf(const TDokument& d) {
    const QByteArray rtf = PiszRtf(d);
    if (DokumentZwykly(d)) {
        const TDokument znowu = CzytajRtf(rtf);
        Wymagaj(RowneDokumenty(znowu, d), "dokument zapisany i odczytany jest tym samym dokumentem");
        // Once read back, a written document writes the same file every time.
        const QByteArray drugi = PiszRtf(znowu);
        Wymagaj(PiszRtf(CzytajRtf(drugi)) == drugi, "RTF zapisany, odczytany i zapisany znów jest taki sam");
    }
}

bool TylkoPod(const QString& root, const QStringList& dozwolone) {
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = QDir(root).relativeFilePath(it.next());
        bool jest = false;
        for (const QString& d : dozwolone) {
            jest = jest || p.startsWith(d);
        }
        if (!jest) {
            return false;
        }
    }
    return true;
}

} // namespace

// Parts: dane/kalendarz.dat, dane/rdkal.dat, dane/notreaded.dat, dane/infos.dat.
void FuzzOrganizer(const QByteArray& dane) {
    const QList<QByteArray> czesci = CzesciWejscia(dane, 4);
    const QString root = NowyKatalogFuzz();
    const char* pliki[] = {"dane/kalendarz.dat", "dane/rdkal.dat", "dane/notreaded.dat", "dane/infos.dat"};
    for (int i = 0; i < 4; ++i) {
        ZapiszPlikFuzz(root, QString::fromLatin1(pliki[i]), czesci[i]);
    }
    TKomunikatyTestowe kom;
    TOrganizer o(root, kom);
    o.Wczytaj();
    for (const TListaKluczy* l :
         {&o.ListaPrzeczytanych(), &o.ListaNieprzeczytanych(), &o.ListaInformacji()}) {
        Wymagaj(!l->Klucze().contains(QString()), "żadnych pustych kluczy");
        Wymagaj(QSet<QString>(l->Klucze().begin(), l->Klucze().end()).size() == l->Klucze().size(),
                "każdy klucz raz");
    }
    o.InsertDay(DzienFuzz);
    TEdycjaWpisu edycja;
    for (int slot = -1; slot <= LiczbaSlotow; ++slot) {
        o.WybierzSlot(slot);
        o.PrzygotujEdycje(edycja);
    }
    TKalendarz kalendarz(&o, DzienFuzz);
    kalendarz.Pokaz();
    kalendarz.MiesiacNaprzod();
    for (const TKomorka& k : kalendarz.Komorki()) {
        Wymagaj(k.StatusWiadomosci >= 0 && k.StatusWiadomosci <= 2 && k.StatusWpisow >= 0 &&
                    k.StatusWpisow <= 2,
                "stan dnia jednym z trzech");
    }

    // An entry saved into this calendar is what the next start shows in its slot.
    o.WybierzSlot(3);
    Wymagaj(o.ZapiszWpis(QStringLiteral("Temat"), QStringLiteral("linia 1\r\nlinia 2"), 1), "zapis wpisu");
    bool nieprzeczytane = false;
    Wymagaj(o.PrzelaczWiadomosciDnia(&nieprzeczytane), "przełączenie wiadomości dnia");
    TKomunikatyTestowe kom2;
    TOrganizer drugi(root, kom2);
    drugi.Wczytaj();
    drugi.InsertDay(DzienFuzz);
    const TSlot& s = drugi.Sloty()[3];
    Wymagaj(s.Temat == QStringLiteral("Temat") && s.Tekst == QStringLiteral("linia 1\r\nlinia 2") &&
                s.Typ == 1,
            "zapisany wpis wraca");
    Wymagaj(kom2.Bledy.empty(), "zapisane pliki czytają się bez błędu");
    o.WybierzSlot(3);
    Wymagaj(o.UsunWpis() && o.PrzelaczWpis() && o.Zamknij(), "usunięcie, przełączenie, zamknięcie");
    Wymagaj(NicPozaKatalogiem() && TylkoPod(root, {QStringLiteral("dane/")}), "nic poza dane/");
}

// Parts: the news file of the day, then the name the file had in an update package.
void FuzzWiadomosci(const QByteArray& dane) {
    const QList<QByteArray> czesci = CzesciWejscia(dane, 2);
    const QString root = NowyKatalogFuzz();
    ZapiszPlikFuzz(root, QStringLiteral("dane/news/20261208.dat"), czesci[0]);
    TKomunikatyTestowe kom;
    TOrganizer o(root, kom);
    o.Wczytaj();
    o.InsertDay(DzienFuzz);
    const int ile = std::min<int>(static_cast<int>(o.Wiadomosci().size()), 64);
    for (int i = 0; i < ile; ++i) {
        o.WybierzWiadomosc(i);
        const TPoleInformacji& pole = o.PoleInformacji();
        if (!pole.TrescRtf.isEmpty()) {
            CzytajIZapiszRtf(CzytajRtf(pole.TrescRtf));
        }
        for (int tik = 0; tik < OdliczanieWiadomosci + 2; ++tik) {
            o.TykniecieR();
        }
        o.UstawNieprzeczytana(i);
        o.UstawPrzeczytana(i);
    }
    Wymagaj(o.Zamknij(), "zapis przeczytanych");
    TKomunikatyTestowe kom2;
    TOrganizer drugi(root, kom2);
    drugi.Wczytaj();
    drugi.InsertDay(DzienFuzz);
    for (int i = 0; i < ile; ++i) {
        Wymagaj(!drugi.Nieprzeczytana(i), "przeczytane zostają przeczytane");
    }

    // The file arriving in a package under the name of the second part.
    // A name the file system cannot hold (over 255 bytes as UTF-8) never reaches the news step: the
    // unpack before it fails to write it.
    const QString nazwa = ZCp1250(czesci[1].left(100));
    if (ZwyklaNazwaPliku(nazwa) && QFile::encodeName(nazwa).size() <= 255) {
        ZapiszPlikFuzz(root, QStringLiteral("tmp/bz/") + nazwa, czesci[0]);
        try {
            const QDate dzien =
                ZainstalujWiadomosci(root, QDir(root).filePath(QStringLiteral("tmp/bz/") + nazwa), o);
            Wymagaj(CzytajPlikFuzz(SciezkaWiadomosci(root, dzien)) == czesci[0], "wiadomości zainstalowane");
            o.ZapiszZnaczniki();
        } catch (const TBladWeWy&) {
            Wymagaj(!DzienZNazwyWiadomosci(nazwa).isValid(), "odmowa tylko dla nazwy bez dnia");
        }
    }
    Wymagaj(NicPozaKatalogiem() && TylkoPod(root, {QStringLiteral("dane/"), QStringLiteral("tmp/bz/")}),
            "nic poza dane/");
    Wymagaj(QDir(QDir(root).filePath(QStringLiteral("dane/news")))
                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                .isEmpty(),
            "żadnych katalogów w dane/news");
}

void FuzzRtf(const QByteArray& dane) {
    CzytajIZapiszRtf(CzytajRtf(dane));
    const QString tekst = ZCp1250(dane);
    JestRtf(tekst);
    CzytajIZapiszRtf(CzytajRtf(tekst));
}

void FuzzReklamy(const QByteArray& dane) {
    const QString root = NowyKatalogFuzz();
    ZapiszPlikFuzz(root, QStringLiteral("dane/pic/other/a.txt"), dane);
    ZapiszPlikFuzz(root, QStringLiteral("dane/pic/other/b.txt"), QByteArrayLiteral("B1\r\nDruga\r\n"));
    const QString katalog = KatalogReklam(root);
    TReklamy r;
    r.Przeladuj(katalog);
    Wymagaj(r.Wiersze().size() == 2, "dwie wiadomości");
    const int odliczanie = r.Wiersze()[0].Odliczanie;
    r.Strona(0);
    bool przeczytana = false;
    for (int tik = 0; tik < 10; ++tik) {
        przeczytana = r.Tik(0) == TReklamy::TWynikTiku::Przeczytana || przeczytana;
    }
    Wymagaj(przeczytana == (odliczanie >= 1 && odliczanie <= 10), "przeczytana po odliczeniu");
    TReklamy znowu;
    znowu.Przeladuj(katalog);
    if (przeczytana) {
        Wymagaj(znowu.Wiersze()[0].Odliczanie <= 0, "przeczytana zostaje przeczytana");
    }
    TKomunikatyTestowe kom;
    kom.Odpowiedzi = {mrYes, mrYes};
    znowu.MoznaZamknac(kom);
    if (znowu.MoznaUsunac(0)) {
        Wymagaj(znowu.Usun(0, kom).has_value(), "przeczytana usuwa się");
    }
    Wymagaj(NicPozaKatalogiem() && TylkoPod(root, {QStringLiteral("dane/pic/other/")}),
            "nic poza katalogiem");
}

// Parts: a settings store (the INI form of the registry keys), then WIG.txt of an export folder.
void FuzzUstawienia(const QByteArray& dane) {
    const QList<QByteArray> czesci = CzesciWejscia(dane, 2);
    const QString root = NowyKatalogFuzz();
    ZapiszPlikFuzz(root, QStringLiteral("MK.ini"), czesci[0]);
    ZapiszPlikFuzz(root, QStringLiteral("wig/WIG.txt"), czesci[1]);
    QSettings s(QDir(root).filePath(QStringLiteral("MK.ini")), QSettings::IniFormat);
    TZestawyKonwersji zestawy(s);
    TKomunikatyTestowe kom;
    const QStringList nazwy = zestawy.Nazwy();
    for (qsizetype i = 0; i < std::min<qsizetype>(nazwy.size(), 16); ++i) {
        TUstawieniaKonwersji u;
        u.Data = 38047;
        if (!zestawy.WczytajBezPytania(u, nazwy[i], kom)) {
            continue;
        }
        u.NaglowekPol();
        const TWzorDaty wzor(u.FormatDaty);
        if (wzor.Poprawny()) {
            wzor.Tekst(38047);
            wzor.Tekst(u.Data);
        }
        TFormatLiczby(u.PrzecinekDziesietny, u.SeparatorTysiecy).Tekst(-1234567.891);
        // A set saved from what was read reads back the same.
        const QString kopia = QStringLiteral("kopia");
        zestawy.ZapiszBezPytania(u, kopia);
        TUstawieniaKonwersji v;
        Wymagaj(zestawy.WczytajBezPytania(v, kopia, kom), "zapisany zestaw się wczytuje");
        Wymagaj(v.JedenPlik == u.JedenPlik && v.SortujWgNazwy == u.SortujWgNazwy &&
                    v.UzyjNaglowka == u.UzyjNaglowka && v.PrzecinekDziesietny == u.PrzecinekDziesietny &&
                    v.SeparatorTysiecy == u.SeparatorTysiecy && v.NazwyPlikowZ == u.NazwyPlikowZ &&
                    v.Separator == u.SeparatorUzywany() && v.FormatDaty == u.FormatDaty &&
                    v.Naglowek == u.Naglowek && v.Cel == u.Cel && v.Wartosci() == u.Wartosci() &&
                    v.OdDaty == u.OdDaty && (v.Data == u.Data || !std::isfinite(u.Data)),
                "zestaw wraca taki sam");
    }
    for (const TDomyslneUstawien d : {TDomyslneUstawien::Wypelnianie, TDomyslneUstawien::Stosowanie}) {
        const TUstawienia u = CzytajUstawienia(s, d, TUstawienia{});
        Wymagaj(u.AkzCoMinut >= TUstawienia::MinMinut && u.AkzCoMinut <= TUstawienia::MaksMinut,
                "okres kopii 2 do 15 minut");
        Wymagaj(u.Monitor >= TUstawienia::MonitorNieUruchamiaj && u.Monitor <= TUstawienia::MonitorZProgramem,
                "monitor jednym z trzech");
    }
    double data = 0;
    if (DataOdZKatalogu(QDir(root).filePath(QStringLiteral("wig")), data)) {
        Wymagaj(DataZDni(data).isValid(), "data z WIG.txt jest dniem");
    }
}

} // namespace merkat::test
