#include "core/portfolio/WyborPortfela.h"

#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace merkat {
namespace {

const QString Rozszerzenie = QStringLiteral("prt");

} // namespace

TWyborPortfela::TWyborPortfela(const QString& katalogProgramu, IKomunikaty& komunikaty)
    : komunikaty_(komunikaty), katalogProgramu_(katalogProgramu) {}

QString TWyborPortfela::KatalogPortfeli() const {
    return QDir(katalogProgramu_).filePath(QStringLiteral("dane/portfele"));
}

void TWyborPortfela::Wypelnij() {
    // Sorted by file name first, so that names equal in the collation ("a" and "A" on a file
    // system that tells them apart) always come in the same order.
    QStringList pliki = QDir(KatalogPortfeli()).entryList(QDir::Files, QDir::Name);
    pliki.erase(std::remove_if(pliki.begin(), pliki.end(),
                               [](const QString& p) {
                                   return QFileInfo(p).suffix().compare(Rozszerzenie, Qt::CaseInsensitive) !=
                                          0;
                               }),
                pliki.end());
    QCollator porzadek{QLocale(QLocale::Polish)};
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QString> nazwy;
    for (const QString& p : pliki) {
        nazwy.push_back(QFileInfo(p).completeBaseName());
    }
    std::vector<std::size_t> kolejnosc(pliki.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), std::size_t(0));
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](std::size_t a, std::size_t b) { return porzadek.compare(nazwy[a], nazwy[b]) < 0; });
    nazwy_.clear();
    pliki_.clear();
    const QDir katalog(KatalogPortfeli());
    for (std::size_t i : kolejnosc) {
        nazwy_ << nazwy[i];
        pliki_.push_back(katalog.filePath(pliki[static_cast<qsizetype>(i)]));
    }
}

QString TWyborPortfela::Sciezka(int wiersz) const {
    return wiersz >= 0 && wiersz < Liczba() ? pliki_[static_cast<std::size_t>(wiersz)] : QString();
}

bool TWyborPortfela::Usun(int wiersz) {
    const QString plik = Sciezka(wiersz);
    if (plik.isEmpty()) {
        return false;
    }
    const QString nazwa = nazwy_[wiersz];
    if (komunikaty_.PytajTakNie(QStringLiteral("Czy usunac portfel: ") + nazwa + QLatin1Char('?')) != mrYes) {
        return false;
    }
    QFile f(plik);
    if (!f.remove()) {
        throw TBladWeWy(QStringLiteral("Nie można usunąć portfela %1: %2").arg(plik, f.errorString()));
    }
    nazwy_.removeAt(wiersz);
    pliki_.erase(pliki_.begin() + wiersz);
    return true;
}

int TWyborPortfela::Dodaj(const QString& zrodlo) {
    const QString nazwa = QFileInfo(zrodlo).fileName();
    // The file dialog's filter can be typed over; a copy the list would not show is no use.
    if (!ZwyklaNazwaPliku(nazwa) ||
        QFileInfo(nazwa).suffix().compare(Rozszerzenie, Qt::CaseInsensitive) != 0 ||
        QFileInfo(nazwa).completeBaseName().isEmpty()) {
        komunikaty_.PokazInfo(QStringLiteral("\"%1\" nie jest nazwą pliku portfela!").arg(nazwa));
        return -1;
    }
    if (!ZnajdzBezWielkosciLiter(KatalogPortfeli(), nazwa).isEmpty()) {
        komunikaty_.PokazInfo(QStringLiteral("Taki portfel już znajduje się w bazie programu!"));
        return -1;
    }
    // Read whole before anything is written, so a source that breaks off leaves no copy.
    const QByteArray tresc = CzytajCalyPlik(zrodlo);
    QDir().mkpath(KatalogPortfeli());
    const QString cel = QDir(KatalogPortfeli()).filePath(nazwa);
    ZapiszAtomowo(cel, tresc);
    Wypelnij();
    const auto i = std::find(pliki_.begin(), pliki_.end(), cel);
    return i == pliki_.end() ? -1 : static_cast<int>(i - pliki_.begin());
}

} // namespace merkat
