#include "core/portfolio/ModelPortfela.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/KrotkiNapis.h"
#include "core/common/Liczby.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/fees/Depozyty.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace merkat {
namespace {

const QString ZnacznikLiniowej = QStringLiteral("#N");

std::filesystem::path SciezkaSystemu(const QString& sciezka) {
    return std::filesystem::path(QFile::encodeName(sciezka).toStdString());
}

// The same file under two names: one spelling of a case-insensitive file system, or two forms
// of one path.
bool TenSamPlik(const QString& a, const QString& b) {
    std::error_code blad;
    return std::filesystem::equivalent(SciezkaSystemu(a), SciezkaSystemu(b), blad);
}

// The name as the header's short string keeps it (cut to the field, in Windows-1250), so the
// file is named exactly as the portfolio it holds.
QString NazwaZapisana(const QString& nazwa) {
    return TNapis256(nazwa).Tekst();
}

// A memo hands its lines over with CR LF, which the file stores as typed.
QString LinieCrLf(QString tekst) {
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    tekst.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return tekst;
}

void ZglosBlad(IKomunikaty& komunikaty, const TBladWeWy& blad) {
    // What the application-wide handler would show; the model stays usable after it.
    komunikaty.PokazBlad(TekstBleduWewnetrznego(blad.Tekst()), NumerBleduWewnetrznego());
}

} // namespace

QString ZakladkaProwizji(int typ) {
    static const std::array<const char*, LiczbaTypow> zakladki = {"Akcje", "Obligacje", "Futures",
                                                                  "Warranty"};
    return typ >= 0 && typ < LiczbaTypow ? QString::fromUtf8(zakladki[static_cast<std::size_t>(typ)])
                                         : QString();
}

QString TekstPytaniaOZapis(const QString& nazwa) {
    return QStringLiteral("Dokonano zmian w portfelu: \"") + nazwa + QStringLiteral("\"\r Zapisać ?");
}

QString TekstPytaniaOZamkniecie(const QString& nazwa) {
    return QStringLiteral("Czy zapisać stan portfela: \"") + nazwa + QStringLiteral("\"?");
}

TModelPortfela::TModelPortfela(const QString& katalogProgramu, TListKursow& kursy, IKomunikaty& komunikaty)
    : katalogProgramu_(katalogProgramu), komunikaty_(komunikaty), stan_(katalogProgramu, kursy, komunikaty) {}

bool TModelPortfela::OtworzPlik(const QString& sciezka) {
    if (!stan_.OtworzPlik(sciezka)) {
        return false;
    }
    Portfel().PiszNaglowek(naglowek_);
    WypelnijUstawienia();
    return true;
}

void TModelPortfela::Zaladuj() {
    stan_.Zaladuj();
}

void TModelPortfela::WypelnijUstawienia() {
    const TPlikPortfela& p = Portfel();
    ustawienia_.MemoOpis = p.OpisTekst();
    ustawienia_.LabelNazwa = ustawienia_.EditNazwa = p.Nazwa.Tekst();
    ustawienia_.LabelWl = p.Wlasciciel.Tekst();
    // A picker limited to E cannot hold a later day: a stored date after it shows as E.
    ustawienia_.DataZalozenia = PorownajDaty(p.DataZalozenia, NajpozniejszaDataZalozenia()) > 0
                                    ? NajpozniejszaDataZalozenia()
                                    : p.DataZalozenia;
    ustawienia_.TekstStanuPoczatkowego = LiczbaOgolna(p.StanPoczatkowy, 16).trimmed();
    // The commission choices too, though the window fills them only when the page is shown: a
    // save before that ("Zapisz ...", the close question) copies them into the header.
    WypelnijProwizje();
}

void TModelPortfela::WypelnijProwizje() {
    ustawienia_.TabeleProwizji =
        NazwyTabel(QDir(katalogProgramu_).filePath(QStringLiteral("dane/tab_prow")), QStringLiteral(".prw"));
    // From the header, which after every load says what the calculators were set up from, and
    // after a save without reload ("Zapisz ...") says what was saved, where the calculators would
    // show the settings before it.
    const TPlikPortfela& portfel = Portfel();
    const std::array<const TNapis256*, LiczbaTypow> tabele = {&portfel.TabProwA, &portfel.TabProwO,
                                                              &portfel.TabProwF, &portfel.TabProwW};
    const std::array<double, LiczbaTypow> liniowe = {portfel.ProwLinA, portfel.ProwLinO, portfel.ProwLinF,
                                                     portfel.ProwLinW};
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        const auto i = static_cast<std::size_t>(typ);
        TProwizjaUstawien& p = Prowizja(typ);
        // The lists were refilled, so no entry is selected unless the header names one.
        p.Tabela.clear();
        p.Liniowa = tabele[i]->Tekst() == ZnacznikLiniowej;
        if (p.Liniowa) {
            p.TekstStawki = LiczbaOgolna(liniowe[i]);
        } else {
            for (const QString& n : ustawienia_.TabeleProwizji) {
                if (n.compare(tabele[i]->Tekst(), Qt::CaseInsensitive) == 0) {
                    p.Tabela = n;
                    break;
                }
            }
        }
    }
    // Filling touches no flag but this one: what the page showed before was no change either.
    stan_.ZmianyUstawien = false;
}

