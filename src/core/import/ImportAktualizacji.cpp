#include "core/import/ImportAktualizacji.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/common/PlikiTekstowe.h"
#include "core/import/ZmienNazweSpolki.h"
#include "core/market/DopiszDzien.h"
#include "core/organizer/OrganizerImportu.h"
#include "core/organizer/WpisyOrganizera.h"
#include "core/shell/DaneProgramu.h"
#include "core/shell/Kodowanie.h"
#include "core/shell/PlikPakowany.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <exception>

namespace merkat {
namespace {

const QString Asymilacje = QStringLiteral("asymilacje.txt");
// The rename list is a few lines per company ever renamed.
constexpr qint64 MaksRozmiarAsymilacji = qint64(16) << 20;

void RaportujBlad(IKomunikaty& komunikaty, const std::exception& e) {
    komunikaty.PokazBlad(TekstBleduWewnetrznego(QString::fromUtf8(e.what())), NumerBleduWewnetrznego());
}

void UtworzKatalog(const QString& katalog) {
    if (!QDir().mkpath(katalog)) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć katalogu %1").arg(katalog));
    }
}

// A move that replaces the target in one step, so an interrupted install never leaves half a file
// where the old one was.
void Przenies(const QString& zrodlo, const QString& cel) {
    ZapiszAtomowo(cel, CzytajCalyPlik(zrodlo));
    QFile::remove(zrodlo);
}

// The file of this name in `katalog` (letter case ignored, as on the systems the packages come
// from), or the new path when there is none.
QString CelWKatalogu(const QString& katalog, const QString& nazwa) {
    const QString istniejacy = ZnajdzBezWielkosciLiter(katalog, nazwa);
    return istniejacy.isEmpty() ? QDir(katalog).filePath(nazwa) : istniejacy;
}

} // namespace

QString WczytajFolderImportu() {
    QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
    return s.value(QStringLiteral("Ustawienia/UaktDir"), QDir::homePath()).toString();
}

void ZapiszFolderImportu(const QString& folder) {
    QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
    s.setValue(QStringLiteral("Ustawienia/UaktDir"), folder);
}

TImportAktualizacji::TImportAktualizacji(const QString& katalogProgramu, IKomunikaty& komunikaty,
                                         IOrganizerImportu& organizer, TOknaImportu okna)
    : katalog_(katalogProgramu), komunikaty_(komunikaty), organizer_(organizer), okna_(std::move(okna)) {}

QString TImportAktualizacji::Sciezka(const char* wzgledna) const {
    return QDir(katalog_).filePath(QString::fromUtf8(wzgledna));
}

QString TImportAktualizacji::KatalogBz() const {
    return Sciezka("tmp/bz");
}

void TImportAktualizacji::Utworz() {
    const QString sciezka = Sciezka("tmp/dats.ini");
    try {
        if (!listaDni_.Wczytaj(sciezka)) {
            throw TBladWeWy(QStringLiteral("Nie można otworzyć pliku %1").arg(sciezka));
        }
    } catch (const std::exception& e) {
        RaportujBlad(komunikaty_, e);
    }
}

void TImportAktualizacji::UtworzPrzyStarcie() {
    bezListyDni_ =
        !QFileInfo::exists(Sciezka("dane/pobr.dat")) && !QFileInfo::exists(Sciezka("tmp/dats.ini"));
    if (!bezListyDni_) {
        Utworz();
    }
}

void TImportAktualizacji::Listuj(const QString& folder, const TPostep& postep) {
    przerwij_ = false;
    pakiety_ = ListujPakiety(folder, listaDni_, [&](qint64 zrobione, qint64 wszystkie) {
        return !Zatrzymano(postep, zrobione, wszystkie);
    });
}

bool TImportAktualizacji::Zatrzymano(const TPostep& postep, qint64 zrobione, qint64 wszystkie) {
    if (postep && !postep(zrobione, wszystkie)) {
        przerwij_ = true;
    }
    return przerwij_;
}

void TImportAktualizacji::UstawNapis(const char* napis) const {
    if (okna_.Napis) {
        okna_.Napis(QString::fromUtf8(napis));
    }
}

