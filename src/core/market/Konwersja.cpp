#include "core/market/Konwersja.h"

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/common/Rownolegle.h"
#include "core/market/KonwersjaFormaty.h"
#include "core/market/KonwersjaOdczyt.h"
#include "core/market/RekordyKursow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace merkat {
namespace {

using konwersja::THistoria;
using konwersja::TPrzerwano;
using konwersja::TWiersz;
using enum konwersja::TWartosc;

// The date texts of every date a written row uses (the field D or the file names from DATA).
std::vector<QByteArray> TekstyDat(const THistoria& h, const TWzorDaty& wzor, bool potrzebne) {
    std::vector<QByteArray> teksty(h.daty.size());
    if (!potrzebne) {
        return teksty;
    }
    for (std::size_t i = 0; i < h.daty.size(); ++i) {
        if (!h.datyWlaczone[i]) {
            continue;
        }
        teksty[i] = wzor.Tekst(h.daty[i]);
        if (teksty[i].isEmpty()) {
            throw TBladWeWy(QStringLiteral("Data notowania nie jest dniem kalendarza"));
        }
    }
    return teksty;
}

// A growing text buffer written through raw pointers: Miejsce(n) gives room for n more bytes.
struct TBufor {
    std::vector<char> dane;
    std::size_t uzyte = 0;

    char* Miejsce(std::size_t n) {
        if (uzyte + n > dane.size()) {
            dane.resize(std::max(dane.size() * 2, uzyte + n));
        }
        return dane.data() + uzyte;
    }
    void Dopisz(const char* z, std::size_t n) {
        std::memcpy(Miejsce(n), z, n);
        uzyte += n;
    }
};

// Builds the text lines of the rows.
class TLinie {
public:
    TLinie(const THistoria& h, const TUstawieniaKonwersji& u, const std::vector<QByteArray>& tekstyDat)
        : h_(h), tekstyDat_(tekstyDat), separator_(DoCp1250(u.SeparatorUzywany())),
          liczby_(u.PrzecinekDziesietny, u.SeparatorTysiecy) {
        std::size_t najdluzszaData = 0;
        for (const QByteArray& t : tekstyDat_) {
            najdluzszaData = std::max(najdluzszaData, static_cast<std::size_t>(t.size()));
        }
        for (const QChar z : u.Wartosci()) {
            pola_.push_back(static_cast<char>(z.unicode()));
            maksLinii_ += z == QLatin1Char('N')   ? TNapis16::MaksDlugosc
                          : z == QLatin1Char('D') ? najdluzszaData
                                                  : TFormatLiczby::MaksSzybki;
        }
        maksLinii_ += static_cast<std::size_t>(separator_.size()) * pola_.size() + 2;
    }

