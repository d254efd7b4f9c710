#include "core/common/PlikiTekstowe.h"

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"

#include <QDir>
#include <QFileInfo>

namespace merkat {

QStringList PodzielNaLinie(const QString& tekst) {
    QStringList linie;
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        if (z != QLatin1Char('\r') && z != QLatin1Char('\n')) {
            continue;
        }
        linie << tekst.mid(poczatek, i - poczatek);
        if (z == QLatin1Char('\r') && i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n')) {
            ++i;
        }
        poczatek = i + 1;
    }
    if (poczatek < tekst.size()) {
        linie << tekst.mid(poczatek);
    }
    return linie;
}

QByteArray ZlozLinie(const QStringList& linie) {
    QByteArray w;
    for (const QString& l : linie) {
        w += DoCp1250(l);
        w += "\r\n";
    }
    return w;
}

QStringList CzytajLinie(const QString& sciezka, qint64 maksBajtow) {
    if (!QFileInfo::exists(sciezka)) {
        return {};
    }
    return PodzielNaLinie(ZCp1250(CzytajCalyPlik(sciezka, maksBajtow)));
}

void ZapiszLinie(const QString& sciezka, const QStringList& linie) {
    const QString katalog = QFileInfo(sciezka).absolutePath();
    if (!QDir().mkpath(katalog)) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć katalogu %1").arg(katalog));
    }
    ZapiszAtomowo(sciezka, ZlozLinie(linie));
}

} // namespace merkat
