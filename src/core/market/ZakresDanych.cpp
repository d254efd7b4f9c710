#include "core/market/ZakresDanych.h"

#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/market/RekordyKursow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>

#include <sys/stat.h>

namespace merkat {
namespace {

const QString PlikHistorii = QStringLiteral("wgpw_all.dat");
const QString PlikBazy = QStringLiteral("wgpw.dat");

// A file of fixed-size records read block by block. A partial record at the end is no record.
class TCzytnikBlokow {
public:
    TCzytnikBlokow(const QString& sciezka, std::size_t rozmiarRekordu, qint64 wBloku = RekordowWBloku)
        : plik_(sciezka), rozmiar_(static_cast<qint64>(rozmiarRekordu)), wBloku_(wBloku) {
        if (!plik_.open(QIODevice::ReadOnly)) {
            throw TBladWeWy(
                QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, plik_.errorString()));
        }
        rekordow_ = plik_.size() / rozmiar_;
        bufor_.resize(static_cast<qsizetype>(wBloku_ * rozmiar_));
    }
    qint64 Rekordow() const { return rekordow_; }
    qint64 Przeczytane() const { return przeczytane_; }
    QString Nazwa() const { return plik_.fileName(); }

    // The next block: its first record and the number of records; 0 at the end.
    qint64 Nastepny(const std::uint8_t*& dane) {
        const qint64 ile = std::min(wBloku_, rekordow_ - przeczytane_);
        if (ile <= 0) {
            return 0;
        }
        Czytaj(ile, dane);
        return ile;
    }
    // The block of at most `ile` records from record `od` on; the number read.
    qint64 Blok(qint64 od, qint64 ile, const std::uint8_t*& dane) {
        ile = std::min({ile, wBloku_, rekordow_ - od});
        if (od != przeczytane_ && !plik_.seek(od * rozmiar_)) {
            throw TBladWeWy(
                QStringLiteral("Błąd odczytu pliku %1: %2").arg(plik_.fileName(), plik_.errorString()));
        }
        przeczytane_ = od;
        Czytaj(ile, dane);
        return ile;
    }

private:
    void Czytaj(qint64 ile, const std::uint8_t*& dane) {
        if (plik_.read(bufor_.data(), ile * rozmiar_) != ile * rozmiar_) {
            throw TBladWeWy(
                QStringLiteral("Błąd odczytu pliku %1: %2").arg(plik_.fileName(), plik_.errorString()));
        }
        przeczytane_ += ile;
        dane = reinterpret_cast<const std::uint8_t*>(bufor_.constData());
    }

    QFile plik_;
    qint64 rozmiar_;
    qint64 wBloku_;
    qint64 rekordow_ = 0;
    qint64 przeczytane_ = 0;
    QByteArray bufor_;
};

// Month keys by day: the file is grouped by day, so most records ask for the day just asked.
class TMiesiaceDni {
public:
    // The key of the record's day; throws when the stored value is no calendar day.
    const QString& Klucz(double data, const TCzytnikBlokow& plik, qint64 numer) {
        const double dzien = std::isfinite(data) ? std::trunc(data) : data;
        if (dzien != ostatniDzien_ || ostatni_ == nullptr) {
            auto it = klucze_.find(dzien);
            if (it == klucze_.end()) {
                QString klucz = KluczMiesiaca(dzien);
                if (klucz.isEmpty()) {
                    throw TBladWeWy(
                        QStringLiteral("Uszkodzony rekord %1 pliku %2: data nie jest dniem kalendarza")
                            .arg(numer + 1)
                            .arg(plik.Nazwa()));
                }
                it = klucze_.emplace(dzien, std::move(klucz)).first;
            }
            ostatniDzien_ = dzien;
            ostatni_ = &it->second;
        }
        return *ostatni_;
    }

private:
    std::unordered_map<double, QString> klucze_;
    double ostatniDzien_ = 0;
    const QString* ostatni_ = nullptr;
};

// What tells one version of a file from another without reading it: the device and inode (an
// atomic rewrite makes a new one), the size, the modification and the change time (which no
// program can set back).
std::vector<qint64> StempelPliku(const QString& sciezka) {
    struct stat st {};
    if (::stat(QFile::encodeName(sciezka).constData(), &st) != 0) {
        return {};
    }
    return {static_cast<qint64>(st.st_dev),          static_cast<qint64>(st.st_ino),
            static_cast<qint64>(st.st_size),         static_cast<qint64>(st.st_mtim.tv_sec),
            static_cast<qint64>(st.st_mtim.tv_nsec), static_cast<qint64>(st.st_ctim.tv_sec),
            static_cast<qint64>(st.st_ctim.tv_nsec)};
}

// A listing of a file whose months change more often than this keeps no index: reading its runs
// would cost more than reading the file.
qint64 NajwiecejPrzebiegow(qint64 rekordow) {
    return std::max<qint64>(4096, rekordow / 64);
}

} // namespace

