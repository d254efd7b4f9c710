#include "gui/shell/UkladProgramu.h"

#include <algorithm>

namespace merkat::gui {

const TUklad& UkladProgramu() {
    static const TUklad u = [] {
        TUklad w;
        const auto L = [](const char* t) {
            return QString::fromUtf8(t);
        };
        w.Menu = {
            {L("&Portfel"),
             {{L("&Otwórz...")},
              {L("&Nowy...")},
              {L("Zamknij...")},
              {L("Zapisz ...")},
              {L("&Zamknij program..."), true}}},
            {L("&Tabele"),
             {{L("&Prowizji...")}, {L("&Opodatkowania...")}, {L("Depozytów zabezpieczających ...")}}},
            {L("&Giełda"), {{L("Wprowadź SPLIT")}}},
            {L("&Narzędzia"),
             {{L("Ustawienia programu...")},
              {L("&Archiwizuj dane programu...")},
              {L("Pobieranie notowań..."), true},
              {L("Konwersja...")},
              {L("Zakres danych...")},
              {L("Uruchom monitor organizera..."), true},
              {L("Import notowań z plików..."), true}}},
            {L("O&kna"), {{L("&Kaskadowo")}, {L("&Zamknij okno")}, {L("Zamknij &wszystkie")}}, true},
            {L("Po&moc"), {{L("Pomoc...")}, {L("&O programie...")}}},
        };
        w.PasekGlowny = {{L("Otwórz portfel")},  {L("Nowy portfel")},    {L("Kursy")},
                         {L("Uaktualnij bazę")}, {L("Tabele prowizji")}, {L("Podatki")},
                         {L("Organizer")},       {L("Kalkulator")},      {L("Reklama")}};
        w.PasekOkien = {{L("WWW")},
                        {L("Poprzednie okno"), true, true},
                        {L("Następne okno"), true},
                        {L("Zamknij okno"), true}};
        // The slot a window registers with is its number here.
        w.KolejnoscOkien = {
            L("TMainForm"),             // 1
            L("TLoginForm"),            // 2
            L("TInfoForm"),             // 3
            L("TFormDodajPapier"),      // 4
            L("TWybPortfForm"),         // 5
            L("TFormNazwa"),            // 6
            L("TWyborDlg"),             // 7
            L("TFormBaza"),             // 8
            L("TYesNoBottomDlg"),       // 9
            L("TYesNoCancelBottomDlg"), // 10
            L("TUstRapDlg"),            // 11
            L("TPasswordDlgWer"),       // 12
            L("TPytKurDlg"),            // 13
            L("TFormKalkPopUp"),        // 14
            L("TFormSplit"),            // 15
            L("TFormInformacjaWWW"),    // 16
            L("TFormOp"),               // 17
            L("TFormArchiwe"),          // 18
            L("TFormKalendarz"),        // 19
            L("TFormOrganizer"),        // 20
            L("TFormDInfo"),            // 21
            L("TFormCzekaj"),           // 22
            L("TFormKonwersja"),        // 23
            L("TFormClean"),            // 24
            L("TFormUstawienia"),       // 25
            L("TFormReklama"),          // 26
            L("TFormAktualizuj"),       // 27
            L("TOkDlg"),                // 28
            L("TErrorDlg"),             // 29
        };
        return w;
    }();
    return u;
}

namespace {

QString NazwaPaska(TPasek p) {
    return p == TPasek::Glowny ? QStringLiteral("główny") : QStringLiteral("okien");
}

// The registrations fitted into the places, with a text for each that does not fit. A place
// holds the first registration that claims it.
struct TDopasowanie {
    QStringList Bledy;
    std::vector<std::vector<const TPolecenieGlowne*>> Menu; // [menu][position - 1]
    std::vector<const TPolecenieGlowne*> PasekGlowny;
    std::vector<const TPolecenieGlowne*> PasekOkien;
    std::vector<const TRejestracjaOkna*> Okna; // [slot - 1]

