// "Pomoc...": the help file of the installation with the system's program for it.

#include "gui/shell/Rejestracje.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("Po&moc"), 1, QStringLiteral("Pomoc...")},
    .Podpowiedz = QStringLiteral("Pomoc...|Otwiera pomoc programu"),
    .Ikona = QStyle::SP_DialogHelpButton,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            QDesktopServices::openUrl(
                QUrl::fromLocalFile(QDir(s.KatalogProgramu()).filePath(QStringLiteral("pomoc.chm"))));
        },
});

} // namespace
} // namespace merkat::gui
