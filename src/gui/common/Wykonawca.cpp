#include "gui/common/Wykonawca.h"

#include <QApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace merkat::gui {

// Everything the work's thread and the GUI thread both reach, under `mutex`. The runner may go
// while the work still runs (its destructor then waits): `porzucone` tells the work's thread to
// post nothing more to it, since a queued call to an object being destroyed is lost and a work
// waiting for that call's answer would wait for ever.
struct TWykonawca::TWspolne {
    std::mutex mutex;
    std::condition_variable odpowiedziano;
    std::atomic<bool> przerwij{false};
    std::atomic<bool> odmowiono{false};
    bool porzucone = false;
    // The latest progress; one queued call at most shows it, however often the work reports.
    qint64 zrobione = 0;
    qint64 wszystkie = 0;
    bool postepWKolejce = false;
    std::exception_ptr wyjatek;
};

// The work's side of the messages: each call is carried out on the GUI thread and the work
// waits for it. A runner that is going answers as nobody would.
class TWykonawca::TKomunikatyWatku final : public IKomunikaty {
public:
    TKomunikatyWatku(TWykonawca& wykonawca, std::shared_ptr<TWspolne> wspolne)
        : wykonawca_(wykonawca), wspolne_(std::move(wspolne)) {}

    void PokazBlad(const QString& tekst, const QString& numer) override {
        Wykonaj(
            [tekst, numer](IKomunikaty& k) {
                k.PokazBlad(tekst, numer);
                return int(mrOk);
            },
            mrOk);
    }
    void PokazInfo(const QString& tekst) override {
        Wykonaj(
            [tekst](IKomunikaty& k) {
                k.PokazInfo(tekst);
                return int(mrOk);
            },
            mrOk);
    }
    int PytajTakNie(const QString& tekst) override {
        return Wykonaj([tekst](IKomunikaty& k) { return k.PytajTakNie(tekst); }, mrNo);
    }
    int PytajTakNieAnuluj(const QString& tekst) override {
        return Wykonaj([tekst](IKomunikaty& k) { return k.PytajTakNieAnuluj(tekst); }, mrCancel);
    }

private:
    int Wykonaj(std::function<int(IKomunikaty&)> wywolanie, int bezOdpowiedzi) {
        // Queued to its own thread and waited for, a call would wait for ever: made at once.
        if (QThread::currentThread() == wykonawca_.thread()) {
            return wywolanie(wykonawca_.komunikaty_);
        }
        auto odpowiedz = std::make_shared<std::optional<int>>();
        std::unique_lock<std::mutex> blokada(wspolne_->mutex);
        if (wspolne_->porzucone) {
            return bezOdpowiedzi;
        }
        QMetaObject::invokeMethod(
            &wykonawca_,
            [&k = wykonawca_.komunikaty_, w = wspolne_, wywolanie, odpowiedz, bezOdpowiedzi] {
                // The answer reaches the work also when the dialog throws; the error goes on to
                // the program's handler.
                int wynik = bezOdpowiedzi;
                std::exception_ptr blad;
                try {
                    wynik = wywolanie(k);
                } catch (...) {
                    blad = std::current_exception();
                }
                {
                    const std::lock_guard<std::mutex> b(w->mutex);
                    *odpowiedz = wynik;
                }
                w->odpowiedziano.notify_all();
                if (blad) {
                    std::rethrow_exception(blad);
                }
            },
            Qt::QueuedConnection);
        wspolne_->odpowiedziano.wait(blokada, [&] { return odpowiedz->has_value() || wspolne_->porzucone; });
        return odpowiedz->value_or(bezOdpowiedzi);
    }

    TWykonawca& wykonawca_;
    std::shared_ptr<TWspolne> wspolne_;
};

TWykonawca::TWykonawca(IKomunikaty& komunikaty, QObject* rodzic) : QObject(rodzic), komunikaty_(komunikaty) {}

TWykonawca::~TWykonawca() {
    if (!wspolne_) {
        return;
    }
    {
        const std::lock_guard<std::mutex> blokada(wspolne_->mutex);
        wspolne_->porzucone = true;
        wspolne_->przerwij = true;
    }
    wspolne_->odpowiedziano.notify_all();
    watek_.join();
    PrzywrocWidok();
}

