#include "core/market/NotowaniaTekstoweScalanie.h"

#include "core/common/Bajty.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursowIndeks.h"
#include "core/market/RekordyKursow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace merkat {
namespace {

constexpr qint64 RozmiarPelny = static_cast<qint64>(TKursPelny::Rozmiar);
constexpr qint64 RozmiarBazy = static_cast<qint64>(TKursBazy::Rozmiar);
constexpr qint64 OffsetDaty = 16; // the day follows the name in both record layouts
constexpr qint64 RekordowWBloku = 32768;
constexpr qsizetype RozmiarBufora = qsizetype(4) << 20;

// Thrown inside the merge when the progress callback asks to stop.
struct TPrzerwanie {};
// Thrown inside a pass when the file turns out to be out of day order (see Przebieg).
struct TPozaPorzadkiem {};

QString Uszkodzony(const QString& sciezka) {
    return QStringLiteral("Plik %1 jest uszkodzony: jego długość nie jest wielokrotnością rekordu")
        .arg(sciezka);
}

qint64 DlugoscPliku(const QString& sciezka, qint64 rozmiarRekordu) {
    const QFileInfo info(sciezka);
    if (!info.isFile()) {
        return 0;
    }
    if (info.size() % rozmiarRekordu != 0) {
        throw TBladWeWy(Uszkodzony(sciezka));
    }
    return info.size();
}

// A rewritten database file: written beside the old one and put in its place only by Zatwierdz.
class TWyjscie {
public:
    explicit TWyjscie(const QString& sciezka) : plik_(sciezka) {
        // Unbuffered, with our own buffer: every write's result is seen where it happens.
        if (!plik_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            throw TBladWeWy(
                QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, plik_.errorString()));
        }
        bufor_.reserve(RozmiarBufora);
    }
    void Dopisz(const std::uint8_t* dane, qint64 ile) {
        bufor_.append(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(ile));
        if (bufor_.size() >= RozmiarBufora) {
            Oproznij();
        }
    }
    void Zatwierdz() {
        Oproznij();
        if (!plik_.flush() || !plik_.commit()) {
            Blad();
        }
    }
    void Porzuc() { plik_.cancelWriting(); }

private:
    void Oproznij() {
        if (!bufor_.isEmpty() && plik_.write(bufor_) != bufor_.size()) {
            Blad();
        }
        bufor_.clear();
    }
    [[noreturn]] void Blad() {
        const QString blad = plik_.errorString();
        plik_.cancelWriting();
        throw TBladWeWy(QStringLiteral("Błąd zapisu pliku %1: %2").arg(plik_.fileName(), blad));
    }

    QSaveFile plik_;
    QByteArray bufor_;
};

// A quote of the import waiting for its place in the files.
struct TNowy {
    double dzien = 0; // whole day
    int historia = 0;
    int sesja = 0;
    int papier = 0;          // index of the name
    bool powtorzony = false; // an earlier quote of the import has the same name and day
    bool wBazie = false;     // the deciding file holds the name and day
    bool wPliku = false;     // the file of the current pass holds it
    bool zapisany = false;   // written in the current pass
};

// The length byte (as the record's text has it) and the first character of a record's name.
std::size_t Poczatek(const std::uint8_t* nazwa) {
    const std::size_t dlugosc = std::min<std::size_t>(nazwa[0], TNapis16::MaksDlugosc);
    return dlugosc << 8 | nazwa[1];
}

enum class TRola {
    Decydujaca, // the file whose records decide what the database already has
    Druga,      // the other one: gets what the deciding one took, unless it holds it already
};

class TScalanie {
public:
    TScalanie(const QString& katalog, const std::vector<THistoriaTekstowa>& historie, const TPostep& postep);
    TScalenie Scal();

private:
    void Przygotuj();
    int ZnajdzNowy(int papier, double dzien) const;
    bool DoZapisu(const TNowy& n, TRola rola) const {
        return !n.powtorzony && !n.wPliku && (rola == TRola::Decydujaca || !n.wBazie);
    }
    void PiszPelny(const TNowy& n, std::uint8_t* cel) const;
    void PiszBazy(const TNowy& n, std::uint8_t* cel) const;

