#include "gui/tools/FormInformacjaWWW.h"

#include "gui/shell/Rejestracje.h"
#include "gui/tools/Producent.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace merkat::gui {

TFormInformacjaWWW::TFormInformacjaWWW(QWidget* rodzic) : QDialog(rodzic) {
    setWindowTitle(QStringLiteral("Merkat - MK"));
    webBrowser_ = new QTextBrowser(this);
    webBrowser_->setObjectName(QStringLiteral("WebBrowser"));
    webBrowser_->setOpenExternalLinks(true);
    webBrowser_->setAccessibleName(QStringLiteral("Strona producenta programu"));
    auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    zamknij->setDefault(true);
    connect(zamknij, &QPushButton::clicked, this, &QDialog::accept);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(webBrowser_, 1);
    uklad->addWidget(zamknij, 0, Qt::AlignRight);
    resize(640, 420);
}

void TFormInformacjaWWW::UstawStrone(const QUrl& adres) {
    if (adres.isLocalFile()) {
        webBrowser_->setSource(adres);
        return;
    }
    const QString a = adres.toString().toHtmlEscaped();
    webBrowser_->setHtml(QStringLiteral("<h3>Merkat - MK</h3><p>Strona producenta programu:</p>"
                                        "<p><a href=\"%1\">%1</a></p>")
                             .arg(a));
}

void TFormInformacjaWWW::PokazStrone(const QUrl& adres) {
    UstawStrone(adres);
    exec();
}

void PokazStroneProducenta(ISrodowiskoOkien& srodowisko) {
    if (auto* okno = srodowisko.Okno<TFormInformacjaWWW>()) {
        okno->PokazStrone(QUrl(StronaProducenta));
    }
}

namespace {

// Made once at start-up, in its slot of the creation order.
const bool zarejestrowane = RejestrujOknoProgramu<TFormInformacjaWWW>(16);

} // namespace

} // namespace merkat::gui
