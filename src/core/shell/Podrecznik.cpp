#include "core/shell/Podrecznik.h"

#include <QDir>
#include <QFileInfo>

namespace merkat {

QStringList MiejscaPodrecznika(const QString& katalogZrodel, const QString& katalogWykonywalnego,
                               const QString& katalogProgramu) {
    QStringList miejsca;
    const auto dodaj = [&miejsca](const QString& katalog, const QString& podkatalog) {
        if (katalog.isEmpty()) {
            return;
        }
        const QString sciezka = QDir::cleanPath(QDir(katalog).absoluteFilePath(podkatalog));
        if (!miejsca.contains(sciezka)) {
            miejsca << sciezka;
        }
    };
    dodaj(katalogZrodel, QStringLiteral("."));
    dodaj(katalogWykonywalnego, QStringLiteral("../share/doc/merkat"));
    dodaj(katalogProgramu, QStringLiteral("doc/pomoc"));
    return miejsca;
}

QString ZnajdzPodrecznik(const QStringList& miejsca) {
    for (const QString& katalog : miejsca) {
        const QFileInfo strona(QDir(katalog).filePath(QString::fromLatin1(PlikStronyPodrecznika)));
        if (strona.isFile()) {
            return strona.absoluteFilePath();
        }
    }
    return {};
}

QString TekstBrakuPodrecznika(const QStringList& miejsca) {
    QString tekst = QStringLiteral("Nie znaleziono pomocy programu (%1). Szukano w:")
                        .arg(QString::fromLatin1(PlikStronyPodrecznika));
    for (const QString& katalog : miejsca) {
        tekst += QLatin1Char('\n') + QDir::toNativeSeparators(katalog);
    }
    return tekst;
}

} // namespace merkat