QString KluczMiesiaca(int rok, int miesiac) {
    return QStringLiteral("%1 %2 (%3)")
        .arg(rok, 4, 10, QLatin1Char('0'))
        .arg(miesiac, 2, 10, QLatin1Char('0'))
        .arg(QLocale(QLocale::Polish).standaloneMonthName(miesiac, QLocale::LongFormat));
}

QString KluczMiesiaca(double dni) {
    const QDate d = DataZDni(dni);
    return d.isValid() ? KluczMiesiaca(d.year(), d.month()) : QString();
}

TListaMiesiecy ZaladujMiesiace(const QString& katalogKursow, IKomunikaty& k, const TPostep& postep) {
    const QDir katalog(katalogKursow);
    TListaMiesiecy lista;
    const QString sciezkaHistorii = katalog.filePath(PlikHistorii);
    if (!QFileInfo(sciezkaHistorii).isFile()) {
        k.PokazInfo(QStringLiteral("Brak notowań!"));
        return lista;
    }
    const std::vector<qint64> stempel = StempelPliku(sciezkaHistorii);
    TCzytnikBlokow historia(sciezkaHistorii, TKursPelny::Rozmiar);
    std::unique_ptr<TCzytnikBlokow> baza;
    if (QFileInfo::exists(katalog.filePath(PlikBazy))) {
        baza = std::make_unique<TCzytnikBlokow>(katalog.filePath(PlikBazy), TKursBazy::Rozmiar);
    }
    const qint64 wszystkie = historia.Rekordow() + (baza ? baza->Rekordow() : 0);
    TRzadkiPostep raport(postep, wszystkie);
    QHash<QString, std::size_t> indeks;
    TMiesiaceDni miesiace;
    auto indeksMiesiecy = std::make_shared<TIndeksMiesiecy>();
    bool zIndeksem = true;

    lista.Wynik = TWynikZakresu::Przerwany;
    const std::uint8_t* dane = nullptr;
    // The file is grouped by day: the month is looked up only when the day's key changes.
    const QString* ostatniKlucz = nullptr;
    std::size_t ostatniMiesiac = 0;
    while (const qint64 ile = historia.Nastepny(dane)) {
        const qint64 pierwszy = historia.Przeczytane() - ile;
        for (qint64 i = 0; i < ile; ++i) {
            const double data =
                CzytajLE<double>(dane + i * static_cast<qint64>(TKursPelny::Rozmiar) + PelnyOff::Data);
            const QString& klucz = miesiace.Klucz(data, historia, pierwszy + i);
            if (&klucz != ostatniKlucz) {
                ostatniKlucz = &klucz;
                const auto it = indeks.constFind(klucz);
                if (it == indeks.constEnd()) {
                    ostatniMiesiac = lista.Miesiace.size();
                    indeks.insert(klucz, ostatniMiesiac);
                    lista.Miesiace.push_back({klucz, false});
                    indeksMiesiecy->Klucze.push_back(klucz);
                } else {
                    ostatniMiesiac = *it;
                }
            }
            if (!zIndeksem) {
                continue;
            }
            std::vector<TIndeksMiesiecy::TPrzebieg>& p = indeksMiesiecy->Przebiegi;
            if (!p.empty() && p.back().Miesiac == ostatniMiesiac) {
                ++p.back().Ile;
            } else if (static_cast<qint64>(p.size()) < NajwiecejPrzebiegow(historia.Rekordow())) {
                p.push_back({pierwszy + i, 1, ostatniMiesiac});
            } else {
                zIndeksem = false;
                p.clear();
            }
        }
        if (!raport(historia.Przeczytane())) {
            return lista;
        }
    }
    if (baza) {
        TMiesiaceDni miesiaceBazy;
        const QString* ostatni = nullptr;
        while (const qint64 ile = baza->Nastepny(dane)) {
            for (qint64 i = 0; i < ile; ++i) {
                const double data =
                    CzytajLE<double>(dane + i * static_cast<qint64>(TKursBazy::Rozmiar) + BazyOff::Data);
                const QString& klucz = miesiaceBazy.Klucz(data, *baza, baza->Przeczytane() - ile + i);
                if (&klucz == ostatni) {
                    continue;
                }
                ostatni = &klucz;
                const auto it = indeks.constFind(klucz);
                if (it != indeks.constEnd()) {
                    lista.Miesiace[*it].Zaznaczony = true;
                }
            }
            if (!raport(historia.Rekordow() + baza->Przeczytane())) {
                return lista;
            }
        }
    }
    std::sort(lista.Miesiace.begin(), lista.Miesiace.end(),
              [](const TMiesiac& a, const TMiesiac& b) { return a.Klucz < b.Klucz; });
    lista.Wynik = TWynikZakresu::Zakonczony;
    // The index holds only if the file did not change while it was read.
    if (zIndeksem && !stempel.empty() && StempelPliku(sciezkaHistorii) == stempel) {
        indeksMiesiecy->Stempel = stempel;
        lista.Indeks = std::move(indeksMiesiecy);
    }
    return lista;
}

