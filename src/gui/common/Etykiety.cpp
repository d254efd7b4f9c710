#include "gui/common/Etykiety.h"

#include <QLabel>

namespace merkat::gui {

QString NazwaZEtykiety(const QString& tekst) {
    QString nazwa;
    nazwa.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == QLatin1Char('&')) {
            if (i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('&')) {
                nazwa += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        nazwa += tekst[i];
    }
    nazwa = nazwa.trimmed();
    if (nazwa.endsWith(QLatin1Char(':'))) {
        nazwa.chop(1);
    }
    return nazwa.trimmed();
}

void Opisz(QLabel* etykieta, QWidget* pole) {
    etykieta->setBuddy(pole);
    pole->setAccessibleName(NazwaZEtykiety(etykieta->text()));
}

} // namespace merkat::gui