    // One pass over a database file into `wy`: its records with the import's quotes of each day
    // after them. Whether the file holds a quote is known once the file has passed its day, which
    // a file in day order always does before the quote is written. Throws TPozaPorzadkiem when a
    // record shows a quote already written to be in the file; the pass is then repeated with the
    // whole file looked through first. Returns the number of quotes written through `dopisane`.
    void Przebieg(const QString& sciezka, qint64 rozmiar, TRola rola, bool przejrzyjNajpierw, TWyjscie& wy,
                  qint64& dopisane);
    qint64 PrzebiegPelny(const QString& sciezka, qint64 rozmiar, TRola rola, std::unique_ptr<TWyjscie>& wy);
    // Marks the quotes of the import that the record at `p` (of day `dzien`) already holds; false
    // when one of them has been written in this pass.
    bool Oznacz(const std::uint8_t* p, double dzien, TRola rola);
    void Czytaj(QFile& plik, qint64 rozmiar, const std::function<void(const std::uint8_t*, qint64)>& blok);
    void Postep(qint64 bajtow);
    void ScalKur(int papier);

    QDir katalog_;
    const std::vector<THistoriaTekstowa>& historie_;
    const TPostep& postep_;
    qint64 wszystkie_ = 0;
    qint64 zrobione_ = 0;

    std::vector<TNowy> nowe_; // by day, then in the order of the import
    TIndeksNazw nazwy_;
    std::vector<TNapis16> napisy_;                                // per name
    std::vector<std::vector<std::pair<double, int>>> dniPapieru_; // per name: (day, index in nowe_) by day
    std::function<void(const TNowy&, std::uint8_t*)> pisz_;
    // Length and first character of every imported name: most records of a large database
    // belong to other names and are passed over without a hash lookup.
    std::bitset<65536> poczatki_;
};

TScalanie::TScalanie(const QString& katalog, const std::vector<THistoriaTekstowa>& historie,
                     const TPostep& postep)
    : katalog_(katalog), historie_(historie), postep_(postep) {}

void TScalanie::Przygotuj() {
    for (std::size_t h = 0; h < historie_.size(); ++h) {
        const THistoriaTekstowa& historia = historie_[h];
        TKluczNazwy klucz;
        if (NazwaPapieru(historia.Nazwa) != historia.Nazwa || !KluczNazwy(historia.Nazwa, klucz)) {
            throw TBladWeWy(QStringLiteral("Nazwa \"%1\" nie może być nazwą papieru").arg(historia.Nazwa));
        }
        int papier = nazwy_.Znajdz(klucz);
        if (papier < 0) {
            papier = nazwy_.Dodaj(klucz);
            napisy_.emplace_back(historia.Nazwa);
            std::uint8_t pole[TNapis16::Rozmiar];
            napisy_.back().Pisz(pole);
            poczatki_.set(Poczatek(pole));
        }
        for (std::size_t s = 0; s < historia.Sesje.size(); ++s) {
            TNowy n;
            n.dzien = std::trunc(historia.Sesje[s].Data);
            n.historia = static_cast<int>(h);
            n.sesja = static_cast<int>(s);
            n.papier = papier;
            nowe_.push_back(n);
        }
    }
    std::stable_sort(nowe_.begin(), nowe_.end(),
                     [](const TNowy& a, const TNowy& b) { return a.dzien < b.dzien; });
    dniPapieru_.resize(napisy_.size());
    for (std::size_t i = 0; i < nowe_.size(); ++i) {
        auto& dni = dniPapieru_[static_cast<std::size_t>(nowe_[i].papier)];
        if (!dni.empty() && dni.back().first == nowe_[i].dzien) {
            nowe_[i].powtorzony = true;
        } else {
            dni.emplace_back(nowe_[i].dzien, static_cast<int>(i));
        }
    }
}

int TScalanie::ZnajdzNowy(int papier, double dzien) const {
    const auto& dni = dniPapieru_[static_cast<std::size_t>(papier)];
    const auto it = std::lower_bound(dni.begin(), dni.end(), dzien,
                                     [](const std::pair<double, int>& a, double d) { return a.first < d; });
    return it != dni.end() && it->first == dzien ? it->second : -1;
}

void TScalanie::PiszPelny(const TNowy& n, std::uint8_t* cel) const {
    const THistoriaTekstowa& h = historie_[static_cast<std::size_t>(n.historia)];
    const TSesjaTekstowa& s = h.Sesje[static_cast<std::size_t>(n.sesja)];
    KursPelnyDnia(napisy_[static_cast<std::size_t>(n.papier)], n.dzien, s.Otwarcie, s.Maksimum, s.Minimum,
                  s.Zamkniecie, s.Wolumen, h.Typ)
        .Pisz(cel);
}

