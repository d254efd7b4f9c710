#include "core/common/WpisyPaczki.h"

#include "core/common/Bajty.h"
#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <limits>

namespace merkat {
namespace {

constexpr char XorNazwy = 0x5A;
constexpr char XorDanych = 0x3C;

void Xor(QByteArray& b, char maska) {
    for (char& z : b) {
        z = static_cast<char>(z ^ maska);
    }
}

std::vector<TWpisPaczki> CzytajWszystkie(QIODevice& zrodlo, const QString& opis, QString* blad) {
    std::vector<TWpisPaczki> wpisy;
    TCzytnikWpisow czytnik(zrodlo, opis);
    TWpisPaczki wpis;
    try {
        while (czytnik.Nastepny(wpis)) {
            wpisy.push_back(std::move(wpis));
        }
    } catch (const TBladWeWy& b) {
        if (blad == nullptr) {
            throw;
        }
        *blad = b.Tekst();
    }
    return wpisy;
}

} // namespace

bool TCzytnikWpisow::Nastepny(TWpisPaczki& wpis) {
    const qint64 pozostalo = zrodlo_.size() - zrodlo_.pos();
    if (pozostalo <= 0) {
        return false;
    }
    const qint64 miejsce = zrodlo_.pos();
    const auto uszkodzony = [&](const char* co) {
        return TBladWeWy(QStringLiteral("Uszkodzony wpis w pliku %1 (bajt %2): %3")
                             .arg(opis_)
                             .arg(miejsce)
                             .arg(QString::fromUtf8(co)));
    };
    if (pozostalo < DlugoscNaglowkaWpisu) {
        throw uszkodzony("nagłówek wpisu jest niepełny");
    }
    const QByteArray naglowek = zrodlo_.read(DlugoscNaglowkaWpisu);
    if (naglowek.size() != DlugoscNaglowkaWpisu) {
        throw TBladWeWy(QStringLiteral("Błąd odczytu pliku %1: %2").arg(opis_, zrodlo_.errorString()));
    }
    const auto* b = reinterpret_cast<const std::uint8_t*>(naglowek.constData());
    const std::int32_t n = CzytajLE<std::int32_t>(b);
    const int dlugoscNazwy = b[4];
    if (dlugoscNazwy > MaksDlugoscNazwyWpisu) {
        throw uszkodzony("nazwa dłuższa niż 100 znaków");
    }
    if (n < 0 || n > pozostalo - DlugoscNaglowkaWpisu) {
        throw uszkodzony("długość danych wykracza poza koniec pliku");
    }
    QByteArray nazwa = naglowek.mid(5, dlugoscNazwy);
    Xor(nazwa, XorNazwy);
    wpis.Nazwa = ZCp1250(nazwa);
    wpis.Dane = zrodlo_.read(n);
    if (wpis.Dane.size() != n) {
        throw TBladWeWy(QStringLiteral("Błąd odczytu pliku %1: %2").arg(opis_, zrodlo_.errorString()));
    }
    Xor(wpis.Dane, XorDanych);
    return true;
}

std::vector<TWpisPaczki> CzytajWpisyPaczki(const QByteArray& dane, qint64 od, QString* blad) {
    QBuffer bufor;
    bufor.setData(dane);
    bufor.open(QIODevice::ReadOnly);
    if (od > dane.size() || !bufor.seek(od)) {
        throw TBladWeWy(QStringLiteral("Dane paczki są za krótkie"));
    }
    return CzytajWszystkie(bufor, QStringLiteral("paczki"), blad);
}

std::vector<TWpisPaczki> CzytajWpisyPaczkiZPliku(const QString& sciezka, qint64 od, QString* blad) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        throw TBladWeWy(QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, plik.errorString()));
    }
    if (od > plik.size() || !plik.seek(od)) {
        throw TBladWeWy(QStringLiteral("Plik %1 jest za krótki").arg(sciezka));
    }
    return CzytajWszystkie(plik, sciezka, blad);
}

QByteArray PiszWpisPaczki(const QString& nazwa, const QByteArray& dane) {
    QByteArray n = DoCp1250(nazwa);
    if (n.size() > MaksDlugoscNazwyWpisu) {
        throw TBladWeWy(QStringLiteral("Nazwa %1 jest dłuższa niż 100 znaków").arg(nazwa));
    }
    if (dane.size() > std::numeric_limits<std::int32_t>::max() - DlugoscNaglowkaWpisu) {
        throw TBladWeWy(QStringLiteral("Plik %1 jest za duży").arg(nazwa));
    }
    QByteArray wpis(DlugoscNaglowkaWpisu, '\0');
    auto* b = reinterpret_cast<std::uint8_t*>(wpis.data());
    PiszLE<std::int32_t>(b, static_cast<std::int32_t>(dane.size()));
    b[4] = static_cast<std::uint8_t>(n.size());
    Xor(n, XorNazwy);
    wpis.replace(5, n.size(), n);
    QByteArray d = dane;
    Xor(d, XorDanych);
    return wpis + d;
}

void SprawdzNazwyWpisow(const std::vector<TWpisPaczki>& wpisy, const QString& opis) {
    for (const TWpisPaczki& w : wpisy) {
        if (!ZwyklaNazwaPliku(w.Nazwa)) {
            throw TBladWeWy(
                QStringLiteral("Plik %1 zawiera wpis o niedozwolonej nazwie \"%2\"; nic z niego nie zapisano")
                    .arg(opis, w.Nazwa));
        }
    }
}

QStringList ZapiszWpisy(const std::vector<TWpisPaczki>& wpisy, const QString& katalog, const QString& opis) {
    SprawdzNazwyWpisow(wpisy, opis);
    QStringList zapisane;
    const QDir dir(katalog);
    for (const TWpisPaczki& w : wpisy) {
        ZapiszAtomowo(dir.filePath(w.Nazwa), w.Dane);
        zapisane << w.Nazwa;
    }
    return zapisane;
}

} // namespace merkat
