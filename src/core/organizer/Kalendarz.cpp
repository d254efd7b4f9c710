#include "core/organizer/Kalendarz.h"

#include "core/organizer/ListyOrganizera.h"
#include "core/organizer/Organizer.h"
#include "core/organizer/WpisyOrganizera.h"

#include <QLocale>

namespace merkat {

int StatusWiadomosci(const TListaKluczy& nieprzeczytane, const TListaKluczy& informacje, const QDate& dzien) {
    const QString klucz = KluczWiadomosciDnia(dzien);
    if (nieprzeczytane.Zawiera(klucz)) {
        return Nieprzeczytane;
    }
    return informacje.Zawiera(klucz) ? Przeczytane : BrakInformacji;
}

int StatusWpisow(const TListaKluczy& nieprzeczytane, const TListaKluczy& informacje, const QDate& dzien) {
    const QString d = DzienKlucza(dzien);
    const QString wiadomosci = KluczWiadomosciDnia(dzien);
    if (nieprzeczytane.ZawieraPoczatek(d, wiadomosci)) {
        return Nieprzeczytane;
    }
    return informacje.ZawieraPoczatek(d, wiadomosci) ? Przeczytane : BrakInformacji;
}

QString PodpowiedzKomorki(int statusWiadomosci, int statusWpisow) {
    QString w;
    switch (statusWiadomosci) {
    case Nieprzeczytane:
        w = QStringLiteral(" 1. Są nieprzeczytane informacje w kalendarium,\r");
        break;
    case Przeczytane:
        w = QStringLiteral(" 1. Są przeczytane informacje w kalendarium,\r");
        break;
    default:
        w = QStringLiteral(" 1. Brak informacji w kalendarium,\r");
    }
    switch (statusWpisow) {
    case Nieprzeczytane:
        return w + QStringLiteral(" 2. Są nieprzeczytane wpisy własne.");
    case Przeczytane:
        return w + QStringLiteral(" 2. Są przeczytane wpisy własne.");
    default:
        return w + QStringLiteral(" 2. Brak wpisów własnych.");
    }
}

QString NaglowekMiesiaca(int rok, int miesiac) {
    return QLocale(QLocale::Polish).standaloneMonthName(miesiac) + QStringLiteral(", ") +
           QStringLiteral("%1").arg(rok, 4, 10, QLatin1Char('0'));
}

QString TekstWybranejDaty(const QDate& dzien) {
    const QLocale pl(QLocale::Polish);
    return pl.dayName(dzien.dayOfWeek()) + QStringLiteral(", ") + QString::number(dzien.day()) +
           QLatin1Char(' ') + pl.monthName(dzien.month()) + QStringLiteral(", ") +
           QStringLiteral("%1").arg(dzien.year(), 4, 10, QLatin1Char('0')) + QStringLiteral(" r.");
}

int PierwszaKomorka(int rok, int miesiac) {
    return QDate(rok, miesiac, 1).dayOfWeek();
}

QPoint PolozenieKalendarza(QPoint przycisk, int szerokoscPrzycisku, int wysokoscPrzycisku, QSize okno,
                           QSize ekran) {
    int lewo = przycisk.x();
    if (lewo + okno.width() > ekran.width()) {
        lewo = przycisk.x() + szerokoscPrzycisku - okno.width();
    }
    const int gora = przycisk.y() + wysokoscPrzycisku + okno.height() > ekran.height()
                         ? przycisk.y() - okno.height()
                         : przycisk.y() + wysokoscPrzycisku;
    return {lewo, gora};
}

TKalendarz::TKalendarz(TOrganizer* organizer, const QDate& dzis) : organizer_(organizer), dzis_(dzis) {
    const QDate d = Dzis();
    rok_ = d.year();
    miesiac_ = d.month();
}

QDate TKalendarz::Dzis() const {
    return dzis_.isValid() ? dzis_ : QDate::currentDate();
}

TKomorka TKalendarz::Komorka(int numer, const QDate& data, int s, const QDate& dzis) const {
    TKomorka k;
    k.Numer = numer;
    k.Data = data;
    const bool niedziela = data.dayOfWeek() == Qt::Sunday;
    const bool innyMiesiac = data.month() != miesiac_ || data.year() != rok_;
    if (numer < s) {
        k.KolorNumeru = data == dzis ? KoloryKalendarza::DzisPoprzedni
                        : niedziela  ? KoloryKalendarza::Szary
                                     : KoloryKalendarza::JasnoSzary;
    } else if (data == dzis) {
        k.KolorNumeru = KoloryKalendarza::Dzis;
    } else if (innyMiesiac) {
        k.KolorNumeru = niedziela ? KoloryKalendarza::Szary : KoloryKalendarza::JasnoSzary;
    } else {
        k.KolorNumeru = data.dayOfWeek() >= Qt::Saturday ? KoloryKalendarza::Weekend : Kolory::Czarny;
    }
    if (organizer_ != nullptr) {
        k.StatusWiadomosci =
            StatusWiadomosci(organizer_->ListaNieprzeczytanych(), organizer_->ListaInformacji(), data);
        k.StatusWpisow =
            StatusWpisow(organizer_->ListaNieprzeczytanych(), organizer_->ListaInformacji(), data);
    }
    k.Podpowiedz = PodpowiedzKomorki(k.StatusWiadomosci, k.StatusWpisow);
    return k;
}

void TKalendarz::Zbuduj(int rok, int miesiac, bool przerysuj) {
    const QDate pierwszy(rok, miesiac, 1);
    if (!pierwszy.isValid()) {
        return;
    }
    rok_ = rok;
    miesiac_ = miesiac;
    naglowek_ = NaglowekMiesiaca(rok, miesiac);
    const int s = PierwszaKomorka(rok, miesiac);
    const QDate dzis = Dzis();
    if (przerysuj) {
        for (int j = 1; j <= LiczbaKomorek; ++j) {
            komorki_[static_cast<std::size_t>(j - 1)] = Komorka(j, pierwszy.addDays(j - s), s, dzis);
        }
    }
    int wybrana = s;
    for (const TKomorka& k : komorki_) {
        if (k.Data == dzis) {
            wybrana = k.Numer;
        }
    }
    WybierzKomorke(wybrana);
}

void TKalendarz::WybierzKomorke(int numer) {
    if (numer < 1 || numer > LiczbaKomorek) {
        return;
    }
    const TKomorka& k = komorki_[static_cast<std::size_t>(numer - 1)];
    wybranaKomorka_ = numer;
    tekstStatusu_ = k.Podpowiedz;
    wybranaData_ = k.Data;
    tekstPanelu_ = TekstWybranejDaty(k.Data);
}

void TKalendarz::Przesun(int miesiecy) {
    const QDate d = QDate(rok_, miesiac_, 1).addMonths(miesiecy);
    if (d.isValid() && d.year() >= 1 && d.year() <= 9999) {
        Zbuduj(d.year(), d.month(), true);
    }
}

void TKalendarz::Dzisiaj() {
    const QDate dzis = Dzis();
    if (wybranaData_ == dzis) {
        return;
    }
    const bool innyMiesiac = dzis.year() != rok_ || dzis.month() != miesiac_;
    Zbuduj(dzis.year(), dzis.month(), innyMiesiac);
}

void TKalendarz::PrzesunWybor(int dni) {
    if (!wybranaData_.isValid()) {
        return;
    }
    const QDate cel = wybranaData_.addDays(dni);
    if (!cel.isValid() || cel.year() < 1 || cel.year() > 9999) {
        return;
    }
    for (const TKomorka& k : komorki_) {
        if (k.Data == cel) {
            WybierzKomorke(k.Numer);
            return;
        }
    }
    Zbuduj(cel.year(), cel.month(), true);
    for (const TKomorka& k : komorki_) {
        if (k.Data == cel) {
            WybierzKomorke(k.Numer);
        }
    }
}

QPoint TKalendarz::PopUpWindow(QPoint przycisk, int szerokoscPrzycisku, int wysokoscPrzycisku, QSize okno,
                               QSize ekran) {
    potwierdzony_ = false;
    return PolozenieKalendarza(przycisk, szerokoscPrzycisku, wysokoscPrzycisku, okno, ekran);
}

bool TKalendarz::ZwolnijRamke(bool wewnatrzRamki) {
    kolorRamki_ = KoloryKalendarza::Ramka;
    if (!wewnatrzRamki || !wybranaData_.isValid()) {
        return false;
    }
    potwierdzony_ = true;
    tekstEtykiety_ = NaglowekDnia(wybranaData_);
    if (organizer_ != nullptr) {
        organizer_->PokazDzien(wybranaData_);
    }
    return true;
}

} // namespace merkat
