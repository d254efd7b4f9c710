#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace merkat::gui {

// The save dialog: the caption, the starting path (folder and file name), the filter
// ("Opis (*.roz)"), the extension added to a name without one (empty: none), and whether the
// dialog itself asks before replacing a file (no when the caller asks its own question).
// Returns the chosen path, empty when cancelled. Windows hold one so that tests answer it.
struct TZapisPliku {
    QString Tytul;
    QString Start;
    QString Filtr;
    QString Rozszerzenie;
    bool PytajONadpisanie = true;
};
using TWyborPliku = std::function<QString(const TZapisPliku& zapis)>;

// The platform's save dialog over `rodzic`.
TWyborPliku DialogZapisu(QWidget* rodzic);

// The user's documents folder with the file name `nazwa` (the home folder when it has none).
QString WDokumentach(const QString& nazwa);

} // namespace merkat::gui
