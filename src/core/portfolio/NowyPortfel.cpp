#include "core/portfolio/NowyPortfel.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/common/Pliki.h"
#include "core/fees/EdytorTabeli.h"
#include "core/market/ListKursow.h"
#include "core/portfolio/PlikPortfela.h"

#include <QDir>
#include <QFile>

namespace merkat {
namespace {

const QString BezTabeli = QStringLiteral("#N");

const std::array<QString, 4>& NazwyRodzajow() {
    static const std::array<QString, 4> n = {QStringLiteral("Akcje"), QStringLiteral("Obligacje"),
                                             QStringLiteral("Futures"), QStringLiteral("Warranty")};
    return n;
}

bool CalaLiczba(const QString& tekst, int& wartosc) {
    bool ok = false;
    wartosc = tekst.trimmed().toInt(&ok);
    return ok;
}

struct TSprzatanie {
    QString sciezka;
    ~TSprzatanie() { QFile::remove(sciezka); }
};

} // namespace

const QStringList& TypyPapieru() {
    static const QStringList t = {QStringLiteral("AKCJE"), QStringLiteral("OBLIGACJE"),
                                  QStringLiteral("WARRANTS")};
    return t;
}

int KodTypuPapieru(const QString& typ) {
    if (typ == QLatin1String("AKCJE")) {
        return TypAkcje;
    }
    if (typ == QLatin1String("OBLIGACJE")) {
        return TypObligacje;
    }
    if (typ == QLatin1String("FUTURES")) {
        return TypKontrakty;
    }
    if (typ == QLatin1String("WARRANTS")) {
        return TypWarranty;
    }
    return TypBrak;
}

TModelNowegoPortfela::TModelNowegoPortfela(const QString& katalogProgramu, const QString& uzytkownik,
                                           IKomunikaty& komunikaty)
    : Dzis(&DzisDni), katalogProgramu_(katalogProgramu), uzytkownik_(uzytkownik), komunikaty_(komunikaty) {}

QString TModelNowegoPortfela::KatalogPortfeli(const QString& katalogProgramu) {
    return QDir(katalogProgramu).filePath(QStringLiteral("dane/portfele"));
}

void TModelNowegoPortfela::Dalej() {
    if (strona_ < 2) {
        ++strona_;
    }
    if (strona_ == 2) {
        zakonczDostepne_ = true;
    }
}

void TModelNowegoPortfela::Cofnij() {
    if (strona_ > 0) {
        --strona_;
    }
}

void TModelNowegoPortfela::PrzygotujPokaz() {
    dataZalozenia_ = std::floor(Dzis());
    najpozniejsza_ = dataZalozenia_;
    tabele_ = NazwyTabel(TEdytorTabeli::KatalogTabel(katalogProgramu_), QStringLiteral(".prw"));
}

void TModelNowegoPortfela::UstawDateZalozenia(double dzien) {
    dataZalozenia_ = PorownajDaty(dzien, najpozniejsza_) > 0 ? najpozniejsza_ : std::floor(dzien);
}

bool TModelNowegoPortfela::UstawLiniowa(int typ, bool liniowa) {
    TProwizjaRodzaju& p = Prowizje.at(static_cast<std::size_t>(typ));
    if (!liniowa && tabele_.isEmpty()) {
        komunikaty_.PokazInfo(QStringLiteral("Nie ma zdefinowanych tabeli prowizji!"));
        liniowa = true;
    }
    p.Liniowa = liniowa;
    return liniowa;
}

void TModelNowegoPortfela::DodajPapier(const TPapierPoczatkowy& papier) {
    papiery_.push_back(papier);
    double dzien = 0;
    if (CzytajDate(papier.Data, dzien) && PorownajDaty(dzien, dataZalozenia_) <= 0) {
        dataZalozenia_ = dzien;
        najpozniejsza_ = dzien;
    }
}

void TModelNowegoPortfela::UsunPapier(int wiersz) {
    if (wiersz >= 0 && wiersz < static_cast<int>(papiery_.size())) {
        papiery_.erase(papiery_.begin() + wiersz);
    } else {
        najpozniejsza_ = std::floor(Dzis());
    }
}

QString TModelNowegoPortfela::LiniaWartosci() const {
    double suma = 0;
    bool dobre = CzytajLiczbe(Gotowka, suma);
    for (const TPapierPoczatkowy& p : papiery_) {
        int ilosc = 0;
        double kurs = 0;
        if (!CalaLiczba(p.Ilosc, ilosc) || !CzytajLiczbe(p.Kurs, kurs)) {
            dobre = false;
            break;
        }
        suma += ilosc * kurs;
    }
    return QStringLiteral("Wartość portfela: ") + FormatKwoty(dobre ? suma : 0) + QStringLiteral(" zł");
}

void TModelNowegoPortfela::UstawProwizje(std::array<TProwizja, 4>& prowizje) const {
    for (int typ = 0; typ < 4; ++typ) {
        const TProwizjaRodzaju& p = Prowizje.at(static_cast<std::size_t>(typ));
        TProwizja& cel = prowizje.at(static_cast<std::size_t>(typ));
        if (p.Liniowa) {
            double stawka = 0;
            CzytajLiczbe(p.Wartosc, stawka); // a wrong text is refused when finishing
            cel.UstawLiniowa(stawka);
        } else {
            cel.UstawTabele(p.Tabela, TEdytorTabeli::KatalogTabel(katalogProgramu_), QStringLiteral(".prw"),
                            typ, true, komunikaty_);
        }
    }
}

std::optional<QByteArray> TModelNowegoPortfela::Bajty(const QString& nazwa) const {
    TKomunikatyCiche cisza;
    TPlikPortfela plik(cisza);
    const auto zle = [this](const QString& pole) {
        komunikaty_.PokazInfo(QStringLiteral("Zła wartość pozycji \"%1\"!").arg(pole));
        return std::nullopt;
    };
    plik.DataZalozenia = dataZalozenia_;
    plik.Wlasciciel = uzytkownik_;
    plik.Nazwa = nazwa;
    TNapis256* tabele[] = {&plik.TabProwA, &plik.TabProwO, &plik.TabProwF, &plik.TabProwW};
    double* liniowe[] = {&plik.ProwLinA, &plik.ProwLinO, &plik.ProwLinF, &plik.ProwLinW};
    for (std::size_t typ = 0; typ < 4; ++typ) {
        const TProwizjaRodzaju& p = Prowizje.at(typ);
        *tabele[typ] = p.Liniowa ? BezTabeli : p.Tabela;
        *liniowe[typ] = 0;
        if (p.Liniowa && !CzytajLiczbe(p.Wartosc, *liniowe[typ])) {
            return zle(QStringLiteral("Prowizja ") + NazwyRodzajow().at(typ));
        }
    }
    plik.PodatekA = plik.PodatekO = plik.PodatekF = plik.PodatekW = BezTabeli;
    plik.MetodaFIFO = MetodaFIFO ? 1 : 0;
    if (!CzytajLiczbe(Gotowka, plik.StanPoczatkowy)) {
        return zle(QStringLiteral("Gotówka"));
    }
    QString opis = Opis;
    opis.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    opis.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    plik.UstawOpis(opis);
    for (const TPapierPoczatkowy& p : papiery_) {
        TOpPap r;
        int ilosc = 0;
        const QString ktory = QStringLiteral(" (") + p.Nazwa + QLatin1Char(')');
        if (!CalaLiczba(p.Ilosc, ilosc)) {
            return zle(QStringLiteral("Ilość") + ktory);
        }
        if (!CzytajLiczbe(p.Kurs, r.Kurs)) {
            return zle(QStringLiteral("Kurs") + ktory);
        }
        if (!CzytajKwote(p.Prowizja, r.Prowizja)) {
            return zle(QStringLiteral("Prowizja") + ktory);
        }
        if (!CzytajDate(p.Data, r.Data)) {
            return zle(QStringLiteral("Data") + ktory);
        }
        r.Nazwa = p.Nazwa;
        r.Ilosc = ilosc;
        r.WartoscBrutto = r.Ilosc * r.Kurs;
        r.WartoscNetto = r.WartoscBrutto + r.Prowizja;
        r.TypPapieru = static_cast<std::uint8_t>(KodTypuPapieru(p.Typ));
        r.RodzajOp = OpWniesienie;
        r.NazwaOp = QStringLiteral("Wniesienie papieru");
        r.Uwagi = p.Uwagi;
        plik.PosPapiery.Dodaj(r);
    }
    return plik.DoBajtow();
}

std::optional<QString> TModelNowegoPortfela::Zakoncz() {
    if (Nazwa.trimmed().isEmpty()) {
        komunikaty_.PokazInfo(QStringLiteral("Podaj nazwę portfela!"));
        return std::nullopt;
    }
    // Every number is checked before any name is asked or anything is written.
    if (!Bajty(Nazwa)) {
        return std::nullopt;
    }
    const QString katalog = KatalogPortfeli(katalogProgramu_);
    const auto dozwolona = [this](const QString& n) {
        if (ZwyklaNazwaPliku(n + QStringLiteral(".prt")) && n.size() <= TNapis256::MaksDlugosc) {
            return true;
        }
        komunikaty_.PokazInfo(QStringLiteral("Niedozwolona nazwa portfela: \"%1\"!").arg(n));
        return false;
    };
    QString nazwa = Nazwa;
    if (!dozwolona(nazwa)) {
        return std::nullopt;
    }
    // A taken name (in any letter case) is asked again until a free one is given.
    while (!ZnajdzBezWielkosciLiter(katalog, nazwa + QStringLiteral(".prt")).isEmpty()) {
        const std::optional<QString> odpowiedz = PytanieONazwe ? PytanieONazwe(nazwa) : std::nullopt;
        if (!odpowiedz) {
            return std::nullopt;
        }
        if (!odpowiedz->trimmed().isEmpty() && dozwolona(*odpowiedz)) {
            nazwa = *odpowiedz;
        }
    }
    const std::optional<QByteArray> bajty = Bajty(nazwa);
    if (!bajty) {
        return std::nullopt;
    }
    Nazwa = nazwa;
    if (!QDir().mkpath(katalog) || !QDir().mkpath(QDir(katalogProgramu_).filePath(QStringLiteral("tmp")))) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć folderu %1").arg(katalog));
    }
    const TSprzatanie sprzatanie{QDir(katalogProgramu_).filePath(QStringLiteral("tmp/tmp.dat"))};
    ZapiszAtomowo(sprzatanie.sciezka, *bajty);
    const QString cel = QDir(katalog).filePath(nazwa + QStringLiteral(".prt"));
    // QFile::copy never replaces a file: a portfolio made meanwhile under this name is kept.
    if (!QFile::copy(sprzatanie.sciezka, cel)) {
        throw TBladWeWy(QStringLiteral("Nie można zapisać pliku %1").arg(cel));
    }
    return cel;
}

