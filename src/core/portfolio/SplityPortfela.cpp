#include "core/portfolio/SplityPortfela.h"

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"
#include "core/market/Split.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace merkat {
namespace {

// The names compare as the split list always compared them: only a..z turned into capitals.
QByteArray WielkieAZ(QByteArray b) {
    for (char& z : b) {
        if (z >= 'a' && z <= 'z') {
            z = static_cast<char>(z - 'a' + 'A');
        }
    }
    return b;
}

} // namespace

TSplityPortfela::TSplityPortfela(const QString& sciezkaSplitow) {
    if (!QFileInfo::exists(sciezkaSplitow)) {
        return;
    }
    for (const TSplit& s : DekodujSplity(CzytajCalyPlik(sciezkaSplitow, MaksRozmiarSplitow))) {
        // A factor below 1 is no split: it never changes a product.
        if (s.Wspolczynnik >= 1) {
            splity_[WielkieAZ(s.Nazwa.Bajty())].push_back({s.Data, s.Wspolczynnik});
        }
    }
}

const TSplityPortfela::TSplityNazwy* TSplityPortfela::Splity(const QString& nazwa) const {
    if (splity_.isEmpty() || !MiesciSieWCp1250(nazwa)) {
        return nullptr;
    }
    const auto it = splity_.constFind(WielkieAZ(DoCp1250(nazwa)));
    return it == splity_.cend() ? nullptr : &*it;
}

int TSplityPortfela::Wspolczynnik(const TSplityNazwy* splity, double dzien) {
    if (splity == nullptr) {
        return 1;
    }
    constexpr std::int64_t Maks = std::numeric_limits<std::int32_t>::max();
    std::int64_t wynik = 1;
    for (const TSplitDnia& s : *splity) {
        if (s.Data >= dzien) {
            wynik = std::min(wynik * s.Wspolczynnik, Maks);
        }
    }
    return static_cast<int>(wynik);
}

} // namespace merkat
