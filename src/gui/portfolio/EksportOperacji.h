#pragma once

#include "core/portfolio/WierszePortfela.h"
#include "gui/report/WyborPliku.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QAbstractItemView;

namespace merkat::gui {

class ISrodowiskoOkien;

// The context-menu command "Eksportuj operacje do pliku HTML" of the cash-operation list: the
// ledger as an HTML page in a file the save dialog chooses (an existing one replaced only after
// "Plik istnieje! Czy zastąpić?").
class TEksportOperacji final : public QObject {
    Q_OBJECT
public:
    // `kasa` gives the ledger rows as the list shows them (null: nothing to export).
    TEksportOperacji(ISrodowiskoOkien& srodowisko, QAbstractItemView& lista,
                     std::function<const std::vector<TWierszKasy>*()> kasa);

    QAction* Akcja() const { return akcja_; }
    // EksportujoperacjedoHTMLa1Click.
    void Eksportuj();

    // The save dialog (tests answer it).
    TWyborPliku WybierzPlik;

private:
    ISrodowiskoOkien& srodowisko_;
    std::function<const std::vector<TWierszKasy>*()> kasa_;
    QAction* akcja_ = nullptr;
};

} // namespace merkat::gui