void TImportAktualizacji::UstawStop(bool wlaczony) const {
    if (okna_.PrzyciskStop) {
        okna_.PrzyciskStop(wlaczony);
    }
}

QStringList TImportAktualizacji::PlikiBz(const QString& maska) const {
    return QDir(KatalogBz()).entryList({maska}, QDir::Files | QDir::Hidden, QDir::Name);
}

void TImportAktualizacji::OproznijBz() const {
    const QDir bz(KatalogBz());
    for (const QString& plik : bz.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile::remove(bz.filePath(plik));
    }
}

QStringList TImportAktualizacji::RozpakujPakiet(const QString& sciezka) const {
    return merkat::RozpakujPakiet(sciezka, KatalogBz());
}

bool TImportAktualizacji::Importuj(const std::vector<int>& wybrane, const TPostep& postep) {
    przerwij_ = false;
    zakonczonoImport_ = false;
    dopisaneDni_ = 0;
    UstawStop(true);
    try {
        UtworzKatalog(KatalogBz());
        OproznijBz();
        Dekompresuj(wybrane, postep);
        UstawStop(false);
        if (!przerwij_) {
            ZmienNazwy();
            ZainstalujTeksty();
            ZainstalujBaner();
            Przepakuj();
            ZainstalujWiadomosciDni();
            ZainstalujAnimacje();
            DopiszDni(postep);
        }
        OproznijBz();
    } catch (const std::exception& e) {
        UstawStop(false);
        RaportujBlad(komunikaty_, e);
        return false;
    }
    zakonczonoImport_ = true;
    return true;
}

void TImportAktualizacji::Dekompresuj(const std::vector<int>& wybrane, const TPostep& postep) {
    std::vector<int> indeksy;
    for (const int i : wybrane) {
        if (i >= 0 && static_cast<std::size_t>(i) < pakiety_.size()) {
            indeksy.push_back(i);
        }
    }
    std::sort(indeksy.begin(), indeksy.end());
    indeksy.erase(std::unique(indeksy.begin(), indeksy.end()), indeksy.end());

    UstawNapis(NapisDekompresji);
    const auto wszystkie = static_cast<qint64>(indeksy.size());
    if (Zatrzymano(postep, 0, wszystkie)) {
        return;
    }
    for (qint64 n = 0; n < wszystkie; ++n) {
        RozpakujPakiet(pakiety_[static_cast<std::size_t>(indeksy[static_cast<std::size_t>(n)])].Sciezka);
        if (Zatrzymano(postep, n + 1, wszystkie)) {
            return;
        }
    }
}

