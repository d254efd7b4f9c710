#pragma once

#include "core/report/Dokument.h"

#include <QByteArray>

namespace merkat {

// The document as an RTF file: Windows-1250 text (\ansicpg1250, bytes above 127 as \'xx),
// a font table, a colour table of the colours used, the tab stops, \par for each line end and
// \tab for each tab. Characters that Windows-1250 cannot hold are written as \uN with a '?'
// fallback.
QByteArray PiszRtf(const TDokument& dokument);

} // namespace merkat
