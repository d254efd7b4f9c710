#include "gui/shell/InfoForm.h"

#include "core/common/NumeryBledow.h"
#include "gui/shell/Rejestracje.h"
#include "gui/tools/Producent.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

QLabel* Odnosnik(const QString& tekst, const QString& adres, QWidget* rodzic) {
    auto* l = new QLabel(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(adres.toHtmlEscaped(), tekst.toHtmlEscaped()), rodzic);
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::TextBrowserInteraction);
    l->setOpenExternalLinks(true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TInfoForm::TInfoForm(QWidget* rodzic) : QDialog(rodzic) {
    setWindowTitle(QStringLiteral("Informacja..."));
    auto* nazwa = new QLabel(QStringLiteral("Merkat"), this);
    QFont f = nazwa->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    nazwa->setFont(f);
    nazwa->setAlignment(Qt::AlignCenter);
    auto* wersja = new QLabel(QStringLiteral("wer. 1.0.3.3"), this);
    wersja->setAlignment(Qt::AlignCenter);
    auto* autorzy = new QLabel(QStringLiteral("Program przygotował:"), this);
    autorzy->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(24, 16, 24, 12);
    uklad->addWidget(nazwa);
    uklad->addWidget(wersja);
    uklad->addSpacing(10);
    uklad->addWidget(autorzy);
    uklad->addWidget(Odnosnik(QStringLiteral("Zespół Merkat"),
                              QStringLiteral("mailto:") + QString::fromUtf8(AdresWsparcia), this));
    uklad->addSpacing(10);
    uklad->addWidget(Odnosnik(StronaProducenta, StronaProducenta, this));
    uklad->addSpacing(6);
    uklad->addWidget(ok, 0, Qt::AlignCenter);
}

namespace {

// Made once at start-up, in its slot of the creation order.
const bool zarejestrowane = RejestrujOknoProgramu<TInfoForm>(3);

} // namespace

} // namespace merkat::gui
