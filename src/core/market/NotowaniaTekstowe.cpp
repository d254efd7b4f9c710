#include "core/market/NotowaniaTekstowe.h"

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/KrotkiNapis.h"
#include "core/common/Pliki.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace merkat {
namespace {

enum class TKolumna { Ticker, Okres, Data, Czas, Otwarcie, Maksimum, Minimum, Zamkniecie, Wolumen, Lop };
constexpr int LiczbaRol = 10;

struct TNazwaKolumny {
    const char* nazwa; // UTF-8, compared without regard to letter case
    TKolumna rola;
};

constexpr TNazwaKolumny KolumnyStooq[] = {
    {"Data", TKolumna::Data},
    {"Date", TKolumna::Data},
    {"Otwarcie", TKolumna::Otwarcie},
    {"Open", TKolumna::Otwarcie},
    {"Najwyzszy", TKolumna::Maksimum},
    {"Najwyższy", TKolumna::Maksimum},
    {"High", TKolumna::Maksimum},
    {"Najnizszy", TKolumna::Minimum},
    {"Najniższy", TKolumna::Minimum},
    {"Low", TKolumna::Minimum},
    {"Zamkniecie", TKolumna::Zamkniecie},
    {"Zamknięcie", TKolumna::Zamkniecie},
    {"Close", TKolumna::Zamkniecie},
    {"Wolumen", TKolumna::Wolumen},
    {"Volume", TKolumna::Wolumen},
    {"LOP", TKolumna::Lop},
    {"OpenInt", TKolumna::Lop},
};

constexpr TNazwaKolumny KolumnyMetastock[] = {
    {"<TICKER>", TKolumna::Ticker}, {"<PER>", TKolumna::Okres},   {"<DTYYYYMMDD>", TKolumna::Data},
    {"<DATE>", TKolumna::Data},     {"<TIME>", TKolumna::Czas},   {"<OPEN>", TKolumna::Otwarcie},
    {"<HIGH>", TKolumna::Maksimum}, {"<LOW>", TKolumna::Minimum}, {"<CLOSE>", TKolumna::Zamkniecie},
    {"<VOL>", TKolumna::Wolumen},   {"<OPENINT>", TKolumna::Lop},
};

// Longer texts from a damaged file are cut in messages.
QString Fragment(std::string_view tekst) {
    constexpr std::size_t Maks = 40;
    QString t = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(std::min(tekst.size(), Maks)));
    return tekst.size() > Maks ? t + QStringLiteral("...") : t;
}

std::string_view Przytnij(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits a line at the commas, blanks around each field dropped.
void Pola(std::string_view linia, std::vector<std::string_view>& pola) {
    pola.clear();
    std::size_t od = 0;
    for (;;) {
        const std::size_t przecinek = linia.find(',', od);
        if (przecinek == std::string_view::npos) {
            pola.push_back(Przytnij(linia.substr(od)));
            return;
        }
        pola.push_back(Przytnij(linia.substr(od, przecinek - od)));
        od = przecinek + 1;
    }
}

// A number with the decimal point. Infinities and NaN are no prices.
bool Liczba(std::string_view s, double& w) {
    if (s.empty()) {
        return false;
    }
    const auto r = std::from_chars(s.data(), s.data() + s.size(), w);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(w);
}

bool Cyfry(std::string_view s, std::size_t ile, int& w) {
    if (s.size() != ile) {
        return false;
    }
    w = 0;
    for (const char z : s) {
        if (z < '0' || z > '9') {
            return false;
        }
        w = w * 10 + (z - '0');
    }
    return true;
}

// yyyy-mm-dd (stooq CSV) or yyyymmdd (Metastock).
bool DataZTekstu(std::string_view s, bool zKreskami, double& dzien) {
    int r = 0;
    int m = 0;
    int d = 0;
    if (zKreskami) {
        if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !Cyfry(s.substr(0, 4), 4, r) ||
            !Cyfry(s.substr(5, 2), 2, m) || !Cyfry(s.substr(8, 2), 2, d)) {
            return false;
        }
    } else if (s.size() != 8 || !Cyfry(s.substr(0, 4), 4, r) || !Cyfry(s.substr(4, 2), 2, m) ||
               !Cyfry(s.substr(6, 2), 2, d)) {
        return false;
    }
    const QDate data(r, m, d);
    if (!data.isValid()) {
        return false;
    }
    dzien = DniZDaty(data);
    return true;
}

