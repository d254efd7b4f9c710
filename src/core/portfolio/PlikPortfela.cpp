#include "core/portfolio/PlikPortfela.h"

#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/report/Dokument.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace merkat {
namespace {

constexpr qsizetype RozmiarNaglowka = static_cast<qsizetype>(TNaglowekPortfela::Rozmiar);
const QByteArray ZnacznikLiniowej = QByteArrayLiteral("#N");
const QByteArray ZnacznikStalejStawki = QByteArrayLiteral("#W");

const std::uint8_t* Bajty(const QByteArray& b, qsizetype od = 0) {
    return reinterpret_cast<const std::uint8_t*>(b.constData()) + od;
}

// Reads up to `liczba` records from `dane` at `poz`. A record the file holds only in part keeps
// the bytes that are there and zeros for the rest; records the file no longer holds at all are not
// created, so a count in a damaged header cannot make the list larger than the file.
template <typename TRekord>
void CzytajRekordy(const QByteArray& dane, qsizetype& poz, std::int32_t liczba, std::vector<TRekord>& wynik) {
    wynik.clear();
    if (liczba <= 0) {
        return;
    }
    constexpr auto rozmiar = static_cast<qsizetype>(TRekord::Rozmiar);
    const qsizetype zostalo = dane.size() - poz;
    const qsizetype mieszczaSie = (zostalo + rozmiar - 1) / rozmiar;
    const qsizetype n = std::min<qsizetype>(liczba, mieszczaSie);
    wynik.reserve(static_cast<std::size_t>(n));
    TBajty<TRekord::Rozmiar> blok;
    for (qsizetype i = 0; i < n; ++i) {
        blok.fill(0);
        const qsizetype ile = std::min(rozmiar, dane.size() - poz);
        std::memcpy(blok.data(), Bajty(dane, poz), static_cast<std::size_t>(ile));
        poz += ile;
        wynik.push_back(TRekord::Czytaj(blok.data()));
    }
}

template <typename TRekord> void DopiszRekordy(QByteArray& b, const std::vector<TRekord>& rekordy) {
    TBajty<TRekord::Rozmiar> blok;
    for (const TRekord& r : rekordy) {
        r.Pisz(blok.data());
        b.append(reinterpret_cast<const char*>(blok.data()), static_cast<qsizetype>(blok.size()));
    }
}

QByteArray OpisZeSpacjami(const QByteArray& opis) {
    QByteArray w;
    w.reserve(opis.size() + opis.count('\n'));
    for (const char z : opis) {
        w.append(z);
        if (z == '\n') {
            w.append(' ');
        }
    }
    return w;
}

} // namespace

TPlikPortfela::TPlikPortfela(IKomunikaty& komunikaty) : komunikaty_(komunikaty) {}

bool TPlikPortfela::Wczytaj(const QString& sciezka, bool pokazBrakiTabel) {
    return WczytajZBajtow(CzytajCalyPlik(sciezka), pokazBrakiTabel);
}

bool TPlikPortfela::WczytajZBajtow(const QByteArray& dane, bool pokazBrakiTabel) {
    OpisDoRaportu.clear();
    if (dane.isEmpty() || static_cast<std::uint8_t>(dane[0]) != WersjaPlikuPortfela) {
        komunikaty_.PokazInfo(
            QStringLiteral("Nie można otworzyć pliku!\rWersja programu starsza od wersji pliku!"));
        return false;
    }
    qsizetype poz = 1;

    // A short header overlays the fields it holds; the rest keep what the object had.
    TBajty<TNaglowekPortfela::Rozmiar> naglowek;
    PiszNaglowekDo(naglowek.data());
    const qsizetype ileNaglowka = std::min(RozmiarNaglowka, dane.size() - poz);
    std::memcpy(naglowek.data(), Bajty(dane, poz), static_cast<std::size_t>(ileNaglowka));
    CzytajNaglowek(naglowek.data());
    poz += ileNaglowka;
    if (ileNaglowka < RozmiarNaglowka) {
        komunikaty_.PokazBlad(Blad::OdczytNaglowka.Tekst(), Blad::OdczytNaglowka.Numer());
    }

    // The description; missing bytes are reported once, not once per byte.
    Opis.clear();
    if (DlugoscOpisu > 0) {
        const qsizetype ile = std::min<qsizetype>(DlugoscOpisu, dane.size() - poz);
        Opis = dane.mid(poz, ile);
        poz += ile;
        if (ile < DlugoscOpisu) {
            komunikaty_.PokazBlad(Blad::OdczytOpisu.Tekst(), Blad::OdczytOpisu.Numer());
        }
    }
    OpisDoRaportu = OpisZeSpacjami(Opis);

    UstawProwizje(pokazBrakiTabel);
    UstawPodatki(pokazBrakiTabel);

    CzytajRekordy(dane, poz, LiczbaOpPap, PosPapiery.Rekordy());
    CzytajRekordy(dane, poz, LiczbaOpFin, OperacjeFin.Rekordy());
    return true;
}

