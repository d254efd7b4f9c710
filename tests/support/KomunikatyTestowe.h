#pragma once

#include "core/common/Komunikaty.h"

#include <QString>
#include <QStringList>

#include <deque>

namespace merkat::test {

// Records every message the core shows and answers questions from a script
// (mrNo when the script is empty).
class TKomunikatyTestowe final : public IKomunikaty {
public:
    struct TBladZapisany {
        QString tekst;
        QString numer;
    };
    std::vector<TBladZapisany> Bledy;
    QStringList Info;
    QStringList Pytania;
    std::deque<int> Odpowiedzi;

    void PokazBlad(const QString& tekst, const QString& numer) override { Bledy.push_back({tekst, numer}); }
    void PokazInfo(const QString& tekst) override { Info << tekst; }
    int PytajTakNie(const QString& tekst) override { return Odpowiedz(tekst); }
    int PytajTakNieAnuluj(const QString& tekst) override { return Odpowiedz(tekst); }

    bool Cisza() const { return Bledy.empty() && Info.isEmpty() && Pytania.isEmpty(); }
    QStringList NumeryBledow() const {
        QStringList n;
        for (const auto& b : Bledy) {
            n << b.numer;
        }
        return n;
    }

private:
    int Odpowiedz(const QString& tekst) {
        Pytania << tekst;
        if (Odpowiedzi.empty()) {
            return mrNo;
        }
        const int w = Odpowiedzi.front();
        Odpowiedzi.pop_front();
        return w;
    }
};

} // namespace merkat::test
