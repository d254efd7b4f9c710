#include "cli/OpcjeWpisow.h"

#include <cstdio>

namespace merkat::cli {
namespace {

bool TylkoZnaki(const QString& tekst, const QString& dozwolone) {
    for (const QChar z : tekst) {
        if (z < QLatin1Char('0') || z > QLatin1Char('9')) {
            if (!dozwolone.contains(z)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

QString TekstKwotyOpcji(const QString& opcja, const QString& tekst) {
    const QString t = QString(tekst).replace(QLatin1Char('.'), QLatin1Char(','));
    if (!TylkoZnaki(t, QStringLiteral("+-,"))) {
        throw TBladUzycia{QStringLiteral("%1 przyjmuje tylko cyfry, +, - i przecinek: %2").arg(opcja, tekst)};
    }
    return t;
}

QString TekstCalkowitejOpcji(const QString& opcja, const QString& tekst) {
    if (!TylkoZnaki(tekst, QStringLiteral("+-"))) {
        throw TBladUzycia{QStringLiteral("%1 przyjmuje tylko cyfry, + i -: %2").arg(opcja, tekst)};
    }
    return tekst;
}

namespace {

int NumerWiersza(const QString& tekst) {
    bool ok = false;
    const int n = tekst.toInt(&ok);
    if (!ok || n < 1) {
        throw TBladUzycia{QStringLiteral("--row oczekuje numeru wiersza od 1: %1").arg(tekst)};
    }
    return n - 1;
}

} // namespace

int WezWiersz(QStringList& argumenty) {
    const QString tekst = WezOpcje(argumenty, QStringLiteral("--row"));
    return tekst.isEmpty() ? -1 : NumerWiersza(tekst);
}

std::vector<int> WezWiersze(QStringList& argumenty) {
    std::vector<int> wiersze;
    for (int w = WezWiersz(argumenty); w >= 0; w = WezWiersz(argumenty)) {
        wiersze.push_back(w);
    }
    return wiersze;
}

int WezSlowo(QStringList& argumenty, const QString& opcja, const QStringList& slowa) {
    const QString tekst = WezOpcje(argumenty, opcja);
    if (tekst.isEmpty()) {
        return -1;
    }
    const int i = static_cast<int>(slowa.indexOf(tekst));
    if (i < 0) {
        throw TBladUzycia{
            QStringLiteral("%1 oczekuje %2: %3").arg(opcja, slowa.join(QLatin1Char('|')), tekst)};
    }
    return i;
}

void NaStderr(const QString& linia) {
    const QByteArray b = linia.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stderr);
    std::fflush(stderr);
}

void TLicznikKomunikatow::PokazBlad(const QString& tekst, const QString& numer) {
    ++liczba_;
    ++bledy_;
    konsola_.PokazBlad(tekst, numer);
}

void TLicznikKomunikatow::PokazInfo(const QString& tekst) {
    ++liczba_;
    konsola_.PokazInfo(tekst);
}

int TLicznikKomunikatow::PytajTakNie(const QString& tekst) {
    ++liczba_;
    return konsola_.PytajTakNie(tekst);
}

int TLicznikKomunikatow::PytajTakNieAnuluj(const QString& tekst) {
    ++liczba_;
    return konsola_.PytajTakNieAnuluj(tekst);
}

} // namespace merkat::cli
