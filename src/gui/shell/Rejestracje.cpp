#include "gui/shell/Rejestracje.h"

#include "gui/shell/OknoPortfela.h"

namespace merkat::gui {
namespace {

// The registering file from the project's folders on ("src/gui/tools/PolecenieKalkulator.cpp:20"),
// whatever folder the build ran in.
QString Zrodlo(const std::source_location& skad) {
    QString plik = QString::fromUtf8(skad.file_name());
    for (const QLatin1String korzen : {QLatin1String("/src/"), QLatin1String("/tests/")}) {
        const qsizetype i = plik.lastIndexOf(korzen);
        if (i >= 0) {
            plik = plik.mid(i + 1);
            break;
        }
    }
    return plik + QLatin1Char(':') + QString::number(skad.line());
}

} // namespace

TRejestr& Rejestr() {
    // A function-local static: registrations run while the program's files load, in no set order.
    static TRejestr r;
    return r;
}

const TPolecenieGlowne* TRejestr::Polecenie(const QString& tekst) const {
    for (const TPolecenieGlowne& p : Polecenia) {
        if ((p.WMenu && p.WMenu->Tekst == tekst) || (p.NaPasku && p.NaPasku->Tekst == tekst)) {
            return &p;
        }
    }
    return nullptr;
}

bool RejestrujPolecenie(TPolecenieGlowne polecenie, std::source_location skad) {
    polecenie.Zrodlo = Zrodlo(skad);
    Rejestr().Polecenia.push_back(std::move(polecenie));
    return true;
}

bool RejestrujOknoPortfela(TUtworzOknoPortfela utworz, std::source_location skad) {
    Rejestr().OknaPortfela.push_back({std::move(utworz), Zrodlo(skad)});
    return true;
}

bool RejestrujOknoKlasy(int miejsce, const QMetaObject& klasa, TUtworzOkno utworz,
                        std::source_location skad) {
    Rejestr().Okna.push_back({miejsce, &klasa, std::move(utworz), Zrodlo(skad)});
    return true;
}

QString NazwaKlasy(const QMetaObject& klasa) {
    const QString pelna = QString::fromLatin1(klasa.className());
    const qsizetype i = pelna.lastIndexOf(QLatin1String("::"));
    return i < 0 ? pelna : pelna.mid(i + 2);
}

} // namespace merkat::gui
