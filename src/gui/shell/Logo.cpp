#include "gui/shell/Logo.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace merkat::gui {

TLogo::TLogo(QWidget* rodzic) : QWidget(rodzic, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("Merkat - MK"));
    setCursor(Qt::WaitCursor);
    auto* ramka = new QFrame(this);
    ramka->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ramka->setLineWidth(2);

    auto* nazwa = new QLabel(QStringLiteral("Merkat - MK"), ramka);
    QFont f = nazwa->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    nazwa->setFont(f);
    nazwa->setAlignment(Qt::AlignCenter);
    auto* etykieta = new QLabel(QStringLiteral("Trwa inicjalizacja programu"), ramka);
    etykieta->setAlignment(Qt::AlignCenter);
    gauge_ = new QProgressBar(ramka);
    gauge_->setObjectName(QStringLiteral("Gauge"));
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setTextVisible(false);

    auto* wRamce = new QVBoxLayout(ramka);
    wRamce->setContentsMargins(24, 20, 24, 20);
    wRamce->setSpacing(12);
    wRamce->addWidget(nazwa);
    wRamce->addWidget(etykieta);
    wRamce->addWidget(gauge_);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(ramka);

    resize(360, sizeHint().height());
    if (const QScreen* ekran = screen()) {
        move(ekran->availableGeometry().center() - rect().center());
    }
}

void TLogo::UstawWskaznik(int procent) {
    gauge_->setValue(procent);
    if (isVisible()) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace merkat::gui