struct TNaglowek {
    TUkladNotowan uklad = TUkladNotowan::Stooq;
    std::array<int, LiczbaRol> kolumna{}; // field index of each role, or -1
    std::vector<QString> nazwy;           // the header's column names, for messages
    int potrzebnych = 0;                  // a line may stop after the last column that is not LOP

    int Kolumna(TKolumna rola) const { return kolumna[static_cast<std::size_t>(rola)]; }
};

std::optional<TKolumna> RolaKolumny(const QString& nazwa, TUkladNotowan uklad) {
    const auto szukaj = [&](const auto& tabela) -> std::optional<TKolumna> {
        for (const TNazwaKolumny& k : tabela) {
            if (nazwa.compare(QString::fromUtf8(k.nazwa), Qt::CaseInsensitive) == 0) {
                return k.rola;
            }
        }
        return std::nullopt;
    };
    return uklad == TUkladNotowan::Metastock ? szukaj(KolumnyMetastock) : szukaj(KolumnyStooq);
}

class TCzytnik {
public:
    TCzytnik(const QString& sciezka, const TOpcjeNotowan& opcje) : sciezka_(sciezka), opcje_(opcje) {}

    TPlikNotowan Czytaj(const QByteArray& dane);

private:
    [[noreturn]] void Blad(const QString& opis) const {
        throw TBladNotowan(
            QStringLiteral("Błąd w pliku %1, wiersz %2: %3").arg(sciezka_).arg(wiersz_).arg(opis));
    }
    void CzytajNaglowek(std::string_view linia);
    void CzytajWiersz(std::string_view linia);
    THistoriaTekstowa& Historia(std::string_view ticker);
    double Pole(TKolumna rola, bool wymagane = true) const;

    QString sciezka_;
    TOpcjeNotowan opcje_;
    qint64 wiersz_ = 0;
    TNaglowek n_;
    std::vector<std::string_view> pola_;
    TPlikNotowan plik_;
    QHash<QByteArray, int> historiePoTickerze_;
    int ostatnia_ = -1; // a dump lists one ticker's lines together
    QByteArray ostatniTicker_;
};

void TCzytnik::CzytajNaglowek(std::string_view linia) {
    Pola(linia, pola_);
    const bool metastock = !pola_.empty() && pola_.front().starts_with('<');
    n_.uklad = metastock ? TUkladNotowan::Metastock : TUkladNotowan::Stooq;
    n_.kolumna.fill(-1);
    for (std::size_t i = 0; i < pola_.size(); ++i) {
        const QString nazwa = QString::fromUtf8(pola_[i].data(), static_cast<qsizetype>(pola_[i].size()));
        const std::optional<TKolumna> rola = RolaKolumny(nazwa, n_.uklad);
        if (!rola) {
            Blad(QStringLiteral("nierozpoznany nagłówek - nieznana kolumna \"%1\"").arg(Fragment(pola_[i])));
        }
        int& k = n_.kolumna[static_cast<std::size_t>(*rola)];
        if (k >= 0) {
            Blad(QStringLiteral("nierozpoznany nagłówek - kolumna \"%1\" powtórzona").arg(nazwa));
        }
        k = static_cast<int>(i);
        n_.nazwy.push_back(nazwa);
        if (*rola != TKolumna::Lop) {
            n_.potrzebnych = static_cast<int>(i) + 1;
        }
    }
    const auto wymagaj = [&](TKolumna rola, const char* nazwa) {
        if (n_.Kolumna(rola) < 0) {
            Blad(QStringLiteral("nierozpoznany nagłówek - brak kolumny %1").arg(QString::fromUtf8(nazwa)));
        }
    };
    if (metastock) {
        wymagaj(TKolumna::Ticker, "<TICKER>");
        wymagaj(TKolumna::Data, "<DTYYYYMMDD>");
        wymagaj(TKolumna::Otwarcie, "<OPEN>");
        wymagaj(TKolumna::Maksimum, "<HIGH>");
        wymagaj(TKolumna::Minimum, "<LOW>");
        wymagaj(TKolumna::Zamkniecie, "<CLOSE>");
    } else {
        wymagaj(TKolumna::Data, "Data");
        wymagaj(TKolumna::Otwarcie, "Otwarcie");
        wymagaj(TKolumna::Maksimum, "Najwyzszy");
        wymagaj(TKolumna::Minimum, "Najnizszy");
        wymagaj(TKolumna::Zamkniecie, "Zamkniecie");
    }
    plik_.Uklad = n_.uklad;
}

