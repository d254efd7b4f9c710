#include "core/portfolio/OkresRaportu.h"

namespace merkat {

void UstawOkres(TUstawieniaRaportu& u, double dataZalozenia, double dzis, std::optional<double> od,
                std::optional<double> doDnia) {
    u.Okres = od.has_value() || doDnia.has_value();
    u.Od = od.value_or(dataZalozenia);
    u.Do = doDnia.value_or(dzis);
}

qsizetype WpisTytulu(const QStringList& lista, const QString& tytul) {
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (lista[i].compare(tytul, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

void ZaznaczTytuly(TUstawieniaRaportu& u, const QStringList& lista, const QStringList& tytuly) {
    u.Wybrane = true;
    u.Zaznaczone.clear();
    for (const QString& t : tytuly) {
        const qsizetype i = WpisTytulu(lista, t.trimmed());
        // The report finds a row's entry by the same rule and then looks for the entry's own
        // caption, so the caption is what is ticked, not the title as typed.
        if (i >= 0 && !u.Zaznaczone.contains(lista[i])) {
            u.Zaznaczone << lista[i];
        }
    }
}

} // namespace merkat
