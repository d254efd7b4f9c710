#pragma once

#include "core/portfolio/ModelPortfela.h"
#include "gui/shell/OknoPortfela.h"

#include <QPointer>
#include <QStyle>

#include <array>
#include <memory>

class QButtonGroup;
class QMdiSubWindow;
class QStackedWidget;
class QToolBar;
class QToolButton;

namespace merkat::gui {

class ISrodowiskoOkien;
class TFormDepozyt;
class TPanelObrotu;
class TPanelOperacji;
class TPanelRaportow;
class TPanelTransakcji;
struct TWynikKalkulatora;
class TPanelUstawien;
class TPanelWykresow;

// The portfolio window: one portfolio file, its four pages chosen by the tool bar on the right
// edge, saving with the rename, and the closing questions. The window binds TModelPortfela, which
// holds the portfolio and every rule; the pages show what it holds.
class TPortfelForm final : public TOknoPortfela {
    Q_OBJECT
public:
    explicit TPortfelForm(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);
    ~TPortfelForm() override;

    void UstawTekstNaPrzyciskach(bool tekst) override;
    void UstawBaze(TListKursow& baza) override;
    void OtworzPlik(const QString& sciezka) override;
    void Zaladuj() override;
    QString Sciezka() const override;
    TPlikPortfela& Portfel() override;
    bool MoznaZamknac() override;
    void ZapiszBezPytania() override;
    void PokazDepozyty() override;

    // What the other pages of the window use: the model with the portfolio state, and the
    // transactions page.
    TModelPortfela& Model() { return *model_; }
    TPanelTransakcji& PanelTransakcji() { return *panelTrans_; }
    // The reports and charts pages and the deposit window, made on first use.
    TPanelRaportow& StronaRaportow();
    TPanelWykresow& StronaWykresow();
    TFormDepozyt& FormDepozytu();

    // A page button: the model decides (leaving the settings page with changes asks to save and
    // rebuilds), the window shows the page it is on.
    void PokazStrone(TStronaPortfela strona);
    // Save and reload after asking, then the lists again; the answer (mrYes, mrNo, mrCancel).
    int PrzeladujPortfel();
    // The lists, the header report and the caption after a rebuild or a save.
    void PoPrzeliczeniu();
    // The deposit window on a contract the securities panel has no entry for: true after OK,
    // the portfolio's table then read again.
    bool PokazDepozytyKontraktu(const QString& kontrakt);
    // "POCZĄTKOWY STAN KONTA PAPIERÓW WARTOŚCIOWYCH": the initial-state editor, modal.
    void EdytujStanPoczatkowy();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void UtworzModel(TListKursow& baza);
    QToolButton* UtworzPrzycisk(TStronaPortfela strona, const char* nazwa, const QString& tekst,
                                const QString& podpowiedz, QStyle::StandardPixmap ikona);
    QWidget* Panel(TStronaPortfela strona);
    void ZaznaczPrzycisk();
    void UstawNazwyPrzyciskow();
    void FormClose();
    void PilnujMaksymalizacji();
    TWynikKalkulatora Kalkulator(QWidget* przycisk, const QString& tekst);

    ISrodowiskoOkien& srodowisko_;
    TListKursow* baza_ = nullptr;
    std::unique_ptr<TModelPortfela> model_;
    bool otwarty_ = false;
    bool zaladowany_ = false; // Zaladuj has run: the charts page's dates come from the rebuild
    bool zamkniety_ = false;
    bool tekstNaPrzyciskach_ = false;

    QToolBar* pasek_ = nullptr;
    QButtonGroup* przyciski_ = nullptr;
    std::array<QToolButton*, 4> przyciskiStron_{};
    QStackedWidget* strony_ = nullptr;
    TPanelTransakcji* panelTrans_ = nullptr;
    TPanelRaportow* panelRap_ = nullptr;
    TPanelWykresow* panelWykr_ = nullptr;
    TPanelUstawien* panelUst_ = nullptr;
    TPanelObrotu* panelA_ = nullptr;   // under the transaction list
    TPanelOperacji* panelB_ = nullptr; // under the cash ledger
    // The portfolio's own deposit-table window, made when first shown.
    TFormDepozyt* formDepozyt_ = nullptr;
    QPointer<QMdiSubWindow> podokno_;
};

} // namespace merkat::gui
