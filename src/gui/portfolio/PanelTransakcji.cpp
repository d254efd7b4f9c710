#include "gui/portfolio/PanelTransakcji.h"

#include "gui/shell/SrodowiskoOkien.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

QTableView* Lista(QTabWidget* zakladki, const char* nazwa, const QString& zakladka) {
    auto* strona = new QWidget(zakladki);
    auto* lista = new QTableView(strona);
    lista->setObjectName(QString::fromLatin1(nazwa));
    lista->setAccessibleName(zakladka);
    lista->horizontalHeader()->setAccessibleName(QStringLiteral("Kolumny"));
    lista->verticalHeader()->setAccessibleName(QStringLiteral("Wiersze"));
    if (auto* naroznik = lista->findChild<QAbstractButton*>()) {
        naroznik->setAccessibleName(QStringLiteral("Zaznacz wszystko"));
    }
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(lista);
    zakladki->addTab(strona, zakladka);
    return lista;
}

} // namespace

TPanelTransakcji::TPanelTransakcji(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QWidget(rodzic), srodowisko_(srodowisko) {
    setObjectName(QStringLiteral("PanelTrans"));
    zakladki_ = new QTabWidget(this);
    zakladki_->setObjectName(QStringLiteral("PageControlTrans"));
    transakcje_ = Lista(zakladki_, "ListViewTransakcje", QStringLiteral("Obrót papierami"));
    kasa_ = Lista(zakladki_, "ListViewOpFin", QStringLiteral("Operacje finansowe"));
    posiadane_ = Lista(zakladki_, "ListViewPosPap", QStringLiteral("Skład portfela"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(zakladki_);
}

// The stand-in shows no rows, keeps no widths and asks no prices.
void TPanelTransakcji::Pokaz(TStanPortfela&) {}

void TPanelTransakcji::CzytajSzerokosci() {}

void TPanelTransakcji::ZapiszSzerokosci() const {
    static_cast<void>(srodowisko_);
}

TPytanieOKurs PytanieOKursOkna(ISrodowiskoOkien&) {
    return {};
}

} // namespace merkat::gui
