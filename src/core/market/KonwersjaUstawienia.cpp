#include "core/market/KonwersjaUstawienia.h"

#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"

#include <QDate>
#include <QFile>
#include <QSettings>
#include <QVariant>

#include <algorithm>

namespace merkat {
namespace {

struct TPole {
    char litera;
    const char* wpis;
    const char* wpisPoWczytaniu;
    const char* naglowek;
};

constexpr TPole Pola[] = {
    {'N', "NAME", "NAZWA", "name"},      {'D', "DATE", "DATA", "date"}, {'O', "OPEN", "OPEN", "open"},
    {'H', "HIGH", "HIGH", "high"},       {'L', "LOW", "LOW", "low"},    {'C', "CLOSE", "CLOSE", "close"},
    {'V', "VOLUME", "VOLUME", "volume"},
};

const TPole* ZnajdzPole(QChar litera) {
    for (const TPole& p : Pola) {
        if (litera == QLatin1Char(p.litera)) {
            return &p;
        }
    }
    return nullptr;
}

bool Otoczka(QChar z) {
    return z.unicode() <= 32;
}

// Value names of a stored set, in the order the window reads them back.
namespace Wartosc {
const QString JedenPlik = QStringLiteral("Zapisuj dane do jednego pliku");
const QString SortujWgNazwy = QStringLiteral("Sortuj wg. nazwy");
const QString UzyjNaglowka = QStringLiteral("Użyj nagłówka");
const QString SeparatorDziesietny = QStringLiteral("Seperator dziesiętny");
const QString SeparatorTysiecy = QStringLiteral("Seperator tysięcy");
const QString NazwyPlikowZ = QStringLiteral("Nazwy plików z");
const QString Separator = QStringLiteral("Seperator");
const QString FormatDaty = QStringLiteral("Format daty");
const QString Naglowek = QStringLiteral("Nagłówek");
const QString KonwertujDo = QStringLiteral("Konwertuj do");
const QString Wartosci = QStringLiteral("Wartości");
const QString Data = QStringLiteral("Data");
const QString UstawOdDaty = QStringLiteral("Ustaw od daty");
} // namespace Wartosc

const QString GrupaKonwertera = QStringLiteral("Konwerter");

// Reads one value of the open group; false when it is missing or not of its type.
class TCzytnik {
public:
    explicit TCzytnik(QSettings& s) : s_(s) {}
    bool Logiczna(const QString& nazwa, bool& cel) {
        if (s_.value(nazwa).typeId() == QMetaType::Bool) {
            cel = s_.value(nazwa).toBool();
            return true;
        }
        int v = 0;
        if (!Calkowita(nazwa, v)) {
            return false;
        }
        cel = v != 0;
        return true;
    }
    bool Calkowita(const QString& nazwa, int& cel) {
        const QVariant v = s_.value(nazwa);
        bool ok = false;
        const int w = v.toInt(&ok);
        if (!v.isValid() || !ok) {
            return false;
        }
        cel = w;
        return true;
    }
    bool Tekst(const QString& nazwa, QString& cel) {
        if (!s_.contains(nazwa)) {
            return false;
        }
        cel = s_.value(nazwa).toString();
        return true;
    }
    bool Rzeczywista(const QString& nazwa, double& cel) {
        const QVariant v = s_.value(nazwa);
        bool ok = false;
        const double w = v.toDouble(&ok);
        if (!v.isValid() || !ok) {
            return false;
        }
        cel = w;
        return true;
    }

private:
    QSettings& s_;
};

} // namespace

QStringList DostepnePola() {
    QStringList w;
    for (const TPole& p : Pola) {
        w << QString::fromLatin1(p.wpis);
    }
    return w;
}

QString NazwaWNaglowku(QChar litera) {
    const TPole* p = ZnajdzPole(litera);
    return p ? QString::fromLatin1(p->naglowek) : QString();
}

QString PolePoWczytaniu(QChar litera) {
    const TPole* p = ZnajdzPole(litera);
    return p ? QString::fromLatin1(p->wpisPoWczytaniu) : QString();
}

QString TUstawieniaKonwersji::Wartosci() const {
    QString w;
    for (const QString& p : Wybrane) {
        if (!p.isEmpty()) {
            w += p[0];
        }
    }
    return w;
}

QString TUstawieniaKonwersji::SeparatorUzywany() const {
    qsizetype a = 0;
    qsizetype b = Separator.size();
    while (a < b && Otoczka(Separator[a])) {
        ++a;
    }
    while (b > a && Otoczka(Separator[b - 1])) {
        --b;
    }
    return Separator.mid(a, b - a);
}

QString TUstawieniaKonwersji::NaglowekPol() const {
    QStringList nazwy;
    for (const QChar litera : Wartosci()) {
        nazwy << NazwaWNaglowku(litera);
    }
    return nazwy.join(SeparatorUzywany());
}

void WstawPola(QStringList& wybrane, const QList<int>& zaznaczoneWybrane, const QStringList& dodawane) {
    qsizetype miejsce = wybrane.size();
    if (!zaznaczoneWybrane.isEmpty()) {
        const int pierwszy = *std::min_element(zaznaczoneWybrane.begin(), zaznaczoneWybrane.end());
        if (pierwszy >= 0 && pierwszy < wybrane.size()) {
            miejsce = pierwszy + 1;
        }
    }
    for (const QString& p : dodawane) {
        wybrane.insert(miejsce++, p);
    }
}

void UsunPola(QStringList& wybrane, const QList<int>& zaznaczone) {
    QList<int> z = zaznaczone;
    std::sort(z.begin(), z.end(), std::greater<>());
    z.erase(std::unique(z.begin(), z.end()), z.end());
    for (const int i : z) {
        if (i >= 0 && i < wybrane.size()) {
            wybrane.removeAt(i);
        }
    }
}

namespace {

// The selection as distinct rows of the list, in ascending order.
void UporzadkujZaznaczenie(QList<int>& zaznaczone, qsizetype wierszy) {
    zaznaczone.removeIf([&](int i) { return i < 0 || i >= wierszy; });
    std::sort(zaznaczone.begin(), zaznaczone.end());
    zaznaczone.erase(std::unique(zaznaczone.begin(), zaznaczone.end()), zaznaczone.end());
}

} // namespace

bool PrzesunPolaWGore(QStringList& wybrane, QList<int>& zaznaczone) {
    UporzadkujZaznaczenie(zaznaczone, wybrane.size());
    if (!zaznaczone.isEmpty() && zaznaczone.first() == 0) {
        return false;
    }
    for (int& i : zaznaczone) {
        wybrane.swapItemsAt(i, i - 1);
        --i;
    }
    return true;
}

bool PrzesunPolaWDol(QStringList& wybrane, QList<int>& zaznaczone) {
    UporzadkujZaznaczenie(zaznaczone, wybrane.size());
    if (!zaznaczone.isEmpty() && zaznaczone.last() == wybrane.size() - 1) {
        return false;
    }
    for (qsizetype n = zaznaczone.size() - 1; n >= 0; --n) {
        wybrane.swapItemsAt(zaznaczone[n], zaznaczone[n] + 1);
        ++zaznaczone[n];
    }
    return true;
}

bool DataOdZKatalogu(const QString& katalog, double& data) {
    const QString sciezka = ZnajdzBezWielkosciLiter(katalog, QStringLiteral("WIG.txt"));
    if (sciezka.isEmpty()) {
        return false;
    }
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly) || plik.size() == 0) {
        return false;
    }
    // Only the end of the file matters; a last line longer than this holds no date we can trust.
    constexpr qint64 Ogon = 1 << 20;
    const qint64 poczatek = std::max<qint64>(0, plik.size() - Ogon);
    if (!plik.seek(poczatek)) {
        return false;
    }
    QByteArray tekst = plik.readAll();
    // The last line: the text after the last line break, a break that ends the file not counted.
    if (tekst.endsWith("\r\n")) {
        tekst.chop(2);
    } else if (tekst.endsWith('\n') || tekst.endsWith('\r')) {
        tekst.chop(1);
    }
    const qsizetype koniecPoprzedniej = std::max(tekst.lastIndexOf('\n'), tekst.lastIndexOf('\r'));
    if (koniecPoprzedniej < 0 && poczatek > 0) {
        return false;
    }
    const QByteArray linia = tekst.mid(koniecPoprzedniej + 1);
    const qsizetype przecinek1 = linia.indexOf(',');
    const qsizetype przecinek2 = przecinek1 < 0 ? -1 : linia.indexOf(',', przecinek1 + 1);
    if (przecinek2 < 0) {
        return false;
    }
    const QByteArray pole = linia.mid(przecinek1 + 1, przecinek2 - przecinek1 - 1).left(8);
    if (pole.size() != 8 ||
        !std::all_of(pole.begin(), pole.end(), [](char z) { return z >= '0' && z <= '9'; })) {
        return false;
    }
    const QDate d(pole.left(4).toInt(), pole.mid(4, 2).toInt(), pole.mid(6, 2).toInt());
    if (!d.isValid()) {
        return false;
    }
    data = DniZDaty(d);
    return true;
}

