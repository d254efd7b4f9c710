#include "core/common/Pliki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace merkat {

bool ZwyklaNazwaPliku(const QString& nazwa) {
    if (nazwa.isEmpty() || nazwa == QLatin1String(".") || nazwa == QLatin1String("..")) {
        return false;
    }
    // Qt takes a leading ':' as a resource path, which QDir::filePath keeps as it is: the file
    // would land in the working folder instead of the one meant. No Windows name holds a ':'.
    if (nazwa.startsWith(QLatin1Char(':'))) {
        return false;
    }
    for (const QChar z : nazwa) {
        if (z == QLatin1Char('/') || z == QLatin1Char('\\') || z.unicode() == 0) {
            return false;
        }
    }
    return true;
}

QString ZnajdzBezWielkosciLiter(const QString& katalog, const QString& nazwa) {
    if (!ZwyklaNazwaPliku(nazwa)) {
        return {};
    }
    const QDir dir(katalog);
    if (QFileInfo(dir.filePath(nazwa)).isFile()) {
        return dir.filePath(nazwa);
    }
    const QStringList wpisy = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& wpis : wpisy) {
        if (wpis.compare(nazwa, Qt::CaseInsensitive) == 0) {
            return dir.filePath(wpis);
        }
    }
    return {};
}

QByteArray CzytajCalyPlik(const QString& sciezka, qint64 maksBajtow) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        throw TBladWeWy(QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, plik.errorString()));
    }
    if (plik.size() > maksBajtow) {
        throw TBladWeWy(QStringLiteral("Plik %1 jest za duży").arg(sciezka));
    }
    QByteArray dane = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        throw TBladWeWy(QStringLiteral("Błąd odczytu pliku %1: %2").arg(sciezka, plik.errorString()));
    }
    return dane;
}

void ZapiszAtomowo(const QString& sciezka, const QByteArray& dane) {
    // Unbuffered: a buffered QSaveFile can lose a failing final flush and still commit a
    // truncated file, so every byte's write is checked where it happens.
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw TBladWeWy(QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, plik.errorString()));
    }
    if (plik.write(dane) != dane.size() || !plik.flush() || !plik.commit()) {
        const QString blad = plik.errorString();
        plik.cancelWriting();
        throw TBladWeWy(QStringLiteral("Błąd zapisu pliku %1: %2").arg(sciezka, blad));
    }
}

} // namespace merkat