TModelDodajPapier::TModelDodajPapier(IKomunikaty& komunikaty) : komunikaty_(komunikaty) {}

void TModelDodajPapier::Przygotuj() {
    if (Baza) {
        Nazwy = Baza->WypelnijListe(1);
    }
}

void TModelDodajPapier::NazwaZmieniona() {
    if (!Baza) {
        return;
    }
    int typ = -1;
    bool znaleziony = false;
    const double kurs = Baza->KursNaDzien(Nazwa.trimmed(), typ, znaleziony, Data);
    if (!znaleziony) {
        return;
    }
    Kurs = LiczbaOgolna(std::round(kurs * 100) / 100);
    switch (typ) {
    case TypA:
        Typ = QStringLiteral("AKCJE");
        break;
    case TypO:
        Typ = QStringLiteral("OBLIGACJE");
        break;
    case TypW:
        Typ = QStringLiteral("WARRANTS");
        break;
    default:
        Typ.clear();
        break;
    }
    KwotaZmieniona();
}

void TModelDodajPapier::TypZmieniony() {
    if (Baza && !Typ.isEmpty()) {
        Nazwy = Baza->WypelnijListe(IndeksTypu(Typ.left(1)));
    }
}

void TModelDodajPapier::KwotaZmieniona() {
    if (Ilosc.isEmpty()) {
        Ilosc = QStringLiteral("0");
    }
    if (Kurs.isEmpty()) {
        Kurs = QStringLiteral("0");
    }
    if (Typ.isEmpty()) {
        return;
    }
    double ilosc = 0, kurs = 0;
    if (!CzytajLiczbe(Ilosc, ilosc) || !CzytajLiczbe(Kurs, kurs)) {
        return;
    }
    const int typ = IndeksTypu(Typ.left(1));
    const double wartosc = typ == TypF ? ilosc : ilosc * kurs;
    Prowizja = UsunSpacje(FormatKwoty(Prowizje.at(static_cast<std::size_t>(typ)).Oblicz(typ, wartosc)));
}

bool TModelDodajPapier::Zatwierdz() {
    bool ok = false;
    const int ilosc = Ilosc.trimmed().toInt(&ok);
    if (Nazwa.trimmed().isEmpty() || !ok || ilosc <= 0) {
        komunikaty_.PokazInfo(QStringLiteral("Musisz wprowadzić poprawne dane!"));
        return false;
    }
    return true;
}

TPapierPoczatkowy TModelDodajPapier::Wiersz() const {
    return {Nazwa, Ilosc, Kurs, TekstDaty(Data), Prowizja, Typ, Opis};
}

} // namespace merkat
