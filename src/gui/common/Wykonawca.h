#pragma once

#include "core/common/Komunikaty.h"
#include "core/common/Postep.h"

#include <QAbstractButton>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <thread>

namespace merkat::gui {

// How a piece of long work ended, handed to its completion on the GUI thread.
struct TKoniecPracy {
    bool Przerwano = false;     // the user stopped it (the work returned after a refused progress report)
    std::exception_ptr Wyjatek; // what the work threw, null when it did not
};

// Where a piece of work shows itself; each of the widgets may be null.
struct TWidokPracy {
    QProgressBar* Pasek = nullptr;       // set to 0..100 as progress is reported, reset at the end
    QAbstractButton* Przerwij = nullptr; // enabled while the work runs; a click asks it to stop
    QLabel* Opis = nullptr;              // optional status text, shown while the work runs
    QString Tekst;                       // the text for `Opis`; the label's own text comes back at the end
    bool Klepsydra = false;              // the busy cursor over the program while the work runs
};

// Runs core work off the GUI thread, one piece at a time. The work gets a TPostep (progress that
// returns false once a stop was asked) and an IKomunikaty whose calls are carried out on the GUI
// thread while the work waits for the answer (so core questions and messages work unchanged).
// The completion runs on the GUI thread. No processEvents(), no nested event loops: the GUI
// thread's own event loop keeps the windows painted.
//
// While the work runs, the GUI thread must leave alone whatever the work touches: the window that
// starts it turns off its commands on Rozpoczeto and on again on Zakonczono, after asking
// Pracuje() (a completion may have started the next piece already).
class TWykonawca final : public QObject {
    Q_OBJECT
public:
    using TPraca = std::function<void(const TPostep& postep, IKomunikaty& komunikaty)>;
    using TZakonczenie = std::function<void(const TKoniecPracy& koniec)>;

    // `komunikaty` is the GUI's message interface the work's messages are forwarded to.
    TWykonawca(IKomunikaty& komunikaty, QObject* rodzic = nullptr);
    // Asks a running piece of work to stop and waits for it to end (its completion is not called).
    // Messages the work sends meanwhile are not shown: questions get the answer of nobody to ask
    // (no, cancel), as TKomunikatyCiche gives.
    ~TWykonawca() override;

    // Starts `praca`; false (and nothing started) while another piece is still running, and for
    // an empty `praca`. The completion may start the next piece.
    bool Uruchom(TPraca praca, TZakonczenie zakonczenie, TWidokPracy widok = {});
    // From Uruchom until the completion is called.
    bool Pracuje() const { return wspolne_ != nullptr; }
    // Asks the running work to stop at its next progress report.
    void Przerwij();

Q_SIGNALS:
    void Rozpoczeto(); // emitted when a piece of work starts
    void Zakonczono(); // emitted after its completion has run (also when the completion threw)

private:
    struct TWspolne;
    class TKomunikatyWatku;

    void PokazWidok(const TWidokPracy& widok);
    void PrzywrocWidok();
    void PokazPostep(const std::shared_ptr<TWspolne>& wspolne);
    void Zakoncz(const std::shared_ptr<TWspolne>& wspolne);

    IKomunikaty& komunikaty_;
    // What the running piece shares with its thread; null while nothing runs.
    std::shared_ptr<TWspolne> wspolne_;
    std::thread watek_;
    TPraca praca_;
    TZakonczenie zakonczenie_;

    QPointer<QProgressBar> pasek_;
    QPointer<QAbstractButton> przerwij_;
    QMetaObject::Connection klikniecie_;
    QPointer<QLabel> opis_;
    QString tekstOpisu_;
    bool klepsydra_ = false;
};

} // namespace merkat::gui