    void Pisz(TBufor& cel, std::uint32_t wiersz) const {
        const TWiersz& w = h_.wiersze[wiersz];
        char* p = cel.Miejsce(maksLinii_);
        for (std::size_t i = 0; i < pola_.size(); ++i) {
            if (i > 0) {
                std::memcpy(p, separator_.constData(), static_cast<std::size_t>(separator_.size()));
                p += separator_.size();
            }
            double liczba = 0;
            switch (pola_[i]) {
            case 'N': {
                const QByteArray& n = h_.nazwy[w.nazwa];
                std::memcpy(p, n.constData(), static_cast<std::size_t>(n.size()));
                p += n.size();
                continue;
            }
            case 'D': {
                const QByteArray& d = tekstyDat_[w.data];
                std::memcpy(p, d.constData(), static_cast<std::size_t>(d.size()));
                p += d.size();
                continue;
            }
            case 'O':
                liczba = w.wartosci[Otwarcie];
                break;
            case 'H':
                liczba = w.wartosci[Maksimum];
                break;
            case 'L':
                liczba = w.wartosci[Minimum];
                break;
            case 'C':
                liczba = w.wartosci[Zamkniecie];
                break;
            case 'V':
                liczba = w.wartosci[Wolumen];
                break;
            default:
                continue;
            }
            if (char* koniec = liczby_.PiszSzybko(p, liczba)) {
                p = koniec;
            } else {
                // The long way: the number may be longer than the room the line was given.
                const QByteArray tekst = liczby_.Tekst(liczba);
                cel.uzyte = static_cast<std::size_t>(p - cel.dane.data());
                cel.Dopisz(tekst.constData(), static_cast<std::size_t>(tekst.size()));
                p = cel.Miejsce(maksLinii_);
            }
        }
        *p++ = '\r';
        *p++ = '\n';
        cel.uzyte = static_cast<std::size_t>(p - cel.dane.data());
    }

private:
    const THistoria& h_;
    const std::vector<QByteArray>& tekstyDat_;
    std::vector<char> pola_;
    QByteArray separator_;
    TFormatLiczby liczby_;
    std::size_t maksLinii_ = 0;
};

// A run of rows written as one piece of text: rows [od, do_) of one list of rows.
struct TKawalek {
    std::size_t lista;
    std::size_t od;
    std::size_t do_;
};

// Formats the pieces on worker threads, a few pieces ahead of the writer, and hands them out in
// order. With no workers the writer's own thread formats each piece when it asks for it.
class TFormatowanie {
public:
    TFormatowanie(const TLinie& linie, const std::vector<const std::vector<std::uint32_t>*>& listy,
                  const std::vector<TKawalek>& kawalki, int watki)
        : linie_(linie), listy_(listy), kawalki_(kawalki),
          miejsca_(static_cast<std::size_t>(std::max(1, 2 * watki))) {
        for (int i = 0; i < watki; ++i) {
            watki_.emplace_back([this] { Pracuj(); });
        }
    }
    ~TFormatowanie() {
        {
            const std::lock_guard blokada(mutex_);
            koniec_ = true;
        }
        zmiana_.notify_all();
        for (std::thread& w : watki_) {
            w.join();
        }
    }

    // The text of piece i; valid until Zwolnij(i). Pieces are asked for in order.
    const TBufor& Czekaj(std::size_t i) {
        TMiejsce& m = miejsca_[i % miejsca_.size()];
        if (watki_.empty()) {
            Formatuj(m.tekst, kawalki_[i]);
            return m.tekst;
        }
        std::unique_lock blokada(mutex_);
        zmiana_.wait(blokada, [&] { return m.kawalek == i; });
        if (m.blad) {
            std::rethrow_exception(m.blad);
        }
        return m.tekst;
    }
    void Zwolnij(std::size_t i) {
        if (watki_.empty()) {
            return;
        }
        {
            const std::lock_guard blokada(mutex_);
            zwolnione_ = i + 1;
        }
        zmiana_.notify_all();
    }

private:
    struct TMiejsce {
        TBufor tekst;
        std::size_t kawalek = SIZE_MAX; // the piece the text is of, once ready
        std::exception_ptr blad;
    };

    void Formatuj(TBufor& tekst, const TKawalek& k) const {
        const std::vector<std::uint32_t>& wiersze = *listy_[k.lista];
        tekst.uzyte = 0;
        for (std::size_t w = k.od; w < k.do_; ++w) {
            linie_.Pisz(tekst, wiersze[w]);
        }
    }

    void Pracuj() {
        for (;;) {
            const std::size_t i = nastepny_.fetch_add(1);
            if (i >= kawalki_.size()) {
                return;
            }
            TMiejsce& m = miejsca_[i % miejsca_.size()];
            {
                std::unique_lock blokada(mutex_);
                zmiana_.wait(blokada, [&] { return koniec_ || i < zwolnione_ + miejsca_.size(); });
                if (koniec_) {
                    return;
                }
            }
            std::exception_ptr blad;
            try {
                Formatuj(m.tekst, kawalki_[i]);
            } catch (...) {
                blad = std::current_exception();
            }
            {
                const std::lock_guard blokada(mutex_);
                m.blad = blad;
                m.kawalek = i;
            }
            zmiana_.notify_all();
        }
    }