double TCzytnik::Pole(TKolumna rola, bool wymagane) const {
    const int k = n_.Kolumna(rola);
    if (k < 0 || k >= static_cast<int>(pola_.size())) {
        if (wymagane) {
            Blad(QStringLiteral("brak pola %1")
                     .arg(k < 0 ? QString() : n_.nazwy[static_cast<std::size_t>(k)]));
        }
        return 0;
    }
    double w = 0;
    if (!Liczba(pola_[static_cast<std::size_t>(k)], w)) {
        Blad(QStringLiteral("niepoprawna liczba \"%1\" w kolumnie %2")
                 .arg(Fragment(pola_[static_cast<std::size_t>(k)]), n_.nazwy[static_cast<std::size_t>(k)]));
    }
    return w;
}

THistoriaTekstowa& TCzytnik::Historia(std::string_view ticker) {
    const QByteArray klucz(ticker.data(), static_cast<qsizetype>(ticker.size()));
    if (ostatnia_ >= 0 && klucz == ostatniTicker_) {
        return plik_.Historie[static_cast<std::size_t>(ostatnia_)];
    }
    auto it = historiePoTickerze_.constFind(klucz);
    if (it == historiePoTickerze_.cend()) {
        if (!opcje_.Nazwa.isEmpty() && !plik_.Historie.empty()) {
            // One name for several instruments would mix their quotes into one history.
            Blad(QStringLiteral("plik zawiera notowania kilku papierów (\"%1\", \"%2\") - nie można nadać im "
                                "jednej nazwy")
                     .arg(plik_.Historie.front().NazwaWPliku, Fragment(ticker)));
        }
        THistoriaTekstowa h;
        h.NazwaWPliku = (opcje_.Nazwa.isEmpty() ? QString::fromUtf8(klucz) : opcje_.Nazwa).trimmed();
        if (h.NazwaWPliku.isEmpty()) {
            Blad(QStringLiteral("pusta nazwa papieru"));
        }
        plik_.Historie.push_back(std::move(h));
        it = historiePoTickerze_.insert(klucz, static_cast<int>(plik_.Historie.size() - 1));
    }
    ostatnia_ = it.value();
    ostatniTicker_ = klucz;
    return plik_.Historie[static_cast<std::size_t>(ostatnia_)];
}

void TCzytnik::CzytajWiersz(std::string_view linia) {
    Pola(linia, pola_);
    const int pol = static_cast<int>(pola_.size());
    if (pol < n_.potrzebnych) {
        Blad(QStringLiteral("za mało pól (%1, a nagłówek ma %2)").arg(pol).arg(n_.nazwy.size()));
    }
    if (pol > static_cast<int>(n_.nazwy.size())) {
        Blad(QStringLiteral("za dużo pól (%1, a nagłówek ma %2)").arg(pol).arg(n_.nazwy.size()));
    }
    TSesjaTekstowa s;
    const std::string_view data = pola_[static_cast<std::size_t>(n_.Kolumna(TKolumna::Data))];
    if (!DataZTekstu(data, n_.uklad == TUkladNotowan::Stooq, s.Data)) {
        Blad(QStringLiteral("niepoprawna data \"%1\"").arg(Fragment(data)));
    }
    if (const int k = n_.Kolumna(TKolumna::Okres); k >= 0) {
        // The database keeps one quote per day: intraday or weekly bars do not fit it.
        const std::string_view okres = pola_[static_cast<std::size_t>(k)];
        if (okres != "D" && okres != "d") {
            Blad(QStringLiteral("notowania nie są dzienne (okres \"%1\")").arg(Fragment(okres)));
        }
    }
    if (const int k = n_.Kolumna(TKolumna::Czas); k >= 0) {
        const std::string_view czas = pola_[static_cast<std::size_t>(k)];
        int hhmmss = 0;
        if (czas.empty() || czas.size() > 6 || !Cyfry(czas, czas.size(), hhmmss)) {
            Blad(QStringLiteral("niepoprawna godzina \"%1\"").arg(Fragment(czas)));
        }
    }
    s.Otwarcie = Pole(TKolumna::Otwarcie);
    s.Maksimum = Pole(TKolumna::Maksimum);
    s.Minimum = Pole(TKolumna::Minimum);
    s.Zamkniecie = Pole(TKolumna::Zamkniecie);
    s.Wolumen = Pole(TKolumna::Wolumen, n_.Kolumna(TKolumna::Wolumen) >= 0);
    Pole(TKolumna::Lop, false); // not stored, but a damaged field still refuses the file

    if (n_.uklad == TUkladNotowan::Metastock) {
        const std::string_view ticker = pola_[static_cast<std::size_t>(n_.Kolumna(TKolumna::Ticker))];
        if (ticker.empty()) {
            Blad(QStringLiteral("pusta nazwa papieru"));
        }
        Historia(ticker).Sesje.push_back(s);
    } else {
        plik_.Historie.front().Sesje.push_back(s);
    }
}

