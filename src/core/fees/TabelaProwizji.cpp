#include "core/fees/TabelaProwizji.h"

#include "core/common/Bajty.h"
#include "core/common/Pliki.h"

#include <QDir>

#include <algorithm>

namespace merkat {
namespace {

class TCzytnik {
public:
    TCzytnik(const QByteArray& dane, const QString& nazwa) : dane_(dane), nazwa_(nazwa) {}

    template <typename T> T Czytaj() {
        Wymagaj(sizeof(T));
        const T w = CzytajLE<T>(reinterpret_cast<const std::uint8_t*>(dane_.constData()) + poz_);
        poz_ += static_cast<qsizetype>(sizeof(T));
        return w;
    }
    // A count of rows of `rozmiarWiersza` bytes, bounded by the bytes that remain.
    int Licznik(int rozmiarWiersza) {
        const auto n = Czytaj<std::int32_t>();
        if (n < 0 || static_cast<qint64>(n) * rozmiarWiersza > dane_.size() - poz_) {
            throw TBladWeWy(QStringLiteral("Uszkodzony plik tabeli %1: liczba wierszy %2 nie zgadza się z "
                                           "długością pliku")
                                .arg(nazwa_)
                                .arg(n));
        }
        return n;
    }

private:
    void Wymagaj(std::size_t ile) {
        if (dane_.size() - poz_ < static_cast<qsizetype>(ile)) {
            throw TBladWeWy(QStringLiteral("Uszkodzony plik tabeli %1: plik jest za krótki").arg(nazwa_));
        }
    }
    const QByteArray& dane_;
    QString nazwa_;
    qsizetype poz_ = 0;
};

void DopiszDouble(QByteArray& b, double w) {
    std::uint8_t t[8];
    PiszLE(t, w);
    b.append(reinterpret_cast<const char*>(t), 8);
}

void DopiszInt(QByteArray& b, std::int32_t w) {
    std::uint8_t t[4];
    PiszLE(t, w);
    b.append(reinterpret_cast<const char*>(t), 4);
}

} // namespace

QByteArray KodujTabele(const TPlikTabeli& tabela) {
    QByteArray b;
    DopiszDouble(b, tabela.DepozytDomyslny);
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        const auto& progi = tabela.Progi[static_cast<std::size_t>(typ)];
        DopiszInt(b, static_cast<std::int32_t>(progi.size()));
        for (const TProgProwizji& p : progi) {
            DopiszDouble(b, p.Od);
            DopiszDouble(b, p.Do);
            DopiszDouble(b, p.W);
            if (typ != TypF) {
                DopiszDouble(b, p.Min);
            }
        }
    }
    return b;
}

TPlikTabeli DekodujTabele(const QByteArray& dane, const QString& nazwaPliku) {
    TCzytnik c(dane, nazwaPliku);
    TPlikTabeli t;
    t.DepozytDomyslny = c.Czytaj<double>();
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        const int n = c.Licznik(typ == TypF ? RozmiarWierszaF : RozmiarWiersza);
        auto& progi = t.Progi[static_cast<std::size_t>(typ)];
        progi.resize(static_cast<std::size_t>(n));
        for (TProgProwizji& p : progi) {
            p.Od = c.Czytaj<double>();
            p.Do = c.Czytaj<double>();
            p.W = c.Czytaj<double>();
            p.Min = typ == TypF ? 0.0 : c.Czytaj<double>();
        }
    }
    return t;
}

TPlikTabeli WczytajTabele(const QString& sciezka) {
    // The largest sensible table is a few kilobytes; anything near this bound is not a table.
    constexpr qint64 MaksRozmiar = 64 << 20;
    return DekodujTabele(CzytajCalyPlik(sciezka, MaksRozmiar), QDir::toNativeSeparators(sciezka));
}

void ZapiszTabele(const QString& sciezka, const TPlikTabeli& tabela) {
    ZapiszAtomowo(sciezka, KodujTabele(tabela));
}

QStringList NazwyTabel(const QString& katalog, const QString& rozszerzenie) {
    QStringList nazwy;
    const QStringList pliki = QDir(katalog).entryList({QStringLiteral("*") + rozszerzenie}, QDir::Files);
    for (const QString& p : pliki) {
        if (p.size() > 4 && p.endsWith(rozszerzenie, Qt::CaseInsensitive)) {
            nazwy << p.left(p.size() - 4).toUpper();
        }
    }
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
}

QString OczyscNazweTabeli(const QString& nazwa) {
    QString n = nazwa.trimmed();
    while (n.startsWith(QLatin1Char('#'))) {
        n.remove(0, 1);
    }
    return n;
}

} // namespace merkat