    const TLinie& linie_;
    const std::vector<const std::vector<std::uint32_t>*>& listy_;
    const std::vector<TKawalek>& kawalki_;
    std::vector<TMiejsce> miejsca_;
    std::atomic<std::size_t> nastepny_{0};
    std::mutex mutex_;
    std::condition_variable zmiana_;
    std::size_t zwolnione_ = 0;
    bool koniec_ = false;
    std::vector<std::thread> watki_;
};

// Cuts every list into pieces of at most Wierszy rows, each list at least one piece (an empty
// one too, so every file of the many-files mode is written).
std::vector<TKawalek> Kawalki(const std::vector<const std::vector<std::uint32_t>*>& listy) {
    constexpr std::size_t Wierszy = 16384;
    std::vector<TKawalek> kawalki;
    for (std::size_t l = 0; l < listy.size(); ++l) {
        const std::size_t n = listy[l]->size();
        std::size_t od = 0;
        do {
            const std::size_t do_ = std::min(n, od + Wierszy);
            kawalki.push_back({l, od, do_});
            od = do_;
        } while (od < n);
    }
    return kawalki;
}

// One target file, written beside itself and put in place whole: a QSaveFile committed at once,
// or a temporary the batch (TPartia) syncs and renames with the others. Appending copies the old
// content first and ends its last line when it is not ended.
class TPlikCelu {
public:
    TPlikCelu(std::unique_ptr<QFileDevice> plik, const QString& sciezka, bool zastap)
        : plik_(std::move(plik)), sciezka_(sciezka) {
        if (!plik_->isOpen() && !plik_->open(QIODevice::WriteOnly)) {
            throw TBladWeWy(
                QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, plik_->errorString()));
        }
        if (!zastap && QFileInfo::exists(sciezka)) {
            DopiszStaraTresc(sciezka);
        }
    }

    QByteArray& Bufor() { return bufor_; }
    qint64 Zapisane() const { return zapisane_; }
    void Pisz(const char* dane, std::size_t n) {
        Oproznij();
        Zapisz(dane, static_cast<qint64>(n));
    }
    // Writes what is left; a QSaveFile is then put in place, a temporary closed.
    void Zatwierdz() {
        Oproznij();
        // Flushed first: commit() does not notice a failing final flush of the buffered tail and
        // would put a cut file in place.
        bool ok = plik_->flush();
        if (auto* zapis = dynamic_cast<QSaveFile*>(plik_.get())) {
            // The file replaced may be as large as the new one; its space is given back after
            // the export, not inside the rename.
            const TZastepowanyPlik stary(sciezka_);
            ok = ok && zapis->commit();
        } else {
            plik_->close();
            ok = ok && plik_->error() == QFileDevice::NoError;
        }
        if (!ok) {
            throw TBladWeWy(QStringLiteral("Błąd zapisu pliku %1: %2").arg(sciezka_, plik_->errorString()));
        }
    }

private:
    static constexpr qint64 Porcja = 1 << 20;
    static constexpr qint64 Zrzut = qint64(8) << 20;

    void Zapisz(const char* dane, qint64 n) {
        zapisane_ += n;
        if (n > 0 && plik_->write(dane, n) != n) {
            throw TBladWeWy(QStringLiteral("Błąd zapisu pliku %1: %2").arg(sciezka_, plik_->errorString()));
        }
        // The disk starts on what is written while the rest is still being formatted, so the
        // sync before the file is put in place finds little left to do. Only a hint: the sync
        // itself still decides.
        if (zapisane_ - doDysku_ >= Zrzut && plik_->flush()) {
            ::sync_file_range(plik_->handle(), doDysku_, zapisane_ - doDysku_, SYNC_FILE_RANGE_WRITE);
            doDysku_ = zapisane_;
        }
    }
    void Oproznij() {
        Zapisz(bufor_.constData(), bufor_.size());
        bufor_.clear();
    }

    void DopiszStaraTresc(const QString& sciezka) {
        QFile stary(sciezka);
        if (!stary.open(QIODevice::ReadOnly)) {
            throw TBladWeWy(
                QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, stary.errorString()));
        }
        char ostatni = '\n';
        QByteArray porcja;
        while (!(porcja = stary.read(Porcja)).isEmpty()) {
            ostatni = porcja.back();
            Zapisz(porcja.constData(), porcja.size());
        }
        if (stary.error() != QFileDevice::NoError) {
            throw TBladWeWy(QStringLiteral("Błąd odczytu pliku %1: %2").arg(sciezka, stary.errorString()));
        }
        if (ostatni != '\n' && ostatni != '\r') {
            bufor_ += "\r\n";
        }
    }

    std::unique_ptr<QFileDevice> plik_;
    QString sciezka_;
    QByteArray bufor_;
    qint64 zapisane_ = 0;
    qint64 doDysku_ = 0; // bytes handed to the disk's writeback
};

