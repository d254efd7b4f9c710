#include "core/tools/Archiwum.h"

#include "core/common/Bajty.h"
#include "core/common/Cp1250.h"
#include "core/common/Komunikaty.h"
#include "core/common/KrotkiNapis.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <exception>
#include <limits>

namespace merkat {
namespace {

constexpr qint64 MaksRozmiarPliku = std::numeric_limits<std::int32_t>::max();

QByteArray Int32(std::int32_t v) {
    QByteArray b(4, '\0');
    PiszLE(reinterpret_cast<std::uint8_t*>(b.data()), v);
    return b;
}

void Pisz(QSaveFile& archiwum, const QByteArray& b) {
    if (archiwum.write(b) != b.size()) {
        throw TBladWeWy(
            QStringLiteral("Błąd zapisu archiwum %1: %2").arg(archiwum.fileName(), archiwum.errorString()));
    }
}

// Reads exactly `ile` bytes; the archive is cut off when fewer remain.
QByteArray Czytaj(QFile& archiwum, qint64 ile) {
    if (ile < 0 || ile > archiwum.size() - archiwum.pos()) {
        throw TBladWeWy(QStringLiteral("Archiwum %1 jest niepełne (bajt %2)")
                            .arg(archiwum.fileName())
                            .arg(archiwum.pos()));
    }
    QByteArray b = archiwum.read(ile);
    if (b.size() != ile) {
        throw TBladWeWy(
            QStringLiteral("Błąd odczytu archiwum %1: %2").arg(archiwum.fileName(), archiwum.errorString()));
    }
    return b;
}

std::int32_t CzytajInt32(QFile& archiwum) {
    const QByteArray b = Czytaj(archiwum, 4);
    return CzytajLE<std::int32_t>(reinterpret_cast<const std::uint8_t*>(b.constData()));
}

} // namespace

QString NazwaPlikuArchiwum(const QString& wpisana) {
    return QFileInfo(wpisana).suffix().isEmpty() ? wpisana + QStringLiteral(".par") : wpisana;
}

QStringList TArchiwum::PlikiSekcji(const TSekcjaArchiwum& sekcja) const {
    const QDir dir(QDir(katalog_).filePath(QString::fromUtf8(sekcja.katalog)));
    // The mask matches without regard to case, as the file system the archives come from does.
    QStringList pliki = dir.entryList({QString::fromUtf8(sekcja.maska)}, QDir::Files | QDir::Hidden);
    std::sort(pliki.begin(), pliki.end(), [](const QString& a, const QString& b) {
        const int r = a.compare(b, Qt::CaseInsensitive);
        return r != 0 ? r < 0 : a < b;
    });
    return pliki;
}

void TArchiwum::Eksport(const QString& plik, const TPostep& postep) const {
    QSaveFile archiwum(plik);
    if (!archiwum.open(QIODevice::WriteOnly)) {
        throw TBladWeWy(
            QStringLiteral("Nie można utworzyć archiwum %1: %2").arg(plik, archiwum.errorString()));
    }
    for (const TSekcjaArchiwum& sekcja : SekcjeArchiwum) {
        const QDir dir(QDir(katalog_).filePath(QString::fromUtf8(sekcja.katalog)));
        if (!dir.exists()) {
            throw TBladWeWy(QStringLiteral("Brak katalogu %1").arg(dir.path()));
        }
        const QStringList pliki = PlikiSekcji(sekcja);
        const auto n = static_cast<std::int32_t>(pliki.size());
        Pisz(archiwum, Int32(n));
        postep(0, n);
        for (std::int32_t i = 0; i < n; ++i) {
            const QString& nazwa = pliki[i];
            // A name stored as '?' or cut short would come back as another file.
            if (!MiesciSieWCp1250(nazwa) || DoCp1250(nazwa).size() > TNapis256::MaksDlugosc) {
                throw TBladWeWy(QStringLiteral("Nazwy pliku %1 nie można zapisać w archiwum").arg(nazwa));
            }
            QByteArray pole(DlugoscNazwyWArchiwum, '\0');
            TNapis256(nazwa).Pisz(reinterpret_cast<std::uint8_t*>(pole.data()));
            const QByteArray dane = CzytajCalyPlik(dir.filePath(nazwa), MaksRozmiarPliku);
            Pisz(archiwum, pole);
            Pisz(archiwum, Int32(static_cast<std::int32_t>(dane.size())));
            Pisz(archiwum, dane);
            postep(i + 1, n);
        }
    }
    // Flushed first: Qt 6.4's commit() does not notice a short write in its final flush.
    if (!archiwum.flush() || !archiwum.commit()) {
        throw TBladWeWy(QStringLiteral("Błąd zapisu archiwum %1: %2").arg(plik, archiwum.errorString()));
    }
}

bool TArchiwum::Eksportuj(const QString& plik, const TPostep& postep) {
    powod_.clear();
    try {
        Eksport(plik, postep);
    } catch (const std::exception& e) {
        powod_ = QString::fromUtf8(e.what());
        komunikaty_.PokazBlad(Blad::Archiwizacja.Tekst(), Blad::Archiwizacja.Numer());
        return false;
    }
    komunikaty_.PokazInfo(QStringLiteral("Archiwizacja portfeli i tabeli prowizji przebiegła pomyślnie!"));
    return true;
}

QString TekstZamknieciaDoArchiwizacji() {
    return QStringLiteral(
        "Aby rozpocząć archiwizację danych program musi zamknąć wszystkie otwarte dokumenty! "
        "Czy kontynuować?");
}

bool MoznaArchiwizowac(bool saOknaPotomne, IKomunikaty& komunikaty) {
    return !saOknaPotomne || komunikaty.PytajTakNie(TekstZamknieciaDoArchiwizacji()) == mrYes;
}

bool TArchiwum::PotwierdzImport(const QString& plik) {
    return komunikaty_.PytajTakNie(
               QStringLiteral("Czy napewno przywrócić dane o portfelach i tabelach prowizji "
                              "z pliku: ") +
               QFileInfo(plik).absoluteFilePath() + QStringLiteral("?\rObecne dane zostaną usunięte!")) ==
           mrYes;
}

void TArchiwum::Import(const QString& plik, const TPostep& postep) const {
    QFile archiwum(plik);
    if (!archiwum.open(QIODevice::ReadOnly)) {
        throw TBladWeWy(
            QStringLiteral("Nie można otworzyć archiwum %1: %2").arg(plik, archiwum.errorString()));
    }
    for (const TSekcjaArchiwum& sekcja : SekcjeArchiwum) {
        const QDir dir(QDir(katalog_).filePath(QString::fromUtf8(sekcja.katalog)));
        const std::int32_t n = CzytajInt32(archiwum);
        if (n < 0) {
            throw TBladWeWy(QStringLiteral("Archiwum %1 jest uszkodzone: ujemna liczba plików").arg(plik));
        }
        postep(0, n);
        for (std::int32_t i = 0; i < n; ++i) {
            const QByteArray pole = Czytaj(archiwum, DlugoscNazwyWArchiwum);
            const QString nazwa =
                TNapis256::Czytaj(reinterpret_cast<const std::uint8_t*>(pole.constData())).Tekst();
            if (!ZwyklaNazwaPliku(nazwa)) {
                throw TBladWeWy(
                    QStringLiteral("Archiwum %1 zawiera niedozwoloną nazwę pliku \"%2\"").arg(plik, nazwa));
            }
            const QByteArray dane = Czytaj(archiwum, CzytajInt32(archiwum));
            if (!dir.exists()) {
                throw TBladWeWy(QStringLiteral("Brak katalogu %1").arg(dir.path()));
            }
            ZapiszAtomowo(dir.filePath(nazwa), dane);
            postep(i + 1, n);
        }
    }
}

bool TArchiwum::Importuj(const QString& plik, const TPostep& postep) {
    powod_.clear();
    try {
        Import(plik, postep);
    } catch (const std::exception& e) {
        powod_ = QString::fromUtf8(e.what());
        komunikaty_.PokazBlad(Blad::ImportArchiwum.Tekst(), Blad::ImportArchiwum.Numer());
        return false;
    }
    komunikaty_.PokazInfo(QStringLiteral("Import portfeli i tabel prowizji przebiegł pomyślnie!"));
    return true;
}

} // namespace merkat
