#pragma once

#include <QDialog>

#include <functional>

class QProgressBar;
class QPushButton;

namespace merkat::gui {

class ISrodowiskoOkien;

// "Archiwizacja danych...": the archive of portfolios, commission and tax tables over TArchiwum.
// "EKSPORTUJ" asks for the file to write and closes the window with OK once it is written;
// "IMPORTUJ" asks for the archive, asks before replacing the data and restores it, the window
// staying open. Both run through the program's runner with the progress on ProgressBar; the
// buttons are off meanwhile. "ZAMKNIJ" closes with cancel.
// Object names: Button1 "EKSPORTUJ", Button2 "IMPORTUJ", ProgressBar, Button5 "ZAMKNIJ".
class TFormArchiwe final : public QDialog {
    Q_OBJECT
public:
    explicit TFormArchiwe(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);

    // The file dialogs (tests give their own): the name chosen for writing (`zapis`) or reading,
    // empty when the user cancelled.
    std::function<QString(bool zapis)> WybierzPlik;

    void Button1Click();
    void Button2Click();

    void reject() override;

private:
    void Wlacz(bool wlaczone);

    ISrodowiskoOkien& srodowisko_;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* Button5 = nullptr;
};

} // namespace merkat::gui