TPlikNotowan TCzytnik::Czytaj(const QByteArray& dane) {
    std::string_view tekst(dane.constData(), static_cast<std::size_t>(dane.size()));
    if (tekst.starts_with("\xEF\xBB\xBF")) {
        tekst.remove_prefix(3);
    }
    bool naglowek = false;
    std::size_t od = 0;
    while (od < tekst.size()) {
        std::size_t koniec = tekst.find('\n', od);
        if (koniec == std::string_view::npos) {
            koniec = tekst.size();
        }
        const std::string_view linia = Przytnij(tekst.substr(od, koniec - od));
        od = koniec + 1;
        ++wiersz_;
        if (linia.empty()) {
            continue;
        }
        if (linia.find('\0') != std::string_view::npos) {
            Blad(QStringLiteral("plik nie jest plikiem tekstowym"));
        }
        if (!naglowek) {
            CzytajNaglowek(linia);
            naglowek = true;
            if (n_.uklad == TUkladNotowan::Stooq) {
                THistoriaTekstowa h;
                h.NazwaWPliku =
                    (opcje_.Nazwa.isEmpty() ? NazwaZPlikuStooq(sciezka_) : opcje_.Nazwa).trimmed();
                plik_.Historie.push_back(std::move(h));
            }
            continue;
        }
        CzytajWiersz(linia);
    }
    if (!naglowek) {
        throw TBladNotowan(QStringLiteral("Błąd w pliku %1: plik jest pusty").arg(sciezka_));
    }
    if (plik_.Historie.empty() || plik_.Historie.front().Sesje.empty()) {
        throw TBladNotowan(QStringLiteral("Błąd w pliku %1: plik nie zawiera notowań").arg(sciezka_));
    }
    for (THistoriaTekstowa& h : plik_.Historie) {
        h.Nazwa = NazwaPapieru(h.NazwaWPliku);
        if (h.Nazwa.isEmpty()) {
            throw TBladNotowan(QStringLiteral("Błąd w pliku %1: nazwa \"%2\" nie może być nazwą papieru")
                                   .arg(sciezka_, h.NazwaWPliku));
        }
        h.TypZgadniety = opcje_.Typ == 0;
        h.Typ = h.TypZgadniety ? ZgadnijTyp(h.Nazwa) : opcje_.Typ;
    }
    return std::move(plik_);
}

} // namespace

TPlikNotowan CzytajNotowaniaTekstowe(const QString& sciezka, const QByteArray& dane,
                                     const TOpcjeNotowan& opcje) {
    return TCzytnik(sciezka, opcje).Czytaj(dane);
}

QString NazwaZPlikuStooq(const QString& sciezka) {
    QString nazwa = QFileInfo(sciezka).completeBaseName();
    if (nazwa.endsWith(QStringLiteral("_d"), Qt::CaseInsensitive)) {
        nazwa.chop(2);
    }
    return nazwa.toUpper();
}

QString NazwaPapieru(const QString& nazwaWPliku) {
    const QString nazwa = nazwaWPliku.trimmed().left(TNapis16::MaksDlugosc).trimmed();
    if (nazwa.isEmpty() || !MiesciSieWCp1250(nazwa)) {
        return {};
    }
    for (const QChar z : nazwa) {
        if (z.unicode() < 0x20 || z.unicode() == 0x7F) {
            return {};
        }
    }
    return ZwyklaNazwaPliku(nazwa + QStringLiteral(".kur")) ? nazwa : QString();
}

std::uint8_t ZgadnijTyp(const QString& nazwa) {
    static const QRegularExpression Obligacja(QStringLiteral("^(DS|OK|PS|WZ|WS|IZ|DZ|TZ)[0-9]{4}$"));
    static const QRegularExpression Kontrakt(QStringLiteral("^(FW|F[A-Z0-9]{2,8}[HMUZ][0-9]{1,4}$)"));
    static const QRegularExpression Warrant(QStringLiteral("^(RC|W)[A-Z0-9]*[CP][0-9]{3,5}[A-Z0-9]{0,3}$"));
    const QString n = nazwa.trimmed().toUpper();
    if (Obligacja.match(n).hasMatch()) {
        return 'O';
    }
    if (Kontrakt.match(n).hasMatch()) {
        return 'F';
    }
    if (Warrant.match(n).hasMatch()) {
        return 'W';
    }
    return 'A';
}

} // namespace merkat