void TScalanie::PiszBazy(const TNowy& n, std::uint8_t* cel) const {
    const THistoriaTekstowa& h = historie_[static_cast<std::size_t>(n.historia)];
    KursBazyDnia(napisy_[static_cast<std::size_t>(n.papier)], n.dzien,
                 h.Sesje[static_cast<std::size_t>(n.sesja)].Zamkniecie, h.Typ)
        .Pisz(cel);
}

void TScalanie::Postep(qint64 bajtow) {
    zrobione_ = std::min(wszystkie_, zrobione_ + bajtow);
    if (postep_ && !postep_(zrobione_, wszystkie_)) {
        throw TPrzerwanie{};
    }
}

void TScalanie::Czytaj(QFile& plik, qint64 rozmiar,
                       const std::function<void(const std::uint8_t*, qint64)>& blok) {
    const qint64 rekordow = plik.size() / rozmiar;
    std::vector<std::uint8_t> bufor(static_cast<std::size_t>(std::min(rekordow, RekordowWBloku) * rozmiar));
    for (qint64 przeczytane = 0; przeczytane < rekordow;) {
        const qint64 ile = std::min(RekordowWBloku, rekordow - przeczytane);
        const qint64 bajtow = ile * rozmiar;
        qint64 jest = 0;
        while (jest < bajtow) {
            const qint64 n = plik.read(reinterpret_cast<char*>(bufor.data()) + jest, bajtow - jest);
            if (n <= 0) {
                throw TBladWeWy(
                    QStringLiteral("Błąd odczytu pliku %1: %2").arg(plik.fileName(), plik.errorString()));
            }
            jest += n;
        }
        blok(bufor.data(), ile);
        przeczytane += ile;
    }
}

bool TScalanie::Oznacz(const std::uint8_t* p, double dzien, TRola rola) {
    if (!poczatki_[Poczatek(p)]) {
        return true;
    }
    const int papier = nazwy_.Znajdz(KluczNazwy(TNapis16::Czytaj(p)));
    if (papier < 0) {
        return true;
    }
    const int i = ZnajdzNowy(papier, dzien);
    if (i < 0) {
        return true;
    }
    TNowy& n = nowe_[static_cast<std::size_t>(i)];
    if (n.zapisany) {
        return false;
    }
    n.wPliku = true;
    if (rola == TRola::Decydujaca) {
        n.wBazie = true;
    }
    return true;
}

void TScalanie::Przebieg(const QString& sciezka, qint64 rozmiar, TRola rola, bool przejrzyjNajpierw,
                         TWyjscie& wy, qint64& dopisane) {
    for (TNowy& n : nowe_) {
        n.wPliku = false;
        n.zapisany = false;
        if (rola == TRola::Decydujaca) {
            n.wBazie = false;
        }
    }
    dopisane = 0;
    std::vector<std::uint8_t> rekord(static_cast<std::size_t>(rozmiar));
    std::size_t nastepny = 0;
    // Writes the waiting quotes of days before `dzien`.
    const auto dopiszPrzed = [&](double dzien) {
        for (; nastepny < nowe_.size() && nowe_[nastepny].dzien < dzien; ++nastepny) {
            TNowy& n = nowe_[nastepny];
            if (DoZapisu(n, rola)) {
                pisz_(n, rekord.data());
                wy.Dopisz(rekord.data(), rozmiar);
                n.zapisany = true;
                ++dopisane;
            }
        }
    };

    QFile plik(sciezka);
    const bool jest = QFileInfo(sciezka).isFile();
    if (jest && !plik.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw TBladWeWy(QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, plik.errorString()));
    }
    if (jest && przejrzyjNajpierw) {
        Czytaj(plik, rozmiar, [&](const std::uint8_t* p, qint64 ile) {
            for (qint64 i = 0; i < ile; ++i, p += rozmiar) {
                const double dzien = CzytajLE<double>(p + OffsetDaty);
                if (std::isfinite(dzien)) {
                    Oznacz(p, std::trunc(dzien), rola);
                }
            }
            Postep(0);
        });
        if (!plik.seek(0)) {
            throw TBladWeWy(QStringLiteral("Błąd odczytu pliku %1: %2").arg(sciezka, plik.errorString()));
        }
    }
    if (jest) {
        Czytaj(plik, rozmiar, [&](const std::uint8_t* p, qint64 ile) {
            // The file's records are copied in runs; the import's quotes go in between.
            const std::uint8_t* run = p;
            for (qint64 i = 0; i < ile; ++i, p += rozmiar) {
                const double dzien = CzytajLE<double>(p + OffsetDaty);
                if (!std::isfinite(dzien)) {
                    continue; // a damaged day: kept where it is, it has no place to compare
                }
                const double d = std::trunc(dzien);
                if (nastepny < nowe_.size() && nowe_[nastepny].dzien < d) {
                    wy.Dopisz(run, p - run);
                    run = p;
                    dopiszPrzed(d);
                }
                if (!przejrzyjNajpierw && poczatki_[Poczatek(p)] && !Oznacz(p, d, rola)) {
                    throw TPozaPorzadkiem{};
                }
            }
            wy.Dopisz(run, p - run);
            Postep(ile * rozmiar);
        });
    }
    dopiszPrzed(std::numeric_limits<double>::infinity());
}

