#include "gui/portfolio/EksportOperacji.h"

#include "core/portfolio/RaportOperacji.h"
#include "gui/shell/SrodowiskoOkien.h"

#include <QAbstractItemView>
#include <QAction>

namespace merkat::gui {

TEksportOperacji::TEksportOperacji(ISrodowiskoOkien& srodowisko, QAbstractItemView& lista,
                                   std::function<const std::vector<TWierszKasy>*()> kasa)
    : QObject(&lista), srodowisko_(srodowisko), kasa_(std::move(kasa)) {
    setObjectName(QStringLiteral("EksportOperacji"));
    WybierzPlik = DialogZapisu(srodowisko_.RodzicDialogow());
    akcja_ = new QAction(QStringLiteral("Eksportuj operacje do pliku HTML"), &lista);
    akcja_->setObjectName(QStringLiteral("EksportujoperacjedoHTMLa1"));
    lista.addAction(akcja_);
    lista.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(akcja_, &QAction::triggered, this, &TEksportOperacji::Eksportuj);
}

void TEksportOperacji::Eksportuj() {
    const std::vector<TWierszKasy>* kasa = kasa_();
    if (kasa == nullptr) {
        return;
    }
    // The dialog asks nothing: the overwrite question is the program's own.
    const QString plik = WybierzPlik({QStringLiteral("Eksportuj operacje do pliku HTML"), QString(),
                                      QStringLiteral("Pliki stron internetowych (*.htm)"), QString(), false});
    if (plik.isEmpty()) {
        return;
    }
    EksportujOperacjeDoHtml(*kasa, plik, srodowisko_.Komunikaty());
}

} // namespace merkat::gui
