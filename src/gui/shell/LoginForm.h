#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;

namespace merkat {
class TLogowanie;
}

namespace merkat::gui {

// The login window: borderless, always on top, centred on the desktop. Enter in the user field
// moves to the password, Enter in the password confirms; Esc cancels. The user field keeps its
// text for the whole run: it is the current user's name.
class TLoginForm final : public QDialog {
    Q_OBJECT
public:
    explicit TLoginForm(QWidget* rodzic = nullptr);

    QLineEdit* EditUzytkownik() const { return editUzytkownik_; }
    QLineEdit* EditPassword() const { return editPassword_; }
    QCheckBox* CheckBoxP() const { return checkBoxP_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QLineEdit* editUzytkownik_ = nullptr;
    QLineEdit* editPassword_ = nullptr;
    QCheckBox* checkBoxP_ = nullptr;
};

// The first start's second asking of the password. OK is the default, Esc cancels; the focus
// starts in PasswordB.
class TPasswordDlgWer final : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlgWer(QWidget* rodzic = nullptr);

    QLineEdit* PasswordA() const { return passwordA_; }
    QLineEdit* PasswordB() const { return passwordB_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* passwordA_ = nullptr;
    QLineEdit* passwordB_ = nullptr;
};

// The start-up login through the two windows: false when either is cancelled (the program then
// ends). `przedPokazaniem` runs before a window shows (the start-up window hides then). Afterwards
// the user field holds the logged-in user's name, also when no window was shown.
bool ZalogujWOknach(TLogowanie& logowanie, TLoginForm& okno, TPasswordDlgWer& weryfikacja,
                    const std::function<void()>& przedPokazaniem);

} // namespace merkat::gui
