#pragma once

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QMdiSubWindow;
class QSettings;
class QWidget;

namespace merkat {
class IKomunikaty;
class TListKursow;
struct TRekordProxy;
} // namespace merkat

namespace merkat::gui {

class TOknoPortfela;
class TWykonawca;

// Everything a window or a command may use of the program around it. The main window is one;
// a window test gives a small one of its own (tests/gui/SrodowiskoTestowe.h), so no window needs
// the main window, and none can reach into its widgets.
class ISrodowiskoOkien {
public:
    virtual ~ISrodowiskoOkien() = default;

    // The program root (`KatalogProgramu`): dane/ and tmp/ are below it.
    virtual QString KatalogProgramu() const = 0;
    // The one quote database of the run.
    virtual TListKursow& Baza() = 0;
    virtual IKomunikaty& Komunikaty() = 0;
    // The proxy record read at start-up from dane/prox.dat.
    virtual const TRekordProxy& Proxy() const = 0;
    // The banner list (dane/pobrane.bnr), saved back at exit.
    virtual QStringList& Banery() = 0;
    // The per-user store, QSettings("Valdor", "MK"), with the groups "Ustawienia", "Kolumny"...
    virtual QSettings& MagazynUstawien() = 0;
    // The logged-in user's name.
    virtual QString Uzytkownik() const = 0;
    // The colours child windows take: button face for panels, window for edit fields.
    virtual QColor KolorPanelu() const = 0;
    virtual QColor KolorEdycji() const = 0;
    // "Tekst na przyciskach": captions on the main tool bar, which a new portfolio tool bar takes.
    virtual bool TekstNaPrzyciskach() const = 0;
    // What dialogs are centred over.
    virtual QWidget* RodzicDialogow() = 0;

    // The windows made once at start-up, by class: `Okno<TInfoForm>()`; null when none was made.
    template <typename T> T* Okno() const { return qobject_cast<T*>(OknoKlasy(T::staticMetaObject)); }
    virtual QWidget* OknoKlasy(const QMetaObject& klasa) const = 0;

    // Child windows of the frame (portfolio and quote windows). The window added is deleted when
    // it closes; the window commands follow the change.
    virtual QMdiSubWindow* DodajOknoPotomne(QWidget* okno) = 0;
    // In creation order.
    virtual QList<QMdiSubWindow*> OknaPotomne() const = 0;
    virtual QMdiSubWindow* AktywneOkno() const = 0;
    virtual void UaktywnijSasiednieOkno(bool nastepne) = 0;
    virtual void UlozOknaKaskadowo() = 0;
    // Closes every child window, last first; false when one refused. The commands that need the
    // data files for themselves (settings, update import, archive) ask first, then call this.
    virtual bool ZamknijWszystkieOkna() = 0;

    // Portfolio windows, in creation order; the active child when it is one.
    virtual std::vector<TOknoPortfela*> OknaPortfeli() const = 0;
    virtual TOknoPortfela* AktywnyPortfel() const = 0;
    // Opens a portfolio file, or brings forward the window that already shows exactly that path.
    virtual void OtworzOkno(const QString& sciezka) = 0;

    // The reload of the quote database after bulk changes (D203), run through the runner with the
    // wait window up; `potem` gets whether it succeeded (false at once when other work is running).
    virtual void PrzeladujBaze(std::function<void(bool udane)> potem = {}) = 0;
    // The one runner of long work: while it works the commands are off and the backup waits.
    virtual TWykonawca& Wykonawca() = 0;
    // The settings read from the store and applied: the monitor, the backup timer, the captions.
    virtual void ZastosujUstawienia() = 0;
    // Starts a program of the installation or the desktop (the monitor, the calculator) with
    // `katalog` as its working folder; it runs on its own.
    virtual void UruchomProgram(const QString& program, const QString& katalog) = 0;
    // The shutdown, as closing the main window: the portfolio windows may refuse.
    virtual void ZamknijProgram() = 0;
};

} // namespace merkat::gui
