#pragma once

#include <QLineEdit>

// The money and whole-number fields: what may be typed is filtered key by key, and pasting or
// cutting is refused, so a field only ever holds characters of a number.
namespace merkat::gui {

// A field whose typed characters are filtered: `dozwolone` are taken, a "." becomes "," when
// `kropkaNaPrzecinek`; other printable keys, the paste and cut shortcuts, the context menu and
// dropped text are refused. Editing and moving keys work as usual.
class TPoleLiczby : public QLineEdit {
    Q_OBJECT
protected:
    TPoleLiczby(QWidget* rodzic, const QString& dozwolone, bool kropkaNaPrzecinek);
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString dozwolone_;
    bool kropkaNaPrzecinek_;
};

// Right-aligned, at most 20 characters: digits, "+", "-" and ",".
class TMoneyEdit final : public TPoleLiczby {
    Q_OBJECT
public:
    explicit TMoneyEdit(QWidget* rodzic = nullptr);
    // The value read with the decimal comma; false when the text is no number.
    bool Wartosc(double& wartosc) const;
    // Two decimals with the comma, without grouping, so the text can be edited and read back.
    void UstawWartosc(double wartosc);
};

} // namespace merkat::gui
