#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QChart;

// The chart pictures of the command line: the portfolio window's charts drawn offscreen.
namespace merkat::cli {

// --size WxH (800x500 when absent); a size that is no WxH with each side from 16 to 10000 is a
// usage error.
QSize WezRozmiar(QStringList& argumenty);
// Draws the chart at the size and writes it: PNG for a name ending in .png, else a Windows
// bitmap. Throws TBladWeWy when the file cannot be written.
void ZapiszWykres(QChart* wykres, QSize rozmiar, const QString& sciezka);

} // namespace merkat::cli
