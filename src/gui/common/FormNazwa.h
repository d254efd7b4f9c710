#pragma once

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

private:
    QLineEdit* editStr_ = nullptr;
};

} // namespace merkat::gui