qint64 TScalanie::PrzebiegPelny(const QString& sciezka, qint64 rozmiar, TRola rola,
                                std::unique_ptr<TWyjscie>& wy) {
    pisz_ = rozmiar == RozmiarPelny ? std::function<void(const TNowy&, std::uint8_t*)>(
                                          [this](const TNowy& n, std::uint8_t* c) { PiszPelny(n, c); })
                                    : [this](const TNowy& n, std::uint8_t* c) {
                                          PiszBazy(n, c);
                                      };
    const qint64 przed = zrobione_;
    qint64 dopisane = 0;
    wy = std::make_unique<TWyjscie>(sciezka);
    try {
        Przebieg(sciezka, rozmiar, rola, false, *wy, dopisane);
    } catch (const TPozaPorzadkiem&) {
        wy->Porzuc();
        zrobione_ = przed;
        wy = std::make_unique<TWyjscie>(sciezka);
        Przebieg(sciezka, rozmiar, rola, true, *wy, dopisane);
    }
    return dopisane;
}

void TScalanie::ScalKur(int papier) {
    std::vector<const TNowy*> nowe;
    for (const auto& [dzien, i] : dniPapieru_[static_cast<std::size_t>(papier)]) {
        const TNowy& n = nowe_[static_cast<std::size_t>(i)];
        if (!n.wBazie) {
            nowe.push_back(&n);
        }
    }
    if (nowe.empty()) {
        return;
    }
    const QString nazwaPliku = napisy_[static_cast<std::size_t>(papier)].Tekst() + QStringLiteral(".kur");
    // Found without regard to letter case, as the company rename finds these files.
    QString sciezka = ZnajdzBezWielkosciLiter(katalog_.path(), nazwaPliku);
    QByteArray stare;
    if (sciezka.isEmpty()) {
        sciezka = katalog_.filePath(nazwaPliku);
    } else {
        stare = CzytajCalyPlik(sciezka);
        if (stare.size() % RozmiarPelny != 0) {
            throw TBladWeWy(Uszkodzony(sciezka));
        }
    }
    // The company's file may hold a day the database lacks: it keeps its record.
    const TKluczNazwy klucz = nazwy_.Klucz(papier);
    QSet<double> dniPliku;
    const auto* poczatek = reinterpret_cast<const std::uint8_t*>(stare.constData());
    const qint64 rekordow = stare.size() / RozmiarPelny;
    for (qint64 i = 0; i < rekordow; ++i) {
        const std::uint8_t* p = poczatek + i * RozmiarPelny;
        const double dzien = CzytajLE<double>(p + OffsetDaty);
        if (std::isfinite(dzien) && KluczNazwy(TNapis16::Czytaj(p)) == klucz) {
            dniPliku.insert(std::trunc(dzien));
        }
    }
    std::erase_if(nowe, [&](const TNowy* n) { return dniPliku.contains(n->dzien); });
    if (nowe.empty()) {
        return;
    }
    QByteArray wynik;
    wynik.reserve(stare.size() + static_cast<qsizetype>(nowe.size()) * RozmiarPelny);
    std::uint8_t rekord[TKursPelny::Rozmiar];
    std::size_t nastepny = 0;
    const auto dopiszPrzed = [&](double dzien) {
        for (; nastepny < nowe.size() && nowe[nastepny]->dzien < dzien; ++nastepny) {
            PiszPelny(*nowe[nastepny], rekord);
            wynik.append(reinterpret_cast<const char*>(rekord), RozmiarPelny);
        }
    };
    for (qint64 i = 0; i < rekordow; ++i) {
        const std::uint8_t* p = poczatek + i * RozmiarPelny;
        const double dzien = CzytajLE<double>(p + OffsetDaty);
        if (std::isfinite(dzien)) {
            dopiszPrzed(std::trunc(dzien));
        }
        wynik.append(reinterpret_cast<const char*>(p), RozmiarPelny);
    }
    dopiszPrzed(std::numeric_limits<double>::infinity());
    ZapiszAtomowo(sciezka, wynik);
}

