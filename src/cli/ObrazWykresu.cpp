#include "cli/ObrazWykresu.h"

#include "charts/WykresyPortfela.h"
#include "cli/Cli.h"

#include <QRegularExpression>

namespace merkat::cli {

QSize WezRozmiar(QStringList& argumenty) {
    const QString tekst = WezOpcje(argumenty, QStringLiteral("--size"));
    if (tekst.isEmpty()) {
        return {800, 500};
    }
    static const QRegularExpression wzor(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch m = wzor.match(tekst);
    const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (w < 16 || h < 16 || w > 10000 || h > 10000) {
        throw TBladUzycia{QStringLiteral("--size oczekuje SZERxWYS (16..10000), jest %1").arg(tekst)};
    }
    return {w, h};
}

void ZapiszWykres(QChart* wykres, QSize rozmiar, const QString& sciezka) {
    charts::ZapiszObraz(charts::RysujWykres(wykres, rozmiar), sciezka);
}

} // namespace merkat::cli
