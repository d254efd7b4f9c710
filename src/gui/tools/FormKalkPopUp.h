#pragma once

#include "core/tools/Kalkulator.h"

#include <QDialog>

#include <map>

class QAbstractButton;
class QFrame;
class QLineEdit;
class QPushButton;

namespace merkat::gui {

class TMoneyEdit;

// What the pop-up leaves for its field: the text the field must hold now (the result after OK,
// else "0" when the field held no number, else the field's own text), and whether OK was pressed.
struct TWynikKalkulatora {
    QString TekstPola;
    bool Zatwierdzono = false;
};

// The calculator that pops up under a money field's button (ButtonKursC, ButtonPrwC, ButtonKMC),
// a thin window over TKalkulator: keys 0-9, ",", "-/+", the four operators, "^2", the square
// root, "%", "=", "CE" and the unlabelled OK key that writes the display back. It has no title
// bar; its top strip PanelChw drags it. Clicking elsewhere closes it without writing.
//
// Made once for the program (its place in the creation order); a window made as `Samodzielny`
// is the main window's "Kalkulator" when the desktop has none: a small window of its own whose OK
// key only computes.
class TFormKalkPopUp final : public QDialog {
    Q_OBJECT
public:
    enum class TRodzaj { PodPolem, Samodzielny };

    TFormKalkPopUp(IKomunikaty& komunikaty, QWidget* rodzic = nullptr, TRodzaj rodzaj = TRodzaj::PodPolem);

    // PopUpWindow: opened under `przycisk` with the field's text, shown modally until OK or until
    // it is closed.
    TWynikKalkulatora PopUpWindow(QWidget* przycisk, const QString& tekstPola);
    // The same for a field: the field gets the text the pop-up leaves; true after OK.
    bool Oblicz(QWidget* przycisk, QLineEdit& pole);

    const TKalkulator& Kalkulator() const { return kalkulator_; }

    // The colours of the key captions: under the mouse, and at rest for operator keys.
    static QColor KolorNadKlawiszem() { return QColor(255, 0, 0); }
    static QColor KolorDzialania() { return QColor(128, 64, 64); }

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    QPushButton* Klawisz(const QString& napis, const char* nazwa, bool dzialanie);
    void Pokaz();
    void Ok();

    TKalkulator kalkulator_;
    TRodzaj rodzaj_;
    QFrame* panelChw_ = nullptr;
    TMoneyEdit* wyswietlacz_ = nullptr;
    std::map<QAbstractButton*, bool> klawisze_; // key → operator key
    QPoint chwyt_;
    bool ciagnie_ = false;
    bool zatwierdzono_ = false;
};

} // namespace merkat::gui