void TPlikPortfela::UstawProwizje(bool pokazBrakiTabel) {
    const QString katalog = QDir(KatalogProgramu).filePath(QStringLiteral("dane/tab_prow"));
    const std::array<const TNapis256*, 4> tabele = {&TabProwA, &TabProwO, &TabProwF, &TabProwW};
    const std::array<double, 4> liniowe = {ProwLinA, ProwLinO, ProwLinF, ProwLinW};
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        TProwizja& p = Prowizje[static_cast<std::size_t>(typ)];
        p = TProwizja{};
        const TNapis256& nazwa = *tabele[static_cast<std::size_t>(typ)];
        const double stawka = liniowe[static_cast<std::size_t>(typ)];
        if (nazwa.Bajty() == ZnacznikLiniowej) {
            p.UstawLiniowa(stawka);
        } else {
            p.Stawka = stawka;
            p.UstawTabele(nazwa.Tekst(), katalog, QStringLiteral(".prw"), typ, pokazBrakiTabel, komunikaty_);
        }
        if (typ == TypF && p.DepozytDomyslny == 0) {
            p.DepozytDomyslny = 10;
        }
    }
}

void TPlikPortfela::UstawPodatki(bool pokazBrakiTabel) {
    const QString katalog = QDir(KatalogProgramu).filePath(QStringLiteral("dane/tab_pod"));
    const std::array<const TNapis256*, 4> pola = {&PodatekA, &PodatekO, &PodatekF, &PodatekW};
    const std::array<double, 4> stawki = {StawkaPodA, StawkaPodO, StawkaPodF, StawkaPodW};
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        TProwizja& p = Podatki[static_cast<std::size_t>(typ)];
        p = TProwizja{};
        const TNapis256& pole = *pola[static_cast<std::size_t>(typ)];
        if (pole.Bajty() == ZnacznikStalejStawki) {
            p.UstawLiniowa(stawki[static_cast<std::size_t>(typ)]);
        } else if (pole.Bajty() == ZnacznikLiniowej) {
            p.Aktywna = false;
        } else {
            p.UstawTabele(pole.Tekst(), katalog, QStringLiteral(".pod"), typ, pokazBrakiTabel, komunikaty_);
        }
    }
}

int TPlikPortfela::DlugoscZapisywanegoOpisu() const {
    // The caller sets DlugoscOpisu to the length of Opis; a length beyond the text is not written
    // as bytes nobody has, it shrinks to the text.
    return std::clamp<int>(DlugoscOpisu, 0, static_cast<int>(Opis.size()));
}

QByteArray TPlikPortfela::DoBajtow() const {
    TNaglowekPortfela n = *this;
    n.DlugoscOpisu = DlugoscZapisywanegoOpisu();
    n.LiczbaOpPap = PosPapiery.Liczba();
    n.LiczbaOpFin = OperacjeFin.Liczba();
    QByteArray b;
    b.reserve(1 + RozmiarNaglowka + n.DlugoscOpisu + PosPapiery.Liczba() * qsizetype(TOpPap::Rozmiar) +
              OperacjeFin.Liczba() * qsizetype(TOpFin::Rozmiar));
    b.append(static_cast<char>(WersjaPlikuPortfela));
    TBajty<TNaglowekPortfela::Rozmiar> naglowek;
    n.PiszNaglowekDo(naglowek.data());
    b.append(reinterpret_cast<const char*>(naglowek.data()), RozmiarNaglowka);
    b.append(Opis.left(n.DlugoscOpisu));
    DopiszRekordy(b, PosPapiery.Rekordy());
    DopiszRekordy(b, OperacjeFin.Rekordy());
    return b;
}

