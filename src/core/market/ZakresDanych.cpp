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
#include <unordered_map>

namespace merkat {
namespace {

const QString PlikHistorii = QStringLiteral("wgpw_all.dat");
const QString PlikBazy = QStringLiteral("wgpw.dat");

// A file of fixed-size records read block by block. A partial record at the end is no record.
class TCzytnikBlokow {
public:
    TCzytnikBlokow(const QString& sciezka, std::size_t rozmiarRekordu)
        : plik_(sciezka), rozmiar_(static_cast<qint64>(rozmiarRekordu)) {
        if (!plik_.open(QIODevice::ReadOnly)) {
            throw TBladWeWy(
                QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, plik_.errorString()));
        }
        rekordow_ = plik_.size() / rozmiar_;
        bufor_.resize(static_cast<qsizetype>(RekordowWBloku * rozmiar_));
    }
    qint64 Rekordow() const { return rekordow_; }
    qint64 Przeczytane() const { return przeczytane_; }
    QString Nazwa() const { return plik_.fileName(); }

    // The next block: its first record and the number of records; 0 at the end.
    qint64 Nastepny(const std::uint8_t*& dane) {
        const qint64 ile = std::min(RekordowWBloku, rekordow_ - przeczytane_);
        if (ile <= 0) {
            return 0;
        }
        if (plik_.read(bufor_.data(), ile * rozmiar_) != ile * rozmiar_) {
            throw TBladWeWy(
                QStringLiteral("Błąd odczytu pliku %1: %2").arg(plik_.fileName(), plik_.errorString()));
        }
        przeczytane_ += ile;
        dane = reinterpret_cast<const std::uint8_t*>(bufor_.constData());
        return ile;
    }

private:
    QFile plik_;
    qint64 rozmiar_;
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
    if (!QFileInfo(katalog.filePath(PlikHistorii)).isFile()) {
        k.PokazInfo(QStringLiteral("Brak notowań!"));
        return lista;
    }
    TCzytnikBlokow historia(katalog.filePath(PlikHistorii), TKursPelny::Rozmiar);
    std::unique_ptr<TCzytnikBlokow> baza;
    if (QFileInfo::exists(katalog.filePath(PlikBazy))) {
        baza = std::make_unique<TCzytnikBlokow>(katalog.filePath(PlikBazy), TKursBazy::Rozmiar);
    }
    const qint64 wszystkie = historia.Rekordow() + (baza ? baza->Rekordow() : 0);
    TRzadkiPostep raport(postep, wszystkie);
    QHash<QString, std::size_t> indeks;
    TMiesiaceDni miesiace;

    lista.Wynik = TWynikZakresu::Przerwany;
    const std::uint8_t* dane = nullptr;
    while (const qint64 ile = historia.Nastepny(dane)) {
        for (qint64 i = 0; i < ile; ++i) {
            const TKursPelny r = TKursPelny::Czytaj(dane + i * static_cast<qint64>(TKursPelny::Rozmiar));
            const QString& klucz = miesiace.Klucz(r.Data, historia, historia.Przeczytane() - ile + i);
            if (!indeks.contains(klucz)) {
                indeks.insert(klucz, lista.Miesiace.size());
                lista.Miesiace.push_back({klucz, false});
            }
        }
        if (!raport(historia.Przeczytane())) {
            return lista;
        }
    }
    if (baza) {
        TMiesiaceDni miesiaceBazy;
        while (const qint64 ile = baza->Nastepny(dane)) {
            for (qint64 i = 0; i < ile; ++i) {
                const TKursBazy r = TKursBazy::Czytaj(dane + i * static_cast<qint64>(TKursBazy::Rozmiar));
                const auto it =
                    indeks.constFind(miesiaceBazy.Klucz(r.Data, *baza, baza->Przeczytane() - ile + i));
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
    return lista;
}

TWynikZakresu DefiniujBaze(const QString& katalogKursow, const std::vector<TMiesiac>& miesiace,
                           IKomunikaty& k, const TPostep& postep) {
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
    TCzytnikBlokow historia(katalog.filePath(PlikHistorii), TKursPelny::Rozmiar);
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
    QByteArray blok(static_cast<qsizetype>(RekordowWBloku * TKursBazy::Rozmiar), '\0');
    const std::uint8_t* dane = nullptr;
    while (const qint64 ile = historia.Nastepny(dane)) {
        auto* cel = reinterpret_cast<std::uint8_t*>(blok.data());
        for (qint64 i = 0; i < ile; ++i) {
            const std::uint8_t* r = dane + i * static_cast<qint64>(TKursPelny::Rozmiar);
            const double data = CzytajLE<double>(r + PelnyOff::Data);
            const QString& klucz = miesiaceDni.Klucz(data, historia, historia.Przeczytane() - ile + i);
            if (&klucz != ostatniKlucz) {
                ostatniKlucz = &klucz;
                ostatniWybrany = zaznaczone.contains(klucz);
            }
            if (!ostatniWybrany) {
                continue;
            }
            // A fresh record: the name's field with zeros after the text, the unused bytes zero.
            std::memset(cel, 0, TKursBazy::Rozmiar);
            const int dlugosc = std::min<int>(r[PelnyOff::Nazwa], TNapis16::MaksDlugosc);
            cel[BazyOff::Nazwa] = static_cast<std::uint8_t>(dlugosc);
            std::memcpy(cel + BazyOff::Nazwa + 1, r + PelnyOff::Nazwa + 1, static_cast<std::size_t>(dlugosc));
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
        if (!raport(historia.Przeczytane())) {
            nowa.cancelWriting();
            return TWynikZakresu::Przerwany;
        }
    }
    // Flushed first: commit() does not notice a failing final flush of the buffered tail and
    // would put a cut database in place.
    if (!nowa.flush() || !nowa.commit()) {
        throw TBladWeWy(QStringLiteral("Błąd zapisu pliku %1: %2").arg(nowa.fileName(), nowa.errorString()));
    }
    return TWynikZakresu::Zakonczony;
}

} // namespace merkat
