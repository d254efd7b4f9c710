#include "gui/portfolio/UstRapDlg.h"

#include "core/common/Daty.h"
#include "gui/common/Etykiety.h"
#include "gui/shell/Rejestracje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

// The dialog's heights without and with the list of titles.
constexpr int WysokoscBezListy = 174;
constexpr int WysokoscZLista = 306;

QDateEdit* Wybor(QWidget* rodzic, const char* nazwa) {
    auto* d = new QDateEdit(rodzic);
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}

QPushButton* Przycisk(QWidget* rodzic, const QString& tekst, const char* nazwa) {
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    return b;
}

} // namespace

TUstRapDlg::TUstRapDlg(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("UstRapDlg"));
    setWindowTitle(QStringLiteral("Ustawienia raportu"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    checkBoxSM_ = new QCheckBox(QStringLiteral("Sortuj daty malejąco"), this);
    checkBoxSM_->setObjectName(QStringLiteral("CheckBoxSM"));
    checkBoxZD_ = new QCheckBox(QStringLiteral("Wyświetl operacje przeprowadzane w dniach:"), this);
    checkBoxZD_->setObjectName(QStringLiteral("CheckBoxZD"));
    label1_ = new QLabel(QStringLiteral("Od:"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    od_ = Wybor(this, "DateTimePickerOd");
    Opisz(label1_, od_);
    label2_ = new QLabel(QStringLiteral("do:"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    do_ = Wybor(this, "DateTimePickerDo");
    Opisz(label2_, do_);
    checkBoxWO_ = new QCheckBox(QStringLiteral("Wyświetl określone operacje:"), this);
    checkBoxWO_->setObjectName(QStringLiteral("CheckBoxWO"));
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("ListViewOp"));
    lista_->setAccessibleName(QStringLiteral("Operacje"));
    lista_->setSortingEnabled(true);
    bitBtn3_ = Przycisk(this, QStringLiteral("Zaznacz wszystkie"), "BitBtn3");
    bitBtn4_ = Przycisk(this, QStringLiteral("Odznacz wszystkie"), "BitBtn4");
    auto* ok = Przycisk(this, QStringLiteral("&OK"), "BitBtn1");
    ok->setDefault(true);
    auto* anuluj = Przycisk(this, QStringLiteral("&Anuluj"), "BitBtn2");

    auto* okres = new QHBoxLayout;
    okres->addSpacing(20);
    okres->addWidget(label1_);
    okres->addWidget(od_);
    okres->addSpacing(12);
    okres->addWidget(label2_);
    okres->addWidget(do_);
    okres->addStretch(1);
    auto* zaznaczanie = new QVBoxLayout;
    zaznaczanie->addWidget(bitBtn3_);
    zaznaczanie->addWidget(bitBtn4_);
    zaznaczanie->addStretch(1);
    auto* operacje = new QHBoxLayout;
    operacje->addSpacing(20);
    operacje->addWidget(lista_, 1);
    operacje->addLayout(zaznaczanie);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(checkBoxSM_);
    uklad->addWidget(checkBoxZD_);
    uklad->addLayout(okres);
    uklad->addWidget(checkBoxWO_);
    uklad->addLayout(operacje, 1);
    uklad->addLayout(przyciski);
    setFixedWidth(400);

    connect(checkBoxZD_, &QCheckBox::toggled, this, &TUstRapDlg::PokazOkres);
    connect(checkBoxWO_, &QCheckBox::toggled, this, &TUstRapDlg::PokazListe);
    connect(bitBtn3_, &QPushButton::clicked, this, [this] { ZaznaczWszystkie(true); });
    connect(bitBtn4_, &QPushButton::clicked, this, [this] { ZaznaczWszystkie(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    PokazOkres();
    PokazListe();
}

void TUstRapDlg::PokazOkres() {
    const bool wlaczony = checkBoxZD_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(label1_), static_cast<QWidget*>(od_),
                       static_cast<QWidget*>(label2_), static_cast<QWidget*>(do_)}) {
        w->setEnabled(wlaczony);
    }
}

void TUstRapDlg::PokazListe() {
    const bool lista = checkBoxWO_->isChecked();
    lista_->setVisible(lista);
    bitBtn3_->setVisible(lista);
    bitBtn4_->setVisible(lista);
    setFixedHeight(lista ? WysokoscZLista : WysokoscBezListy);
}

void TUstRapDlg::ZaznaczWszystkie(bool zaznacz) {
    for (int i = 0; i < lista_->count(); ++i) {
        lista_->item(i)->setCheckState(zaznacz ? Qt::Checked : Qt::Unchecked);
    }
}

void TUstRapDlg::Przygotuj(const QStringList& tytuly, double dataZalozenia, double dzis) {
    lista_->clear();
    for (const QString& t : tytuly) {
        auto* wpis = new QListWidgetItem(t, lista_);
        wpis->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        wpis->setCheckState(Qt::Unchecked);
    }
    if (pierwszy_) {
        pierwszy_ = false;
        od_->setDate(DataZDni(dataZalozenia));
        do_->setDate(DataZDni(dzis));
    }
}

TUstawieniaRaportu TUstRapDlg::Ustawienia() const {
    TUstawieniaRaportu u;
    u.SortujMalejaco = checkBoxSM_->isChecked();
    u.Okres = checkBoxZD_->isChecked();
    u.Od = DniZDaty(od_->date());
    u.Do = DniZDaty(do_->date());
    u.Wybrane = checkBoxWO_->isChecked();
    for (int i = 0; i < lista_->count(); ++i) {
        if (lista_->item(i)->checkState() == Qt::Checked) {
            u.Zaznaczone << lista_->item(i)->text();
        }
    }
    return u;
}

namespace {

// Made once at start-up, in its slot of the creation order.
const bool zarejestrowane = RejestrujOknoProgramu<TUstRapDlg>(11);

} // namespace

} // namespace merkat::gui
