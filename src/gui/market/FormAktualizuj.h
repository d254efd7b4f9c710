#pragma once

#include <QDialog>

#include <memory>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QStringListModel;
class QToolButton;
class QTreeView;

namespace merkat {
class TImportAktualizacji;
class TOrganizer;
} // namespace merkat

namespace merkat::gui {

class ISrodowiskoOkien;

// "Aktualizacja bazy danych ...", the update import: a thin binder over TImportAktualizacji.
// Made once at start-up (it loads the day list then, and writes it back scrambled when it is
// destroyed at exit, before the main window packs dane/pobr.dat); "Pobieranie notowań..." and
// "Uaktualnij bazę" show it after the exclusive-access question and reload the quote database
// when WymagaPrzeladowania() after it closed. The import runs through the runner of long work:
// the bar moves, "Przerwij ..." stops the unpacking.
//
// Object names as designed: DirectoryListBox (the folder tree), EditFolder (its path), ListBox,
// SpeedButtonSA, BitBtnGO "Import danych ...", BitBtnSTOP "Przerwij ...", BitBtnAnuluj
// "Anuluj", ProgressBar, LabelInf.
class TFormAktualizuj final : public QDialog {
    Q_OBJECT
public:
    explicit TFormAktualizuj(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);
    ~TFormAktualizuj() override;

    // FormShow and the modal loop: the last folder chosen, listed anew.
    int Pokaz();
    // The chosen folder changed (the tree, or a test): lists its packages not imported yet.
    void UstawFolder(const QString& folder);

    const TImportAktualizacji& Import() const { return *import_; }
    bool ZakonczonoImport() const;
    bool WymagaPrzeladowania() const;

protected:
    void reject() override;

private:
    void PodlaczKatalogi();
    void Listuj();
    void SpeedButtonSAClick();
    void BitBtnGOClick();

    ISrodowiskoOkien& srodowisko_;
    std::unique_ptr<TOrganizer> organizer_;
    std::unique_ptr<TImportAktualizacji> import_;
    QString folder_;
    QFileSystemModel* katalogi_ = nullptr;
    QStringListModel* pakiety_ = nullptr;

    QTreeView* DirectoryListBox = nullptr;
    QLineEdit* EditFolder = nullptr;
    QListView* ListBox = nullptr;
    QToolButton* SpeedButtonSA = nullptr;
    QPushButton* BitBtnGO = nullptr;
    QPushButton* BitBtnSTOP = nullptr;
    QPushButton* BitBtnAnuluj = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* LabelInf = nullptr;
};

} // namespace merkat::gui
