#include "gui/tools/Pobieranie.h"

#include "core/common/Pliki.h"
#include "core/shell/Proxy.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace merkat::gui {

QByteArray PobierzHttp(const QUrl& adres, const TRekordProxy& proxy, int limitMs, qint64 maksBajtow) {
    if (proxy.UzyjHttp && (proxy.PortHttp <= 0 || proxy.PortHttp > 65535)) {
        throw TBladWeWy(QStringLiteral("Niewłaściwy port serwera proxy: %1").arg(proxy.PortHttp));
    }
    QNetworkAccessManager siec;
    siec.setProxy(proxy.UzyjHttp ? QNetworkProxy(QNetworkProxy::HttpProxy, proxy.HostHttp.Tekst(),
                                                 static_cast<quint16>(proxy.PortHttp))
                                 : QNetworkProxy(QNetworkProxy::NoProxy));
    QNetworkRequest zadanie(adres);
    zadanie.setTransferTimeout(limitMs);
    zadanie.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    zadanie.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    QNetworkReply* odpowiedz = siec.get(zadanie);
    bool zaDuzo = false;
    QEventLoop petla;
    QObject::connect(odpowiedz, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    QObject::connect(odpowiedz, &QNetworkReply::downloadProgress, &petla, [&](qint64 odebrane, qint64) {
        if (odebrane > maksBajtow && !zaDuzo) {
            zaDuzo = true;
            odpowiedz->abort();
        }
    });
    if (!odpowiedz->isFinished()) {
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const QByteArray tresc = zaDuzo ? QByteArray() : odpowiedz->readAll();
    const QString blad = zaDuzo ? QStringLiteral("odpowiedź jest większa niż %1 bajtów").arg(maksBajtow)
                                : odpowiedz->errorString();
    const bool udane = !zaDuzo && odpowiedz->error() == QNetworkReply::NoError;
    delete odpowiedz;
    if (!udane) {
        throw TBladWeWy(QStringLiteral("Nie można pobrać %1: %2").arg(adres.toString(), blad));
    }
    return tresc;
}

} // namespace merkat::gui