namespace {

// Rebuilds wgpw.dat from the runs `przebiegi` of the history (all of it without an index), the
// records of ticked months only. With an index every record read must be of a ticked month;
// nullopt when one is not (the file is not the one indexed), and nothing is replaced.
std::optional<TWynikZakresu> Przebuduj(const QDir& katalog, const QSet<QString>& zaznaczone,
                                       const TPostep& postep, const TIndeksMiesiecy* indeks) {
    // An index's runs are read in larger blocks: they are all kept.
    TCzytnikBlokow historia(katalog.filePath(PlikHistorii), TKursPelny::Rozmiar,
                            indeks ? 8 * RekordowWBloku : RekordowWBloku);
    std::vector<std::pair<qint64, qint64>> przebiegi; // first record, end
    if (indeks) {
        for (const TIndeksMiesiecy::TPrzebieg& p : indeks->Przebiegi) {
            if (!zaznaczone.contains(indeks->Klucze[p.Miesiac])) {
                continue;
            }
            if (!przebiegi.empty() && przebiegi.back().second == p.Od) {
                przebiegi.back().second = p.Od + p.Ile;
            } else {
                przebiegi.push_back({p.Od, p.Od + p.Ile});
            }
        }
    } else {
        przebiegi.push_back({0, historia.Rekordow()});
    }
    // The new database is written beside the old one, which stays in place, untouched, until the
    // new one is complete; only then does one rename put the new one there. Stopped, failed or
    // killed, the rebuild leaves the old database as it was.
    QSaveFile nowa(katalog.filePath(PlikBazy));
    if (!nowa.open(QIODevice::WriteOnly)) {
        throw TBladWeWy(
            QStringLiteral("Nie można zapisać pliku %1: %2").arg(nowa.fileName(), nowa.errorString()));
    }
    TRzadkiPostep raport(postep, historia.Rekordow());
    TMiesiaceDni miesiaceDni;
    // Whether the month of the day just seen is ticked: the file is grouped by day, so the month
    // changes rarely and is asked for by its key's cached copy.
    const QString* ostatniKlucz = nullptr;
    bool ostatniWybrany = false;
    QByteArray blok(static_cast<qsizetype>(8 * RekordowWBloku * TKursBazy::Rozmiar), '\0');
    const std::uint8_t* dane = nullptr;
    for (const auto& [od, do_] : przebiegi) {
        for (qint64 pozycja = od; pozycja < do_;) {
            const qint64 ile = historia.Blok(pozycja, do_ - pozycja, dane);
            auto* cel = reinterpret_cast<std::uint8_t*>(blok.data());
            for (qint64 i = 0; i < ile; ++i) {
                const std::uint8_t* r = dane + i * static_cast<qint64>(TKursPelny::Rozmiar);
                const double data = CzytajLE<double>(r + PelnyOff::Data);
                const QString& klucz = miesiaceDni.Klucz(data, historia, pozycja + i);
                if (&klucz != ostatniKlucz) {
                    ostatniKlucz = &klucz;
                    ostatniWybrany = zaznaczone.contains(klucz);
                }
                if (!ostatniWybrany) {
                    if (indeks) {
                        nowa.cancelWriting();
                        return std::nullopt;
                    }
                    continue;
                }
                // A fresh record: the name's field with zeros after the text, the unused bytes zero.
                std::memset(cel, 0, TKursBazy::Rozmiar);
                const int dlugosc = std::min<int>(r[PelnyOff::Nazwa], TNapis16::MaksDlugosc);
                cel[BazyOff::Nazwa] = static_cast<std::uint8_t>(dlugosc);
                std::memcpy(cel + BazyOff::Nazwa + 1, r + PelnyOff::Nazwa + 1,
                            static_cast<std::size_t>(dlugosc));
                std::memcpy(cel + BazyOff::Data, r + PelnyOff::Data, 8);
                std::memcpy(cel + BazyOff::Kurs, r + PelnyOff::Zamkniecie, 8);
                cel[BazyOff::Typ] = r[PelnyOff::KopiaTypu];
                cel += TKursBazy::Rozmiar;
            }
            const qint64 dlugoscBloku = cel - reinterpret_cast<std::uint8_t*>(blok.data());
            if (nowa.write(blok.constData(), dlugoscBloku) != dlugoscBloku) {
                throw TBladWeWy(
                    QStringLiteral("Błąd zapisu pliku %1: %2").arg(nowa.fileName(), nowa.errorString()));
            }
            pozycja += ile;
            if (!raport(pozycja)) {
                nowa.cancelWriting();
                return TWynikZakresu::Przerwany;
            }
        }
    }
    if (indeks && !raport(historia.Rekordow())) {
        nowa.cancelWriting();
        return TWynikZakresu::Przerwany;
    }
    // Flushed first: commit() does not notice a failing final flush of the buffered tail and
    // would put a cut database in place. The old database's space is given back after the
    // rebuild, not inside the rename.
    const TZastepowanyPlik stara(nowa.fileName());
    if (!nowa.flush() || !nowa.commit()) {
        throw TBladWeWy(QStringLiteral("Błąd zapisu pliku %1: %2").arg(nowa.fileName(), nowa.errorString()));
    }
    return TWynikZakresu::Zakonczony;
}

} // namespace

TWynikZakresu DefiniujBaze(const QString& katalogKursow, const std::vector<TMiesiac>& miesiace,
                           IKomunikaty& k, const TPostep& postep, const TIndeksMiesiecy* indeks) {
    QSet<QString> zaznaczone;
    for (const TMiesiac& m : miesiace) {
        if (m.Zaznaczony) {
            zaznaczone.insert(m.Klucz);
        }
    }
    if (zaznaczone.isEmpty()) {
        k.PokazInfo(QStringLiteral("Musisz zaznaczyć przynajmniej jeden miesiąc!"));
        return TWynikZakresu::Odmowa;
    }
    const QDir katalog(katalogKursow);
    if (indeks && !indeks->Stempel.empty() &&
        indeks->Stempel == StempelPliku(katalog.filePath(PlikHistorii))) {
        if (const std::optional<TWynikZakresu> wynik = Przebuduj(katalog, zaznaczone, postep, indeks)) {
            return *wynik;
        }
    }
    return *Przebuduj(katalog, zaznaczone, postep, nullptr);
}

} // namespace merkat
