#include "cli/Cli.h"
#include "core/common/Daty.h"
#include "core/organizer/Organizer.h"

namespace merkat::cli {
namespace {

QDate DzienArgumentu(const QString& tekst) {
    const QDate d = QDate::fromString(tekst, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) {
        throw TBladUzycia{QStringLiteral("to nie jest data rrrr-mm-dd: %1").arg(tekst)};
    }
    return d;
}

int SlotArgumentu(const QString& tekst) {
    bool liczba = false;
    const int n = tekst.toInt(&liczba);
    const int slot = liczba ? n : SlotGodziny(tekst);
    if (!PoprawnySlot(slot)) {
        throw TBladUzycia{QStringLiteral("SLOT to numer 0-35 albo godzina 06:00-23:30: %1").arg(tekst)};
    }
    return slot;
}

// One field of a tab-separated line: a line break is written \n, a tab \t, a backslash \\.
QString Pole(const QString& tekst) {
    QString w;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        if (z == QLatin1Char('\r') || z == QLatin1Char('\n')) {
            if (z == QLatin1Char('\r') && i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            w += QStringLiteral("\\n");
        } else if (z == QLatin1Char('\t')) {
            w += QStringLiteral("\\t");
        } else if (z == QLatin1Char('\\')) {
            w += QStringLiteral("\\\\");
        } else {
            w += z;
        }
    }
    return w;
}

// The reverse of Pole for a TEXT argument; any other backslash stays as it is.
QString ZPola(const QString& tekst) {
    QString w;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == QLatin1Char('\\') && i + 1 < tekst.size()) {
            const QChar n = tekst[i + 1];
            if (n == QLatin1Char('n')) {
                w += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (n == QLatin1Char('t')) {
                w += QLatin1Char('\t');
                ++i;
                continue;
            }
            if (n == QLatin1Char('\\')) {
                w += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        w += tekst[i];
    }
    return w;
}

void PiszSlot(TKontekst& k, int n, const TSlot& s) {
    k.Wyjscie << OpisSlotu(n) << '\t' << s.Typ << '\t' << Pole(s.Temat) << '\t' << Pole(s.Tekst) << '\n';
}

QStringList Pozycyjne(const QStringList& a, int ile) {
    if (a.size() != ile) {
        throw TBladUzycia{QStringLiteral("oczekiwano %1 argumentów").arg(ile)};
    }
    return a;
}

int Wynik(TKontekst& k, bool ok) {
    return ok && k.Komunikaty.LiczbaBledow() == 0 ? WyjscieOk : WyjscieBlad;
}

int OrganizerDay(TKontekst& k, const QStringList& a) {
    const QDate dzien = DzienArgumentu(Pozycyjne(a, 1)[0]);
    TOrganizer o(k.KatalogProgramu, k.Komunikaty);
    o.Wczytaj();
    o.InsertDay(dzien);
    for (int i = 0; i < static_cast<int>(o.Wiadomosci().size()); ++i) {
        k.Wyjscie << Pole(o.Wiadomosci()[static_cast<std::size_t>(i)].Tytul) << '\t'
                  << (o.Nieprzeczytana(i) ? "nieprzeczytana" : "przeczytana") << '\n';
    }
    for (int n = 0; n < LiczbaSlotow; ++n) {
        const TSlot& s = o.Sloty()[static_cast<std::size_t>(n)];
        if (s.Wypelniony) {
            PiszSlot(k, n, s);
        }
    }
    return Wynik(k, true);
}

int OrganizerSet(TKontekst& k, const QStringList& argumenty) {
    const QStringList a = Pozycyjne(argumenty, 5);
    const QDate dzien = DzienArgumentu(a[0]);
    const int slot = SlotArgumentu(a[1]);
    const int typ = TypZTekstu(a[2]);
    const QString& temat = a[3];
    for (const QChar z : temat) {
        if (!ZnakDozwolonyWTemacie(z) || z == QLatin1Char('\r') || z == QLatin1Char('\n')) {
            throw TBladUzycia{QStringLiteral("TOPIC to jeden wiersz bez znaku |")};
        }
    }
    TOrganizer o(k.KatalogProgramu, k.Komunikaty);
    o.Wczytaj();
    o.InsertDay(dzien);
    o.WybierzSlot(slot);
    if (!o.ZapiszWpis(temat, ZPola(a[4]), typ)) {
        return WyjscieBlad;
    }
    PiszSlot(k, slot, o.Sloty()[static_cast<std::size_t>(slot)]);
    return Wynik(k, true);
}

int OrganizerDelete(TKontekst& k, const QStringList& argumenty) {
    const QStringList a = Pozycyjne(argumenty, 2);
    const QDate dzien = DzienArgumentu(a[0]);
    const int slot = SlotArgumentu(a[1]);
    TOrganizer o(k.KatalogProgramu, k.Komunikaty);
    o.Wczytaj();
    o.InsertDay(dzien);
    o.WybierzSlot(slot);
    return Wynik(k, o.UsunWpis());
}

// "read" and "unread": the header buttons toggle a marker, the news menu sets an item's state;
// here the state is named, so a button is pressed only when the marker is not in it yet.
int UstawStan(TKontekst& k, const QStringList& argumenty, bool nieprzeczytane) {
    QStringList a = argumenty;
    const bool zSlotem = a.contains(QStringLiteral("--slot"));
    const bool zWiadomoscia = a.contains(QStringLiteral("--news"));
    const QString slotTekst = WezOpcje(a, QStringLiteral("--slot"));
    const QString tytul = WezOpcje(a, QStringLiteral("--news"));
    if (zSlotem && zWiadomoscia) {
        throw TBladUzycia{QStringLiteral("--slot albo --news, nie oba")};
    }
    const QDate dzien = DzienArgumentu(Pozycyjne(a, 1)[0]);
    const int slot = zSlotem ? SlotArgumentu(slotTekst) : -1;
    TOrganizer o(k.KatalogProgramu, k.Komunikaty);
    o.Wczytaj();
    o.InsertDay(dzien);
    const char* stan = nieprzeczytane ? "nieprzeczytana" : "przeczytana";
    if (zWiadomoscia) {
        int indeks = -1;
        for (std::size_t i = 0; i < o.Wiadomosci().size() && indeks < 0; ++i) {
            if (o.Wiadomosci()[i].Tytul == tytul) {
                indeks = static_cast<int>(i);
            }
        }
        if (indeks < 0) {
            k.Komunikaty.PokazInfo(
                QStringLiteral("Nie ma wiadomości \"%1\" w dniu %2!").arg(tytul, TekstDaty(dzien)));
            return WyjscieBlad;
        }
        if (nieprzeczytane) {
            o.UstawNieprzeczytana(indeks);
        } else {
            o.UstawPrzeczytana(indeks);
        }
        // The window writes dane/rdkal.dat when it closes.
        const bool ok = o.Zamknij();
        k.Wyjscie << Pole(o.KluczWiadomosci(indeks)) << '\t' << stan << '\n';
        return Wynik(k, ok);
    }
    const QString klucz = zSlotem ? KluczWpisu(dzien, slot) : KluczWiadomosciDnia(dzien);
    bool ok = true;
    if (o.ListaNieprzeczytanych().Zawiera(klucz) != nieprzeczytane) {
        if (zSlotem) {
            o.WybierzSlot(slot);
            ok = o.PrzelaczWpis();
        } else {
            ok = o.PrzelaczWiadomosciDnia();
        }
    }
    k.Wyjscie << klucz << '\t' << stan << '\n';
    return Wynik(k, ok);
}

int OrganizerRead(TKontekst& k, const QStringList& a) {
    return UstawStan(k, a, false);
}

int OrganizerUnread(TKontekst& k, const QStringList& a) {
    return UstawStan(k, a, true);
}

const bool zarejestrowane = RejestrujPolecenia({
    {"organizer day", "organizer day yyyy-mm-dd",
     "The day in the organizer: each news title<TAB>przeczytana|nieprzeczytana (sorted by title), then\n"
     "each filled slot as caption<TAB>type<TAB>topic<TAB>text; line breaks are written \\n, tabs \\t,\n"
     "backslashes \\\\.",
     OrganizerDay},
    {"organizer set", "organizer set yyyy-mm-dd SLOT TYPE TOPIC TEXT",
     "Saves the user's entry of a slot (0-35, or its start 06:00-23:30) as the entry dialog does: TYPE\n"
     "0-3 or INFORMACJA, PRZYPOMNIENIE, ROCZNICA, SPOTKANIE; \\n in TEXT is a line break. The entry\n"
     "is marked unread. Prints the slot's line.",
     OrganizerSet},
    {"organizer delete", "organizer delete yyyy-mm-dd SLOT",
     "Deletes the user's entry of a slot and its markers.", OrganizerDelete},
    {"organizer read", "organizer read yyyy-mm-dd [--slot SLOT | --news TITLE]",
     "Marks read, as the organizer's buttons do: the day's news marker (the \"KALENDARIUM:\" header\n"
     "button), with --slot the marker of the slot's entry (the \"INFORMACJA\" header button), both in\n"
     "dane/notreaded.dat; with --news the news item of that title (\"Ustaw jako przeczytaną...\"), in\n"
     "dane/rdkal.dat. A marker already in that state is left alone. Prints key<TAB>state.",
     OrganizerRead},
    {"organizer unread", "organizer unread yyyy-mm-dd [--slot SLOT | --news TITLE]",
     "Marks unread, as organizer read marks read (\"Ustaw jako nie przeczytaną...\" for --news).",
     OrganizerUnread},
});

} // namespace
} // namespace merkat::cli