    std::vector<const TPolecenieGlowne*>& Pasek(TPasek p) {
        return p == TPasek::Glowny ? PasekGlowny : PasekOkien;
    }
};

// Where a caption is in a list of places, as a hint to the fault's reader.
template <typename TPozycje> QString GdzieJest(const TPozycje& pozycje, const QString& tekst) {
    for (std::size_t i = 0; i < pozycje.size(); ++i) {
        if (pozycje[i].Tekst == tekst) {
            return QStringLiteral(" (\"%1\" jest na pozycji %2)").arg(tekst).arg(i + 1);
        }
    }
    return QString();
}

void DopasujMenu(const TPolecenieGlowne& p, const TUklad& u, TDopasowanie& d) {
    const TMiejsceMenu& m = *p.WMenu;
    const auto menu =
        std::find_if(u.Menu.begin(), u.Menu.end(), [&](const TMenuUkladu& x) { return x.Tytul == m.Menu; });
    if (menu == u.Menu.end()) {
        d.Bledy << QStringLiteral("%1: menu \"%2\" nie istnieje").arg(p.Zrodlo, m.Menu);
        return;
    }
    const auto& pozycje = menu->Pozycje;
    if (m.Pozycja < 1 || m.Pozycja > static_cast<int>(pozycje.size())) {
        d.Bledy << QStringLiteral("%1: menu \"%2\" nie ma pozycji %3%4")
                       .arg(p.Zrodlo, m.Menu)
                       .arg(m.Pozycja)
                       .arg(GdzieJest(pozycje, m.Tekst));
        return;
    }
    const TPozycjaMenuUkladu& miejsce = pozycje[static_cast<std::size_t>(m.Pozycja - 1)];
    if (miejsce.Tekst != m.Tekst) {
        d.Bledy << QStringLiteral("%1: pozycja %2 menu \"%3\" to \"%4\", nie \"%5\"%6")
                       .arg(p.Zrodlo)
                       .arg(m.Pozycja)
                       .arg(m.Menu, miejsce.Tekst, m.Tekst, GdzieJest(pozycje, m.Tekst));
        return;
    }
    if (miejsce.SeparatorPrzed != m.SeparatorPrzed) {
        d.Bledy << (miejsce.SeparatorPrzed
                        ? QStringLiteral(
                              "%1: przed pozycją %2 menu \"%3\" jest separator, którego polecenie nie podaje")
                        : QStringLiteral("%1: przed pozycją %2 menu \"%3\" nie ma separatora"))
                       .arg(p.Zrodlo)
                       .arg(m.Pozycja)
                       .arg(m.Menu);
        return;
    }
    const TPolecenieGlowne*& zajete =
        d.Menu[static_cast<std::size_t>(menu - u.Menu.begin())][static_cast<std::size_t>(m.Pozycja - 1)];
    if (zajete) {
        d.Bledy << QStringLiteral("%1: pozycję %2 menu \"%3\" zajmuje już %4")
                       .arg(p.Zrodlo)
                       .arg(m.Pozycja)
                       .arg(m.Menu, zajete->Zrodlo);
        return;
    }
    zajete = &p;
}

void DopasujPasek(const TPolecenieGlowne& p, const TUklad& u, TDopasowanie& d) {
    const TMiejscePaska& m = *p.NaPasku;
    const auto& przyciski = u.Pasek(m.Pasek);
    if (m.Pozycja < 1 || m.Pozycja > static_cast<int>(przyciski.size())) {
        d.Bledy << QStringLiteral("%1: pasek %2 nie ma przycisku %3%4")
                       .arg(p.Zrodlo, NazwaPaska(m.Pasek))
                       .arg(m.Pozycja)
                       .arg(GdzieJest(przyciski, m.Tekst));
        return;
    }
    const TPrzyciskUkladu& miejsce = przyciski[static_cast<std::size_t>(m.Pozycja - 1)];
    if (miejsce.Tekst != m.Tekst) {
        d.Bledy << QStringLiteral("%1: przycisk %2 paska %3 to \"%4\", nie \"%5\"%6")
                       .arg(p.Zrodlo)
                       .arg(m.Pozycja)
                       .arg(NazwaPaska(m.Pasek), miejsce.Tekst, m.Tekst, GdzieJest(przyciski, m.Tekst));
        return;
    }
    const TPolecenieGlowne*& zajete = d.Pasek(m.Pasek)[static_cast<std::size_t>(m.Pozycja - 1)];
    if (zajete) {
        d.Bledy << QStringLiteral("%1: przycisk %2 paska %3 zajmuje już %4")
                       .arg(p.Zrodlo)
                       .arg(m.Pozycja)
                       .arg(NazwaPaska(m.Pasek), zajete->Zrodlo);
        return;
    }
    zajete = &p;
}

void DopasujOkno(const TRejestracjaOkna& o, const TUklad& u, TDopasowanie& d) {
    if (!o.Klasa || !o.Utworz) {
        d.Bledy << QStringLiteral("%1: okno bez klasy albo bez funkcji, która je tworzy").arg(o.Zrodlo);
        return;
    }
    const QString klasa = NazwaKlasy(*o.Klasa);
    const qsizetype projekt = u.KolejnoscOkien.indexOf(klasa);
    if (projekt < 1) {
        d.Bledy << QStringLiteral("%1: okna %2 nie ma w kolejności tworzenia").arg(o.Zrodlo, klasa);
        return;
    }
    if (o.Miejsce != projekt + 1) {
        d.Bledy << QStringLiteral(
                       "%1: okno %2 podaje miejsce %3 w kolejności tworzenia, a jego miejsce to %4")
                       .arg(o.Zrodlo, klasa)
                       .arg(o.Miejsce)
                       .arg(projekt + 1);
        return;
    }
    const TRejestracjaOkna*& zajete = d.Okna[static_cast<std::size_t>(projekt)];
    if (zajete) {
        d.Bledy << QStringLiteral("%1: miejsce %2 (%3) w kolejności tworzenia zajmuje już %4")
                       .arg(o.Zrodlo)
                       .arg(o.Miejsce)
                       .arg(klasa, zajete->Zrodlo);
        return;
    }
    zajete = &o;
}

TDopasowanie Dopasuj(const TRejestr& r, const TUklad& u) {
    TDopasowanie d;
    for (const TMenuUkladu& m : u.Menu) {
        d.Menu.emplace_back(m.Pozycje.size(), nullptr);
    }
    d.PasekGlowny.assign(u.PasekGlowny.size(), nullptr);
    d.PasekOkien.assign(u.PasekOkien.size(), nullptr);
    d.Okna.assign(static_cast<std::size_t>(u.KolejnoscOkien.size()), nullptr);

    for (const TPolecenieGlowne& p : r.Polecenia) {
        if (!p.WMenu && !p.NaPasku) {
            d.Bledy << QStringLiteral("%1: polecenie nie ma miejsca ani w menu, ani na pasku").arg(p.Zrodlo);
        }
        if (!p.Wykonaj) {
            d.Bledy << QStringLiteral("%1: polecenie nie ma działania").arg(p.Zrodlo);
            continue;
        }
        if (p.WMenu) {
            DopasujMenu(p, u, d);
        }
        if (p.NaPasku) {
            DopasujPasek(p, u, d);
        }
    }
    for (const TRejestracjaOkna& o : r.Okna) {
        DopasujOkno(o, u, d);
    }
    for (std::size_t i = 0; i < r.OknaPortfela.size(); ++i) {
        if (!r.OknaPortfela[i].Utworz) {
            d.Bledy << QStringLiteral("%1: okno portfela bez funkcji, która je tworzy")
                           .arg(r.OknaPortfela[i].Zrodlo);
        } else if (i > 0) {
            d.Bledy << QStringLiteral("%1: okno portfela zarejestrowano już w %2")
                           .arg(r.OknaPortfela[i].Zrodlo, r.OknaPortfela[0].Zrodlo);
        }
    }
    return d;
}

bool Pokazane(const TPolecenieGlowne* p, bool saPortfele) {
    return p && (!p->WymagaOknaPortfela || saPortfele);
}

std::vector<TPrzyciskPokazany> UlozPasek(const std::vector<TPrzyciskUkladu>& uklad,
                                         const std::vector<const TPolecenieGlowne*>& zajete,
                                         bool saPortfele) {
    std::vector<TPrzyciskPokazany> w;
    bool odstep = false;
    for (std::size_t i = 0; i < uklad.size(); ++i) {
        odstep = odstep || uklad[i].OdstepPrzed;
        if (Pokazane(zajete[i], saPortfele)) {
            w.push_back({zajete[i], uklad[i].TylkoIkona, odstep});
            odstep = false;
        }
    }
    return w;
}

} // namespace

QStringList SprawdzRejestracje(const TRejestr& rejestr, const TUklad& uklad) {
    return Dopasuj(rejestr, uklad).Bledy;
}

TPoleceniaUlozone UlozPolecenia(const TRejestr& rejestr, const TUklad& uklad) {
    const TDopasowanie d = Dopasuj(rejestr, uklad);
    const bool saPortfele =
        std::any_of(rejestr.OknaPortfela.begin(), rejestr.OknaPortfela.end(),
                    [](const TRejestracjaOknaPortfela& o) { return static_cast<bool>(o.Utworz); });
    TPoleceniaUlozone w;
    for (std::size_t m = 0; m < uklad.Menu.size(); ++m) {
        const TMenuUkladu& menu = uklad.Menu[m];
        TMenuPokazane pokazane{menu.Tytul, menu.ListaOkien, {}};
        bool separator = false;
        for (std::size_t i = 0; i < menu.Pozycje.size(); ++i) {
            separator = separator || menu.Pozycje[i].SeparatorPrzed;
            if (Pokazane(d.Menu[m][i], saPortfele)) {
                pokazane.Pozycje.push_back({d.Menu[m][i], separator && !pokazane.Pozycje.empty()});
                separator = false;
            }
        }
        if (!pokazane.Pozycje.empty()) {
            w.Menu.push_back(std::move(pokazane));
        }
    }
    w.PasekGlowny = UlozPasek(uklad.PasekGlowny, d.PasekGlowny, saPortfele);
    w.PasekOkien = UlozPasek(uklad.PasekOkien, d.PasekOkien, saPortfele);
    return w;
}

std::vector<const TRejestracjaOkna*> OknaWKolejnosci(const TRejestr& rejestr, const TUklad& uklad) {
    std::vector<const TRejestracjaOkna*> w;
    for (const TRejestracjaOkna* o : Dopasuj(rejestr, uklad).Okna) {
        if (o) {
            w.push_back(o);
        }
    }
    return w;
}

} // namespace merkat::gui
