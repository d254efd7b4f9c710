#include "core/shell/KatalogProgramu.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace merkat {

QString UstalKatalogProgramu(const QString& katalogAplikacji) {
    const QString zmienna = qEnvironmentVariable("MERKAT_HOME");
    if (!zmienna.isEmpty()) {
        return QDir::cleanPath(zmienna);
    }
    if (!katalogAplikacji.isEmpty() &&
        QFileInfo(QDir(katalogAplikacji).filePath(QStringLiteral("dane"))).isDir()) {
        return QDir::cleanPath(katalogAplikacji);
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

} // namespace merkat
