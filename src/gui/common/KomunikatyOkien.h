#pragma once

#include "core/common/Komunikaty.h"
#include "gui/common/Dialogi.h"

#include <QPointer>

namespace merkat::gui {

// The core's four message helpers answered with the shared dialogs. Until a dialog exists (the
// main window's own creation reports before the dialogs are made) or after it is gone (the pack
// at exit runs after them), a dialog of the same kind is made for that one message.
class TKomunikatyOkien final : public IKomunikaty {
public:
    explicit TKomunikatyOkien(QWidget* rodzic = nullptr) : rodzic_(rodzic) {}

    void UstawRodzica(QWidget* rodzic) { rodzic_ = rodzic; }
    void Przypnij(TErrorDlg* blad, TOkDlg* info, TYesNoBottomDlg* takNie,
                  TYesNoCancelBottomDlg* takNieAnuluj);

    // The message, then "Numer błędu: " and the number on the next line.
    void PokazBlad(const QString& tekst, const QString& numer) override;
    void PokazInfo(const QString& tekst) override;
    int PytajTakNie(const QString& tekst) override;
    int PytajTakNieAnuluj(const QString& tekst) override;

private:
    template <typename TDialog> int Pokaz(const QPointer<TDialog>& dialog, const QString& tekst);

    QPointer<QWidget> rodzic_;
    QPointer<TErrorDlg> blad_;
    QPointer<TOkDlg> info_;
    QPointer<TYesNoBottomDlg> takNie_;
    QPointer<TYesNoCancelBottomDlg> takNieAnuluj_;
};

} // namespace merkat::gui