TPrzejscieStrony TModelPortfela::PokazStrone(TStronaPortfela strona) {
    if (strona == strona_) {
        return {};
    }
    if (strona_ == TStronaPortfela::Ustawienia && (stan_.ZmianyUstawien || stan_.ZmianyOperacji) &&
        PrzeladujPortfel() == mrCancel) {
        return {};
    }
    if (strona == TStronaPortfela::Ustawienia) {
        WypelnijProwizje();
    }
    strona_ = strona;
    TPrzejscieStrony w{true, false};
    if (strona == TStronaPortfela::Wykresy && stan_.DoPrzeliczenia) {
        stan_.DoPrzeliczenia = false;
        w.Przeliczyc = true;
    }
    return w;
}

TProwizjaUstawien& TModelPortfela::Prowizja(int typ) {
    return ustawienia_.Prowizje.at(static_cast<std::size_t>(typ));
}

const TProwizjaUstawien& TModelPortfela::Prowizja(int typ) const {
    return ustawienia_.Prowizje.at(static_cast<std::size_t>(typ));
}

void TModelPortfela::KliknijPrzyciskNazwy() {
    if (!ustawienia_.EdycjaNazwy) {
        ustawienia_.EdycjaNazwy = true;
    } else {
        ustawienia_.EdycjaNazwy = false;
        ustawienia_.LabelNazwa = ustawienia_.EditNazwa;
    }
}

QString TModelPortfela::TekstPrzyciskuNazwy() const {
    return ustawienia_.EdycjaNazwy ? QStringLiteral("OK") : QStringLiteral("...");
}

void TModelPortfela::ZmienNazwe(const QString& tekst) {
    if (tekst != ustawienia_.EditNazwa) {
        ustawienia_.EditNazwa = tekst;
        stan_.ZmianyUstawien = true;
    }
}

void TModelPortfela::ZmienOpis(const QString& tekst) {
    const QString opis = LinieCrLf(tekst);
    if (opis != ustawienia_.MemoOpis) {
        ustawienia_.MemoOpis = opis;
        stan_.ZmianyUstawien = true;
    }
}

void TModelPortfela::ZmienWlasciciela(const QString& tekst) {
    if (tekst != ustawienia_.LabelWl) {
        ustawienia_.LabelWl = tekst;
        stan_.ZmianyUstawien = true;
    }
}

bool TModelPortfela::ZmienDateZalozenia(double dzien) {
    if (PorownajDaty(dzien, NajpozniejszaDataZalozenia()) > 0) {
        return false;
    }
    if (dzien != ustawienia_.DataZalozenia) {
        ustawienia_.DataZalozenia = dzien;
        stan_.ZmianyUstawien = true;
    }
    return true;
}

void TModelPortfela::PrzesunDateZalozenia(double dzien) {
    stan_.NajpozniejszaDataZalozenia = dzien;
    ustawienia_.DataZalozenia = dzien;
}

void TModelPortfela::ZmienStanPoczatkowy(const QString& tekst) {
    if (tekst != ustawienia_.TekstStanuPoczatkowego) {
        ustawienia_.TekstStanuPoczatkowego = tekst;
        stan_.ZmianyUstawien = true;
        stan_.DoPrzeliczenia = true;
    }
}

void TModelPortfela::ZmienStawke(int typ, const QString& tekst) {
    TProwizjaUstawien& p = Prowizja(typ);
    if (tekst != p.TekstStawki) {
        p.TekstStawki = tekst;
        stan_.ZmianyUstawien = true;
    }
}

bool TModelPortfela::WybierzTabele(int typ, const QString& nazwa) {
    TProwizjaUstawien& p = Prowizja(typ);
    for (const QString& n : ustawienia_.TabeleProwizji) {
        if (n.compare(nazwa, Qt::CaseInsensitive) == 0) {
            if (n != p.Tabela) {
                p.Tabela = n;
                stan_.ZmianyUstawien = true;
            }
            return true;
        }
    }
    return false;
}

