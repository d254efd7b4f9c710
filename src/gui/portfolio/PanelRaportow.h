#pragma once

#include "core/report/Dokument.h"
#include "gui/report/WyborPliku.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QPrinter;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QToolButton;

namespace merkat {
class TListKursow;
class TStanPortfela;
} // namespace merkat

namespace merkat::gui {

class ISrodowiskoOkien;
class TUstRapDlg;
class TZakladkaPit38;

// The reports page of the portfolio window (PanelRap): the tool bar "Drukuj", "Zapisz",
// "Zapisz jako PDF...", "Ustawienia" over the six report tabs. The reports are the core's
// documents, shown read-only; printing and saving take the document of the selected tab.
class TPanelRaportow final : public QWidget {
    Q_OBJECT
public:
    // The tabs in their order.
    enum TZakladka { Portfel, OperacjeNaPapierach, OperacjeFinansowe, StopyZwrotu, ZamknietePozycje, Pit38 };
    static constexpr int LiczbaZakladek = 6;

    explicit TPanelRaportow(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);
    ~TPanelRaportow() override;

    // "Portfel": the header report, written on loading and after each save.
    void PokazNaglowek(const TDokument& naglowek);
    // "Raporty" was pressed: the rates of return and closed positions, the cash report of the
    // whole ledger and the operations report again from the rebuilt `stan` (kept for the cash
    // report's settings until the next call), and the PIT-38 summary.
    void Przelicz(const TStanPortfela& stan, const TListKursow& kursy);

    QTabWidget& PageControlRap() const { return *zakladki_; }
    TZakladkaPit38& ZakladkaPit() const { return *zakladkaPit_; }
    QTextEdit& Pole(int zakladka) const { return *pola_.at(static_cast<std::size_t>(zakladka)); }
    const TDokument& Dokument(int zakladka) const {
        return dokumenty_.at(static_cast<std::size_t>(zakladka));
    }

    // ToolButtonDrukRaportClick: the printer set-up dialog, then the selected report as the job
    // "Merkat - MK"; a failure is error 445, a system without any printing 945.
    void Drukuj();
    // ToolButtonZapRaportClick: the selected report as RTF, the dialog starting at "Bez nazwy" in
    // the documents folder.
    void Zapisz();
    // Beside it: the selected report as a PDF file, as it prints.
    void ZapiszJakoPdf();
    // ToolButtonUstRapClick: the settings dialog; OK writes the filtered cash report.
    void Ustawienia();

    // What the dialogs answer (tests replace them): the printer set-up, confirmed or not; the save
    // dialog; the settings dialog's modal result.
    std::function<bool(QPrinter&)> UstawDrukarke;
    TWyborPliku WybierzPlik;
    std::function<int(TUstRapDlg&)> PokazUstawienia;

private:
    QToolButton* Przycisk(const char* nazwa, const QString& tekst, const QString& podpowiedz, int ikona);
    void Pokaz(int zakladka, const TDokument& dokument);
    void ZmienionaZakladka(int zakladka);
    TUstRapDlg& Dialog();

    ISrodowiskoOkien& srodowisko_;
    const TStanPortfela* stan_ = nullptr;
    QToolBar* pasek_ = nullptr;
    QAction* ustawieniaAkcja_ = nullptr;
    QTabWidget* zakladki_ = nullptr;
    std::array<QTextEdit*, LiczbaZakladek> pola_{};
    std::array<TDokument, LiczbaZakladek> dokumenty_;
    TZakladkaPit38* zakladkaPit_ = nullptr;
    // The dialog where the program made none (a window without the main window).
    TUstRapDlg* wlasnyDialog_ = nullptr;
};

// The printing errors.
inline constexpr const char* TekstBrakuDrukarki = "Nie zainstalowano żadnej drukarki w systemie!";
inline constexpr const char* TekstBleduDruku =
    "Błędy przy próbie drukowania!\rSprawdź czy drukarka jest poprawnie zainstalowana!";

} // namespace merkat::gui
