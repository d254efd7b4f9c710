#include "gui/common/FormCzekaj.h"

#include "gui/shell/Rejestracje.h"
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace merkat::gui {

TOknoCzekania::TOknoCzekania(QWidget* rodzic, const QString& tekst)
    : QWidget(rodzic, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setCursor(Qt::WaitCursor);
    auto* ramka = new QFrame(this);
    ramka->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ramka->setLineWidth(2);
    etykieta_ = new QLabel(tekst, ramka);
    etykieta_->setObjectName(QStringLiteral("LabelTekst"));
    etykieta_->setAlignment(Qt::AlignCenter);
    etykieta_->setMinimumWidth(240);
    auto* klip = new QProgressBar(ramka);
    klip->setObjectName(QStringLiteral("Animate"));
    klip->setRange(0, 0);
    klip->setTextVisible(false);
    klip->setFixedHeight(12);
    auto* wRamce = new QVBoxLayout(ramka);
    wRamce->setContentsMargins(16, 14, 16, 14);
    wRamce->addWidget(etykieta_);
    wRamce->addWidget(klip);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(ramka);
}

void TOknoCzekania::Pokaz(const QString& tekst) {
    if (!tekst.isEmpty()) {
        etykieta_->setText(tekst);
    }
    adjustSize();
    const QWidget* okno = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect nad = okno && okno->isVisible() ? okno->frameGeometry()
                      : screen()                ? screen()->availableGeometry()
                                                : QRect();
    if (nad.isValid()) {
        move(nad.center() - rect().center());
    }
    show();
    raise();
}

namespace {

// Made once at start-up, in its slot of the creation order.
const bool zarejestrowane = RejestrujOknoProgramu<TFormBaza>(8) && RejestrujOknoProgramu<TFormCzekaj>(22);

} // namespace

} // namespace merkat::gui
