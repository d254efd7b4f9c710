#include "core/shell/Kodowanie.h"

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <array>
#include <stdexcept>

namespace merkat {
namespace {

std::array<char, 3> Naglowek(const QByteArray& klucz) {
    if (klucz.isEmpty()) {
        throw std::invalid_argument("pusty klucz kodowania");
    }
    std::array<char, 3> n{};
    for (int i = 1; i <= 3; ++i) {
        const char z = klucz.size() < 3 ? klucz[0] : klucz[i - 1];
        n[static_cast<std::size_t>(i - 1)] = static_cast<char>(z ^ (10 * i + 1));
    }
    return n;
}

// XOR with the key stream that starts after the header; its own inverse.
QByteArray Przeksztalc(const char* dane, qsizetype dlugosc, const QByteArray& klucz) {
    QByteArray wynik(dlugosc, Qt::Uninitialized);
    qsizetype p = 3; // positions count from 1; the header used 1 to 3
    for (qsizetype i = 0; i < dlugosc; ++i) {
        ++p;
        if (p > klucz.size()) {
            p = 1;
        }
        wynik[i] = static_cast<char>(dane[i] ^ klucz[p - 1]);
    }
    return wynik;
}

QString SciezkaPliku(const QString& katalogProgramu, const char* sciezka) {
    return QDir(katalogProgramu).filePath(QString::fromUtf8(sciezka));
}

} // namespace

QByteArray KodujBajty(const QByteArray& tresc, const QByteArray& klucz) {
    const std::array<char, 3> n = Naglowek(klucz);
    return QByteArray(n.data(), 3) + Przeksztalc(tresc.constData(), tresc.size(), klucz);
}

std::optional<QByteArray> DekodujBajty(const QByteArray& zakodowane, const QByteArray& klucz) {
    const std::array<char, 3> n = Naglowek(klucz);
    if (zakodowane.size() < 3 || zakodowane[0] != n[0] || zakodowane[1] != n[1] || zakodowane[2] != n[2]) {
        return std::nullopt;
    }
    return Przeksztalc(zakodowane.constData() + 3, zakodowane.size() - 3, klucz);
}

void KodujPlik(const QString& zrodlo, const QString& cel, const QString& klucz) {
    ZapiszAtomowo(cel, KodujBajty(CzytajCalyPlik(zrodlo), DoCp1250(klucz)));
}

bool DekodujPlik(const QString& zrodlo, const QString& cel, const QString& klucz) {
    if (!QFileInfo(zrodlo).isFile()) {
        return false;
    }
    const std::optional<QByteArray> tresc = DekodujBajty(CzytajCalyPlik(zrodlo), DoCp1250(klucz));
    ZapiszAtomowo(cel, tresc.value_or(QByteArray()));
    return tresc.has_value();
}

TKluczeKodowania WczytajKlucze() {
    TKluczeKodowania k;
    QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
    s.beginGroup(QStringLiteral("Ustawienia"));
    const QString u = s.value(QString::fromUtf8(NazwaKluczaUzytkownika)).toString();
    const QString d = s.value(QString::fromUtf8(NazwaKluczaListyDni)).toString();
    if (!u.isEmpty()) {
        k.Uzytkownika = u;
    }
    if (!d.isEmpty()) {
        k.ListyDni = d;
    }
    return k;
}

bool DekodujListeDni(const QString& katalogProgramu) {
    QDir(katalogProgramu).mkpath(QStringLiteral("tmp"));
    return DekodujPlik(SciezkaPliku(katalogProgramu, "dane/pobr.dat"),
                       SciezkaPliku(katalogProgramu, "tmp/dats.ini"), WczytajKlucze().ListyDni);
}

void KodujListeDni(const QString& katalogProgramu) {
    KodujPlik(SciezkaPliku(katalogProgramu, "tmp/dats.ini"), SciezkaPliku(katalogProgramu, "dane/pobr.dat"),
              WczytajKlucze().ListyDni);
}

} // namespace merkat