void TModelPortfela::KliknijRodzajProwizji(int typ, bool liniowa) {
    TProwizjaUstawien& p = Prowizja(typ);
    if (!liniowa && ustawienia_.TabeleProwizji.isEmpty()) {
        komunikaty_.PokazInfo(QString::fromUtf8(TekstBrakuTabelProwizji));
        liniowa = true;
    }
    p.Liniowa = liniowa;
    stan_.ZmianyUstawien = true;
}

bool TModelPortfela::StawkaWlaczona(int typ) const {
    return Prowizja(typ).Liniowa;
}

bool TModelPortfela::TabelaWlaczona(int typ) const {
    return !Prowizja(typ).Liniowa;
}

int TModelPortfela::PrzeladujPortfel() {
    int odpowiedz = komunikaty_.PytajTakNieAnuluj(TekstPytaniaOZapis(ustawienia_.LabelNazwa));
    if (odpowiedz == mrYes) {
        if (ZapiszUstawienia()) {
            try {
                Portfel().Wczytaj(stan_.SciezkaPortfela, false);
            } catch (const TBladWeWy& b) {
                // The file is written; the portfolio in memory is what was written.
                ZglosBlad(komunikaty_, b);
            }
            Portfel().PiszNaglowek(naglowek_);
            stan_.ZmianyOperacji = false;
            stan_.ZmianyUstawien = false;
            stan_.DoPrzeliczenia = true;
        } else {
            odpowiedz = mrCancel;
        }
    }
    stan_.OrganizujTabPos();
    return odpowiedz;
}

bool TModelPortfela::ZapiszPortfel() {
    if (!ZapiszUstawienia()) {
        return false;
    }
    stan_.ZmianyOperacji = false;
    return true;
}

bool TModelPortfela::FormCloseQuery() {
    bool zamknij = true;
    if (stan_.ZmianyOperacji) {
        const int odpowiedz = komunikaty_.PytajTakNieAnuluj(TekstPytaniaOZamkniecie(ustawienia_.LabelNazwa));
        if (odpowiedz == mrYes) {
            zamknij = ZapiszPortfel();
        } else if (odpowiedz == mrNo) {
            zamknij = komunikaty_.PytajTakNie(QString::fromUtf8(TekstPotwierdzeniaBezZapisu)) == mrYes;
        } else {
            zamknij = false;
        }
    }
    if (zamknij) {
        stan_.Zamykanie = true;
    }
    return zamknij;
}

bool TModelPortfela::SprawdzLiczby(double& stanPoczatkowy, std::array<double, LiczbaTypow>& stawki) const {
    // Everything is read before anything is copied, so a refused save leaves the header whole.
    if (!CzytajLiczbe(ustawienia_.TekstStanuPoczatkowego, stanPoczatkowy)) {
        komunikaty_.PokazInfo(
            TekstBlednejLiczby(QStringLiteral("saldo początkowe"), ustawienia_.TekstStanuPoczatkowego));
        return false;
    }
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        const TProwizjaUstawien& p = Prowizja(typ);
        if (p.Liniowa && !CzytajLiczbe(p.TekstStawki, stawki[static_cast<std::size_t>(typ)])) {
            komunikaty_.PokazInfo(TekstBlednejLiczby(
                QStringLiteral("prowizja liniowa: ") + ZakladkaProwizji(typ), p.TekstStawki));
            return false;
        }
    }
    return true;
}

bool TModelPortfela::DozwolonaNazwa(const QString& nazwa) const {
    if (!nazwa.trimmed().isEmpty() && ZwyklaNazwaPliku(nazwa + QStringLiteral(".prt"))) {
        return true;
    }
    komunikaty_.PokazInfo(QStringLiteral("\"%1\" nie może być nazwą portfela!").arg(nazwa));
    return false;
}

bool TModelPortfela::Zajeta(const QString& sciezka) const {
    const QFileInfo f(sciezka);
    const QString znaleziony = ZnajdzBezWielkosciLiter(f.path(), f.fileName());
    // Names differing only in letter case are one portfolio on the file systems the program was
    // made for; but the portfolio's own file under another spelling is no other portfolio, so a
    // change of letter case alone is a free name.
    return !znaleziony.isEmpty() && !TenSamPlik(znaleziony, stan_.SciezkaPortfela);
}

