#include "core/portfolio/RekordyPortfela.h"

#include "core/common/Daty.h"

namespace merkat {
namespace {

// Offsets of the fields; each layout is checked to chain without holes up to its record size.
namespace NaglowekOff {
constexpr std::size_t DataZalozenia = 0, Wlasciciel = 8, Nazwa = 264, DlugoscOpisu = 520, TabProwA = 524,
                      TabProwO = 780, TabProwF = 1036, TabProwW = 1292, Pad1 = 1548, ProwLinA = 1552,
                      ProwLinO = 1560, ProwLinF = 1568, ProwLinW = 1576, PodatekA = 1584, PodatekO = 1840,
                      PodatekF = 2096, PodatekW = 2352, StawkaPodA = 2608, StawkaPodO = 2616,
                      StawkaPodF = 2624, StawkaPodW = 2632, MetodaFIFO = 2640, Pad2 = 2641,
                      LiczbaOpPap = 2644, StanPoczatkowy = 2648, LiczbaOpFin = 2656, Pad3 = 2660;
static_assert(Wlasciciel == DataZalozenia + 8 && Nazwa == Wlasciciel + 256 && DlugoscOpisu == Nazwa + 256);
static_assert(TabProwA == DlugoscOpisu + 4 && TabProwO == TabProwA + 256 && TabProwF == TabProwO + 256 &&
              TabProwW == TabProwF + 256 && Pad1 == TabProwW + 256);
static_assert(ProwLinA == Pad1 + 4 && ProwLinO == ProwLinA + 8 && ProwLinF == ProwLinO + 8 &&
              ProwLinW == ProwLinF + 8 && PodatekA == ProwLinW + 8);
static_assert(PodatekO == PodatekA + 256 && PodatekF == PodatekO + 256 && PodatekW == PodatekF + 256 &&
              StawkaPodA == PodatekW + 256);
static_assert(StawkaPodO == StawkaPodA + 8 && StawkaPodF == StawkaPodO + 8 && StawkaPodW == StawkaPodF + 8 &&
              MetodaFIFO == StawkaPodW + 8 && Pad2 == MetodaFIFO + 1 && LiczbaOpPap == Pad2 + 3);
static_assert(StanPoczatkowy == LiczbaOpPap + 4 && LiczbaOpFin == StanPoczatkowy + 8 &&
              Pad3 == LiczbaOpFin + 4);
static_assert(Pad3 + 4 == TNaglowekPortfela::Rozmiar);
} // namespace NaglowekOff

namespace OpPapOff {
constexpr std::size_t Nazwa = 0, Ilosc = 256, Pad1 = 260, Kurs = 264, WartoscBrutto = 272, Prowizja = 280,
                      WartoscNetto = 288, Depozyt = 296, Data = 304, TypPapieru = 312, RodzajOp = 313,
                      NazwaOp = 314, Uwagi = 570, Pad2 = 826;
static_assert(Ilosc == Nazwa + 256 && Pad1 == Ilosc + 4 && Kurs == Pad1 + 4 && WartoscBrutto == Kurs + 8 &&
              Prowizja == WartoscBrutto + 8 && WartoscNetto == Prowizja + 8 && Depozyt == WartoscNetto + 8 &&
              Data == Depozyt + 8 && TypPapieru == Data + 8 && RodzajOp == TypPapieru + 1 &&
              NazwaOp == RodzajOp + 1 && Uwagi == NazwaOp + 256 && Pad2 == Uwagi + 256);
static_assert(Pad2 + 6 == TOpPap::Rozmiar);
} // namespace OpPapOff

namespace OpFinOff {
constexpr std::size_t Data = 0, NazwaOp = 8, Uwagi = 264, Obciazenie = 520, Uznanie = 528,
                      WplywNaIndeks = 536, Pad1 = 537;
static_assert(NazwaOp == Data + 8 && Uwagi == NazwaOp + 256 && Obciazenie == Uwagi + 256 &&
              Uznanie == Obciazenie + 8 && WplywNaIndeks == Uznanie + 8 && Pad1 == WplywNaIndeks + 1);
static_assert(Pad1 + 7 == TOpFin::Rozmiar);
} // namespace OpFinOff

} // namespace

void TNaglowekPortfela::CzytajNaglowek(const std::uint8_t* z) {
    namespace O = NaglowekOff;
    DataZalozenia = CzytajLE<double>(z + O::DataZalozenia);
    Wlasciciel = TNapis256::Czytaj(z + O::Wlasciciel);
    Nazwa = TNapis256::Czytaj(z + O::Nazwa);
    DlugoscOpisu = CzytajLE<std::int32_t>(z + O::DlugoscOpisu);
    TabProwA = TNapis256::Czytaj(z + O::TabProwA);
    TabProwO = TNapis256::Czytaj(z + O::TabProwO);
    TabProwF = TNapis256::Czytaj(z + O::TabProwF);
    TabProwW = TNapis256::Czytaj(z + O::TabProwW);
    Pad1 = CzytajBajty<4>(z + O::Pad1);
    ProwLinA = CzytajLE<double>(z + O::ProwLinA);
    ProwLinO = CzytajLE<double>(z + O::ProwLinO);
    ProwLinF = CzytajLE<double>(z + O::ProwLinF);
    ProwLinW = CzytajLE<double>(z + O::ProwLinW);
    PodatekA = TNapis256::Czytaj(z + O::PodatekA);
    PodatekO = TNapis256::Czytaj(z + O::PodatekO);
    PodatekF = TNapis256::Czytaj(z + O::PodatekF);
    PodatekW = TNapis256::Czytaj(z + O::PodatekW);
    StawkaPodA = CzytajLE<double>(z + O::StawkaPodA);
    StawkaPodO = CzytajLE<double>(z + O::StawkaPodO);
    StawkaPodF = CzytajLE<double>(z + O::StawkaPodF);
    StawkaPodW = CzytajLE<double>(z + O::StawkaPodW);
    MetodaFIFO = z[O::MetodaFIFO];
    Pad2 = CzytajBajty<3>(z + O::Pad2);
    LiczbaOpPap = CzytajLE<std::int32_t>(z + O::LiczbaOpPap);
    StanPoczatkowy = CzytajLE<double>(z + O::StanPoczatkowy);
    LiczbaOpFin = CzytajLE<std::int32_t>(z + O::LiczbaOpFin);
    Pad3 = CzytajBajty<4>(z + O::Pad3);
}

void TNaglowekPortfela::PiszNaglowekDo(std::uint8_t* c) const {
    namespace O = NaglowekOff;
    PiszLE(c + O::DataZalozenia, DataZalozenia);
    Wlasciciel.Pisz(c + O::Wlasciciel);
    Nazwa.Pisz(c + O::Nazwa);
    PiszLE(c + O::DlugoscOpisu, DlugoscOpisu);
    TabProwA.Pisz(c + O::TabProwA);
    TabProwO.Pisz(c + O::TabProwO);
    TabProwF.Pisz(c + O::TabProwF);
    TabProwW.Pisz(c + O::TabProwW);
    PiszBajty(c + O::Pad1, Pad1);
    PiszLE(c + O::ProwLinA, ProwLinA);
    PiszLE(c + O::ProwLinO, ProwLinO);
    PiszLE(c + O::ProwLinF, ProwLinF);
    PiszLE(c + O::ProwLinW, ProwLinW);
    PodatekA.Pisz(c + O::PodatekA);
    PodatekO.Pisz(c + O::PodatekO);
    PodatekF.Pisz(c + O::PodatekF);
    PodatekW.Pisz(c + O::PodatekW);
    PiszLE(c + O::StawkaPodA, StawkaPodA);
    PiszLE(c + O::StawkaPodO, StawkaPodO);
    PiszLE(c + O::StawkaPodF, StawkaPodF);
    PiszLE(c + O::StawkaPodW, StawkaPodW);
    c[O::MetodaFIFO] = MetodaFIFO;
    PiszBajty(c + O::Pad2, Pad2);
    PiszLE(c + O::LiczbaOpPap, LiczbaOpPap);
    PiszLE(c + O::StanPoczatkowy, StanPoczatkowy);
    PiszLE(c + O::LiczbaOpFin, LiczbaOpFin);
    PiszBajty(c + O::Pad3, Pad3);
}

TOpPap TOpPap::Czytaj(const std::uint8_t* z) {
    namespace O = OpPapOff;
    TOpPap r;
    r.Nazwa = TNapis256::Czytaj(z + O::Nazwa);
    r.Ilosc = CzytajLE<std::int32_t>(z + O::Ilosc);
    r.Pad1 = CzytajBajty<4>(z + O::Pad1);
    r.Kurs = CzytajLE<double>(z + O::Kurs);
    r.WartoscBrutto = CzytajLE<double>(z + O::WartoscBrutto);
    r.Prowizja = CzytajLE<double>(z + O::Prowizja);
    r.WartoscNetto = CzytajLE<double>(z + O::WartoscNetto);
    r.Depozyt = CzytajLE<double>(z + O::Depozyt);
    r.Data = CzytajLE<double>(z + O::Data);
    r.TypPapieru = z[O::TypPapieru];
    r.RodzajOp = z[O::RodzajOp];
    r.NazwaOp = TNapis256::Czytaj(z + O::NazwaOp);
    r.Uwagi = TNapis256::Czytaj(z + O::Uwagi);
    r.Pad2 = CzytajBajty<6>(z + O::Pad2);
    return r;
}

void TOpPap::Pisz(std::uint8_t* c) const {
    namespace O = OpPapOff;
    Nazwa.Pisz(c + O::Nazwa);
    PiszLE(c + O::Ilosc, Ilosc);
    PiszBajty(c + O::Pad1, Pad1);
    PiszLE(c + O::Kurs, Kurs);
    PiszLE(c + O::WartoscBrutto, WartoscBrutto);
    PiszLE(c + O::Prowizja, Prowizja);
    PiszLE(c + O::WartoscNetto, WartoscNetto);
    PiszLE(c + O::Depozyt, Depozyt);
    PiszLE(c + O::Data, Data);
    c[O::TypPapieru] = TypPapieru;
    c[O::RodzajOp] = RodzajOp;
    NazwaOp.Pisz(c + O::NazwaOp);
    Uwagi.Pisz(c + O::Uwagi);
    PiszBajty(c + O::Pad2, Pad2);
}

TOpFin TOpFin::Czytaj(const std::uint8_t* z) {
    namespace O = OpFinOff;
    TOpFin r;
    r.Data = CzytajLE<double>(z + O::Data);
    r.NazwaOp = TNapis256::Czytaj(z + O::NazwaOp);
    r.Uwagi = TNapis256::Czytaj(z + O::Uwagi);
    r.Obciazenie = CzytajLE<double>(z + O::Obciazenie);
    r.Uznanie = CzytajLE<double>(z + O::Uznanie);
    r.WplywNaIndeks = z[O::WplywNaIndeks];
    r.Pad1 = CzytajBajty<7>(z + O::Pad1);
    return r;
}

void TOpFin::Pisz(std::uint8_t* c) const {
    namespace O = OpFinOff;
    PiszLE(c + O::Data, Data);
    NazwaOp.Pisz(c + O::NazwaOp);
    Uwagi.Pisz(c + O::Uwagi);
    PiszLE(c + O::Obciazenie, Obciazenie);
    PiszLE(c + O::Uznanie, Uznanie);
    c[O::WplywNaIndeks] = WplywNaIndeks;
    PiszBajty(c + O::Pad1, Pad1);
}

bool RowneOperacje(const TOpPap& a, const TOpPap& b) {
    return a.Nazwa.RownyTekst(b.Nazwa) && a.Ilosc == b.Ilosc && a.Kurs == b.Kurs &&
           a.WartoscBrutto == b.WartoscBrutto && a.Prowizja == b.Prowizja &&
           a.WartoscNetto == b.WartoscNetto && PorownajDaty(a.Data, b.Data) == 0 &&
           a.TypPapieru == b.TypPapieru && a.RodzajOp == b.RodzajOp && a.Uwagi.RownyTekst(b.Uwagi);
}

bool RowneOperacje(const TOpFin& a, const TOpFin& b) {
    return a.Obciazenie == b.Obciazenie && a.Uznanie == b.Uznanie && PorownajDaty(a.Data, b.Data) == 0 &&
           a.NazwaOp.RownyTekst(b.NazwaOp) && a.Uwagi.RownyTekst(b.Uwagi);
}

} // namespace merkat