void TImportAktualizacji::ZmienNazwy() {
    // Whatever fails here is passed over: a rename that did not happen leaves both companies'
    // quotes where they were, and the import goes on.
    try {
        const QString nowa = ZnajdzBezWielkosciLiter(KatalogBz(), Asymilacje);
        const QString lista = Sciezka("dane/asymilacje.txt");
        if (!nowa.isEmpty()) {
            // Moved, not copied: it is no message for dane/pic/other/.
            UtworzKatalog(Sciezka("dane"));
            Przenies(nowa, lista);
        }
        const QStringList portfele =
            QDir(Sciezka("dane/portfele")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        const QStringList linie = CzytajLinie(lista, MaksRozmiarAsymilacji);
        for (qsizetype i = 0; i + 1 < linie.size(); i += 2) {
            try {
                if (ZmienNazweSpolki(linie[i], linie[i + 1], katalog_, portfele, komunikaty_)) {
                    zmienionoBaze_ = true;
                }
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
    }
}

void TImportAktualizacji::ZainstalujTeksty() const {
    const QString cel = Sciezka("dane/pic/other");
    UtworzKatalog(cel);
    const QDir bz(KatalogBz());
    for (const QString& plik : PlikiBz(QStringLiteral("*.txt"))) {
        if (plik.compare(Asymilacje, Qt::CaseInsensitive) == 0) {
            continue;
        }
        try {
            Przenies(bz.filePath(plik), CelWKatalogu(cel, plik));
        } catch (const TBladWeWy&) {
        }
    }
}

void TImportAktualizacji::ZainstalujBaner() const {
    const QString baner = ZnajdzBezWielkosciLiter(KatalogBz(), QStringLiteral("main.swf"));
    if (!baner.isEmpty()) {
        UtworzKatalog(Sciezka("dane"));
        ZapiszAtomowo(Sciezka("dane/banner.swf"), CzytajCalyPlik(baner));
    }
}

void TImportAktualizacji::Przepakuj() const {
    merkat::Przepakuj(katalog_);
    if (okna_.PrzeladujBaner) {
        okna_.PrzeladujBaner(WczytajListeBanerow(katalog_));
    }
}

void TImportAktualizacji::ZainstalujWiadomosciDni() const {
    const QDir bz(KatalogBz());
    for (const QString& plik : PlikiBz(QStringLiteral("*.kal"))) {
        // The day becomes part of the installed file's path: a name that does not begin with one
        // is refused here and its file goes with the rest of tmp/bz/.
        if (!DzienZNazwyWiadomosci(plik).isValid()) {
            komunikaty_.PokazInfo(
                QStringLiteral("Plik wiadomości \"%1\" pominięty: jego nazwa nie zaczyna się datą rrrrmmdd!")
                    .arg(plik));
            continue;
        }
        ZainstalujWiadomosci(katalog_, bz.filePath(plik), organizer_);
    }
    organizer_.ZapiszZnaczniki();
}

void TImportAktualizacji::ZainstalujAnimacje() const {
    const QString cel = Sciezka("dane/pic/other");
    UtworzKatalog(cel);
    const QDir bz(KatalogBz());
    for (const QString& plik : PlikiBz(QStringLiteral("*.swf"))) {
        if (!ZnajdzBezWielkosciLiter(cel, plik).isEmpty()) {
            continue;
        }
        try {
            Przenies(bz.filePath(plik), QDir(cel).filePath(plik));
        } catch (const TBladWeWy&) {
        }
    }
    if (okna_.OdswiezReklamy) {
        okna_.OdswiezReklamy();
    }
}

void TImportAktualizacji::DopiszDni(const TPostep& postep) {
    UstawNapis(NapisDekodowania);
    const QString kursy = Sciezka("dane/kursy");
    UtworzKatalog(kursy);
    const QDir bz(KatalogBz());
    const QStringList pliki = PlikiBz(QStringLiteral("*.dat"));
    const auto wszystkie = static_cast<qint64>(pliki.size());
    if (postep) {
        postep(0, wszystkie);
    }
    for (const QString& plik : pliki) {
        const QString dzien = DzienZNazwy(plik);
        if (listaDni_.Zawiera(dzien)) {
            continue;
        }
        double data = 0;
        if (!CzytajDate(dzien, data)) {
            throw TBladWeWy(QStringLiteral("Nazwa pliku dnia %1 nie tworzy daty rrrrmmdd").arg(plik));
        }
        DopiszDzien(kursy, bz.filePath(plik), data);
        // Recorded only once merged: a day that failed stays importable, since DopiszDzien
        // leaves the database as it was.
        listaDni_.Dodaj(dzien);
        zmienionoBaze_ = true;
        ++dopisaneDni_;
        QFile::remove(bz.filePath(plik));
        // The stop button is off by now: the answer cannot stop the merge.
        if (postep) {
            postep(dopisaneDni_, wszystkie);
        }
    }
}

void TImportAktualizacji::Zapisz() {
    const QString sciezka = Sciezka("tmp/dats.ini");
    UtworzKatalog(QFileInfo(sciezka).absolutePath());
    UtworzKatalog(Sciezka("dane"));
    listaDni_.Zapisz(sciezka);
    KodujListeDni(katalog_);
}

bool TImportAktualizacji::ZapiszPrzyWyjsciu() {
    if (bezListyDni_ && listaDni_.Dni().isEmpty()) {
        return false;
    }
    Zapisz();
    return true;
}

} // namespace merkat
