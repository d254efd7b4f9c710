#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QWidget;

// Pieces shared by the entry panels of the portfolio window and the initial-state editor.
namespace merkat::gui {

// A boxed read-only text of view mode.
QLabel* Ramka(QWidget* rodzic, const char* nazwa, const QString& opis);
// The short date picker of an entry panel ("03.01.2025").
QDateEdit* PoleDaty(QWidget* rodzic, const char* nazwa);
// Texts from the controller, set only where they differ, so the cursor of the field being typed
// into stays where it is; no change signal goes out.
void UstawTekst(QLineEdit* pole, const QString& tekst);
void UstawPozycje(QComboBox* lista, const QStringList& pozycje);
// Edit mode shows the entry controls, view mode the boxed texts in their places. The half going
// away is hidden before the other is shown: with both halves shown for a moment the layouts would
// take a minimum width wider than the window and keep it.
void PokazTryb(bool edycja, const QList<QWidget*>& kontrolki, const QList<QWidget*>& ramki);

// What an entry panel watches in its controls: Enter in an entry control, a click on the panel
// or one of its labels, and the focus colouring (the info background while a control has the
// focus, the base colour again when it leaves).
class TFiltrPanelu final : public QObject {
    Q_OBJECT
public:
    explicit TFiltrPanelu(QObject* rodzic) : QObject(rodzic) {}

    std::function<void()> Enter;
    std::function<void()> Klik;

    void Pole(QWidget* pole);      // Enter and the focus colour
    void Kliknij(QWidget* widget); // a click switches to edit mode

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    QSet<QObject*> klikane_;
};

} // namespace merkat::gui
