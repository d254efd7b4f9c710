#include "core/import/ImportListaDni.h"

#include "core/common/PlikiTekstowe.h"

#include <QFileInfo>

namespace merkat {

QString DzienZNazwy(const QString& nazwa) {
    return nazwa.mid(0, 4) + QLatin1Char('-') + nazwa.mid(4, 2) + QLatin1Char('-') + nazwa.mid(6, 2);
}

bool TListaDni::Wczytaj(const QString& sciezka) {
    dni_.clear();
    if (!QFileInfo(sciezka).isFile()) {
        return false;
    }
    QStringList linie = CzytajLinie(sciezka, MaksRozmiarListyDni);
    for (QString& linia : linie) {
        if (linia.contains(QLatin1String(".dat"))) {
            linia = DzienZNazwy(linia);
        }
    }
    dni_ = std::move(linie);
    return true;
}

void TListaDni::Zapisz(const QString& sciezka) {
    dni_.removeAll(QString());
    ZapiszLinie(sciezka, dni_);
}

} // namespace merkat