// The files of the many-files mode, put in place a batch at a time: every file of a batch is
// written to a temporary beside its target, then the temporaries are made durable together with
// one sync of the file system, then each is renamed over its target and the folder synced. A
// target thus holds its old content or its new, never a part; temporaries of a batch not put in
// place are removed.
class TPartia {
public:
    explicit TPartia(const QString& katalog) : katalog_(katalog) {}
    ~TPartia() {
        for (const TPlik& p : pliki_) {
            QFile::remove(p.tymczasowy);
        }
    }

    // An open temporary for `cel`, removed again unless the batch puts it in place.
    std::unique_ptr<QFileDevice> NowyPlik(const QString& cel) {
        auto plik = std::make_unique<QTemporaryFile>(cel + QStringLiteral(".XXXXXX"));
        plik->setAutoRemove(false);
        if (!plik->open()) {
            throw TBladWeWy(QStringLiteral("Nie można zapisać pliku %1: %2").arg(cel, plik->errorString()));
        }
        pliki_.push_back({plik->fileName(), cel, false});
        // A temporary is private to its owner; the target keeps the rights it had, or gets
        // those of a plain new file.
        plik->setPermissions(QFileInfo::exists(cel) ? QFile::permissions(cel)
                                                    : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return plik;
    }
    // The file from the last NowyPlik is complete and closed.
    void Dodaj(qint64 bajtow) {
        pliki_.back().gotowy = true;
        bajtow_ += bajtow;
    }

    bool Pelna() const { return pliki_.size() >= 2048 || bajtow_ >= (qint64(256) << 20); }

    void Zatwierdz() {
        if (pliki_.empty()) {
            return;
        }
        const QByteArray folder = QFile::encodeName(katalog_);
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::syncfs(fd) != 0) {
            if (fd >= 0) {
                ::close(fd);
            }
            throw TBladWeWy(QStringLiteral("Błąd zapisu w katalogu %1").arg(katalog_));
        }
        while (!pliki_.empty()) {
            const TPlik& p = pliki_.front();
            if (!p.gotowy) { // cut short by a stop or an error
                QFile::remove(p.tymczasowy);
            } else if (::rename(QFile::encodeName(p.tymczasowy).constData(),
                                QFile::encodeName(p.cel).constData()) != 0) {
                ::close(fd);
                throw TBladWeWy(QStringLiteral("Nie można zapisać pliku %1").arg(p.cel));
            }
            pliki_.pop_front();
        }
        ::fsync(fd);
        ::close(fd);
        bajtow_ = 0;
    }

private:
    QString katalog_;
    struct TPlik {
        QString tymczasowy;
        QString cel;
        bool gotowy;
    };
    std::deque<TPlik> pliki_;
    qint64 bajtow_ = 0;
};

struct TGrupa {
    QString wartosc; // the file name without the extension, as first met
    std::vector<std::uint32_t> wiersze;
};

// Many files: the rows grouped by the text of the file-name field, letter case ignored, in the
// order the groups first appear; each group in sorted order.
std::vector<TGrupa> Grupuj(const THistoria& h, const std::vector<std::uint32_t>& kolejnosc,
                           const std::vector<QByteArray>& tekstyDat, bool wgNazwy) {
    const std::size_t wartosci = wgNazwy ? h.nazwy.size() : h.daty.size();
    std::vector<std::int64_t> grupaWartosci(wartosci, -1);
    QHash<QString, std::size_t> grupaTekstu;
    std::vector<TGrupa> grupy;
    for (const std::uint32_t w : kolejnosc) {
        const std::uint32_t id = wgNazwy ? h.wiersze[w].nazwa : h.wiersze[w].data;
        if (grupaWartosci[id] < 0) {
            const QString tekst = ZCp1250(wgNazwy ? h.nazwy[id] : tekstyDat[id]);
            const auto it = grupaTekstu.constFind(tekst.toCaseFolded());
            if (it != grupaTekstu.constEnd()) {
                grupaWartosci[id] = static_cast<std::int64_t>(*it);
            } else {
                grupaWartosci[id] = static_cast<std::int64_t>(grupy.size());
                grupaTekstu.insert(tekst.toCaseFolded(), grupy.size());
                grupy.push_back({tekst, {}});
            }
        }
        grupy[static_cast<std::size_t>(grupaWartosci[id])].wiersze.push_back(w);
    }
    return grupy;
}

