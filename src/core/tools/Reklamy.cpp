#include "core/tools/Reklamy.h"

#include "core/common/Cp1250.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/common/PlikiTekstowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace merkat {
namespace {

// A message text is four short lines; anything far larger is not one of ours.
constexpr qint64 MaksRozmiarReklamy = qint64(1) << 20;
constexpr int OdliczanieDomyslne = 6;
const QString Przeczytana = QStringLiteral("READED");

QStringList CzytajTekstReklamy(const QString& sciezka) {
    return PodzielNaLinie(ZCp1250(CzytajCalyPlik(sciezka, MaksRozmiarReklamy)));
}

bool WRozmiarze(int wiersz, std::size_t ile) {
    return wiersz >= 0 && static_cast<std::size_t>(wiersz) < ile;
}

} // namespace

QString TReklama::SciezkaTresci() const {
    return Sciezka.left(Sciezka.size() - 3) + QStringLiteral("swf");
}

TStanReklamy StanReklamy(const QStringList& linie) {
    if (linie.size() >= 4) {
        return {0, false};
    }
    if (linie.size() <= 2) {
        return {OdliczanieDomyslne, true};
    }
    bool liczba = false;
    const int n = linie[2].trimmed().toInt(&liczba);
    if (!liczba) {
        return {OdliczanieDomyslne, false};
    }
    // n + 1 kept within an int; no message waits anywhere near that long.
    return {n == std::numeric_limits<int>::max() ? n : n + 1, true};
}

QString KatalogReklam(const QString& katalogProgramu) {
    return QDir(katalogProgramu).filePath(QStringLiteral("dane/pic/other"));
}

void TReklamy::Przeladuj(const QString& katalogReklam) {
    const QDir dir(katalogReklam);
    const QStringList pliki =
        dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    std::vector<TReklama> wiersze;
    bool nowe = false;
    for (const QString& plik : pliki) {
        TReklama r;
        r.Sciezka = dir.filePath(plik);
        const QStringList linie = CzytajTekstReklamy(r.Sciezka);
        r.Identyfikator = linie.value(0);
        r.Naglowek = linie.value(1);
        const TStanReklamy stan = StanReklamy(linie);
        r.Odliczanie = stan.Odliczanie;
        nowe = nowe || stan.Nowa;
        wiersze.push_back(r);
    }
    katalog_ = katalogReklam;
    wiersze_ = std::move(wiersze);
    hasNew_ = nowe;
}

bool TReklamy::SaNieprzeczytane() const {
    for (const TReklama& r : wiersze_) {
        if (r.Nieprzeczytana()) {
            return true;
        }
    }
    return false;
}

TReklamy::TWynikTiku TReklamy::Tik(int wybrany) {
    if (!WRozmiarze(wybrany, wiersze_.size())) {
        return TWynikTiku::Nic;
    }
    TReklama& r = wiersze_[static_cast<std::size_t>(wybrany)];
    if (r.Odliczanie < 0) {
        return TWynikTiku::Nic;
    }
    --r.Odliczanie;
    if (r.Odliczanie != 0) {
        return TWynikTiku::Odliczono;
    }
    try {
        QStringList linie = CzytajTekstReklamy(r.Sciezka);
        // The marker must be the fourth line to count at the next load: a file of fewer than three
        // lines would otherwise come back unread (two lines and "READED" read as a bad countdown).
        while (linie.size() < 3) {
            linie << QString();
        }
        linie << Przeczytana;
        ZapiszAtomowo(r.Sciezka, DoCp1250(linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    } catch (const TBladWeWy&) {
        ++r.Odliczanie;
        return TWynikTiku::Nic;
    }
    return TWynikTiku::Przeczytana;
}

bool TReklamy::MoznaUsunac(int wiersz) const {
    return WRozmiarze(wiersz, wiersze_.size()) && wiersze_[static_cast<std::size_t>(wiersz)].Odliczanie <= 0;
}

std::optional<int> TReklamy::Usun(int wiersz, IKomunikaty& komunikaty) {
    if (!MoznaUsunac(wiersz)) {
        return std::nullopt;
    }
    if (komunikaty.PytajTakNie(QStringLiteral("Czy usunąć wiadomość?")) != mrYes) {
        return std::nullopt;
    }
    const TReklama& r = wiersze_[static_cast<std::size_t>(wiersz)];
    QFile::remove(r.Sciezka);
    QFile::remove(r.SciezkaTresci());
    // A text file that stays would bring the row back at the next load: keep the list as it is.
    if (QFileInfo::exists(r.Sciezka)) {
        return std::nullopt;
    }
    wiersze_.erase(wiersze_.begin() + wiersz);
    if (wiersze_.empty()) {
        return -1;
    }
    return WRozmiarze(wiersz, wiersze_.size()) ? wiersz : 0;
}

QString TReklamy::Strona(int wybrany) const {
    if (WRozmiarze(wybrany, wiersze_.size())) {
        return wiersze_[static_cast<std::size_t>(wybrany)].SciezkaTresci();
    }
    return QDir(katalog_).filePath(QStringLiteral("empty.htm"));
}

bool TReklamy::MoznaZamknac(IKomunikaty& komunikaty) const {
    if (!SaNieprzeczytane()) {
        return true;
    }
    komunikaty.PokazInfo(QStringLiteral("Masz nie przeczytane wiadomości!\rPrzed zamknięciem okienka prosimy "
                                        "o przeczytanie wszystkich informacji!"));
    return false;
}

} // namespace merkat
