#pragma once

#include <QDialog>

#include <functional>

class QListWidget;

namespace merkat {
class IKomunikaty;
}

namespace merkat::gui {

// The portfolio chooser: the sorted base names of dane/portfele/*.prt (refilled at every showing,
// the first one selected). OK, Enter or a double click confirm only with a name selected.
class TWybPortfForm final : public QDialog {
    Q_OBJECT
public:
    TWybPortfForm(QWidget* rodzic, IKomunikaty& komunikaty, const QString& katalogProgramu);

    QListWidget* ListBoxPortf() const { return listBoxPortf_; }
    // The selected name, and the path of its file (the extension in any letter case).
    QString Wybrany() const;
    QString SciezkaWybranego() const;

    // Refills the list and selects `zaznacz` (the first entry when it is absent).
    void Wypelnij(const QString& zaznacz = QString());

    // "Usuń portfel": after the question, the selected portfolio's file is deleted.
    void ButtonUsunClick();
    // "Wybierz portfel": a .prt file from anywhere is copied in under its own name, never over an
    // existing portfolio.
    void ButtonWybierzClick();
    // The file dialog of "Wybierz portfel"; an empty text when nothing was chosen.
    std::function<QString()> WybierzPlik;

    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString KatalogPortfeli() const;

    IKomunikaty& komunikaty_;
    QString katalogProgramu_;
    QListWidget* listBoxPortf_ = nullptr;
};

} // namespace merkat::gui