bool TPlikPortfela::Zapisz(const QString& sciezka) {
    DlugoscOpisu = DlugoscZapisywanegoOpisu();
    LiczbaOpPap = PosPapiery.Liczba();
    LiczbaOpFin = OperacjeFin.Liczba();
    const QByteArray dane = DoBajtow();
    const qsizetype koniecNaglowka = 1 + RozmiarNaglowka;
    const qsizetype koniecOpisu = koniecNaglowka + DlugoscOpisu;

    // Unbuffered, so a failing write is seen at the part of the file it belongs to.
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw TBladWeWy(QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, plik.errorString()));
    }
    auto pisz = [&](qsizetype od, qsizetype ile) {
        return plik.write(dane.constData() + od, ile) == ile;
    };
    if (!pisz(0, koniecNaglowka)) {
        plik.cancelWriting();
        komunikaty_.PokazBlad(Blad::ZapisNaglowka.Tekst(), Blad::ZapisNaglowka.Numer());
        return false;
    }
    if (!pisz(koniecNaglowka, DlugoscOpisu)) {
        plik.cancelWriting();
        komunikaty_.PokazBlad(Blad::ZapisOpisu.Tekst(), Blad::ZapisOpisu.Numer());
        return false;
    }
    if (!pisz(koniecOpisu, dane.size() - koniecOpisu) || !plik.commit()) {
        const QString blad = plik.errorString();
        plik.cancelWriting();
        throw TBladWeWy(QStringLiteral("Błąd zapisu pliku %1: %2").arg(sciezka, blad));
    }
    return true;
}

void TPlikPortfela::PiszNaglowek(TDokument& d) const {
    const QString crlf = QStringLiteral("\r\n");
    const QString separator = QString(186, QLatin1Char('-')) + crlf + crlf;
    d.Wyczysc();
    d.Dodaj(QStringLiteral("Nazwa: "), Kolory::Zielony);
    d.Dodaj(Nazwa.Tekst() + crlf, Kolory::Czarny);
    d.Dodaj(QStringLiteral("Właściciel: "), Kolory::Zielony);
    d.Dodaj(Wlasciciel.Tekst() + crlf, Kolory::Czarny);
    d.Dodaj(separator, Kolory::Morski);
    d.Dodaj(QStringLiteral("Opis: \r\n "), Kolory::Zielony);
    d.Dodaj(ZCp1250(OpisDoRaportu), Kolory::Czarny);
    d.Dodaj(crlf, Kolory::Czarny);
    d.Dodaj(separator, Kolory::Morski);

    struct TLinia {
        const TNapis256* tabela;
        double wartosc;
        const char* rodzaj;
        const char* jednostka;
    };
    const std::array<TLinia, 4> linie = {{
        {&TabProwA, ProwLinA, "akcji", "%"},
        {&TabProwO, ProwLinO, "obligacji", "%"},
        {&TabProwF, ProwLinF, "kontraktów", " zl/szt."},
        {&TabProwW, ProwLinW, "warrantów", "%"},
    }};
    for (const TLinia& l : linie) {
        const QString rodzaj = QString::fromUtf8(l.rodzaj);
        if (l.tabela->Bajty() == ZnacznikLiniowej) {
            d.Dodaj(QStringLiteral("Prowizja od ") + rodzaj + QStringLiteral(" liniowa. Wartość: "),
                    Kolory::Zielony);
            d.Dodaj(LiczbaOgolna(l.wartosc, 15) + QString::fromUtf8(l.jednostka), Kolory::Czarny);
        } else {
            d.Dodaj(QStringLiteral("Prowizja od ") + rodzaj + QStringLiteral(" z tabeli: "), Kolory::Zielony);
            d.Dodaj(l.tabela->Tekst(), Kolory::Czarny);
        }
        d.Dodaj(crlf, Kolory::Czarny);
    }
    d.Dodaj(separator, Kolory::Zielony);
}

double TPlikPortfela::ObliczProwizje(int typ, double kwota) const {
    if (typ < 0 || typ >= LiczbaTypow) {
        return 0;
    }
    return Prowizje[static_cast<std::size_t>(typ)].Oblicz(typ, kwota);
}

QString TPlikPortfela::OpisTekst() const {
    return ZCp1250(Opis);
}

void TPlikPortfela::UstawOpis(const QString& tekst) {
    Opis = DoCp1250(tekst);
    OpisDoRaportu = OpisZeSpacjami(Opis);
    DlugoscOpisu = static_cast<std::int32_t>(Opis.size());
}

} // namespace merkat
