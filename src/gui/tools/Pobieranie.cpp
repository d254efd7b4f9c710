#include "gui/tools/Pobieranie.h"

#include "core/shell/Proxy.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace merkat::gui {

void PobierzHttp(const QUrl& adres, const TRekordProxy& proxy, QObject* kontekst,
                 std::function<void(const TOdpowiedzHttp&)> potem, int limitMs, qint64 maksBajtow) {
    if (proxy.UzyjHttp && (proxy.PortHttp <= 0 || proxy.PortHttp > 65535)) {
        const TOdpowiedzHttp blad{{},
                                  QStringLiteral("Niewłaściwy port serwera proxy: %1").arg(proxy.PortHttp)};
        QTimer::singleShot(0, kontekst, [potem, blad] { potem(blad); });
        return;
    }
    // One manager a request: it carries the request's proxy and goes with it.
    auto* siec = new QNetworkAccessManager(kontekst);
    siec->setProxy(proxy.UzyjHttp ? QNetworkProxy(QNetworkProxy::HttpProxy, proxy.HostHttp.Tekst(),
                                                  static_cast<quint16>(proxy.PortHttp))
                                  : QNetworkProxy(QNetworkProxy::NoProxy));
    QNetworkRequest zadanie(adres);
    zadanie.setTransferTimeout(limitMs);
    zadanie.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    zadanie.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    QNetworkReply* odpowiedz = siec->get(zadanie);
    auto zaDuzo = std::make_shared<bool>(false);
    QObject::connect(odpowiedz, &QNetworkReply::downloadProgress, siec,
                     [odpowiedz, zaDuzo, maksBajtow](qint64 odebrane, qint64) {
                         if (odebrane > maksBajtow && !*zaDuzo) {
                             *zaDuzo = true;
                             odpowiedz->abort();
                         }
                     });
    QObject::connect(
        odpowiedz, &QNetworkReply::finished, siec, [siec, odpowiedz, zaDuzo, adres, maksBajtow, potem] {
            TOdpowiedzHttp wynik;
            if (*zaDuzo) {
                wynik.Blad = QStringLiteral("odpowiedź jest większa niż %1 bajtów").arg(maksBajtow);
            } else if (odpowiedz->error() != QNetworkReply::NoError) {
                wynik.Blad = odpowiedz->errorString();
            } else {
                wynik.Tresc = odpowiedz->readAll();
            }
            if (!wynik.Blad.isEmpty()) {
                wynik.Blad = QStringLiteral("Nie można pobrać %1: %2").arg(adres.toString(), wynik.Blad);
            }
            // The manager takes its reply with it, once this signal has returned.
            siec->deleteLater();
            potem(wynik);
        });
}

} // namespace merkat::gui