bool TWykonawca::Uruchom(TPraca praca, TZakonczenie zakonczenie, TWidokPracy widok) {
    if (Pracuje() || !praca) {
        return false;
    }
    auto wspolne = std::make_shared<TWspolne>();
    TPostep postep = [this, w = wspolne](qint64 zrobione, qint64 wszystkie) {
        const std::lock_guard<std::mutex> blokada(w->mutex);
        w->zrobione = zrobione;
        w->wszystkie = wszystkie;
        if (!w->postepWKolejce && !w->porzucone) {
            w->postepWKolejce = true;
            QMetaObject::invokeMethod(
                this, [this, w] { PokazPostep(w); }, Qt::QueuedConnection);
        }
        if (w->przerwij) {
            w->odmowiono = true;
            return false;
        }
        return true;
    };
    praca_ = std::move(praca);
    try {
        watek_ = std::thread([this, wspolne, postep = std::move(postep)] {
            TKomunikatyWatku komunikaty(*this, wspolne);
            try {
                praca_(postep, komunikaty);
            } catch (...) {
                wspolne->wyjatek = std::current_exception();
            }
            const std::lock_guard<std::mutex> blokada(wspolne->mutex);
            if (!wspolne->porzucone) {
                QMetaObject::invokeMethod(
                    this, [this, wspolne] { Zakoncz(wspolne); }, Qt::QueuedConnection);
            }
        });
    } catch (...) {
        praca_ = nullptr;
        throw;
    }
    zakonczenie_ = std::move(zakonczenie);
    wspolne_ = std::move(wspolne);
    PokazWidok(widok);
    Q_EMIT Rozpoczeto();
    return true;
}

void TWykonawca::Przerwij() {
    if (wspolne_) {
        wspolne_->przerwij = true;
    }
}

void TWykonawca::PokazWidok(const TWidokPracy& widok) {
    pasek_ = widok.Pasek;
    if (pasek_) {
        pasek_->setRange(0, 100);
        pasek_->setValue(0);
    }
    przerwij_ = widok.Przerwij;
    if (przerwij_) {
        przerwij_->setEnabled(true);
        klikniecie_ = connect(przerwij_, &QAbstractButton::clicked, this, &TWykonawca::Przerwij);
    }
    opis_ = widok.Opis;
    if (opis_) {
        tekstOpisu_ = opis_->text();
        opis_->setText(widok.Tekst);
    }
    klepsydra_ = widok.Klepsydra;
    if (klepsydra_) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
}

void TWykonawca::PrzywrocWidok() {
    if (pasek_) {
        pasek_->reset();
    }
    disconnect(klikniecie_);
    if (przerwij_) {
        przerwij_->setEnabled(false);
    }
    if (opis_) {
        opis_->setText(tekstOpisu_);
    }
    if (klepsydra_) {
        QApplication::restoreOverrideCursor();
    }
    pasek_ = nullptr;
    przerwij_ = nullptr;
    opis_ = nullptr;
    klepsydra_ = false;
}

void TWykonawca::PokazPostep(const std::shared_ptr<TWspolne>& wspolne) {
    qint64 zrobione = 0;
    qint64 wszystkie = 0;
    {
        const std::lock_guard<std::mutex> blokada(wspolne->mutex);
        zrobione = wspolne->zrobione;
        wszystkie = wspolne->wszystkie;
        wspolne->postepWKolejce = false;
    }
    // A call queued by a piece that has ended since shows nothing.
    if (wspolne == wspolne_ && pasek_ && wszystkie > 0) {
        const double czesc = static_cast<double>(std::clamp<qint64>(zrobione, 0, wszystkie)) / wszystkie;
        pasek_->setValue(static_cast<int>(czesc * 100));
    }
}

void TWykonawca::Zakoncz(const std::shared_ptr<TWspolne>& wspolne) {
    if (wspolne != wspolne_) {
        return;
    }
    watek_.join();
    const TKoniecPracy koniec{wspolne->odmowiono, wspolne->wyjatek};
    // The runner is free before the completion runs, so that the completion can start the next
    // piece; the work's captures go here, on the GUI thread.
    TZakonczenie zakonczenie = std::move(zakonczenie_);
    zakonczenie_ = nullptr;
    praca_ = nullptr;
    wspolne_.reset();
    PrzywrocWidok();
    try {
        if (zakonczenie) {
            zakonczenie(koniec);
        }
    } catch (...) {
        Q_EMIT Zakonczono();
        throw;
    }
    Q_EMIT Zakonczono();
}

} // namespace merkat::gui