TZestawyKonwersji::TZestawyKonwersji()
    : wlasne_(std::make_unique<QSettings>(QStringLiteral("Valdor"), QStringLiteral("MK"))),
      s_(wlasne_.get()) {}

TZestawyKonwersji::TZestawyKonwersji(QSettings& ustawienia) : s_(&ustawienia) {}

TZestawyKonwersji::~TZestawyKonwersji() = default;

QStringList TZestawyKonwersji::Nazwy() const {
    s_->beginGroup(GrupaKonwertera);
    const QStringList w = s_->childGroups();
    s_->endGroup();
    return w;
}

bool TZestawyKonwersji::Istnieje(const QString& nazwa) const {
    return PoprawnaNazwa(nazwa) && Nazwy().contains(nazwa);
}

bool TZestawyKonwersji::PoprawnaNazwa(const QString& nazwa) {
    return !nazwa.trimmed().isEmpty() && !nazwa.contains(QLatin1Char('/')) &&
           !nazwa.contains(QLatin1Char('\\'));
}

QString TZestawyKonwersji::TekstBlednejNazwy() {
    return QStringLiteral("Podaj nazwę ustawień: niepustą, bez znaków \"/\" i \"\\\"!");
}

bool TZestawyKonwersji::Zapisz(const TUstawieniaKonwersji& u, const QString& nazwa, IKomunikaty& k) {
    if (!PoprawnaNazwa(nazwa)) {
        k.PokazInfo(TekstBlednejNazwy());
        return false;
    }
    if (k.PytajTakNie(QStringLiteral("Zapisać ustawienia?")) != mrYes) {
        return false;
    }
    ZapiszBezPytania(u, nazwa);
    return true;
}

