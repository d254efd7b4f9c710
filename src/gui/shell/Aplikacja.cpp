#include "gui/shell/Aplikacja.h"

#include "core/common/NumeryBledow.h"
#include "gui/common/KomunikatyOkien.h"

#include <QFileInfo>
#include <QIcon>

namespace merkat::gui {

TAplikacja::TAplikacja(int& argc, char** argv) : QApplication(argc, argv) {}

void UstawIkoneProgramu() {
    static bool ustawiona = false;
    if (ustawiona) {
        return;
    }
    ustawiona = true;
    // An icon of a missing file would try every image plugin on it.
    const QString obok = QCoreApplication::applicationDirPath() +
                         QStringLiteral("/../share/icons/hicolor/256x256/apps/merkat.png");
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("merkat"), QFileInfo::exists(obok) ? QIcon(obok) : QIcon()));
}

void PokazBladWewnetrzny(IKomunikaty& komunikaty, const QString& tekstBledu) {
    komunikaty.PokazBlad(TekstBleduWewnetrznego(tekstBledu), NumerBleduWewnetrznego());
}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception& e) {
        TKomunikatyOkien wlasne;
        PokazBladWewnetrzny(komunikaty_ ? *komunikaty_ : wlasne, QString::fromUtf8(e.what()));
    } catch (...) {
        TKomunikatyOkien wlasne;
        PokazBladWewnetrzny(komunikaty_ ? *komunikaty_ : wlasne, QStringLiteral("nieznany wyjątek"));
    }
    return false;
}

} // namespace merkat::gui
