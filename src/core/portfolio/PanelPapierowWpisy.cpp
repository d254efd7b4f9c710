#include "core/portfolio/PanelPapierow.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/StanPortfela.h"

#include <algorithm>
#include <cmath>

// The checks of the securities entry panel and what its three buttons do to the portfolio.
namespace merkat {
namespace {

const QString LiteraKontraktow = QStringLiteral("F");
const QString TekstStanuPoczatkowego =
    QStringLiteral("Ten papier został wprowadzony do początkowego stanu portfela\rStan początkowy można "
                   "edytować jedynie w ustawieniach portfela!");

bool ZawieraBezWielkosci(const QStringList& lista, const QString& nazwa) {
    return lista.contains(nazwa, Qt::CaseInsensitive);
}

} // namespace

// The numbers WPROWADŹ and UAKTUALNIJ take from the fields.
struct TPanelPapierow::TWartosci {
    qint64 Ilosc = 0;
    double Kurs = 0;
    double Brutto = 0;
    double Prowizja = 0;
    double Netto = 0;
};

// --- The checks

bool TPanelPapierow::NaLiscie(const QString& papier) const {
    return ZawieraBezWielkosci(pola_.Papiery, papier);
}

const TWierszPosiadania* TPanelPapierow::Posiadany(const QString& papier) const {
    for (const TWierszPosiadania& h : Stan().Posiadane()) {
        if (h.Caption.compare(papier, Qt::CaseInsensitive) == 0) {
            return &h;
        }
    }
    return nullptr;
}

bool TPanelPapierow::Odmowa(const char* tekst) {
    komunikaty_.PokazInfo(QString::fromUtf8(tekst));
    return false;
}

TSprawdzenieOperacji TPanelPapierow::SprawdzOperacje(bool aktualizacja) {
    if (pola_.LabelT11.isEmpty()) {
        pola_.LabelT11 = pola_.Typ;
    }
    const TSprawdzenieOperacji zla{};
    qint64 q = 0;
    double netto = 0;
    double kurs = 0;
    // A text that does not convert makes the entry invalid without a word.
    if (!CzytajIloscPapierow(pola_.Ilosc, q)) {
        return zla;
    }
    if (q <= 0) {
        Odmowa("Liczba papierów musi być większa od zera!");
        return zla;
    }
    if (!CzytajLiczbe(pola_.Netto, netto)) {
        return zla;
    }
    if (netto < 0) {
        Odmowa("Wartość netto musi być większa od zera!");
        return zla;
    }
    if (!CzytajLiczbe(pola_.Kurs, kurs)) {
        return zla;
    }
    if (kurs <= 0) {
        Odmowa("Kurs musi być większy od zera!");
        return zla;
    }
    if (pola_.Papier.trimmed().isEmpty()) {
        Odmowa("Nie wprowadzono nazwy papieru!");
        return zla;
    }
    const QString operacja = pola_.Operacja();
    if (operacja.trimmed().isEmpty()) {
        Odmowa("Zła operacja!");
        return zla;
    }
    if (pola_.LabelT11 == LiteraKontraktow) {
        const double wygasa = Stan().DataWygasniecia(pola_.Papier);
        if (PorownajDaty(wygasa, pola_.Data) < 0) {
            komunikaty_.PokazInfo(QStringLiteral("Kontrakt wygasł dnia: ") + TekstDaty(wygasa) +
                                  QLatin1Char('.'));
            return zla;
        }
        if (!aktualizacja) {
            // The position as the holdings list has it now, whatever the entered date.
            const TWierszPosiadania* h = Posiadany(pola_.Papier);
            const qint64 ile = h != nullptr ? h->Ilosc : 0;
            const QStringView op13 = QStringView(operacja).left(13);
            if (op13 == QStringLiteral("Otwarcie krót") && h != nullptr && ile > 0) {
                Odmowa("Masz otwartą długą pozycję. Nie można jednocześnie otworzyć krótkiej!");
                return zla;
            }
            if (op13 == QStringLiteral("Otwarcie dług") && h != nullptr && ile < 0) {
                Odmowa("Masz otwartą krótką pozycję. Nie można jednocześnie otworzyć długiej!");
                return zla;
            }
            const bool dluga = op13 == QStringLiteral("Zamknięcie dł");
            if (dluga || op13 == QStringLiteral("Zamknięcie kr")) {
                if (h == nullptr) {
                    Odmowa("Nie masz otwartej pozycji odpowiadajacej zamknieciu!");
                    return zla;
                }
                if (dluga ? ile < 0 : ile > 0) {
                    Odmowa(dluga ? "Masz otwartą krótką pozycję!" : "Masz otwartą długą pozycję!");
                    return zla;
                }
                if (q > (ile < 0 ? -ile : ile)) {
                    Odmowa("Nie masz tylu otwartych pozycji!");
                    return zla;
                }
            }
        }
    }
    const bool naLiscie = NaLiscie(pola_.Papier);
    if (!naLiscie && ZawieraBezWielkosci(Stan().ListaIndeksow, pola_.Papier)) {
        Odmowa("Nie da się kupić indeksu!");
        return zla;
    }
    return {true, naLiscie ? QStringLiteral("Czy zapisać operację?")
                           : QStringLiteral("Takiego papieru nie ma na liście!\rCzy zapisać operację?")};
}

// An entry dated before the foundation date moves it to the day before, after asking.
bool TPanelPapierow::PrzesunZalozenie() {
    TPlikPortfela& portfel = Stan().Portfel();
    if (PorownajDaty(pola_.Data, portfel.DataZalozenia) >= 0) {
        return true;
    }
    if (komunikaty_.PytajTakNie(QStringLiteral("Wprowadzenie transakcji z datą wcześniejszą spowoduje "
                                               "przesunięcie daty założenia portfela!\rKontynuować?")) !=
        mrYes) {
        return false;
    }
    const double dzien = std::floor(pola_.Data) - 1;
    portfel.DataZalozenia = dzien;
    model_.PrzesunDateZalozenia(dzien);
    return true;
}

// --- Entering, updating, deleting

bool TPanelPapierow::CzytajWartosci(TWartosci& w) const {
    if (!CzytajIloscPapierow(pola_.Ilosc, w.Ilosc) || !CzytajLiczbe(pola_.Kurs, w.Kurs) ||
        !CzytajLiczbe(pola_.Brutto, w.Brutto) || !CzytajLiczbe(pola_.Prowizja, w.Prowizja) ||
        !CzytajLiczbe(pola_.Netto, w.Netto)) {
        komunikaty_.PokazBlad(QStringLiteral("Blad konwersji liczby!"), QString());
        return false;
    }
    return true;
}

// The record of the fields, over `r` (a new record, or the one being updated).
TOpPap TPanelPapierow::Rekord(TOpPap r, const TWartosci& w, std::uint8_t rodzaj) const {
    const QString operacja = pola_.Operacja();
    r.Nazwa = pola_.Papier;
    r.Ilosc = static_cast<std::int32_t>(w.Ilosc);
    r.Kurs = w.Kurs;
    r.WartoscBrutto = w.Brutto;
    r.Prowizja = w.Prowizja;
    r.WartoscNetto = w.Netto;
    r.Data = pola_.Data;
    r.Depozyt = Stan().DaneDepozytu(pola_.Papier).Procent;
    if (const std::uint8_t typ = TypPapieruLitery(pola_.LabelT11); typ != TypBrak) {
        r.TypPapieru = typ;
    }
    r.RodzajOp = rodzaj;
    r.NazwaOp = operacja;
    r.Uwagi = pola_.Uwagi;
    if (pola_.LabelT11 == LiteraKontraktow) {
        // The field shows the margin deposit; the record keeps the nominal value.
        r.WartoscBrutto = w.Brutto * 100 / r.Depozyt;
        if (operacja.startsWith(QLatin1String("Otwa"))) {
            r.WartoscNetto = r.WartoscBrutto + r.Prowizja;
        } else if (operacja.startsWith(QLatin1String("Zamk"))) {
            r.WartoscNetto = r.WartoscBrutto - r.Prowizja;
        }
    }
    return r;
}

// The futures nominal value is the deposit divided by its percent: a table entry of 0 % would
// store no number at all.
bool TPanelPapierow::Wprowadz() {
    const QString operacja = pola_.Operacja();
    const bool uznanie = Stan().OpUznPap.Zawiera(operacja);
    if (!uznanie && !Stan().OpObcPap.Zawiera(operacja)) {
        return false; // the fixed lists of the panel give only names of the two sides
    }
    TWartosci w;
    if (!CzytajWartosci(w)) {
        return false;
    }
    const bool kontrakt = pola_.LabelT11 == LiteraKontraktow;
    if (uznanie) {
        const double gotowka = Stan().GotowkaNaDzien(pola_.Data);
        const char* pytanie = nullptr;
        if (gotowka < w.Brutto) {
            pytanie = "Wartość brutto wyższa od posiadanych środków gotówkowych w wybranym dniu!\rCzy ma "
                      "wystąpić debet na koncie gotówkowym?";
        } else if (gotowka < w.Netto) {
            pytanie = "Wartość netto wyższa od posiadanych środków gotówkowych w wybranym dniu!\rCzy ma "
                      "wystąpić debet na koncie gotówkowym?";
        }
        if (pytanie != nullptr && komunikaty_.PytajTakNie(QString::fromUtf8(pytanie)) != mrYes) {
            return false;
        }
    } else if (!kontrakt) {
        if (Posiadany(pola_.Papier) == nullptr) {
            return Odmowa("Nie posiadasz takiego papieru!\rNie realizuję sprzedaży!");
        }
        if (Stan().IlePrzed(pola_.Papier, pola_.Data) < w.Ilosc) {
            return Odmowa("Nie posiadasz wybranej liczby papierów!\rNie realizuję sprzedaży!");
        }
    }
    if (kontrakt && !(Stan().DaneDepozytu(pola_.Papier).Procent > 0)) {
        komunikaty_.PokazInfo(QStringLiteral("Depozyt kontraktu ") + pola_.Papier +
                              QStringLiteral(" w tabeli depozytów wynosi 0%!\rNie realizuję operacji!"));
        return false;
    }
    const TOpPap r = Rekord(TOpPap{}, w, uznanie ? OpUznanie : OpObciazenie);
    Stan().Portfel().PosPapiery.Dodaj(r);
    Stan().Transakcje.push_back(WierszTransakcji(r));
    ComboBoxPTypChange();
    return true;
}

bool TPanelPapierow::ButtonWprowadzTransClick() {
    bool wprowadzono = false;
    const TSprawdzenieOperacji s = SprawdzOperacje(false);
    if (s.Poprawna && PrzesunZalozenie() && komunikaty_.PytajTakNie(s.Pytanie) == mrYes &&
        !pola_.Papier.isEmpty()) {
        wprowadzono = Wprowadz();
        // Also after a refusal of the cash or holdings checks, as the window does.
        Przelicz(true);
    }
    Pokaz();
    return wprowadzono;
}

// The pieces of the security at the end of the entered day without the row being updated: its old
// quantity no longer counts, whichever side it was on and whatever its date.
qint64 TPanelPapierow::PosiadaneBez(const TOpPap& pominiety) const {
    qint64 ile = Stan().IlePrzed(pola_.Papier, pola_.Data);
    if (pominiety.Nazwa.Tekst() == pola_.Papier && PorownajDaty(pominiety.Data, pola_.Data) <= 0) {
        if (pominiety.RodzajOp == OpObciazenie) {
            ile += pominiety.Ilosc;
        } else if (pominiety.RodzajOp == OpUznanie || pominiety.RodzajOp == OpWniesienie) {
            ile -= pominiety.Ilosc;
        }
    }
    return ile;
}

bool TPanelPapierow::Aktualizuj(int wiersz) {
    const TOpPap stary = Stan().Transakcje[static_cast<std::size_t>(wiersz)].Rekord;
    const QString operacja = pola_.Operacja();
    TWartosci w;
    if (!CzytajWartosci(w)) {
        return false;
    }
    const bool obciazenie = Stan().OpObcPap.Zawiera(operacja) && !Stan().OpUznPap.Zawiera(operacja);
    if (obciazenie && pola_.LabelT11 != LiteraKontraktow && PosiadaneBez(stary) < w.Ilosc) {
        return Odmowa("Nie posiadasz wybranej liczby papierów!\rNie realizuję uaktualnienia!");
    }
    if (pola_.LabelT11 == LiteraKontraktow && !(Stan().DaneDepozytu(pola_.Papier).Procent > 0)) {
        komunikaty_.PokazInfo(QStringLiteral("Depozyt kontraktu ") + pola_.Papier +
                              QStringLiteral(" w tabeli depozytów wynosi 0%!\rNie realizuję operacji!"));
        return false;
    }
    if (!Stan().Portfel().PosPapiery.UsunRekord(stary)) {
        komunikaty_.PokazBlad(QStringLiteral("Nie powiodła się modyfikacja transakcji!"),
                              QStringLiteral("402"));
        return false;
    }
    const TOpPap r = Rekord(stary, w, obciazenie ? OpObciazenie : OpUznanie);
    Stan().Portfel().PosPapiery.Dodaj(r);
    Stan().Transakcje.erase(Stan().Transakcje.begin() + wiersz);
    Stan().Transakcje.push_back(WierszTransakcji(r));
    zaznaczone_.clear(); // the selected row is gone
    Przelicz(false);
    widok_.Operacja.clear();
    ComboBoxPTypChange();
    return true;
}

bool TPanelPapierow::ButtonAktClick() {
    bool zmieniono = false;
    const TSprawdzenieOperacji s = SprawdzOperacje(true);
    if (s.Poprawna && PrzesunZalozenie()) {
        const int w = Zaznaczony();
        if (w >= 0 && Stan().Transakcje[static_cast<std::size_t>(w)].Rekord.RodzajOp == OpWniesienie) {
            komunikaty_.PokazInfo(TekstStanuPoczatkowego);
        } else if (w >= 0 && komunikaty_.PytajTakNie(s.Pytanie) == mrYes) {
            zmieniono = Aktualizuj(w);
        }
    }
    Pokaz();
    return zmieniono;
}

int TPanelPapierow::ButtonAnulujTransClick() {
    int usuniete = 0;
    std::vector<TWierszTransakcji>& transakcje = Stan().Transakcje;
    const bool poczatkowy = std::any_of(zaznaczone_.cbegin(), zaznaczone_.cend(), [&transakcje](int w) {
        return transakcje[static_cast<std::size_t>(w)].Rekord.RodzajOp == OpWniesienie;
    });
    if (poczatkowy) {
        komunikaty_.PokazInfo(TekstStanuPoczatkowego);
    } else if (komunikaty_.PytajTakNie(QStringLiteral("Czy usunąć wybrane transakcje?")) == mrYes) {
        // From the last to the first, so the indexes of the rows still to go stay as they are.
        std::vector<int> zostaja;
        std::vector<int> usunieteWiersze;
        for (auto it = zaznaczone_.crbegin(); it != zaznaczone_.crend(); ++it) {
            const auto w = static_cast<std::size_t>(*it);
            if (Stan().Portfel().PosPapiery.UsunRekord(transakcje[w].Rekord)) {
                transakcje.erase(transakcje.begin() + *it);
                usunieteWiersze.push_back(*it);
                ++usuniete;
                SetOpPapNV();
            } else {
                komunikaty_.PokazBlad(QStringLiteral("Nie można usunąć papieru!"), QStringLiteral("401"));
                zostaja.push_back(*it);
            }
        }
        // A row that stayed is still selected; the deletions before it moved it up.
        zaznaczone_.clear();
        for (auto it = zostaja.crbegin(); it != zostaja.crend(); ++it) {
            zaznaczone_.push_back(
                *it - static_cast<int>(std::count_if(usunieteWiersze.cbegin(), usunieteWiersze.cend(),
                                                     [z = *it](int u) { return u < z; })));
        }
        Przelicz(true);
        ComboBoxPTypChange();
    }
    Pokaz();
    return usuniete;
}

// The rebuild after a change; the selected rows stay selected where the sort puts them.
void TPanelPapierow::Przelicz(bool zachowajZaznaczenie) {
    TStanPortfela& stan = Stan();
    std::vector<TOpPap> wybrane;
    if (zachowajZaznaczenie) {
        for (const int w : zaznaczone_) {
            wybrane.push_back(stan.Transakcje[static_cast<std::size_t>(w)].Rekord);
        }
    }
    stan.ZmianyOperacji = true;
    stan.DoPrzeliczenia = true;
    stan.OrganizujTabPos();
    std::vector<int> nowe;
    std::vector<bool> uzyte(stan.Transakcje.size(), false);
    for (const TOpPap& r : wybrane) {
        for (std::size_t i = 0; i < stan.Transakcje.size(); ++i) {
            if (!uzyte[i] && stan.Transakcje[i].Rekord == r) {
                uzyte[i] = true;
                nowe.push_back(static_cast<int>(i));
                break;
            }
        }
    }
    ZaznaczWiersze(std::move(nowe));
}

void TPanelPapierow::Pokaz() {
    if (PokazZakladke) {
        PokazZakladke();
    }
}

} // namespace merkat
