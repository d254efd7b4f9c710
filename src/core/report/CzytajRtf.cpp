#include "core/report/CzytajRtf.h"

#include "core/common/Cp1250.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace merkat {
namespace {

// Deeper groups share their parent's state: bounded memory whatever the input.
constexpr std::size_t MaksGlebokosc = 256;
// Word processors allow far fewer per paragraph; a document cannot make us keep more.
constexpr std::size_t MaksTabulatorow = 256;
constexpr int DomyslnePolpunkty = 24; // RTF's default size, 12 points
constexpr int TwipsNaPunkt = 20;
// A parameter is at most a 32-bit number; longer digit runs are read but do not grow it.
constexpr int MaksCyfrParametru = 10;

enum class TCel { Tekst, Pomin, Czcionki, Kolory };

struct TStanGrupy {
    bool pogrubiony = false;
    bool kursywa = false;
    bool podkreslony = false;
    int kolor = 0;     // index into the colour table; 0 and unknown are the automatic colour
    int czcionka = -1; // font number; -1 is the default font
    int polpunkty = DomyslnePolpunkty;
    int uc = 1; // characters of fallback after \uN
    TCel cel = TCel::Tekst;
};

bool Litera(QChar z) {
    const char16_t u = z.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool Cyfra(QChar z) {
    return z.unicode() >= u'0' && z.unicode() <= u'9';
}

int WartoscHex(QChar z) {
    const char16_t u = z.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// Control words that only switch a property on or off, with 0 as off.
bool Wlaczone(std::optional<int> parametr) {
    return !parametr || *parametr != 0;
}

class TCzytnik {
public:
    explicit TCzytnik(const QString& t) : t_(t) {}

    TDokument Czytaj();

private:
    void KlamraOtwierajaca();
    bool KlamraZamykajaca(); // false when the outer group has ended
    void Sterowanie();
    void SlowoSterujace(const QString& slowo, std::optional<int> parametr);
    void Znak(QChar z);
    void Tekst(const QString& tekst);
    void ZakonczCzcionke();
    void Oproznij();
    TStylTekstu Styl() const;
    const TStanGrupy& StanZewnetrzny() const { return stos_.size() <= 1 ? s_ : stos_[1]; }

    const QString& t_;
    qsizetype poz_ = 0;
    TDokument d_;
    TStanGrupy s_;
    std::vector<TStanGrupy> stos_;
    std::size_t nadmiar_ = 0; // groups opened beyond MaksGlebokosc and not yet closed
    int doPominiecia_ = 0;    // fallback characters of the last \uN still to skip

    QHash<int, QString> czcionki_;
    int deff_ = 0;
    int nrCzcionki_ = 0;
    QString nazwaCzcionki_;
    std::vector<std::optional<TKolor>> kolory_;
    TKolor kolor_;
    bool maKolor_ = false;
    std::set<int> tabulatory_;

    bool rozmiarUstalony_ = false;
    QString bufor_;
    TStylTekstu stylBufora_;
};

TDokument TCzytnik::Czytaj() {
    d_.Rozmiar = DomyslnePolpunkty / 2;
    poz_ = t_.indexOf(QLatin1Char('{'));
    while (poz_ >= 0 && poz_ < t_.size()) {
        const QChar z = t_[poz_];
        if (z == QLatin1Char('{')) {
            ++poz_;
            KlamraOtwierajaca();
        } else if (z == QLatin1Char('}')) {
            ++poz_;
            if (!KlamraZamykajaca()) {
                break;
            }
        } else if (z == QLatin1Char('\\')) {
            ++poz_;
            Sterowanie();
        } else {
            ++poz_;
            // Line ends in the source are layout of the file, not of the text; other control
            // characters carry nothing printable.
            if (z.unicode() >= 0x20 || z == QLatin1Char('\t')) {
                Znak(z);
            }
        }
    }
    if (s_.cel == TCel::Czcionki) {
        ZakonczCzcionke();
    }
    Oproznij();
    const auto domyslna = czcionki_.constFind(deff_);
    if (domyslna != czcionki_.constEnd() && !domyslna->isEmpty()) {
        d_.Czcionka = *domyslna;
    }
    d_.Tabulatory.assign(tabulatory_.begin(), tabulatory_.end());
    return d_;
}

void TCzytnik::KlamraOtwierajaca() {
    doPominiecia_ = 0;
    if (stos_.size() >= MaksGlebokosc) {
        ++nadmiar_;
        return;
    }
    stos_.push_back(s_);
}

bool TCzytnik::KlamraZamykajaca() {
    doPominiecia_ = 0;
    if (nadmiar_ > 0) {
        --nadmiar_;
        return true;
    }
    if (s_.cel == TCel::Czcionki) {
        ZakonczCzcionke();
    }
    if (stos_.empty()) {
        return false;
    }
    s_ = stos_.back();
    stos_.pop_back();
    return !stos_.empty();
}

void TCzytnik::Sterowanie() {
    if (poz_ >= t_.size()) {
        return;
    }
    const QChar z = t_[poz_];
    if (!Litera(z)) {
        ++poz_;
        if (z == QLatin1Char('\'')) {
            int bajt = 0;
            int cyfr = 0;
            while (cyfr < 2 && poz_ < t_.size() && WartoscHex(t_[poz_]) >= 0) {
                bajt = bajt * 16 + WartoscHex(t_[poz_]);
                ++poz_;
                ++cyfr;
            }
            if (cyfr > 0) {
                const char b = static_cast<char>(bajt);
                Znak(ZCp1250(&b, 1).at(0));
            }
            return;
        }
        if (doPominiecia_ > 0) {
            --doPominiecia_;
            return;
        }
        switch (z.unicode()) {
        case u'\\':
        case u'{':
        case u'}':
            Znak(z);
            break;
        case u'~':
            Znak(QChar(0x00A0));
            break;
        case u'_':
            Znak(QLatin1Char('-'));
            break;
        case u'*':
            s_.cel = TCel::Pomin;
            break;
        case u'\r':
        case u'\n':
            SlowoSterujace(QStringLiteral("par"), std::nullopt);
            break;
        default:
            break; // \- (optional hyphen) and the rest show nothing
        }
        return;
    }
    const qsizetype poczatek = poz_;
    while (poz_ < t_.size() && Litera(t_[poz_])) {
        ++poz_;
    }
    const QString slowo = t_.mid(poczatek, poz_ - poczatek);
    std::optional<int> parametr;
    if (poz_ < t_.size() &&
        (Cyfra(t_[poz_]) || (t_[poz_] == QLatin1Char('-') && poz_ + 1 < t_.size() && Cyfra(t_[poz_ + 1])))) {
        const bool ujemny = t_[poz_] == QLatin1Char('-');
        if (ujemny) {
            ++poz_;
        }
        std::int64_t w = 0;
        int cyfr = 0;
        while (poz_ < t_.size() && Cyfra(t_[poz_])) {
            if (cyfr < MaksCyfrParametru) {
                w = w * 10 + (t_[poz_].unicode() - u'0');
            }
            ++cyfr;
            ++poz_;
        }
        w = std::clamp<std::int64_t>(ujemny ? -w : w, INT32_MIN, INT32_MAX);
        parametr = static_cast<int>(w);
    }
    if (poz_ < t_.size() && t_[poz_] == QLatin1Char(' ')) {
        ++poz_;
    }
    if (slowo == QLatin1String("bin")) {
        // Binary data: its bytes may hold braces and backslashes, none of them syntax.
        const qsizetype ile = std::max(0, parametr.value_or(0));
        poz_ += std::min(ile, t_.size() - poz_);
        return;
    }
    if (doPominiecia_ > 0) {
        --doPominiecia_;
        return;
    }
    SlowoSterujace(slowo, parametr);
}

void TCzytnik::SlowoSterujace(const QString& slowo, std::optional<int> parametr) {
    static const QStringList Pomijane = {
        QStringLiteral("stylesheet"), QStringLiteral("info"),
        QStringLiteral("pict"),       QStringLiteral("object"),
        QStringLiteral("header"),     QStringLiteral("headerl"),
        QStringLiteral("headerr"),    QStringLiteral("headerf"),
        QStringLiteral("footer"),     QStringLiteral("footerl"),
        QStringLiteral("footerr"),    QStringLiteral("footerf"),
        QStringLiteral("footnote"),   QStringLiteral("fldinst"),
        QStringLiteral("listtable"),  QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"),    QStringLiteral("revtbl"),
        QStringLiteral("filetbl"),    QStringLiteral("xmlnstbl"),
        QStringLiteral("themedata"),  QStringLiteral("colorschememapping"),
        QStringLiteral("datastore"),  QStringLiteral("latentstyles"),
        QStringLiteral("generator"),  QStringLiteral("pgdsctbl"),
        QStringLiteral("bkmkstart"),  QStringLiteral("bkmkend"),
        QStringLiteral("pn"),         QStringLiteral("nonshppict"),
        QStringLiteral("shppict"),    QStringLiteral("shp"),
        QStringLiteral("annotation"), QStringLiteral("atnid"),
        QStringLiteral("atnauthor"),  QStringLiteral("txe"),
        QStringLiteral("xe"),         QStringLiteral("tc"),
        QStringLiteral("template"),
    };
    if (s_.cel == TCel::Pomin) {
        return;
    }
    if (s_.cel == TCel::Czcionki) {
        if (slowo == QLatin1String("f")) {
            ZakonczCzcionke();
            nrCzcionki_ = parametr.value_or(0);
        }
        return;
    }
    if (s_.cel == TCel::Kolory) {
        const int wartosc = std::clamp(parametr.value_or(0), 0, 255);
        if (slowo == QLatin1String("red")) {
            kolor_.r = static_cast<std::uint8_t>(wartosc);
        } else if (slowo == QLatin1String("green")) {
            kolor_.g = static_cast<std::uint8_t>(wartosc);
        } else if (slowo == QLatin1String("blue")) {
            kolor_.b = static_cast<std::uint8_t>(wartosc);
        } else {
            return;
        }
        maKolor_ = true;
        return;
    }
    if (slowo == QLatin1String("par") || slowo == QLatin1String("line") || slowo == QLatin1String("row") ||
        slowo == QLatin1String("page") || slowo == QLatin1String("sect")) {
        Tekst(QStringLiteral("\r\n"));
    } else if (slowo == QLatin1String("tab") || slowo == QLatin1String("cell")) {
        Znak(QLatin1Char('\t'));
    } else if (slowo == QLatin1String("b")) {
        s_.pogrubiony = Wlaczone(parametr);
    } else if (slowo == QLatin1String("i")) {
        s_.kursywa = Wlaczone(parametr);
    } else if (slowo == QLatin1String("ul") || slowo == QLatin1String("uld") ||
               slowo == QLatin1String("uldb") || slowo == QLatin1String("ulw") ||
               slowo == QLatin1String("uldash") || slowo == QLatin1String("ulth") ||
               slowo == QLatin1String("ulwave")) {
        s_.podkreslony = Wlaczone(parametr);
    } else if (slowo == QLatin1String("ulnone")) {
        s_.podkreslony = false;
    } else if (slowo == QLatin1String("plain")) {
        s_.pogrubiony = s_.kursywa = s_.podkreslony = false;
        s_.kolor = 0;
        s_.czcionka = -1;
        s_.polpunkty = DomyslnePolpunkty;
    } else if (slowo == QLatin1String("cf")) {
        s_.kolor = parametr.value_or(0);
    } else if (slowo == QLatin1String("fs")) {
        const int pp = parametr.value_or(DomyslnePolpunkty);
        if (pp > 0) {
            // Sizes are kept in whole points: half a point would become 0, which means "the
            // document's size" in a run and no visible text as the document's own.
            s_.polpunkty = std::clamp(pp, 2, 3276);
        }
    } else if (slowo == QLatin1String("f")) {
        s_.czcionka = parametr.value_or(0);
    } else if (slowo == QLatin1String("deff")) {
        deff_ = parametr.value_or(0);
    } else if (slowo == QLatin1String("uc")) {
        s_.uc = std::clamp(parametr.value_or(1), 0, 1 << 20);
    } else if (slowo == QLatin1String("u")) {
        if (parametr) {
            // The number is a signed 16-bit unit: -10179 is 0xD83D.
            Znak(QChar(static_cast<char16_t>(static_cast<std::uint32_t>(*parametr) & 0xFFFFu)));
            doPominiecia_ = s_.uc;
        }
    } else if (slowo == QLatin1String("tx")) {
        if (parametr && *parametr >= 0 && tabulatory_.size() < MaksTabulatorow) {
            tabulatory_.insert(static_cast<int>((std::int64_t{*parametr} + TwipsNaPunkt / 2) / TwipsNaPunkt));
        }
    } else if (slowo == QLatin1String("emdash")) {
        Znak(QChar(0x2014));
    } else if (slowo == QLatin1String("endash")) {
        Znak(QChar(0x2013));
    } else if (slowo == QLatin1String("bullet")) {
        Znak(QChar(0x2022));
    } else if (slowo == QLatin1String("lquote")) {
        Znak(QChar(0x2018));
    } else if (slowo == QLatin1String("rquote")) {
        Znak(QChar(0x2019));
    } else if (slowo == QLatin1String("ldblquote")) {
        Znak(QChar(0x201C));
    } else if (slowo == QLatin1String("rdblquote")) {
        Znak(QChar(0x201D));
    } else if (slowo == QLatin1String("emspace") || slowo == QLatin1String("enspace")) {
        Znak(QLatin1Char(' '));
    } else if (slowo == QLatin1String("fonttbl")) {
        s_.cel = TCel::Czcionki;
        nazwaCzcionki_.clear();
    } else if (slowo == QLatin1String("colortbl")) {
        s_.cel = TCel::Kolory;
        maKolor_ = false;
        kolor_ = {};
    } else if (Pomijane.contains(slowo)) {
        s_.cel = TCel::Pomin;
    }
    // The outer group's size before any text is the document's size.
    if (!rozmiarUstalony_ && stos_.size() == 1) {
        d_.Rozmiar = s_.polpunkty / 2;
    }
}

void TCzytnik::Znak(QChar z) {
    if (doPominiecia_ > 0) {
        --doPominiecia_;
        return;
    }
    switch (s_.cel) {
    case TCel::Pomin:
        return;
    case TCel::Czcionki:
        if (z == QLatin1Char(';')) {
            ZakonczCzcionke();
        } else {
            nazwaCzcionki_ += z;
        }
        return;
    case TCel::Kolory:
        if (z == QLatin1Char(';')) {
            kolory_.push_back(maKolor_ ? std::optional<TKolor>(kolor_) : std::nullopt);
            maKolor_ = false;
            kolor_ = {};
        }
        return;
    case TCel::Tekst:
        // Control characters carry nothing printable; line ends and tabs come from \par and \tab.
        if (z.unicode() < 0x20 && z != QLatin1Char('\t') && z != QLatin1Char('\r') &&
            z != QLatin1Char('\n')) {
            return;
        }
        break;
    }
    if (!rozmiarUstalony_) {
        d_.Rozmiar = StanZewnetrzny().polpunkty / 2;
        rozmiarUstalony_ = true;
    }
    const TStylTekstu styl = Styl();
    if (!bufor_.isEmpty() && !(styl == stylBufora_)) {
        Oproznij();
    }
    stylBufora_ = styl;
    bufor_ += z;
}

void TCzytnik::Tekst(const QString& tekst) {
    for (const QChar z : tekst) {
        Znak(z);
    }
}

void TCzytnik::ZakonczCzcionke() {
    const QString nazwa = nazwaCzcionki_.trimmed();
    if (!nazwa.isEmpty() && !czcionki_.contains(nrCzcionki_)) {
        czcionki_.insert(nrCzcionki_, nazwa);
    }
    nazwaCzcionki_.clear();
}

void TCzytnik::Oproznij() {
    if (!bufor_.isEmpty()) {
        d_.Dodaj(bufor_, stylBufora_);
        bufor_.clear();
    }
}

TStylTekstu TCzytnik::Styl() const {
    TStylTekstu styl;
    styl.Pogrubiony = s_.pogrubiony;
    styl.Kursywa = s_.kursywa;
    styl.Podkreslony = s_.podkreslony;
    if (s_.kolor > 0 && static_cast<std::size_t>(s_.kolor) < kolory_.size() &&
        kolory_[static_cast<std::size_t>(s_.kolor)]) {
        styl.Kolor = *kolory_[static_cast<std::size_t>(s_.kolor)];
    }
    if (s_.czcionka >= 0 && s_.czcionka != deff_) {
        styl.Czcionka = czcionki_.value(s_.czcionka);
    }
    const int rozmiar = s_.polpunkty / 2;
    styl.Rozmiar = rozmiar == d_.Rozmiar ? 0 : rozmiar;
    return styl;
}

} // namespace

bool JestRtf(const QString& tekst) {
    qsizetype i = 0;
    while (i < tekst.size() && (tekst[i] == QLatin1Char(' ') || tekst[i] == QLatin1Char('\t') ||
                                tekst[i] == QLatin1Char('\r') || tekst[i] == QLatin1Char('\n'))) {
        ++i;
    }
    return QStringView(tekst).mid(i).startsWith(QLatin1String("{\\rtf"));
}

TDokument CzytajRtf(const QString& tekst) {
    if (!JestRtf(tekst)) {
        TDokument d;
        d.Dodaj(tekst);
        return d;
    }
    return TCzytnik(tekst).Czytaj();
}

TDokument CzytajRtf(const QByteArray& bajty) {
    return CzytajRtf(ZCp1250(bajty));
}

} // namespace merkat
