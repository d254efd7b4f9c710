#pragma once

#include <QByteArray>
#include <QUrl>

namespace merkat {
struct TRekordProxy;
}

namespace merkat::gui {

// A GET of `adres` that waits for its answer (user input is held back meanwhile), through the
// HTTP proxy of the record when it says so, else directly. No cookie, referer or credentials go
// with it. Returns the body of a successful answer; throws TBladWeWy when the request fails, the
// answer is no success, takes longer than `limitMs` or is larger than `maksBajtow`.
QByteArray PobierzHttp(const QUrl& adres, const TRekordProxy& proxy, int limitMs = 30000,
                       qint64 maksBajtow = qint64(1) << 20);

} // namespace merkat::gui
