#include "gui/portfolio/PytKurDlg.h"

#include "gui/common/Etykiety.h"
#include "gui/portfolio/PanelTransakcji.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"
#include "gui/widgets/MoneyEdit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace merkat::gui {

TPytKurDlg::TPytKurDlg(QWidget* rodzic) : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("Nieznany kurs!"));
    setObjectName(QStringLiteral("PytKurDlg"));
    setModal(true);
    // Without a frame the dialog draws its own edge, so it does not melt into the window below.
    auto* ramka = new QFrame(this);
    ramka->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ramka->setLineWidth(2);

    labelPyt_ = new QLabel(ramka);
    labelPyt_->setObjectName(QStringLiteral("LabelPyt"));
    moneyEdit_ = new TMoneyEdit(ramka);
    moneyEdit_->setObjectName(QStringLiteral("MoneyEdit"));
    bitBtn2_ = new QPushButton(QStringLiteral("OK"), ramka);
    bitBtn2_->setObjectName(QStringLiteral("BitBtn2"));
    bitBtn2_->setDefault(true);
    bitBtn2_->setAutoDefault(true);
    connect(bitBtn2_, &QPushButton::clicked, this, &TPytKurDlg::BitBtn2Click);
    // Until the first question names it.
    labelPyt_->setBuddy(moneyEdit_);
    moneyEdit_->setAccessibleName(QStringLiteral("Kurs"));

    auto* pole = new QHBoxLayout;
    pole->addWidget(moneyEdit_, 1);
    pole->addWidget(bitBtn2_);
    auto* wnetrze = new QVBoxLayout(ramka);
    wnetrze->addWidget(labelPyt_);
    wnetrze->addLayout(pole);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(ramka);
    setMinimumWidth(260);
}

std::optional<double> TPytKurDlg::Zapytaj(const QString& tekst) {
    // A label with a buddy reads '&' as a mnemonic; a name such as "A&B" is shown as it is.
    labelPyt_->setText(QString(tekst).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // The field is named by the question, which changes with the security.
    Opisz(labelPyt_, moneyEdit_);
    moneyEdit_->setText(QStringLiteral("0"));
    adjustSize();
    if (QWidget* okno = parentWidget() ? parentWidget()->window() : nullptr) {
        move(okno->geometry().center() - rect().center());
    }
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    double kurs = 0;
    moneyEdit_->Wartosc(kurs);
    return kurs;
}

void TPytKurDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    moneyEdit_->setFocus();
    moneyEdit_->selectAll();
}

// OK takes only a price: a text that is no number, or a negative one, would be remembered as the
// security's price (or break off the rebuild); the field is selected again instead.
void TPytKurDlg::BitBtn2Click() {
    double kurs = 0;
    if (!moneyEdit_->Wartosc(kurs) || kurs < 0) {
        moneyEdit_->setFocus();
        moneyEdit_->selectAll();
        return;
    }
    accept();
}

// A dialog of its own when the environment made none (a window test).
TPytanieOKurs PytanieOKursOkna(ISrodowiskoOkien& srodowisko) {
    return [&srodowisko](const QString& /*nazwa*/, const QString& tekst) -> std::optional<double> {
        if (TPytKurDlg* d = srodowisko.Okno<TPytKurDlg>()) {
            return d->Zapytaj(tekst);
        }
        TPytKurDlg wlasny(srodowisko.RodzicDialogow());
        return wlasny.Zapytaj(tekst);
    };
}

namespace {

// Made once at start-up, in its slot of the creation order.
const bool zarejestrowane = RejestrujOknoProgramu<TPytKurDlg>(13);

} // namespace

} // namespace merkat::gui
