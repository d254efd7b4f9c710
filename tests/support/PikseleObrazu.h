#pragma once

#include <QColor>
#include <QImage>

#include <functional>

namespace merkat::test {

// The pixels of a picture for which `jest` holds: how much of a colour a drawn chart shows.
inline int Piksele(const QImage& obraz, const std::function<bool(QColor)>& jest) {
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            n += jest(obraz.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return n;
}

} // namespace merkat::test
