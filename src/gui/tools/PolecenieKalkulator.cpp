// "Kalkulator": the desktop's calculator program.

#include "gui/shell/Rejestracje.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace merkat::gui {
namespace {

// The setting "Kalkulator" of the group "Ustawienia", else the first calculator of the usual
// desktops found on the path; empty when there is none.
QString Kalkulator(ISrodowiskoOkien& s) {
    const QString ustawiony =
        s.MagazynUstawien().value(QStringLiteral("Ustawienia/Kalkulator")).toString().trimmed();
    if (!ustawiony.isEmpty()) {
        return ustawiony;
    }
    for (const char* p : {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk"}) {
        const QString sciezka = QStandardPaths::findExecutable(QString::fromLatin1(p));
        if (!sciezka.isEmpty()) {
            return sciezka;
        }
    }
    return QString();
}

const bool zarejestrowane = RejestrujPolecenie({
    .NaPasku = TMiejscePaska{TPasek::Glowny, 8, QStringLiteral("Kalkulator")},
    .Podpowiedz = QStringLiteral("Kalkulator...|Uruchamia kalkulator systemu"),
    .Ikona = QStyle::SP_ComputerIcon,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            const QString program = Kalkulator(s);
            if (!program.isEmpty()) {
                s.UruchomProgram(program, QDir::homePath());
            }
        },
});

} // namespace
} // namespace merkat::gui
