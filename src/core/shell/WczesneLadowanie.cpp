#include "core/shell/WczesneLadowanie.h"

#include "core/common/NumeryBledow.h"

#include <QThread>

#include <chrono>

namespace merkat {

void TWczesneLadowanie::TZapamietane::PokazBlad(const QString& tekst, const QString& numer) {
    wpisy_.push_back({true, tekst, numer});
}

void TWczesneLadowanie::TZapamietane::PokazInfo(const QString& tekst) {
    wpisy_.push_back({false, tekst, QString()});
}

void TWczesneLadowanie::TZapamietane::Pokaz(IKomunikaty& k) const {
    for (const TWpis& w : wpisy_) {
        if (w.blad) {
            k.PokazBlad(w.tekst, w.numer);
        } else {
            k.PokazInfo(w.tekst);
        }
    }
}

TWczesneLadowanie::TWczesneLadowanie(const QString& katalogProgramu)
    : katalog_(katalogProgramu), baza_(std::make_unique<TListKursow>()) {
    // Qt takes the first thread that asks for its thread data as the program's main thread. Started
    // before the application object, the load's thread (its files are objects) could be first.
    QThread::currentThread();
    wynik_ = std::async(std::launch::async, [this] {
        baza_->Inicjuj();
        return LadujBaze(*baza_, katalog_, komunikaty_, Blad::LadowanieBazy,
                         [this](qint64 zrobione, qint64 wszystkie) {
                             procent_ = static_cast<int>(wszystkie > 0 ? zrobione * 100 / wszystkie : 0);
                             return true;
                         });
    });
}

TWczesneLadowanie::~TWczesneLadowanie() {
    if (wynik_.valid()) {
        wynik_.wait();
    }
}

bool TWczesneLadowanie::Odbierz(TListKursow& baza, IKomunikaty& komunikaty, const TWskaznik& wskaznik) {
    // Nothing is shown before the load reports: the gauge stands where the start left it.
    int pokazany = 0;
    while (wynik_.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        const int procent = procent_;
        if (procent != pokazany) {
            pokazany = procent;
            wskaznik(procent);
        }
    }
    const bool udane = wynik_.get();
    if (procent_ != pokazany) {
        wskaznik(procent_);
    }
    baza = std::move(*baza_);
    baza_.reset();
    komunikaty_.Pokaz(komunikaty);
    return udane;
}

} // namespace merkat
