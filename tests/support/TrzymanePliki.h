#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <unistd.h>

namespace merkat::test {

// The files of `katalog` that have lost their name but that this process still holds open, as its
// descriptors show them ("PATH (deleted)"), by the name they had: the space they take is not free
// yet.
inline QStringList TrzymaneBezNazwy(const QString& katalog) {
    const QLatin1String usuniety(" (deleted)");
    QStringList trzymane;
    const QDir fd(QStringLiteral("/proc/self/fd"));
    for (const QString& n : fd.entryList(QDir::Files | QDir::System)) {
        char cel[4096];
        const ssize_t dl = ::readlink(QFile::encodeName(fd.filePath(n)).constData(), cel, sizeof cel);
        const QString sciezka =
            dl > 0 ? QFile::decodeName(QByteArray(cel, static_cast<qsizetype>(dl))) : QString();
        if (sciezka.startsWith(katalog + QLatin1Char('/')) && sciezka.endsWith(usuniety)) {
            trzymane << sciezka.mid(katalog.size() + 1).chopped(usuniety.size());
        }
    }
    return trzymane;
}

} // namespace merkat::test
