#include "gui/common/KomunikatyOkien.h"

namespace merkat::gui {

void TKomunikatyOkien::Przypnij(TErrorDlg* blad, TOkDlg* info, TYesNoBottomDlg* takNie,
                                TYesNoCancelBottomDlg* takNieAnuluj) {
    blad_ = blad;
    info_ = info;
    takNie_ = takNie;
    takNieAnuluj_ = takNieAnuluj;
}

template <typename TDialog>
int TKomunikatyOkien::Pokaz(const QPointer<TDialog>& dialog, const QString& tekst) {
    if (dialog) {
        return dialog->Pokaz(tekst);
    }
    TDialog tymczasowy(rodzic_.data());
    return tymczasowy.Pokaz(tekst);
}

void TKomunikatyOkien::PokazBlad(const QString& tekst, const QString& numer) {
    Pokaz(blad_, TekstBledu(tekst, numer));
}

void TKomunikatyOkien::PokazInfo(const QString& tekst) {
    Pokaz(info_, tekst);
}

int TKomunikatyOkien::PytajTakNie(const QString& tekst) {
    return Pokaz(takNie_, tekst) == mrYes ? mrYes : mrNo;
}

int TKomunikatyOkien::PytajTakNieAnuluj(const QString& tekst) {
    return Pokaz(takNieAnuluj_, tekst);
}

} // namespace merkat::gui