// Writes the pieces in order; progress advances by rows written.
class TZapis {
public:
    TZapis(TFormatowanie& f, const std::vector<TKawalek>& kawalki, TRzadkiPostep& raport, qint64 poczatek,
           qint64 wierszy, qint64 naWiersze)
        : f_(f), kawalki_(kawalki), raport_(raport), poczatek_(poczatek),
          wierszy_(std::max<qint64>(1, wierszy)), naWiersze_(naWiersze) {}

    // Writes the next piece into `cel`; false when there are no more.
    std::size_t Nastepny() const { return nastepny_; }
    bool Koniec() const { return nastepny_ >= kawalki_.size(); }
    const TKawalek& Biezacy() const { return kawalki_[nastepny_]; }
    void Pisz(TPlikCelu& cel) {
        const TKawalek& k = kawalki_[nastepny_];
        const TBufor& tekst = f_.Czekaj(nastepny_);
        cel.Pisz(tekst.dane.data(), tekst.uzyte);
        f_.Zwolnij(nastepny_);
        ++nastepny_;
        zapisane_ += static_cast<qint64>(k.do_ - k.od);
        if (!Raport()) {
            throw TPrzerwano{};
        }
    }
    bool Raport() { return raport_(poczatek_ + zapisane_ * naWiersze_ / wierszy_); }

private:
    TFormatowanie& f_;
    const std::vector<TKawalek>& kawalki_;
    TRzadkiPostep& raport_;
    std::size_t nastepny_ = 0;
    qint64 poczatek_;
    qint64 wierszy_;
    qint64 naWiersze_;
    qint64 zapisane_ = 0;
};

QString BezKoncowychSpacji(QString tekst) {
    while (!tekst.isEmpty() && tekst.back() == QLatin1Char(' ')) {
        tekst.chop(1);
    }
    return tekst;
}

} // namespace

