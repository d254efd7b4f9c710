#include "gui/common/Dialogi.h"

#include "core/common/Komunikaty.h"
#include "gui/common/IkonyStylu.h"
#include "gui/shell/Rejestracje.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace merkat::gui {

QString TekstDoPokazania(const QString& tekst) {
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QLabel* PasekTytulu(const QString& tytul, QWidget* rodzic) {
    auto* pasek = new QLabel(tytul, rodzic);
    pasek->setObjectName(QStringLiteral("Tytul"));
    pasek->setAutoFillBackground(true);
    QPalette p = pasek->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Highlight));
    p.setColor(QPalette::WindowText, p.color(QPalette::HighlightedText));
    pasek->setPalette(p);
    QFont f = pasek->font();
    f.setBold(true);
    pasek->setFont(f);
    pasek->setContentsMargins(6, 3, 6, 3);
    return pasek;
}

TDialogKomunikatu::TDialogKomunikatu(QWidget* rodzic, const QString& tytul, QStyle::StandardPixmap obraz,
                                     QPalette::ColorRole tlo)
    : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(tytul);
    setModal(true);

    auto* ramka = new QFrame(this);
    ramka->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ramka->setLineWidth(2);
    ramka->setAutoFillBackground(true);
    QPalette p = ramka->palette();
    p.setColor(QPalette::Window, palette().color(tlo));
    ramka->setPalette(p);
    auto* zewnetrzny = new QVBoxLayout(this);
    zewnetrzny->setContentsMargins(0, 0, 0, 0);
    zewnetrzny->addWidget(ramka);

    QLabel* tytulPaska = PasekTytulu(tytul, ramka);

    obraz_ = obraz;
    obrazek_ = new QLabel(ramka);
    obrazek_->setMinimumSize(32, 32);
    obrazek_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* obrazek = obrazek_;

    auto* panel = new QFrame(ramka);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text_ = new QLabel(panel);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(false);
    text_->setMinimumWidth(260);
    auto* wPanelu = new QVBoxLayout(panel);
    wPanelu->setContentsMargins(10, 8, 10, 8);
    wPanelu->addWidget(text_);

    auto* srodek = new QHBoxLayout;
    srodek->addWidget(obrazek);
    srodek->addWidget(panel, 1);

    przyciski_ = new QHBoxLayout;
    przyciski_->addStretch(1);
    przyciski_->addStretch(1);

    auto* uklad = new QVBoxLayout(ramka);
    uklad->setContentsMargins(2, 2, 2, 8);
    uklad->addWidget(tytulPaska);
    auto* tresc = new QVBoxLayout;
    tresc->setContentsMargins(8, 6, 8, 0);
    tresc->addLayout(srodek);
    tresc->addSpacing(8);
    tresc->addLayout(przyciski_);
    uklad->addLayout(tresc);
}

QPushButton* TDialogKomunikatu::DodajPrzycisk(const QString& tekst, int wynik, const char* nazwa) {
    auto* b = new QPushButton(tekst, this);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setMinimumWidth(75);
    connect(b, &QPushButton::clicked, this, [this, wynik] { done(wynik); });
    przyciski_->insertWidget(przyciski_->count() - 1, b);
    if (!pierwszy_) {
        pierwszy_ = b;
    }
    return b;
}

void TDialogKomunikatu::reject() {
    done(wynikZamkniecia_);
}

void TDialogKomunikatu::showEvent(QShowEvent* zdarzenie) {
    if (obrazek_->pixmap().isNull()) {
        obrazek_->setPixmap(IkonaStylu(style(), obraz_).pixmap(32, 32));
    }
    QDialog::showEvent(zdarzenie);
}

void TDialogKomunikatu::Wysrodkuj() {
    adjustSize();
    const QWidget* okno = parentWidget() ? parentWidget()->window() : nullptr;
    QRect nad;
    if (okno && okno->isVisible()) {
        nad = okno->frameGeometry();
    } else if (const QScreen* ekran = screen()) {
        nad = ekran->availableGeometry();
    }
    if (nad.isValid()) {
        move(nad.center() - rect().center());
    }
}

int TDialogKomunikatu::Pokaz(const QString& tekst) {
    text_->setText(TekstDoPokazania(tekst));
    Wysrodkuj();
    // The first button is the default: Enter answers OK or yes.
    if (pierwszy_) {
        pierwszy_->setDefault(true);
        pierwszy_->setFocus();
    }
    return exec();
}

TErrorDlg::TErrorDlg(QWidget* rodzic)
    : TDialogKomunikatu(rodzic, QStringLiteral("MERKAT - błąd!"), QStyle::SP_MessageBoxCritical,
                        QPalette::Mid) {
    DodajPrzycisk(QStringLiteral("OK"), mrOk, "ButtonOK");
    UstawWynikZamkniecia(mrOk);
}

TOkDlg::TOkDlg(QWidget* rodzic)
    : TDialogKomunikatu(rodzic, QStringLiteral("MERKAT - informacja!"), QStyle::SP_MessageBoxInformation,
                        QPalette::Button) {
    DodajPrzycisk(QStringLiteral("OK"), mrOk, "ButtonOK");
    UstawWynikZamkniecia(mrOk);
}

TYesNoBottomDlg::TYesNoBottomDlg(QWidget* rodzic)
    : TDialogKomunikatu(rodzic, QStringLiteral("Co chcesz zrobić?"), QStyle::SP_MessageBoxQuestion,
                        QPalette::Mid) {
    DodajPrzycisk(QStringLiteral("&Tak"), mrYes, "ButtonTak");
    DodajPrzycisk(QStringLiteral("&Nie"), mrNo, "ButtonNie");
    UstawWynikZamkniecia(mrNo);
}

TYesNoCancelBottomDlg::TYesNoCancelBottomDlg(QWidget* rodzic)
    : TDialogKomunikatu(rodzic, QStringLiteral("Co chcesz zrobić?"), QStyle::SP_MessageBoxQuestion,
                        QPalette::Mid) {
    DodajPrzycisk(QStringLiteral("&Tak"), mrYes, "ButtonTak");
    DodajPrzycisk(QStringLiteral("&Nie"), mrNo, "ButtonNie");
    DodajPrzycisk(QStringLiteral("&Anuluj"), mrCancel, "ButtonAnuluj");
    UstawWynikZamkniecia(mrCancel);
}

namespace {

// Made once at start-up, in its slot of the creation order.
const bool zarejestrowane = RejestrujOknoProgramu<TYesNoBottomDlg>(9) &&
                            RejestrujOknoProgramu<TYesNoCancelBottomDlg>(10) &&
                            RejestrujOknoProgramu<TOkDlg>(28) && RejestrujOknoProgramu<TErrorDlg>(29);

} // namespace

} // namespace merkat::gui
