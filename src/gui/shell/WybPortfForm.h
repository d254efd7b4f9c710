#pragma once

#include "core/portfolio/WyborPortfela.h"

#include <QDialog>

#include <functional>

class QListView;
class QStringListModel;

namespace merkat::gui {

class ISrodowiskoOkien;

// The portfolio chooser over TWyborPortfela: the portfolios of dane/portfele/ (read again at
// every showing, the first one selected). OK, Enter or a double click confirm only with a name
// selected.
class TWybPortfForm final : public QDialog {
    Q_OBJECT
public:
    explicit TWybPortfForm(ISrodowiskoOkien& srodowisko);

    // The selected name, and the path of its file.
    QString Wybrany() const;
    QString SciezkaWybranego() const;

    // Reads the folder again and selects `zaznacz` (the first entry when it is absent).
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
    int WierszWybranego() const;
    void PokazListe(int zaznacz);

    ISrodowiskoOkien& srodowisko_;
    TWyborPortfela wybor_;
    QStringListModel* nazwy_ = nullptr;
    QListView* listBoxPortf_ = nullptr;
};

} // namespace merkat::gui
