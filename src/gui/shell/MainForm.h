#pragma once

#include "core/market/ListKursow.h"
#include "core/shell/Powloka.h"
#include "core/shell/Proxy.h"
#include "core/tools/Ustawienia.h"
#include "gui/common/KomunikatyOkien.h"
#include "gui/common/Wykonawca.h"

#include <QDate>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTextBrowser;
class QToolBar;

namespace merkat::gui {

class TOknoPortfela;
struct TPolecenieGlowne;

// The main window: a multiple-document frame with the menus, the main tool bar (left) and the
// window tool bar (top), the status bar, and the advertising pane. It owns the quote database for
// the whole run, the windows made once at start-up, the clock and the backup timer.
class TMainForm final : public QMainWindow {
    Q_OBJECT
public:
    // The creation's data steps, with the start-up gauge `wskaznik`. Messages go to `komunikaty`,
    // or to the shared dialogs when it is null.
    TMainForm(const QString& katalogProgramu, IKomunikaty* komunikaty, const TWskaznik& wskaznik);
    // The other windows go first, in reverse creation order; last the data files are packed.
    ~TMainForm() override;

    // The windows made once, in the start-up order, and their lookup by class.
    void UtworzOkna();
    template <typename T> T* Okno() const {
        for (const auto& o : okna_) {
            if (o->metaObject() == &T::staticMetaObject) {
                return static_cast<T*>(o.get());
            }
        }
        return nullptr;
    }

    const QString& KatalogProgramu() const { return katalog_; }
    TListKursow& Baza() { return baza_; }
    IKomunikaty& Komunikaty() { return komunikaty_ ? *komunikaty_ : komunikatyOkien_; }
    const TRekordProxy& Proxy() const { return dane_.Proxy; }
    QStringList& Banery() { return dane_.Banery; }
    bool PierwszeUruchomienie() const { return dane_.PierwszeUruchomienie; }
    // The user's name as the login window holds it.
    QString Uzytkownik() const;
    // The colours child windows take: button face for panels, window for edit fields.
    QColor KolorPanelu() const;
    QColor KolorEdycji() const;

    // Child windows.
    QMdiArea* Obszar() const { return mdiArea_; }
    QMdiSubWindow* DodajOknoPotomne(QWidget* okno);
    std::vector<TOknoPortfela*> OknaPortfeli() const;
    TOknoPortfela* AktywnyPortfel() const;
    // Opens a portfolio file, or brings forward the window that already shows exactly that path.
    void OtworzOkno(const QString& sciezka);
    // Closes every child window, last first; false when one refused. The commands that need the
    // data files for themselves (settings, update import, archive) ask first, then call this.
    bool ZamknijWszystkieOkna();

    // The quote database: loaded at creation (A203), reloaded after bulk changes (D203). The
    // reload runs through the runner with the wait window up; `potem` gets whether it succeeded
    // (false at once when other work is running).
    void PrzeladujBaze(std::function<void(bool udane)> potem = {});

    // The long work of the main window and its windows. While it runs the commands are off, the
    // child windows cannot be used and the backup waits.
    TWykonawca& Wykonawca() { return *wykonawca_; }

    // The settings read (with the defaults of applying), shown in the settings window and applied:
    // the monitor, the backup timer, the tool bar captions.
    void ZastosujUstawienia();
    void UstawTekstNaPrzyciskach(bool tekst);
    bool TekstNaPrzyciskach() const { return tekstNaPrzyciskach_; }
    // How the monitor is started (the tests record it).
    void UstawUruchamianie(TUruchomProgram uruchom) { uruchom_ = std::move(uruchom); }

    // Position and size as the last run left them ("Polozenie_GlOkna", saved at close).
    void PrzywrocPolozenie();
    // The advertising pane shows dane/banner.swf.
    void PokazBaner();
    // The second instance asked this one to come to the front, restored if minimised.
    void Przywolaj();

    // One tick of the clock: the time; the date when the day changed.
    void Zegar(const QDateTime& teraz);
    // One tick of the backup: every open portfolio, as held in memory, to dane/kopie/. A tick
    // while long work runs is made when the work has ended.
    void TimerCopyTimer();

    // Commands.
    void Otworz1Click();
    void Zamknij1Click();
    void Zapisz1Click();
    void Ustawieniaprogramu1Click();
    void Opodatkowania1Click();
    void ToolButtonWWWClick();
    void ToolButtonKalkulatorClick();
    void Uruchommonitor1Click();
    void Pomoc1Click();
    void Oprogramie1Click();

    QLabel* PanelDaty() const { return panelDaty_; }
    QLabel* PanelCzasu() const { return panelCzasu_; }
    QLabel* PanelStanu() const { return panelStanu_; }
    QToolBar* ToolBarGlowny() const { return toolBarGlowny_; }
    QToolBar* ToolBarOkna() const { return toolBarOkna_; }
    QMenu* MenuOkna() const { return menuOkna_; }
    QTextBrowser* WebBrowser() const { return webBrowser_; }
    QTimer& TimerCopy() { return timerCopy_; }
    QTimer& TimerGodzina() { return timerGodzina_; }
    bool Zamykanie() const { return zamykanie_; }

Q_SIGNALS:
    // The main window has closed: the run ends.
    void Zamknieto();

protected:
    // The first shutdown steps: every portfolio window may refuse; the others close; tmp/ is emptied.
    void closeEvent(QCloseEvent* e) override;

private:
    void UtworzWidok();
    void UtworzPolecenia();
    void UtworzMenuOkna();
    void UtworzPasekOkien();
    QAction* AkcjaPolecenia(const TPolecenieGlowne& p, const QString& tekst);
    void UstawMenuOkna();
    void WypelnijMenuOkna();
    void PracaZmieniona();

    QString katalog_;
    IKomunikaty* komunikaty_;
    TKomunikatyOkien komunikatyOkien_;
    TListKursow baza_;
    TDaneStartu dane_;
    std::vector<std::unique_ptr<QWidget>> okna_;
    TUruchomProgram uruchom_ = UruchomWTle;
    bool tekstNaPrzyciskach_ = false;
    bool zamykanie_ = false;
    bool kopiaZalegla_ = false;
    QDate dzien_;
    std::unique_ptr<TWykonawca> wykonawca_;

    QMdiArea* mdiArea_ = nullptr;
    QLabel* panelDaty_ = nullptr;
    QLabel* panelCzasu_ = nullptr;
    QLabel* panelStanu_ = nullptr;
    QToolBar* toolBarGlowny_ = nullptr;
    QToolBar* toolBarOkna_ = nullptr;
    QMenu* menuOkna_ = nullptr;
    std::vector<QAction*> akcjeOkien_; // the three commands of "O&kna"
    QTextBrowser* webBrowser_ = nullptr;
    QTimer timerGodzina_;
    QTimer timerCopy_;
};

} // namespace merkat::gui
