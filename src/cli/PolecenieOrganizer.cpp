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
});

} // namespace
} // namespace merkat::cli
