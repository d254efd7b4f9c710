#include "support/UruchomCli.h"

#include <QFile>
#include <QProcess>

namespace merkat::test {

#ifdef MERKAT_CLI
TWynikCli UruchomCli(const QStringList& argumenty, const QByteArray& wejscie) {
    QProcess p;
    p.start(QStringLiteral(MERKAT_CLI), argumenty);
    TWynikCli w;
    if (!p.waitForStarted(30000)) {
        w.bledy = QStringLiteral("merkat-cli did not start: ") + p.errorString();
        return w;
    }
    if (!wejscie.isEmpty()) {
        p.write(wejscie);
    }
    p.closeWriteChannel();
    p.waitForFinished(120000);
    w.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.wyjscie = QString::fromUtf8(p.readAllStandardOutput());
    w.bledy = QString::fromUtf8(p.readAllStandardError());
    return w;
}
#endif

#ifdef MERKAT_GOLDEN
QString ZlotyPlik(const QString& nazwa, const QString& aktualny) {
    QFile f(QStringLiteral(MERKAT_GOLDEN "/") + nazwa);
    if (qEnvironmentVariable("MERKAT_UPDATE_GOLDEN") == QLatin1String("1") && !aktualny.isEmpty()) {
        if (f.open(QIODevice::WriteOnly)) {
            f.write(aktualny.toUtf8());
            f.close();
        }
    }
    if (!f.open(QIODevice::ReadOnly)) {
        return QStringLiteral("<missing golden file %1>").arg(nazwa);
    }
    return QString::fromUtf8(f.readAll());
}
#endif

} // namespace merkat::test
