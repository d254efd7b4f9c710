#include "gui/common/Animacja.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace merkat::gui {

void PokazPlik(QTextBrowser& przegladarka, const QString& sciezka) {
    const QFileInfo plik(sciezka);
    if (!plik.isFile()) {
        przegladarka.clear();
        return;
    }
    if (plik.suffix().compare(QLatin1String("swf"), Qt::CaseInsensitive) == 0) {
        przegladarka.setHtml(QStringLiteral("<p align=\"center\">Animacja: <b>%1</b></p>")
                                 .arg(plik.fileName().toHtmlEscaped()));
        return;
    }
    przegladarka.setSource(QUrl::fromLocalFile(plik.absoluteFilePath()));
}

} // namespace merkat::gui
