#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace merkat::test {

// Writes `dane` to `sciezka` whole, making its folders; false when it cannot.
inline bool ZapiszPlik(const QString& sciezka, const QByteArray& dane) {
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dane) == dane.size();
}

// The whole file, or nothing when it cannot be read.
inline QByteArray CzytajPlik(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace merkat::test
