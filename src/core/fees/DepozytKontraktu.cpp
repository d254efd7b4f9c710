#include "core/fees/DepozytKontraktu.h"

namespace merkat {
namespace {

namespace DepozytOff {
constexpr std::size_t Kontrakt = 0, DzienWygasniecia = 16, NieUzywane = 20, ProcentDepozytu = 24,
                      Mnoznik = 32;
static_assert(DzienWygasniecia == Kontrakt + TNapis16::Rozmiar && NieUzywane == DzienWygasniecia + 4 &&
              ProcentDepozytu == NieUzywane + 4 && Mnoznik == ProcentDepozytu + 8);
static_assert(Mnoznik + 8 == TDepozytKontraktu::Rozmiar);
} // namespace DepozytOff

} // namespace

TDepozytKontraktu TDepozytKontraktu::Czytaj(const std::uint8_t* zrodlo) {
    TDepozytKontraktu d;
    d.Kontrakt = TNapis16::Czytaj(zrodlo + DepozytOff::Kontrakt);
    d.DzienWygasniecia = CzytajLE<std::int32_t>(zrodlo + DepozytOff::DzienWygasniecia);
    d.NieUzywane = CzytajBajty<4>(zrodlo + DepozytOff::NieUzywane);
    d.ProcentDepozytu = CzytajLE<double>(zrodlo + DepozytOff::ProcentDepozytu);
    d.Mnoznik = CzytajLE<double>(zrodlo + DepozytOff::Mnoznik);
    return d;
}

void TDepozytKontraktu::Pisz(std::uint8_t* cel) const {
    Kontrakt.Pisz(cel + DepozytOff::Kontrakt);
    PiszLE(cel + DepozytOff::DzienWygasniecia, DzienWygasniecia);
    PiszBajty(cel + DepozytOff::NieUzywane, NieUzywane);
    PiszLE(cel + DepozytOff::ProcentDepozytu, ProcentDepozytu);
    PiszLE(cel + DepozytOff::Mnoznik, Mnoznik);
}

std::vector<TDepozytKontraktu> DekodujDepozyty(const QByteArray& dane, qsizetype* reszta) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(dane.constData());
    const std::size_t ile = static_cast<std::size_t>(dane.size()) / TDepozytKontraktu::Rozmiar;
    if (reszta != nullptr) {
        *reszta = dane.size() - static_cast<qsizetype>(ile * TDepozytKontraktu::Rozmiar);
    }
    std::vector<TDepozytKontraktu> w;
    w.reserve(ile);
    for (std::size_t i = 0; i < ile; ++i) {
        w.push_back(TDepozytKontraktu::Czytaj(p + i * TDepozytKontraktu::Rozmiar));
    }
    return w;
}

QByteArray KodujDepozyty(const std::vector<TDepozytKontraktu>& rekordy) {
    QByteArray b(static_cast<qsizetype>(rekordy.size() * TDepozytKontraktu::Rozmiar), '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(b.data());
    for (std::size_t i = 0; i < rekordy.size(); ++i) {
        rekordy[i].Pisz(p + i * TDepozytKontraktu::Rozmiar);
    }
    return b;
}

} // namespace merkat
