#pragma once

#include "core/shell/Proxy.h"
#include "core/tools/Ustawienia.h"

#include <QDialog>
#include <QPointer>
#include <QUrl>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace merkat {
class IKomunikaty;
}

namespace merkat::gui {

// The settings window: the five settings on two pages, and the version check. The main window
// reads the store into it, shows it, and on OK stores and applies what it holds.
class TFormUstawienia final : public QDialog {
    Q_OBJECT
public:
    TFormUstawienia(QWidget* rodzic, IKomunikaty& komunikaty);

    void UstawKontrolki(const TUstawienia& u);
    TUstawienia Kontrolki() const;

    // The proxy record the version check goes through.
    void UstawProxy(const TRekordProxy& proxy) { proxy_ = proxy; }
    // On "yes" to a newer version: the maker's page, modally.
    std::function<void()> PokazStroneProducenta;

    // "Sprawdź czy nie ma nowej wersji...": the maker's server is asked for the newest version
    // text; a failed request is an error nobody caught (MK001) and changes nothing. The window
    // stays live meanwhile, with the button off until the answer comes; closing the window drops
    // a request still under way.
    void Button1Click();
    bool Sprawdza() const { return sprawdzanie_ != nullptr; }

    QCheckBox* CheckBoxAS = nullptr;
    QSpinBox* SpinEditB = nullptr;
    QLabel* LabelVer = nullptr;
    QPushButton* Button1 = nullptr;
    QCheckBox* CheckBoxHint = nullptr;
    QCheckBox* CheckBoxTBtns = nullptr;
    QRadioButton* RadioButtonSWP = nullptr;
    QRadioButton* RadioButtonSWS = nullptr;
    QRadioButton* RadioButtonNS = nullptr;

    void done(int wynik) override;

private:
    void KoniecSprawdzania();

    IKomunikaty& komunikaty_;
    TRekordProxy proxy_;
    // The version request under way: the request goes with it.
    QPointer<QObject> sprawdzanie_;
};

// The address of the version check: the setting "AdresWersji" of the group "Ustawienia", else the
// maker's.
QUrl AdresWersji();

} // namespace merkat::gui
