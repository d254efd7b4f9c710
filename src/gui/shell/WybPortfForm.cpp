#include "gui/shell/WybPortfForm.h"

#include "core/common/Komunikaty.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace merkat::gui {

TWybPortfForm::TWybPortfForm(ISrodowiskoOkien& srodowisko)
    : QDialog(srodowisko.RodzicDialogow()), srodowisko_(srodowisko),
      wybor_(srodowisko.KatalogProgramu(), srodowisko.Komunikaty()) {
    setObjectName(QStringLiteral("WybPortfForm"));
    setWindowTitle(QStringLiteral("Wybierz portfel:"));
    nazwy_ = new QStringListModel(this);
    listBoxPortf_ = new QListView(this);
    listBoxPortf_->setObjectName(QStringLiteral("ListBoxPortf"));
    listBoxPortf_->setAccessibleName(QStringLiteral("Portfele"));
    listBoxPortf_->setModel(nazwy_);
    listBoxPortf_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listBoxPortf_->setSelectionMode(QAbstractItemView::SingleSelection);
    listBoxPortf_->setMinimumSize(220, 200);
    connect(listBoxPortf_, &QAbstractItemView::doubleClicked, this, &TWybPortfForm::accept);

    const auto przycisk = [this](const QString& tekst, const char* nazwa) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setAccessibleName(tekst);
        return b;
    };
    QPushButton* ok = przycisk(QStringLiteral("OK"), "ButtonOK");
    QPushButton* anuluj = przycisk(QStringLiteral("Anuluj"), "ButtonAnuluj");
    QPushButton* usun = przycisk(QStringLiteral("Usuń portfel"), "ButtonUsun");
    QPushButton* wybierz = przycisk(QStringLiteral("Wybierz portfel"), "ButtonWybierz");
    ok->setDefault(true);
    for (QPushButton* b : {anuluj, usun, wybierz}) {
        b->setAutoDefault(false);
    }
    connect(ok, &QPushButton::clicked, this, &TWybPortfForm::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(usun, &QPushButton::clicked, this, &TWybPortfForm::ButtonUsunClick);
    connect(wybierz, &QPushButton::clicked, this, &TWybPortfForm::ButtonWybierzClick);

    auto* boczne = new QVBoxLayout;
    boczne->addWidget(ok);
    boczne->addWidget(anuluj);
    boczne->addSpacing(12);
    boczne->addWidget(usun);
    boczne->addWidget(wybierz);
    boczne->addStretch(1);
    auto* uklad = new QHBoxLayout(this);
    uklad->addWidget(listBoxPortf_, 1);
    uklad->addLayout(boczne);

    WybierzPlik = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Wybierz portfel"), QString(),
                                            QStringLiteral("Pliki portfeli programu MK (*.prt)"));
    };
}

void TWybPortfForm::PokazListe(int zaznacz) {
    nazwy_->setStringList(wybor_.Nazwy());
    if (wybor_.Liczba() > 0) {
        listBoxPortf_->setCurrentIndex(nazwy_->index(std::clamp(zaznacz, 0, wybor_.Liczba() - 1)));
    }
}

void TWybPortfForm::Wypelnij(const QString& zaznacz) {
    wybor_.Wypelnij();
    PokazListe(wybor_.Wiersz(zaznacz));
}

int TWybPortfForm::WierszWybranego() const {
    const QModelIndex i = listBoxPortf_->currentIndex();
    return i.isValid() && listBoxPortf_->selectionModel()->isSelected(i) ? i.row() : -1;
}

QString TWybPortfForm::Wybrany() const {
    const int w = WierszWybranego();
    return w < 0 ? QString() : wybor_.Nazwy().at(w);
}

QString TWybPortfForm::SciezkaWybranego() const {
    return wybor_.Sciezka(WierszWybranego());
}

void TWybPortfForm::showEvent(QShowEvent* e) {
    Wypelnij();
    listBoxPortf_->setFocus();
    QDialog::showEvent(e);
}

void TWybPortfForm::accept() {
    if (WierszWybranego() >= 0) {
        QDialog::accept();
    }
}

void TWybPortfForm::ButtonUsunClick() {
    const int w = WierszWybranego();
    if (w < 0) {
        return;
    }
    // The next portfolio takes the deleted one's row, as in a list box.
    ObsluzBledy(srodowisko_.Komunikaty(), [&] {
        if (wybor_.Usun(w)) {
            PokazListe(w);
        }
    });
}

void TWybPortfForm::ButtonWybierzClick() {
    const QString zrodlo = WybierzPlik ? WybierzPlik() : QString();
    if (zrodlo.isEmpty()) {
        return;
    }
    ObsluzBledy(srodowisko_.Komunikaty(), [&] {
        const int w = wybor_.Dodaj(zrodlo);
        if (w >= 0) {
            PokazListe(w);
        }
    });
}

namespace {

// Made once at start-up, in its slot of the creation order.
const bool zarejestrowane = RejestrujOknoProgramu<TWybPortfForm>(
    5, [](ISrodowiskoOkien& s) { return std::make_unique<TWybPortfForm>(s); });

} // namespace

} // namespace merkat::gui
