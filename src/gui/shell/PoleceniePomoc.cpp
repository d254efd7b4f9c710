// "Pomoc...": the program's manual with the desktop's viewer for HTML pages.

#include "core/common/Komunikaty.h"
#include "core/shell/Podrecznik.h"
#include "gui/shell/Rejestracje.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#ifndef MERKAT_PODRECZNIK_ZRODEL
#define MERKAT_PODRECZNIK_ZRODEL ""
#endif

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("Po&moc"), 1, QStringLiteral("Pomoc...")},
    .Podpowiedz = QStringLiteral("Pomoc...|Otwiera pomoc programu"),
    .Ikona = QStyle::SP_DialogHelpButton,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            const QStringList miejsca =
                MiejscaPodrecznika(QString::fromUtf8(MERKAT_PODRECZNIK_ZRODEL),
                                   QCoreApplication::applicationDirPath(), s.KatalogProgramu());
            const QString strona = ZnajdzPodrecznik(miejsca);
            if (strona.isEmpty()) {
                s.Komunikaty().PokazInfo(TekstBrakuPodrecznika(miejsca));
                return;
            }
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(strona))) {
                s.Komunikaty().PokazInfo(
                    QStringLiteral("Nie udało się otworzyć pomocy programu w przeglądarce:\n%1")
                        .arg(QDir::toNativeSeparators(strona)));
            }
        },
});

} // namespace
} // namespace merkat::gui
