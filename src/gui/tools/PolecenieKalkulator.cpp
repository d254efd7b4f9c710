// "Kalkulator": the desktop's calculator program, else the program's own as a small window.

#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"
#include "gui/tools/FormKalkPopUp.h"

#include <QDir>
#include <QPointer>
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
                return;
            }
            // One window for the program's life, brought to the front again on every press.
            static QPointer<TFormKalkPopUp> okno;
            if (!okno) {
                okno = new TFormKalkPopUp(s.Komunikaty(), s.RodzicDialogow(),
                                          TFormKalkPopUp::TRodzaj::Samodzielny);
            }
            okno->show();
            okno->raise();
            okno->activateWindow();
        },
});

} // namespace
} // namespace merkat::gui
