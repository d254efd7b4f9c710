#include "gui/shell/LoginForm.h"

#include "core/shell/Logowanie.h"
#include "gui/common/Dialogi.h"
#include "gui/common/Etykiety.h"
#include "gui/shell/Rejestracje.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

bool KlawiszEnter(QEvent* zdarzenie) {
    if (zdarzenie->type() != QEvent::KeyPress) {
        return false;
    }
    const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

QPushButton* Przycisk(const QString& tekst, const char* nazwa, QWidget* rodzic) {
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setMinimumWidth(75);
    return b;
}

QHBoxLayout* Przyciski(QPushButton* ok, QPushButton* anuluj) {
    auto* uklad = new QHBoxLayout;
    uklad->addStretch(1);
    uklad->addWidget(ok);
    uklad->addWidget(anuluj);
    uklad->addStretch(1);
    return uklad;
}

} // namespace

TLoginForm::TLoginForm(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Logowanie:"));
    auto* ramka = new QFrame(this);
    ramka->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ramka->setLineWidth(2);

    editUzytkownik_ = new QLineEdit(ramka);
    editUzytkownik_->setObjectName(QStringLiteral("EditUzytkownik"));
    editPassword_ = new QLineEdit(ramka);
    editPassword_->setObjectName(QStringLiteral("EditPassword"));
    editPassword_->setEchoMode(QLineEdit::Password);
    checkBoxP_ = new QCheckBox(QStringLiteral("Nie pytaj o hasło..."), ramka);
    checkBoxP_->setObjectName(QStringLiteral("CheckBoxP"));
    auto* etykietaU = new QLabel(QStringLiteral("Użytkownik:"), ramka);
    Opisz(etykietaU, editUzytkownik_);
    auto* etykietaH = new QLabel(QStringLiteral("Hasło:"), ramka);
    Opisz(etykietaH, editPassword_);

    QPushButton* ok = Przycisk(QStringLiteral("OK"), "ButtonOK", ramka);
    QPushButton* anuluj = Przycisk(QStringLiteral("Anuluj"), "ButtonAnuluj", ramka);
    // Enter is handled by the two fields; a button takes it only when it has the focus.
    ok->setAutoDefault(false);
    anuluj->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    editUzytkownik_->installEventFilter(this);
    editPassword_->installEventFilter(this);

    auto* pola = new QGridLayout;
    pola->addWidget(etykietaU, 0, 0);
    pola->addWidget(editUzytkownik_, 0, 1);
    pola->addWidget(etykietaH, 1, 0);
    pola->addWidget(editPassword_, 1, 1);
    pola->addWidget(checkBoxP_, 2, 1);
    pola->setColumnMinimumWidth(1, 180);
    auto* tresc = new QVBoxLayout;
    tresc->setContentsMargins(14, 10, 14, 4);
    tresc->addLayout(pola);
    tresc->addSpacing(6);
    tresc->addLayout(Przyciski(ok, anuluj));
    auto* wRamce = new QVBoxLayout(ramka);
    wRamce->setContentsMargins(2, 2, 2, 10);
    wRamce->addWidget(PasekTytulu(windowTitle(), ramka));
    wRamce->addLayout(tresc);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(ramka);
    setTabOrder(editUzytkownik_, editPassword_);
    setTabOrder(editPassword_, checkBoxP_);
    setTabOrder(checkBoxP_, ok);
    setTabOrder(ok, anuluj);
}

void TLoginForm::showEvent(QShowEvent* e) {
    adjustSize();
    // Centred on the desktop, not over the main window, which is not shown yet.
    if (const QScreen* ekran = screen()) {
        move(ekran->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(e);
    editUzytkownik_->setFocus();
}

bool TLoginForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (KlawiszEnter(zdarzenie)) {
        if (obiekt == editUzytkownik_) {
            editPassword_->setFocus();
            return true;
        }
        if (obiekt == editPassword_) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

TPasswordDlgWer::TPasswordDlgWer(QWidget* rodzic) : QDialog(rodzic) {
    setWindowTitle(QStringLiteral("Weryfikacja hasła..."));
    passwordA_ = new QLineEdit(this);
    passwordA_->setObjectName(QStringLiteral("PasswordA"));
    passwordA_->setEchoMode(QLineEdit::Password);
    passwordB_ = new QLineEdit(this);
    passwordB_->setObjectName(QStringLiteral("PasswordB"));
    passwordB_->setEchoMode(QLineEdit::Password);
    auto* etykietaA = new QLabel(QStringLiteral("Hasło:"), this);
    Opisz(etykietaA, passwordA_);
    auto* etykietaB = new QLabel(QStringLiteral("Powtórz hasło:"), this);
    Opisz(etykietaB, passwordB_);

    QPushButton* ok = Przycisk(QStringLiteral("OK"), "ButtonOK", this);
    QPushButton* anuluj = Przycisk(QStringLiteral("Anuluj"), "ButtonAnuluj", this);
    ok->setDefault(true);
    anuluj->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto* pola = new QGridLayout;
    pola->addWidget(etykietaA, 0, 0);
    pola->addWidget(passwordA_, 0, 1);
    pola->addWidget(etykietaB, 1, 0);
    pola->addWidget(passwordB_, 1, 1);
    pola->setColumnMinimumWidth(1, 180);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addSpacing(6);
    uklad->addLayout(Przyciski(ok, anuluj));
    setTabOrder(passwordA_, passwordB_);
    setTabOrder(passwordB_, ok);
    setTabOrder(ok, anuluj);
}

void TPasswordDlgWer::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    passwordB_->setFocus();
}

bool ZalogujWOknach(TLogowanie& logowanie, TLoginForm& okno, TPasswordDlgWer& weryfikacja,
                    const std::function<void()>& przedPokazaniem) {
    TOknaLogowania okna;
    okna.Logowanie = [&](QString& uzytkownik, QString& haslo, bool& niePytaj) {
        przedPokazaniem();
        okno.EditUzytkownik()->setText(uzytkownik);
        if (okno.exec() != QDialog::Accepted) {
            return false;
        }
        uzytkownik = okno.EditUzytkownik()->text();
        haslo = okno.EditPassword()->text();
        niePytaj = okno.CheckBoxP()->isChecked();
        return true;
    };
    okna.Weryfikacja = [&](QString& hasloA, QString& hasloB) {
        przedPokazaniem();
        weryfikacja.PasswordA()->setText(hasloA);
        weryfikacja.PasswordB()->clear();
        if (weryfikacja.exec() != QDialog::Accepted) {
            return false;
        }
        hasloA = weryfikacja.PasswordA()->text();
        hasloB = weryfikacja.PasswordB()->text();
        return true;
    };
    const bool zalogowano = Zaloguj(logowanie, okna);
    okno.EditUzytkownik()->setText(logowanie.Uzytkownik());
    // The password field is not needed once the login is decided.
    okno.EditPassword()->clear();
    return zalogowano;
}

namespace {

// Made once at start-up, in its slot of the creation order.
const bool zarejestrowane =
    RejestrujOknoProgramu<TLoginForm>(2) && RejestrujOknoProgramu<TPasswordDlgWer>(12);

} // namespace

} // namespace merkat::gui
