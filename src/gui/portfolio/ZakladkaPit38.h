#pragma once

#include "core/portfolio/Pit38.h"
#include "core/report/Dokument.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QPushButton;
class QTextEdit;

namespace merkat {
class IKomunikaty;
class TStanPortfela;
} // namespace merkat

namespace merkat::gui {

class TMoneyEdit;

// The "PIT-38" tab of the reports page: the year, the losses of earlier years the user deducts,
// and the year's summary as a report. The figures are the core's (ObliczPit38, OdliczStraty);
// the tab only chooses the year and passes the amount typed.
class TZakladkaPit38 final : public QWidget {
    Q_OBJECT
public:
    TZakladkaPit38(IKomunikaty& komunikaty, QWidget* rodzic = nullptr);

    // The sales and closings of `stan` again; the year chosen stays when it still has any, else
    // the last one. The deduction is cleared: it was chosen for the figures as they were.
    void Przelicz(const TStanPortfela& stan);

    QComboBox& ComboBoxRokPit() const { return *rok_; }
    TMoneyEdit& EditOdliczenie() const { return *odliczenie_; }
    QPushButton& ButtonOdlicz() const { return *odlicz_; }
    QTextEdit& Pole() const { return *pole_; }
    const TPit38& Pit() const { return pit_; }

    // The years offered: those with a sale or a closing, oldest first.
    static std::vector<int> LataZPozycjami(const std::vector<TPozycjaPit>& pozycje);

Q_SIGNALS:
    // The report was written anew (another year, a deduction, a new reckoning).
    void NowyRaport(const TDokument& dokument);

private:
    void ZmienionyRok();
    void Odlicz();
    void Pokaz();

    IKomunikaty& komunikaty_;
    QComboBox* rok_ = nullptr;
    TMoneyEdit* odliczenie_ = nullptr;
    QPushButton* odlicz_ = nullptr;
    QTextEdit* pole_ = nullptr;
    QString nazwaPortfela_;
    std::vector<TPozycjaPit> pozycje_;
    std::vector<TOpFin> operacjeFin_;
    TPit38 pit_;
};

} // namespace merkat::gui
