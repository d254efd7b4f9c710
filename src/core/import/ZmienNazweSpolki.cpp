#include "core/import/ZmienNazweSpolki.h"

#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/market/RekordyKursow.h"
#include "core/portfolio/PlikPortfela.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace merkat {
namespace {

constexpr qint64 RozmiarPelny = static_cast<qint64>(TKursPelny::Rozmiar);

QByteArray CzytajKur(const QString& sciezka) {
    QByteArray dane = CzytajCalyPlik(sciezka);
    if (dane.size() % RozmiarPelny != 0) {
        throw TBladWeWy(
            QStringLiteral("Plik %1 jest uszkodzony: jego długość nie jest wielokrotnością rekordu")
                .arg(sciezka));
    }
    return dane;
}

void OdmowaNazwy(IKomunikaty& komunikaty, const QString& nazwa) {
    komunikaty.PokazInfo(
        QStringLiteral("Nazwa \"%1\" nie może być nazwą pliku - zmiana nazwy spółki pominięta!").arg(nazwa));
}

void ZmienWPortfelu(const QString& sciezka, const QString& staraNazwa, const QString& nowaNazwa,
                    const QString& katalogProgramu, IKomunikaty& komunikaty) {
    TPlikPortfela portfel(komunikaty);
    portfel.KatalogProgramu = katalogProgramu;
    // A file that does not load (another version) is left alone: saving the empty object in its
    // place would wipe the portfolio.
    if (!portfel.Wczytaj(sciezka, false)) {
        return;
    }
    for (TOpPap& op : portfel.PosPapiery.Rekordy()) {
        if (op.Nazwa.Tekst() == staraNazwa) {
            op.Nazwa = nowaNazwa;
        }
    }
    portfel.Zapisz(sciezka);
}

} // namespace

bool ZmienNazweSpolki(const QString& staraNazwa, const QString& nowaNazwa, const QString& katalogProgramu,
                      const QStringList& plikiPortfeli, IKomunikaty& komunikaty) {
    const QString plikStary = staraNazwa + QStringLiteral(".kur");
    const QString plikNowy = nowaNazwa + QStringLiteral(".kur");
    for (const QString& nazwa : {staraNazwa, nowaNazwa}) {
        if (!ZwyklaNazwaPliku(nazwa + QStringLiteral(".kur"))) {
            OdmowaNazwy(komunikaty, nazwa);
            return false;
        }
    }
    // Company names and their file names may differ in letter case: the files are found without
    // regard to it, as on the file systems the data comes from.
    const QString kursy = QDir(katalogProgramu).filePath(QStringLiteral("dane/kursy"));
    const QString sciezkaStara = ZnajdzBezWielkosciLiter(kursy, plikStary);
    const QString sciezkaNowa = ZnajdzBezWielkosciLiter(kursy, plikNowy);
    if (sciezkaStara.isEmpty() || sciezkaNowa.isEmpty()) {
        return false;
    }
    komunikaty.PokazInfo(
        QStringLiteral("Dokonałem zmiany nazwy sółki \"%1\" na \"%2\"!").arg(staraNazwa, nowaNazwa));

    // Both names may lead to one file (the same name, or names differing only in case where only
    // one spelling exists): appending it to itself and deleting it would lose the company's quotes.
    if (QFileInfo(sciezkaStara).canonicalFilePath() != QFileInfo(sciezkaNowa).canonicalFilePath()) {
        const QByteArray stare = CzytajKur(sciezkaStara);
        ZapiszAtomowo(sciezkaNowa, CzytajKur(sciezkaNowa) + stare);
        if (!QFile::remove(sciezkaStara)) {
            throw TBladWeWy(QStringLiteral("Nie można usunąć pliku %1").arg(sciezkaStara));
        }
    }

    const QDir portfele(QDir(katalogProgramu).filePath(QStringLiteral("dane/portfele")));
    for (const QString& plik : plikiPortfeli) {
        if (!ZwyklaNazwaPliku(plik)) {
            OdmowaNazwy(komunikaty, plik);
            continue;
        }
        ZmienWPortfelu(portfele.filePath(plik), staraNazwa, nowaNazwa, katalogProgramu, komunikaty);
    }
    return true;
}

} // namespace merkat
