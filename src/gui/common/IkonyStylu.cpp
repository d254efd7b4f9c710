#include "gui/common/IkonyStylu.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>

#include <algorithm>

namespace merkat::gui {
namespace {

using TKlucz = QPair<const QStyle*, int>;

QHash<TKlucz, QIcon>*& Pamiec() {
    static QHash<TKlucz, QIcon>* pamiec = nullptr;
    return pamiec;
}

} // namespace

QIcon IkonaStylu(const QStyle* styl, QStyle::StandardPixmap ikona) {
    QHash<TKlucz, QIcon>*& pamiec = Pamiec();
    if (!pamiec) {
        pamiec = new QHash<TKlucz, QIcon>();
        // The pictures go with the application object, while the window system is still there.
        qAddPostRoutine([] {
            delete Pamiec();
            Pamiec() = nullptr;
        });
    }
    const TKlucz klucz(styl, ikona);
    if (const auto it = pamiec->constFind(klucz); it != pamiec->constEnd()) {
        return *it;
    }
    // A style that goes takes its icons with it: another one may come at the same address.
    if (!std::any_of(pamiec->keyBegin(), pamiec->keyEnd(),
                     [styl](const TKlucz& k) { return k.first == styl; })) {
        QObject::connect(styl, &QObject::destroyed, [styl] {
            if (QHash<TKlucz, QIcon>* p = Pamiec()) {
                p->removeIf([styl](const auto& wpis) { return wpis.key().first == styl; });
            }
        });
    }
    return *pamiec->insert(klucz, styl->standardIcon(ikona));
}

} // namespace merkat::gui
