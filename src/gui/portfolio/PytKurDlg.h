#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;

namespace merkat::gui {

class TMoneyEdit;

// The unknown-price prompt "Nieznany kurs!": a borderless dialog centred on the main window, with
// the question, a money field and OK. Made once at start-up and reused.
class TPytKurDlg final : public QDialog {
    Q_OBJECT
public:
    explicit TPytKurDlg(QWidget* rodzic = nullptr);

    QLabel* LabelPyt() const { return labelPyt_; }
    TMoneyEdit* MoneyEdit() const { return moneyEdit_; }
    QPushButton* BitBtn2() const { return bitBtn2_; }

    // Asks with `tekst` as the question and "0" in the field: the price typed when OK closes it,
    // nothing when it is closed otherwise.
    std::optional<double> Zapytaj(const QString& tekst);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BitBtn2Click();

    QLabel* labelPyt_ = nullptr;
    TMoneyEdit* moneyEdit_ = nullptr;
    QPushButton* bitBtn2_ = nullptr;
};

// PytanieOKursOkna (gui/portfolio/PanelTransakcji.h) asks through the environment's TPytKurDlg.

} // namespace merkat::gui