TScalenie TScalanie::Scal() {
    Przygotuj();
    TScalenie wynik;
    wynik.Historie.resize(historie_.size());
    if (nowe_.empty()) {
        return wynik;
    }
    if (!katalog_.exists() && !QDir().mkpath(katalog_.path())) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć folderu %1").arg(katalog_.path()));
    }
    const QString sciezkaAll = katalog_.filePath(QStringLiteral("wgpw_all.dat"));
    const QString sciezkaBazy = katalog_.filePath(QStringLiteral("wgpw.dat"));
    const bool jestAll = QFileInfo(sciezkaAll).isFile();
    if (jestAll && !QFileInfo(sciezkaBazy).isFile()) {
        throw TBladWeWy(QStringLiteral("Brak pliku %1").arg(sciezkaBazy));
    }
    wszystkie_ = DlugoscPliku(sciezkaAll, RozmiarPelny) + DlugoscPliku(sciezkaBazy, RozmiarBazy);

    // The full history decides what the database has; without one, wgpw.dat does.
    std::unique_ptr<TWyjscie> wyAll;
    std::unique_ptr<TWyjscie> wyBazy;
    qint64 dopisaneAll = 0;
    qint64 dopisaneBazy = 0;
    try {
        if (jestAll || !QFileInfo(sciezkaBazy).isFile()) {
            dopisaneAll = PrzebiegPelny(sciezkaAll, RozmiarPelny, TRola::Decydujaca, wyAll);
            dopisaneBazy = PrzebiegPelny(sciezkaBazy, RozmiarBazy, TRola::Druga, wyBazy);
        } else {
            dopisaneBazy = PrzebiegPelny(sciezkaBazy, RozmiarBazy, TRola::Decydujaca, wyBazy);
            dopisaneAll = PrzebiegPelny(sciezkaAll, RozmiarPelny, TRola::Druga, wyAll);
        }
        Postep(0);
    } catch (const TPrzerwanie&) {
        for (TWyjscie* wy : {wyAll.get(), wyBazy.get()}) {
            if (wy != nullptr) {
                wy->Porzuc();
            }
        }
        wynik.Przerwane = true;
        return wynik;
    } catch (...) {
        for (TWyjscie* wy : {wyAll.get(), wyBazy.get()}) {
            if (wy != nullptr) {
                wy->Porzuc();
            }
        }
        throw;
    }

    for (const TNowy& n : nowe_) {
        TWynikScalania& w = wynik.Historie[static_cast<std::size_t>(n.historia)];
        if (n.powtorzony || n.wBazie) {
            ++w.Pominiete;
        } else {
            ++w.Dopisane;
        }
    }
    try {
        for (int papier = 0; papier < static_cast<int>(napisy_.size()); ++papier) {
            ScalKur(papier);
        }
        // The company files first, then wgpw.dat, then the full history: should a later write
        // fail, a repeated import finds the quotes still missing from the full history and adds
        // them, while the files written before skip what they already hold.
        if (dopisaneBazy > 0) {
            wyBazy->Zatwierdz();
        } else {
            wyBazy->Porzuc();
        }
        if (dopisaneAll > 0) {
            wyAll->Zatwierdz();
        } else {
            wyAll->Porzuc();
        }
    } catch (...) {
        wyBazy->Porzuc();
        wyAll->Porzuc();
        throw;
    }
    return wynik;
}

} // namespace

TScalenie ScalHistorie(const QString& katalogKursow, const std::vector<THistoriaTekstowa>& historie,
                       const TPostep& postep) {
    return TScalanie(katalogKursow, historie, postep).Scal();
}

} // namespace merkat