std::optional<QString> TModelPortfela::WolnaSciezka(QString& nazwa) {
    const QString stara = stan_.SciezkaPortfela;
    const QDir katalog = QFileInfo(stara).dir();
    QString nowa = katalog.filePath(nazwa + QStringLiteral(".prt"));
    // The portfolio's own path is never taken, so answering with the old name ends the loop.
    while (nowa != stara && Zajeta(nowa)) {
        const std::optional<QString> odpowiedz = PytanieONazwe ? PytanieONazwe(nazwa) : std::nullopt;
        if (!odpowiedz) {
            return std::nullopt;
        }
        if (odpowiedz->trimmed().isEmpty()) {
            continue; // an empty answer asks again
        }
        const QString n = NazwaZapisana(*odpowiedz);
        if (!DozwolonaNazwa(n)) {
            return std::nullopt;
        }
        nazwa = n;
        nowa = katalog.filePath(nazwa + QStringLiteral(".prt"));
    }
    return nowa;
}

bool TModelPortfela::ZapiszUstawienia() {
    double stanPoczatkowy = 0;
    std::array<double, LiczbaTypow> stawki{};
    if (!SprawdzLiczby(stanPoczatkowy, stawki)) {
        return false;
    }
    QString nazwa = NazwaZapisana(ustawienia_.LabelNazwa);
    if (!DozwolonaNazwa(nazwa)) {
        return false;
    }
    const std::optional<QString> nowa = WolnaSciezka(nazwa);
    if (!nowa) {
        return false;
    }

    TPlikPortfela& p = Portfel();
    const QString staraNazwa = p.Nazwa.Tekst();
    p.Wlasciciel = ustawienia_.LabelWl;
    p.Nazwa = nazwa;
    p.UstawOpis(ustawienia_.MemoOpis);
    p.DataZalozenia = ustawienia_.DataZalozenia;
    p.StanPoczatkowy = stanPoczatkowy;
    const std::array<TNapis256*, LiczbaTypow> tabele = {&p.TabProwA, &p.TabProwO, &p.TabProwF, &p.TabProwW};
    const std::array<double*, LiczbaTypow> liniowe = {&p.ProwLinA, &p.ProwLinO, &p.ProwLinF, &p.ProwLinW};
    for (std::size_t typ = 0; typ < tabele.size(); ++typ) {
        const TProwizjaUstawien& u = ustawienia_.Prowizje[typ];
        if (u.Liniowa) {
            *tabele[typ] = ZnacznikLiniowej;
            *liniowe[typ] = stawki[typ];
        } else {
            *tabele[typ] = u.Tabela; // the linear field keeps its value
        }
    }

    try {
        if (!p.Zapisz(*nowa)) {
            return false;
        }
    } catch (const TBladWeWy& b) {
        ZglosBlad(komunikaty_, b);
        return false;
    }
    const QString stara = stan_.SciezkaPortfela;
    if (*nowa != stara) {
        stan_.SciezkaPortfela = *nowa;
        // On a case-insensitive file system a change of letter case has just replaced the old file.
        if (!TenSamPlik(stara, *nowa) && !QFile::remove(stara)) {
            komunikaty_.PokazInfo(QStringLiteral("Nie można usunąć pliku %1!").arg(stara));
        }
        // The deposit table goes with the file on every save that renames, the save on command
        // and the one the closing question makes too: left under the old name, it would belong to
        // no portfolio and the renamed one would reopen without its deposits.
        PrzeniesDepozyty(staraNazwa, nazwa);
    }
    // The name the prompt gave is the page's name from now on, or the next save would ask again.
    if (nazwa != ustawienia_.LabelNazwa) {
        ustawienia_.LabelNazwa = ustawienia_.EditNazwa = nazwa;
    }
    return true;
}

void TModelPortfela::PrzeniesDepozyty(const QString& staraNazwa, const QString& nowaNazwa) {
    const QString katalog = KatalogDepozytow(katalogProgramu_);
    const QString stary = ZnajdzBezWielkosciLiter(katalog, staraNazwa + QStringLiteral(".dpz"));
    if (stary.isEmpty()) {
        return;
    }
    const QString nowy = QDir(katalog).filePath(nowaNazwa + QStringLiteral(".dpz"));
    // rename() replaces a table left under the new name by a portfolio that no longer exists
    // (no portfolio file of that name does, or the name would not be free).
    std::error_code blad;
    std::filesystem::rename(SciezkaSystemu(stary), SciezkaSystemu(nowy), blad);
    if (blad) {
        komunikaty_.PokazInfo(QStringLiteral("Nie można przenieść tabeli depozytów %1 do %2: %3!")
                                  .arg(stary, nowy, QString::fromStdString(blad.message())));
        return;
    }
    // The deposit list now writes back to the table of the new name.
    try {
        stan_.Depozyty.WczytajDepozyty(nowaNazwa);
    } catch (const TBladWeWy& b) {
        ZglosBlad(komunikaty_, b);
    }
}

} // namespace merkat
