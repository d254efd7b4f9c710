#include "gui/report/WyborPliku.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace merkat::gui {

TWyborPliku DialogZapisu(QWidget* rodzic) {
    return [okno = QPointer<QWidget>(rodzic)](const TZapisPliku& z) -> QString {
        QFileDialog dialog(okno, z.Tytul, z.Start, z.Filtr);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(z.Rozszerzenie);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !z.PytajONadpisanie);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return dialog.selectedFiles().first();
    };
}

QString WDokumentach(const QString& nazwa) {
    // A home without its documents folder: the dialog would open wherever the program was started.
    QString katalog = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (katalog.isEmpty() || !QFileInfo(katalog).isDir()) {
        katalog = QDir::homePath();
    }
    return QDir(katalog).filePath(nazwa);
}

} // namespace merkat::gui
