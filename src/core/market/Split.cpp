#include "core/market/Split.h"

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace merkat {
namespace {

namespace SplitOff {
constexpr std::size_t Nazwa = 0, Data = 256, Wspolczynnik = 264, NieUzywane = 268;
static_assert(Data == Nazwa + TNapis256::Rozmiar && Wspolczynnik == Data + 8 &&
              NieUzywane == Wspolczynnik + 4);
static_assert(NieUzywane + 4 == TSplit::Rozmiar);
} // namespace SplitOff

// The names are compared as the program always compared them: only the letters a..z turned into
// capitals, so "Ś" and "ś" stay different names.
QByteArray WielkieAZ(QByteArray b) {
    for (char& z : b) {
        if (z >= 'a' && z <= 'z') {
            z = static_cast<char>(z - 'a' + 'A');
        }
    }
    return b;
}

} // namespace

TSplit TSplit::Czytaj(const std::uint8_t* zrodlo) {
    TSplit s;
    s.Nazwa = TNapis256::Czytaj(zrodlo + SplitOff::Nazwa);
    s.Data = CzytajLE<double>(zrodlo + SplitOff::Data);
    s.Wspolczynnik = CzytajLE<std::int32_t>(zrodlo + SplitOff::Wspolczynnik);
    s.NieUzywane = CzytajBajty<4>(zrodlo + SplitOff::NieUzywane);
    return s;
}

void TSplit::Pisz(std::uint8_t* cel) const {
    Nazwa.Pisz(cel + SplitOff::Nazwa);
    PiszLE(cel + SplitOff::Data, Data);
    PiszLE(cel + SplitOff::Wspolczynnik, Wspolczynnik);
    PiszBajty(cel + SplitOff::NieUzywane, NieUzywane);
}

std::vector<TSplit> DekodujSplity(const QByteArray& dane) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(dane.constData());
    const std::size_t ile = static_cast<std::size_t>(dane.size()) / TSplit::Rozmiar;
    std::vector<TSplit> w;
    w.reserve(ile);
    for (std::size_t i = 0; i < ile; ++i) {
        w.push_back(TSplit::Czytaj(p + i * TSplit::Rozmiar));
    }
    return w;
}

QByteArray KodujSplity(const std::vector<TSplit>& splity) {
    QByteArray b(static_cast<qsizetype>(splity.size() * TSplit::Rozmiar), '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(b.data());
    for (std::size_t i = 0; i < splity.size(); ++i) {
        splity[i].Pisz(p + i * TSplit::Rozmiar);
    }
    return b;
}

QString SciezkaSplitow(const QString& katalogProgramu) {
    return QDir(katalogProgramu).filePath(QStringLiteral("dane/Split.dat"));
}

std::vector<TSplit> SplityPapieru(const QString& nazwa, const QString& sciezkaSplitow) {
    std::vector<TSplit> w;
    // A character Windows-1250 cannot hold never occurs in a stored name.
    if (!QFileInfo::exists(sciezkaSplitow) || !MiesciSieWCp1250(nazwa)) {
        return w;
    }
    const QByteArray dane = CzytajCalyPlik(sciezkaSplitow, MaksRozmiarSplitow);
    const QByteArray szukana = WielkieAZ(DoCp1250(nazwa));
    for (TSplit& s : DekodujSplity(dane)) {
        // A factor below 1 is no split (the window refuses it); dividing prices by a product of
        // 0 or of a negative factor would make every later figure of the security meaningless.
        if (s.Wspolczynnik >= 1 && WielkieAZ(s.Nazwa.Bajty()) == szukana) {
            w.push_back(std::move(s));
        }
    }
    return w;
}

int WspolczynnikZeSplitow(const std::vector<TSplit>& splity, double dzien) {
    constexpr std::int64_t Maks = std::numeric_limits<std::int32_t>::max();
    std::int64_t wynik = 1;
    for (const TSplit& s : splity) {
        if (s.Data >= dzien) {
            // Saturates instead of overflowing: no real history gets near it.
            wynik = std::min(wynik * s.Wspolczynnik, Maks);
        }
    }
    return static_cast<int>(wynik);
}

int WspolczynnikSplitu(const QString& nazwa, const QString& sciezkaSplitow, double dzien) {
    return WspolczynnikZeSplitow(SplityPapieru(nazwa, sciezkaSplitow), dzien);
}

} // namespace merkat
