#include "core/common/Komunikaty.h"

#include <utility>

namespace merkat {

QString TekstBledu(const QString& tekst, const QString& numer) {
    return tekst + QLatin1Char('\r') + QStringLiteral("Numer błędu: ") + numer;
}

void TKomunikatyWstrzymywane::Pusc() {
    wstrzymane_ = false;
    PrzekazZachowane();
}

void TKomunikatyWstrzymywane::PrzekazZachowane() {
    // Taken out first: a report shown may lead to another one.
    const std::vector<TWpis> wpisy = std::exchange(zachowane_, {});
    for (const TWpis& w : wpisy) {
        if (w.blad) {
            cel_.PokazBlad(w.tekst, w.numer);
        } else {
            cel_.PokazInfo(w.tekst);
        }
    }
}

void TKomunikatyWstrzymywane::PokazBlad(const QString& tekst, const QString& numer) {
    if (wstrzymane_) {
        zachowane_.push_back({true, tekst, numer});
    } else {
        cel_.PokazBlad(tekst, numer);
    }
}

void TKomunikatyWstrzymywane::PokazInfo(const QString& tekst) {
    if (wstrzymane_) {
        zachowane_.push_back({false, tekst, QString()});
    } else {
        cel_.PokazInfo(tekst);
    }
}

int TKomunikatyWstrzymywane::PytajTakNie(const QString& tekst) {
    PrzekazZachowane();
    return cel_.PytajTakNie(tekst);
}

int TKomunikatyWstrzymywane::PytajTakNieAnuluj(const QString& tekst) {
    PrzekazZachowane();
    return cel_.PytajTakNieAnuluj(tekst);
}

} // namespace merkat
