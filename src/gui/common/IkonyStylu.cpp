#include "gui/common/IkonyStylu.h"

#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QPair>
#include <QPointer>

#include <algorithm>

namespace merkat::gui {
namespace {

using TKlucz = QPair<const QStyle*, int>;

QHash<TKlucz, QIcon>*& Pamiec() {
    static QHash<TKlucz, QIcon>* pamiec = nullptr;
    return pamiec;
}

// The style's icon itself, made on the first request of each kind.
QIcon IkonaZPamieci(const QStyle* styl, QStyle::StandardPixmap ikona) {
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

// Stands for the style's icon until something asks for its pictures or sizes: a menu's items are
// drawn only when it opens, a button after its window is on the screen.
class TIkonaOdlozona final : public QIconEngine {
public:
    TIkonaOdlozona(const QStyle* styl, QStyle::StandardPixmap ikona) : styl_(styl), ikona_(ikona) {}

    void paint(QPainter* malarz, const QRect& prostokat, QIcon::Mode tryb, QIcon::State stan) override {
        Ikona().paint(malarz, prostokat, Qt::AlignCenter, tryb, stan);
    }
    QSize actualSize(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
        return Ikona().actualSize(rozmiar, tryb, stan);
    }
    QPixmap pixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
        return Ikona().pixmap(rozmiar, tryb, stan);
    }
    QPixmap scaledPixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan, qreal skala) override {
        return Ikona().pixmap(rozmiar, skala, tryb, stan);
    }
    QList<QSize> availableSizes(QIcon::Mode tryb, QIcon::State stan) override {
        return Ikona().availableSizes(tryb, stan);
    }
    // Every standard icon the program asks for exists: asking does not make it (buttons ask as
    // they are laid out, before they are drawn).
    bool isNull() override { return gotowa_ ? obraz_.isNull() : styl_.isNull(); }
    QString key() const override { return QStringLiteral("TIkonaOdlozona"); }
    QIconEngine* clone() const override { return new TIkonaOdlozona(*this); }

private:
    const QIcon& Ikona() {
        if (!gotowa_) {
            gotowa_ = true;
            if (styl_) {
                obraz_ = IkonaZPamieci(styl_, ikona_);
            }
        }
        return obraz_;
    }

    QPointer<const QStyle> styl_;
    QStyle::StandardPixmap ikona_;
    bool gotowa_ = false;
    QIcon obraz_;
};

} // namespace

QIcon IkonaStylu(const QStyle* styl, QStyle::StandardPixmap ikona) {
    return QIcon(new TIkonaOdlozona(styl, ikona));
}

} // namespace merkat::gui
