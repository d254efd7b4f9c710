#pragma once

#include <optional>

#include <QDialog>

class QLineEdit;

namespace merkat::gui {

// The name prompt shown when something is to be saved under a name whose file already exists.
// The caller reads EditStr after it closes.
class TFormNazwa final : public QDialog {
    Q_OBJECT
public:
    explicit TFormNazwa(QWidget* rodzic = nullptr);

    QLineEdit* EditStr() const { return editStr_; }
    // Shows the prompt with `nazwa` in the field; returns the field's text when it closes.
    QString Zapytaj(const QString& nazwa);
    // As Zapytaj, but closing the prompt by its frame gives up: no answer.
    std::optional<QString> ZapytajLubZrezygnuj(const QString& nazwa);

private:
    QLineEdit* editStr_ = nullptr;
};

// The prompt through `okno`, the one the program made, or one of its own over `rodzic` when
// there is none; closing it by its frame gives up.
std::optional<QString> PytajONazwe(TFormNazwa* okno, QWidget* rodzic, const QString& nazwa);

} // namespace merkat::gui