bool TZestawyKonwersji::Wczytaj(TUstawieniaKonwersji& u, const QString& nazwa, IKomunikaty& k) {
    if (k.PytajTakNie(QStringLiteral("Odczytać ustawienia?")) != mrYes) {
        return false;
    }
    return WczytajBezPytania(u, nazwa, k);
}

bool TZestawyKonwersji::ZapiszBezPytania(const TUstawieniaKonwersji& u, const QString& nazwa) {
    if (!PoprawnaNazwa(nazwa)) {
        return false;
    }
    s_->beginGroup(GrupaKonwertera + QLatin1Char('/') + nazwa);
    s_->setValue(Wartosc::JedenPlik, u.JedenPlik ? 1 : 0);
    s_->setValue(Wartosc::SortujWgNazwy, u.SortujWgNazwy ? 1 : 0);
    s_->setValue(Wartosc::UzyjNaglowka, u.UzyjNaglowka ? 1 : 0);
    s_->setValue(Wartosc::SeparatorDziesietny, u.PrzecinekDziesietny ? 1 : 0);
    s_->setValue(Wartosc::SeparatorTysiecy, u.SeparatorTysiecy);
    s_->setValue(Wartosc::NazwyPlikowZ, u.NazwyPlikowZ);
    s_->setValue(Wartosc::Separator, u.SeparatorUzywany());
    s_->setValue(Wartosc::FormatDaty, u.FormatDaty);
    s_->setValue(Wartosc::Naglowek, u.Naglowek);
    s_->setValue(Wartosc::KonwertujDo, u.Cel);
    s_->setValue(Wartosc::Wartosci, u.Wartosci());
    s_->setValue(Wartosc::Data, u.Data);
    s_->setValue(Wartosc::UstawOdDaty, u.OdDaty ? 1 : 0);
    s_->endGroup();
    s_->sync();
    return true;
}

bool TZestawyKonwersji::Usun(const QString& nazwa) {
    if (!Istnieje(nazwa)) {
        return false;
    }
    s_->remove(GrupaKonwertera + QLatin1Char('/') + nazwa);
    s_->sync();
    return true;
}

bool TZestawyKonwersji::WczytajBezPytania(TUstawieniaKonwersji& u, const QString& nazwa, IKomunikaty& k) {
    if (!PoprawnaNazwa(nazwa)) {
        k.PokazBlad(Blad::UstawieniaKonwersji.Tekst(), Blad::UstawieniaKonwersji.Numer());
        return false;
    }
    const QString grupa = GrupaKonwertera + QLatin1Char('/') + nazwa;
    s_->beginGroup(grupa);
    TCzytnik c(*s_);
    QString wartosci;
    // Each value is applied as soon as it is read, so a set that breaks off leaves the values
    // before the break in place, as the window always did.
    bool ok =
        c.Logiczna(Wartosc::JedenPlik, u.JedenPlik) && c.Logiczna(Wartosc::SortujWgNazwy, u.SortujWgNazwy) &&
        c.Logiczna(Wartosc::UzyjNaglowka, u.UzyjNaglowka) &&
        c.Logiczna(Wartosc::SeparatorDziesietny, u.PrzecinekDziesietny) &&
        c.Calkowita(Wartosc::SeparatorTysiecy, u.SeparatorTysiecy) &&
        c.Calkowita(Wartosc::NazwyPlikowZ, u.NazwyPlikowZ) && c.Tekst(Wartosc::Separator, u.Separator) &&
        c.Tekst(Wartosc::FormatDaty, u.FormatDaty) && c.Tekst(Wartosc::Naglowek, u.Naglowek) &&
        c.Tekst(Wartosc::KonwertujDo, u.Cel) && c.Tekst(Wartosc::Wartosci, wartosci);
    if (ok) {
        // Letters the field list does not know are left out.
        u.Wybrane.clear();
        for (const QChar litera : wartosci) {
            const QString wpis = PolePoWczytaniu(litera);
            if (!wpis.isEmpty()) {
                u.Wybrane << wpis;
            }
        }
        ok = c.Rzeczywista(Wartosc::Data, u.Data) && c.Logiczna(Wartosc::UstawOdDaty, u.OdDaty);
    }
    s_->endGroup();
    if (!ok) {
        k.PokazBlad(Blad::UstawieniaKonwersji.Tekst(), Blad::UstawieniaKonwersji.Numer());
    }
    return ok;
}

} // namespace merkat
