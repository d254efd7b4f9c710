#pragma once

#include "core/market/ListKursow.h"
#include "core/shell/Powloka.h"
#include "core/shell/Proxy.h"
#include "core/shell/WczesneLadowanie.h"
#include "core/tools/Ustawienia.h"
#include "gui/common/KomunikatyOkien.h"
#include "gui/common/Wykonawca.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"
#include "gui/shell/UkladProgramu.h"

#include <QDate>
#include <QDateTime>
#include <QMainWindow>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTextBrowser;
class QToolBar;

namespace merkat::gui {

// The time the status bar shows and the clock's ticks read.
using TZegar = std::function<QDateTime()>;

// What a run may take in place of the program's own; a test sets what it needs.
struct TOpcjeGlownegoOkna {
    // The windows, commands and portfolio window to plug in; empty: what the program's files
    // registered (Rejestr()).
    std::optional<TRejestr> Rejestr;
    // The places they go to; empty: the designed ones (UkladProgramu()).
    std::optional<TUklad> Uklad;
    // Empty: the system clock.
    TZegar Zegar;
    // The quote database's load started before the window (taken over where the creation loads);
    // empty: loaded there.
    std::shared_ptr<TWczesneLadowanie> Ladowanie;
};

// The main window: a multiple-document frame with the menus, the main tool bar (left) and the
// window tool bar (top), the status bar, and the advertising pane. It owns the quote database for
// the whole run, the windows made once at start-up, the clock and the backup timer. Windows and
// commands see it only as their ISrodowiskoOkien.
class TMainForm final : public QMainWindow, public ISrodowiskoOkien {
    Q_OBJECT
public:
    // The creation's data steps, with the start-up gauge `wskaznik`. Messages go to `komunikaty`,
    // or to the shared dialogs when it is null. The menus and tool bars come from the
    // registrations; those that do not fit their places are reported as an internal error.
    TMainForm(const QString& katalogProgramu, IKomunikaty* komunikaty, const TWskaznik& wskaznik,
              TOpcjeGlownegoOkna opcje = {});
    // The other windows go first, in reverse creation order; last the data files are packed.
    ~TMainForm() override;

    // The windows made once, in the order of their slots. With an early load, the load is taken
    // over after them: they are made while it finishes.
    void UtworzOkna();

    QString KatalogProgramu() const override { return katalog_; }
    TListKursow& Baza() override { return baza_; }
    IKomunikaty& Komunikaty() override { return wstrzymane_; }
    const TRekordProxy& Proxy() const override { return dane_.Proxy; }
    QStringList& Banery() override { return dane_.Banery; }
    QSettings& MagazynUstawien() override { return ustawienia_; }
    // The user's name as the login window holds it.
    QString Uzytkownik() const override;
    QColor KolorPanelu() const override;
    QColor KolorEdycji() const override;
    bool TekstNaPrzyciskach() const override { return tekstNaPrzyciskach_; }
    QWidget* RodzicDialogow() override { return this; }
    QWidget* OknoKlasy(const QMetaObject& klasa) const override;

    QMdiSubWindow* DodajOknoPotomne(QWidget* okno) override;
    QList<QMdiSubWindow*> OknaPotomne() const override;
    QMdiSubWindow* AktywneOkno() const override;
    void UaktywnijSasiednieOkno(bool nastepne) override;
    void UlozOknaKaskadowo() override;
    bool ZamknijWszystkieOkna() override;
    std::vector<TOknoPortfela*> OknaPortfeli() const override;
    TOknoPortfela* AktywnyPortfel() const override;
    void OtworzOkno(const QString& sciezka) override;

    // The quote database: loaded at creation (A203), reloaded after bulk changes (D203). The
    // reload runs through the runner with the wait window up; `potem` gets whether it succeeded
    // (false at once when other work is running).
    void PrzeladujBaze(std::function<void(bool udane)> potem = {}) override;

    // The long work of the main window and its windows. While it runs the commands are off, the
    // child windows cannot be used and the backup waits.
    TWykonawca& Wykonawca() override { return *wykonawca_; }

    // The settings read (with the defaults of applying), shown in the settings window and applied:
    // the monitor, the backup timer, the tool bar captions.
    void ZastosujUstawienia() override;
    void UruchomProgram(const QString& program, const QString& katalog) override {
        uruchom_(program, katalog);
    }
    void ZamknijProgram() override { close(); }

    bool PierwszeUruchomienie() const { return dane_.PierwszeUruchomienie; }
    void UstawTekstNaPrzyciskach(bool tekst);
    // How programs are started (the tests record it).
    void UstawUruchamianie(TUruchomProgram uruchom) { uruchom_ = std::move(uruchom); }

    // Position and size as the last run left them ("Polozenie_GlOkna", saved at close).
    void PrzywrocPolozenie();
    // The advertising pane shows dane/banner.swf.
    void PokazBaner();
    // The second instance asked this one to come to the front, restored if minimised.
    void Przywolaj();

    // One tick of the clock: the time; the date when the day changed.
    void Zegar();
    // One tick of the backup: every open portfolio, as held in memory, to dane/kopie/. A tick
    // while long work runs is made when the work has ended.
    void TimerCopyTimer();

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
    // A menu item's or a tool button's action with its command; a button knows its bar.
    struct TAkcjaPolecenia {
        QAction* Akcja = nullptr;
        const TPolecenieGlowne* Polecenie = nullptr;
        std::optional<TPasek> Pasek;
        bool TylkoIkona = false; // shown without its caption whatever the bar's setting
    };

    void UtworzWidok();
    void PrzejmijWczesneLadowanie();
    void UtworzPolecenia();
    void UtworzPrzyciski(QToolBar* pasek, TPasek rodzaj, const std::vector<TPrzyciskPokazany>& przyciski);
    QAction* AkcjaPolecenia(const TPolecenieGlowne& p, const QString& tekst);
    void UstawDostepnoscPolecen();
    void WypelnijMenuOkna();
    void PracaZmieniona();
    void UstawNazwyPrzyciskow();

    QString katalog_;
    TKomunikatyOkien komunikatyOkien_;
    // Komunikaty(): the given messages or the shared dialogs. With an early load, what comes
    // after the data steps is held until the load is taken over, so that its messages come
    // first, as when it loads before everything else.
    TKomunikatyWstrzymywane wstrzymane_;
    std::shared_ptr<TWczesneLadowanie> wczesne_;
    TWskaznik wskaznikStartu_;
    TRejestr rejestr_;
    TUklad uklad_;
    TZegar zegar_;
    QSettings ustawienia_;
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
    std::vector<TAkcjaPolecenia> akcje_;
    std::vector<QAction*> listaOkien_; // the child windows listed in "O&kna"
    QTextBrowser* webBrowser_ = nullptr;
    QTimer timerGodzina_;
    QTimer timerCopy_;
};

} // namespace merkat::gui
