#pragma once

#include <QIcon>
#include <QStyle>

namespace merkat::gui {

// The style's standard icon, made when it is first drawn or measured, once per style and kind, and
// shared after that. Qt reads and decodes every picture file of a standard icon as the icon is made,
// and the main window alone asks for one for each of its menu items and buttons, most of them the
// same few, before any of them is on the screen.
QIcon IkonaStylu(const QStyle* styl, QStyle::StandardPixmap ikona);

} // namespace merkat::gui
