#include "core/tools/Wersja.h"

#include "core/common/Komunikaty.h"

namespace merkat {

bool NowszaWersja(const QString& odpowiedz, const QString& wersjaLokalna) {
    return QString::compare(odpowiedz.trimmed(), wersjaLokalna.trimmed(), Qt::CaseSensitive) > 0;
}

bool OglosWersje(const QString& odpowiedz, const QString& wersjaLokalna, IKomunikaty& komunikaty) {
    const QString nowa = odpowiedz.trimmed();
    if (NowszaWersja(nowa, wersjaLokalna)) {
        return komunikaty.PytajTakNie(QStringLiteral("Jest dostępna nowsza wersja programu: ") + nowa +
                                      QStringLiteral("!\rCzy chcesz pobrać aktualizację?")) == mrYes;
    }
    komunikaty.PokazInfo(QStringLiteral("Twoja wersja programu to: ") + wersjaLokalna +
                         QStringLiteral("\rProgram nie wymaga aktualizacji!"));
    return false;
}

} // namespace merkat
