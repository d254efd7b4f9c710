#pragma once

#include <QString>

class QTextBrowser;

namespace merkat::gui {

// Shows a file of the installation in a browser pane: an HTML page as itself; an animation
// (.swf), which nothing here can play, as a note that names the file; a missing file as nothing.
void PokazPlik(QTextBrowser& przegladarka, const QString& sciezka);

} // namespace merkat::gui
