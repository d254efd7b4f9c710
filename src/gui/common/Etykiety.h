#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace merkat::gui {

// A label's text as the name of the control it labels: the mnemonic '&' out ("&&" stays one '&'),
// without the colon at the end. "&Ilość:" names "Ilość".
QString NazwaZEtykiety(const QString& tekst);

// `etykieta` labels `pole`: its mnemonic moves the focus there, and its text, as NazwaZEtykiety
// makes it, is the control's accessible name (Qt's own would keep the colon).
void Opisz(QLabel* etykieta, QWidget* pole);

} // namespace merkat::gui
