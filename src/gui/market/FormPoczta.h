#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace merkat::gui {

// "Poczta": the mail an update import left in tmp/poczta.txt, shown once after the import's
// reload as plain read-only text (decoded from Windows-1250 by the core before it comes here).
// Modal; "Zamknij" or Esc closes it. Object names: MemoPoczta, ButtonZamknij.
class TFormPoczta final : public QDialog {
    Q_OBJECT
public:
    explicit TFormPoczta(QWidget* rodzic = nullptr);

    // Shows `tekst` (line ends "\n") modally until the user closes the window.
    int Pokaz(const QString& tekst);
    // Fills the window without showing it.
    void UstawTekst(const QString& tekst);
    QString Tekst() const;

private:
    QPlainTextEdit* MemoPoczta = nullptr;
    QPushButton* ButtonZamknij = nullptr;
};

} // namespace merkat::gui
