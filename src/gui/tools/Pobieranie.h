#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace merkat {
struct TRekordProxy;
}

namespace merkat::gui {

// How a GET ended: the body of a successful answer, or why there is none.
struct TOdpowiedzHttp {
    QByteArray Tresc;
    QString Blad; // empty on success; else "Nie można pobrać " + the address + ": " + the reason
};

// Starts a GET of `adres` and returns at once; `potem` runs on this thread, from the event loop,
// when the request has ended (never from within this call). The request goes through the HTTP
// proxy of the record when it says so, else directly, with no cookie, referer or credentials. It
// fails when it cannot be made, the answer is no success, the transfer stalls for `limitMs` or
// the answer is larger than `maksBajtow`. The request belongs to `kontekst` (not null): when that
// goes first, the request is dropped and `potem` never runs.
void PobierzHttp(const QUrl& adres, const TRekordProxy& proxy, QObject* kontekst,
                 std::function<void(const TOdpowiedzHttp&)> potem, int limitMs = 30000,
                 qint64 maksBajtow = qint64(1) << 20);

} // namespace merkat::gui
