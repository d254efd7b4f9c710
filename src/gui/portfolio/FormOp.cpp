#include "gui/portfolio/FormOp.h"

#include "gui/common/Etykiety.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace merkat::gui {

TFormOp::TFormOp(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("FormOp"));
    setWindowTitle(QStringLiteral("Nowa operacja..."));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);

    auto* naglowek = new QLabel(QStringLiteral("Wprowadzasz nową operację!"), this);
    naglowek->setAlignment(Qt::AlignCenter);
    QFont f = naglowek->font();
    f.setBold(true);
    naglowek->setFont(f);
    comboBoxOp_ = new QComboBox(this);
    comboBoxOp_->setObjectName(QStringLiteral("ComboBoxOp"));
    comboBoxOp_->addItems({QStringLiteral("OPERACJA UZNAJĄCA"), QStringLiteral("OPERACJA OBCIĄŻAJĄCA")});
    comboBoxOp_->setCurrentIndex(-1);
    comboBoxOp_->setAccessibleName(QStringLiteral("Rodzaj operacji"));

    auto* przed = new QLabel(QStringLiteral("Operacja ta"), this);
    auto* po = new QLabel(QStringLiteral("wpływu na indeks!"), this);
    radioButtonMA_ = new QRadioButton(QStringLiteral("MA"), this);
    radioButtonMA_->setObjectName(QStringLiteral("RadioButtonMA"));
    radioButtonMA_->setAccessibleName(QStringLiteral("MA"));
    radioButtonNIEMA_ = new QRadioButton(QStringLiteral("NIE MA"), this);
    radioButtonNIEMA_->setObjectName(QStringLiteral("RadioButtonNIEMA"));
    radioButtonNIEMA_->setAccessibleName(QStringLiteral("NIE MA"));
    radioButtonNIEMA_->setChecked(true);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtnOK"));
    ok_->setAccessibleName(QStringLiteral("OK"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* radia = new QVBoxLayout;
    radia->addWidget(radioButtonMA_);
    radia->addWidget(radioButtonNIEMA_);
    auto* wplyw = new QHBoxLayout;
    wplyw->addWidget(przed);
    wplyw->addLayout(radia);
    wplyw->addWidget(po);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(naglowek);
    uklad->addWidget(comboBoxOp_);
    uklad->addLayout(wplyw);
    uklad->addWidget(ok_, 0, Qt::AlignCenter);
    setStyleSheet(QStringLiteral("QDialog#FormOp { border: 2px outset gray; }"));
}

std::optional<TOdpowiedzNowejOperacji> TFormOp::Zapytaj(const QString& nazwa) {
    setAccessibleDescription(nazwa);
    adjustSize();
    if (QWidget* glowne = parentWidget() ? parentWidget()->window() : nullptr) {
        move(glowne->geometry().center() - rect().center());
    }
    comboBoxOp_->setFocus();
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return TOdpowiedzNowejOperacji{comboBoxOp_->currentIndex(), radioButtonMA_->isChecked()};
}

TPytanieONowaOperacje PytanieONowaOperacjeOkna(ISrodowiskoOkien& srodowisko) {
    return [&srodowisko](const QString& nazwa) -> std::optional<TOdpowiedzNowejOperacji> {
        if (TFormOp* f = srodowisko.Okno<TFormOp>()) {
            return f->Zapytaj(nazwa);
        }
        TFormOp f(srodowisko.RodzicDialogow());
        return f.Zapytaj(nazwa);
    };
}

namespace {

const bool zarejestrowane = RejestrujOknoProgramu<TFormOp>(17);

} // namespace

} // namespace merkat::gui
