#include "core/common/Komunikaty.h"

namespace merkat {

QString TekstBledu(const QString& tekst, const QString& numer) {
    return tekst + QLatin1Char('\r') + QStringLiteral("Numer błędu: ") + numer;
}

} // namespace merkat
