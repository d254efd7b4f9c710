#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace merkat::gui {

class ISrodowiskoOkien;

// "Import notowań z plików...": quote files downloaded from stooq.pl or bossa.pl merged into the
// quote database, a thin binder over CzytajNotowaniaTekstowe (the preview of each file: the
// security name and kind it will get, both editable) and ImportujNotowaniaTekstowe, which runs
// through the runner of long work (the bar moves, "Przerwij" stops it before anything is
// written). The summary lists what was merged and skipped per security; after a merge the quote
// database is reloaded. Made for each use by its command in the "&Narzędzia" menu.
//
// Object names: ButtonDodajPliki "Dodaj pliki...", ButtonDodajKatalog "Dodaj katalog...",
// ButtonUsun "Usuń", ListViewPliki (columns "Plik", "Papier", "Rodzaj", "Notowań"), ButtonImport
// "Importuj", ButtonPrzerwij "Przerwij", ButtonZamknij "Zamknij", ProgressBar, MemoWynik.
class TFormImportNotowan final : public QDialog {
    Q_OBJECT
public:
    explicit TFormImportNotowan(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);

    // Shows the window modally with an empty list.
    int Pokaz();
    // The files added to the list, each previewed (tests and the two buttons).
    void DodajPliki(const QStringList& pliki);

    // The file dialogs (tests put their own in place).
    std::function<QStringList(QWidget*)> WybierzPliki;
    std::function<QString(QWidget*)> WybierzKatalog;

protected:
    void reject() override;

private:
    void ButtonImportClick();

    ISrodowiskoOkien& srodowisko_;
    QStandardItemModel* pliki_ = nullptr;

    QPushButton* ButtonDodajPliki = nullptr;
    QPushButton* ButtonDodajKatalog = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QTableView* ListViewPliki = nullptr;
    QPushButton* ButtonImport = nullptr;
    QPushButton* ButtonPrzerwij = nullptr;
    QPushButton* ButtonZamknij = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPlainTextEdit* MemoWynik = nullptr;
};

} // namespace merkat::gui
