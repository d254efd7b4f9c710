#pragma once

#include "core/tools/Reklamy.h"

#include <QWidget>

class QPushButton;
class QTextBrowser;
class QTimer;
class QTreeView;

namespace merkat::gui {

class ISrodowiskoOkien;
class TListaReklam;

// "Reklama ...": the messages that came with the update packages, over TReklamy. A message counts
// as unread until it has stayed selected for its seconds (the one-second timer runs while the
// window is shown); unread rows are bold and the window refuses to close while any is left; only
// read rows can be deleted ("Usuń" or the Delete key), after a question. The pane shows the
// selected message's content file; the content format of the packages cannot be played here, so
// the pane names the file, and shows an HTML page as it is.
// Object names: ListView1, WebBrowser1, ButtonUsun, TimerOdliczania.
class TFormReklama final : public QWidget {
    Q_OBJECT
public:
    explicit TFormReklama(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);
    ~TFormReklama() override;

    // Reads dane/pic/other/ again (before every showing and after an import). A message that
    // cannot be read is reported and the list keeps what it had.
    void Przeladuj();
    bool HasNew() const { return reklamy_.HasNew(); }
    // Shows it on top, centred on the screen when it was hidden (the tool button, and after an
    // import that brought new messages).
    void Pokaz();
    const TReklamy& Reklamy() const { return reklamy_; }

    // The timer's step, the delete, and the row selected; also for the tests.
    void Tik();
    void Usun();
    int Wybrany() const;
    void Wybierz(int wiersz);

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void WybranoWiersz();
    void PokazStrone();

    ISrodowiskoOkien& srodowisko_;
    TReklamy reklamy_;
    TListaReklam* model_ = nullptr;
    QTreeView* ListView1 = nullptr;
    QTextBrowser* WebBrowser1 = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QTimer* TimerOdliczania = nullptr;
};

} // namespace merkat::gui
