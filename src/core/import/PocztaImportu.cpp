#include "core/import/PocztaImportu.h"

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace merkat {
namespace {

// A note to the user, not a data file: anything larger is refused rather than read whole.
constexpr qint64 MaksRozmiarPoczty = qint64(4) << 20;

} // namespace

QString SciezkaPoczty(const QString& katalogProgramu) {
    return QDir(katalogProgramu).filePath(QStringLiteral("tmp/poczta.txt"));
}

std::optional<QString> OdbierzPoczte(const QString& katalogProgramu) {
    const QString sciezka = SciezkaPoczty(katalogProgramu);
    if (!QFileInfo(sciezka).isFile()) {
        return std::nullopt;
    }
    const QString tekst = ZCp1250(CzytajCalyPlik(sciezka, MaksRozmiarPoczty));
    QFile plik(sciezka);
    if (!plik.remove()) {
        throw TBladWeWy(QStringLiteral("Nie można usunąć pliku %1: %2")
                            .arg(QDir::toNativeSeparators(sciezka), plik.errorString()));
    }
    return tekst;
}

std::optional<QString> TekstPoczty(const QString& tekst) {
    if (tekst.trimmed().isEmpty()) {
        return std::nullopt;
    }
    QString w = tekst;
    w.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return w;
}

} // namespace merkat
