// The child-window commands: the three of "O&kna", enabled only while a child window is open,
// and the three icon-only buttons at the right end of the window tool bar.

#include "gui/shell/Rejestracje.h"

#include <QMdiSubWindow>

namespace merkat::gui {
namespace {

bool SaOknaPotomne(ISrodowiskoOkien& s) {
    return !s.OknaPotomne().isEmpty();
}

void ZamknijAktywneOkno(ISrodowiskoOkien& s) {
    if (QMdiSubWindow* okno = s.AktywneOkno()) {
        okno->close();
    }
}

const bool zarejestrowane =
    RejestrujPolecenie({
        .WMenu = TMiejsceMenu{QStringLiteral("O&kna"), 1, QStringLiteral("&Kaskadowo")},
        .Podpowiedz = QStringLiteral("Kaskadowo|Układa okna kaskadowo"),
        .Ikona = QStyle::SP_TitleBarNormalButton,
        .Wykonaj = [](ISrodowiskoOkien& s) { s.UlozOknaKaskadowo(); },
        .Dostepne = SaOknaPotomne,
    }) &&
    RejestrujPolecenie({
        .WMenu = TMiejsceMenu{QStringLiteral("O&kna"), 2, QStringLiteral("&Zamknij okno")},
        .Podpowiedz = QStringLiteral("Zamknij okno|Zamyka aktywne okno"),
        .Ikona = QStyle::SP_TitleBarCloseButton,
        .Wykonaj = ZamknijAktywneOkno,
        .Dostepne = SaOknaPotomne,
    }) &&
    RejestrujPolecenie({
        .WMenu = TMiejsceMenu{QStringLiteral("O&kna"), 3, QStringLiteral("Zamknij &wszystkie")},
        .Podpowiedz = QStringLiteral("Zamknij wszystkie|Zamyka wszystkie okna"),
        .Ikona = QStyle::SP_DialogDiscardButton,
        .Wykonaj = [](ISrodowiskoOkien& s) { s.ZamknijWszystkieOkna(); },
        .Dostepne = SaOknaPotomne,
    }) &&
    RejestrujPolecenie({
        .NaPasku = TMiejscePaska{TPasek::Okien, 2, QStringLiteral("Poprzednie okno")},
        .Podpowiedz = QStringLiteral("Poprzednie okno|Uaktywnia poprzednie okno"),
        .Ikona = QStyle::SP_ArrowLeft,
        .Wykonaj = [](ISrodowiskoOkien& s) { s.UaktywnijSasiednieOkno(false); },
    }) &&
    RejestrujPolecenie({
        .NaPasku = TMiejscePaska{TPasek::Okien, 3, QStringLiteral("Następne okno")},
        .Podpowiedz = QStringLiteral("Następne okno|Uaktywnia następne okno"),
        .Ikona = QStyle::SP_ArrowRight,
        .Wykonaj = [](ISrodowiskoOkien& s) { s.UaktywnijSasiednieOkno(true); },
    }) &&
    RejestrujPolecenie({
        .NaPasku = TMiejscePaska{TPasek::Okien, 4, QStringLiteral("Zamknij okno")},
        .Podpowiedz = QStringLiteral("Zamknij okno|Zamyka aktywne okno"),
        .Ikona = QStyle::SP_TitleBarCloseButton,
        .Wykonaj = ZamknijAktywneOkno,
    });

} // namespace
} // namespace merkat::gui