TWynikKonwersji Konwertuj(const TUstawieniaKonwersji& u, const QString& plikHistorii, IKomunikaty& k,
                          const TPostep& postep, const TPodzialKonwersji& podzial) {
    if (u.Cel.trimmed().isEmpty()) {
        k.PokazInfo(QStringLiteral("Nie wybrałeś katalogu (lub pliku) docelowego!"));
        return TWynikKonwersji::Odmowa;
    }
    if (u.NazwyPlikowZ != 0 && u.NazwyPlikowZ != 1) {
        k.PokazInfo(QStringLiteral("Nie wybrałeś z jakiego pola tworzyć nazwę plików!"));
        return TWynikKonwersji::Odmowa;
    }
    if (!QFileInfo(plikHistorii).isFile()) {
        k.PokazInfo(QStringLiteral("Brak notowań!"));
        return TWynikKonwersji::Odmowa;
    }
    const bool wgNazwyPlikow = u.NazwyPlikowZ == 0;
    const bool wgNazwy = u.JedenPlik ? u.SortujWgNazwy : wgNazwyPlikow;
    const QString rozszerzenie = BezKoncowychSpacji(u.Rozszerzenie);
    try {
        const TWzorDaty wzor(u.FormatDaty);
        if (!wzor.Poprawny()) {
            throw TBladWeWy(QStringLiteral("Błędny format daty %1").arg(u.FormatDaty));
        }
        const qint64 wszystkich = std::max<qint64>(1, QFileInfo(plikHistorii).size() / TKursPelny::Rozmiar);
        TRzadkiPostep raport(postep, 2 * wszystkich);
        const int procesorow = std::clamp(podzial.Watki > 0 ? podzial.Watki : LiczbaProcesorow(), 1, 16);
        const THistoria h =
            konwersja::WczytajHistorie(plikHistorii, u, raport, procesorow, podzial.RekordowNaWatek);
        const std::vector<std::uint32_t> kolejnosc = konwersja::Sortuj(h, wgNazwy, procesorow);
        const bool potrzebneDaty =
            u.Wartosci().contains(QLatin1Char('D')) || (!u.JedenPlik && !wgNazwyPlikow);
        const std::vector<QByteArray> tekstyDat = TekstyDat(h, wzor, potrzebneDaty);
        const TLinie linie(h, u, tekstyDat);
        const int watki = kolejnosc.size() >= 32768 ? procesorow : 0;

        if (u.JedenPlik) {
            const std::vector<const std::vector<std::uint32_t>*> listy{&kolejnosc};
            const std::vector<TKawalek> kawalki = Kawalki(listy);
            TFormatowanie formatowanie(linie, listy, kawalki, watki);
            TZapis zapis(formatowanie, kawalki, raport, wszystkich, static_cast<qint64>(kolejnosc.size()),
                         wszystkich);
            TPlikCelu cel(std::make_unique<QSaveFile>(u.Cel), u.Cel, u.Zastap);
            if (u.UzyjNaglowka) {
                cel.Bufor() += DoCp1250(u.Naglowek);
                cel.Bufor() += "\r\n";
            }
            while (!zapis.Koniec()) {
                zapis.Pisz(cel);
            }
            if (!zapis.Raport()) {
                throw TPrzerwano{};
            }
            cel.Zatwierdz();
        } else {
            const std::vector<TGrupa> grupy = Grupuj(h, kolejnosc, tekstyDat, wgNazwyPlikow);
            // Every name is checked before the first file is written, so a bad one leaves no
            // half-done export behind, and none can reach outside the folder.
            for (const TGrupa& g : grupy) {
                if (!ZwyklaNazwaPliku(g.wartosc) || !ZwyklaNazwaPliku(g.wartosc + rozszerzenie)) {
                    k.PokazInfo(
                        QStringLiteral("Nazwa \"%1\" nie może być nazwą pliku!\rNie zapisano żadnego pliku.")
                            .arg(g.wartosc));
                    return TWynikKonwersji::Odmowa;
                }
            }
            std::vector<const std::vector<std::uint32_t>*> listy;
            listy.reserve(grupy.size());
            for (const TGrupa& g : grupy) {
                listy.push_back(&g.wiersze);
            }
            const std::vector<TKawalek> kawalki = Kawalki(listy);
            TFormatowanie formatowanie(linie, listy, kawalki, watki);
            TZapis zapis(formatowanie, kawalki, raport, wszystkich, static_cast<qint64>(kolejnosc.size()),
                         wszystkich);
            const QDir katalog(u.Cel);
            TPartia partia(katalog.path());
            try {
                while (!zapis.Koniec()) {
                    const TGrupa& g = grupy[zapis.Biezacy().lista];
                    const QString nazwa = g.wartosc + rozszerzenie;
                    QString sciezka = ZnajdzBezWielkosciLiter(katalog.path(), nazwa);
                    if (sciezka.isEmpty()) {
                        sciezka = katalog.filePath(nazwa);
                    }
                    TPlikCelu cel(partia.NowyPlik(sciezka), sciezka, u.Zastap);
                    const std::size_t lista = zapis.Biezacy().lista;
                    while (!zapis.Koniec() && zapis.Biezacy().lista == lista) {
                        zapis.Pisz(cel);
                    }
                    cel.Zatwierdz();
                    partia.Dodaj(cel.Zapisane());
                    if (partia.Pelna()) {
                        partia.Zatwierdz();
                    }
                }
            } catch (...) {
                // The files finished before a stop or an error stay, as they did when each was
                // put in place at once; the one being written does not.
                try {
                    partia.Zatwierdz();
                } catch (const std::exception&) {
                }
                throw;
            }
            partia.Zatwierdz();
            zapis.Raport(); // everything is in place: a request to stop comes too late to matter
        }
    } catch (const TPrzerwano&) {
        return TWynikKonwersji::Przerwana;
    } catch (const std::exception&) {
        k.PokazBlad(Blad::Konwersja.Tekst(), Blad::Konwersja.Numer());
        return TWynikKonwersji::Blad;
    }
    k.PokazInfo(QStringLiteral("Konwersja zakończyła się pomyślnie!"));
    return TWynikKonwersji::Zakonczona;
}

} // namespace merkat
