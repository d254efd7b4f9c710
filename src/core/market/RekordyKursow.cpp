#include "core/market/RekordyKursow.h"

namespace merkat {
namespace {

namespace DziennyOff {
constexpr std::size_t Nazwa = 0, Otwarcie = 16, Maksimum = 24, Minimum = 32, Zamkniecie = 40, Wolumen = 48,
                      Dodatkowe = 56, Typ = 80, NieUzywane = 81;
static_assert(Otwarcie == Nazwa + 16 && Maksimum == Otwarcie + 8 && Minimum == Maksimum + 8 &&
              Zamkniecie == Minimum + 8 && Wolumen == Zamkniecie + 8 && Dodatkowe == Wolumen + 8 &&
              Typ == Dodatkowe + 24 && NieUzywane == Typ + 1);
static_assert(NieUzywane + 7 == TKursDzienny::Rozmiar);
} // namespace DziennyOff

namespace OdsetkiOff {
constexpr std::size_t Nazwa = 0, Wartosc = 16, Nominal = 24, NieUzywane1 = 26, Dzien = 32, NieUzywane2 = 36;
static_assert(Wartosc == Nazwa + 16 && Nominal == Wartosc + 8 && NieUzywane1 == Nominal + 2 &&
              Dzien == NieUzywane1 + 6 && NieUzywane2 == Dzien + 4);
static_assert(NieUzywane2 + 4 == TOdsetkiObl::Rozmiar);
} // namespace OdsetkiOff

} // namespace

TKursBazy TKursBazy::Czytaj(const std::uint8_t* z) {
    namespace O = BazyOff;
    TKursBazy r;
    r.Nazwa = TNapis16::Czytaj(z + O::Nazwa);
    r.Data = CzytajLE<double>(z + O::Data);
    r.Kurs = CzytajLE<double>(z + O::Kurs);
    r.Typ = z[O::Typ];
    r.NieUzywane = CzytajBajty<7>(z + O::NieUzywane);
    return r;
}

void TKursBazy::Pisz(std::uint8_t* c) const {
    namespace O = BazyOff;
    Nazwa.Pisz(c + O::Nazwa);
    PiszLE(c + O::Data, Data);
    PiszLE(c + O::Kurs, Kurs);
    c[O::Typ] = Typ;
    PiszBajty(c + O::NieUzywane, NieUzywane);
}

TKursPelny TKursPelny::Czytaj(const std::uint8_t* z) {
    namespace O = PelnyOff;
    TKursPelny r;
    r.Nazwa = TNapis16::Czytaj(z + O::Nazwa);
    r.Data = CzytajLE<double>(z + O::Data);
    r.Wolumen = CzytajLE<double>(z + O::Wolumen);
    r.Otwarcie = CzytajLE<double>(z + O::Otwarcie);
    r.Maksimum = CzytajLE<double>(z + O::Maksimum);
    r.Minimum = CzytajLE<double>(z + O::Minimum);
    r.Zamkniecie = CzytajLE<double>(z + O::Zamkniecie);
    r.KopiaZamkniecia = CzytajLE<double>(z + O::KopiaZamkniecia);
    r.NieUzywane1 = CzytajBajty<8>(z + O::NieUzywane1);
    r.KopiaWolumenu = CzytajLE<double>(z + O::KopiaWolumenu);
    r.Zero = CzytajLE<std::int32_t>(z + O::Zero);
    r.Typ = z[O::Typ];
    r.KopiaTypu = z[O::KopiaTypu];
    r.NieUzywane2 = CzytajBajty<2>(z + O::NieUzywane2);
    return r;
}

void TKursPelny::Pisz(std::uint8_t* c) const {
    namespace O = PelnyOff;
    Nazwa.Pisz(c + O::Nazwa);
    PiszLE(c + O::Data, Data);
    PiszLE(c + O::Wolumen, Wolumen);
    PiszLE(c + O::Otwarcie, Otwarcie);
    PiszLE(c + O::Maksimum, Maksimum);
    PiszLE(c + O::Minimum, Minimum);
    PiszLE(c + O::Zamkniecie, Zamkniecie);
    PiszLE(c + O::KopiaZamkniecia, KopiaZamkniecia);
    PiszBajty(c + O::NieUzywane1, NieUzywane1);
    PiszLE(c + O::KopiaWolumenu, KopiaWolumenu);
    PiszLE(c + O::Zero, Zero);
    c[O::Typ] = Typ;
    c[O::KopiaTypu] = KopiaTypu;
    PiszBajty(c + O::NieUzywane2, NieUzywane2);
}

TKursDzienny TKursDzienny::Czytaj(const std::uint8_t* z) {
    namespace O = DziennyOff;
    TKursDzienny r;
    r.Nazwa = TNapis16::Czytaj(z + O::Nazwa);
    r.Otwarcie = CzytajLE<double>(z + O::Otwarcie);
    r.Maksimum = CzytajLE<double>(z + O::Maksimum);
    r.Minimum = CzytajLE<double>(z + O::Minimum);
    r.Zamkniecie = CzytajLE<double>(z + O::Zamkniecie);
    r.Wolumen = CzytajLE<double>(z + O::Wolumen);
    r.Dodatkowe = CzytajBajty<24>(z + O::Dodatkowe);
    r.Typ = z[O::Typ];
    r.NieUzywane = CzytajBajty<7>(z + O::NieUzywane);
    return r;
}

void TKursDzienny::Pisz(std::uint8_t* c) const {
    namespace O = DziennyOff;
    Nazwa.Pisz(c + O::Nazwa);
    PiszLE(c + O::Otwarcie, Otwarcie);
    PiszLE(c + O::Maksimum, Maksimum);
    PiszLE(c + O::Minimum, Minimum);
    PiszLE(c + O::Zamkniecie, Zamkniecie);
    PiszLE(c + O::Wolumen, Wolumen);
    PiszBajty(c + O::Dodatkowe, Dodatkowe);
    c[O::Typ] = Typ;
    PiszBajty(c + O::NieUzywane, NieUzywane);
}

TOdsetkiObl TOdsetkiObl::Czytaj(const std::uint8_t* z) {
    namespace O = OdsetkiOff;
    TOdsetkiObl r;
    r.Nazwa = TNapis16::Czytaj(z + O::Nazwa);
    r.Wartosc = CzytajLE<double>(z + O::Wartosc);
    r.Nominal = CzytajLE<std::uint16_t>(z + O::Nominal);
    r.NieUzywane1 = CzytajBajty<6>(z + O::NieUzywane1);
    r.Dzien = CzytajLE<std::int32_t>(z + O::Dzien);
    r.NieUzywane2 = CzytajBajty<4>(z + O::NieUzywane2);
    return r;
}

void TOdsetkiObl::Pisz(std::uint8_t* c) const {
    namespace O = OdsetkiOff;
    Nazwa.Pisz(c + O::Nazwa);
    PiszLE(c + O::Wartosc, Wartosc);
    PiszLE(c + O::Nominal, Nominal);
    PiszBajty(c + O::NieUzywane1, NieUzywane1);
    PiszLE(c + O::Dzien, Dzien);
    PiszBajty(c + O::NieUzywane2, NieUzywane2);
}

TKursPelny KursPelnyDnia(const TNapis16& nazwa, double dzien, double otwarcie, double maksimum,
                         double minimum, double zamkniecie, double wolumen, std::uint8_t typ) {
    TKursPelny p;
    p.Nazwa = nazwa;
    p.Data = dzien;
    p.Wolumen = wolumen;
    p.Otwarcie = otwarcie;
    p.Maksimum = maksimum;
    p.Minimum = minimum;
    p.Zamkniecie = zamkniecie;
    p.KopiaZamkniecia = zamkniecie;
    p.KopiaWolumenu = wolumen;
    p.Zero = 0;
    p.Typ = typ;
    p.KopiaTypu = typ;
    return p;
}

TKursBazy KursBazyDnia(const TNapis16& nazwa, double dzien, double zamkniecie, std::uint8_t typ) {
    TKursBazy b;
    b.Nazwa = nazwa;
    b.Data = dzien;
    b.Kurs = zamkniecie;
    b.Typ = typ;
    return b;
}

} // namespace merkat
