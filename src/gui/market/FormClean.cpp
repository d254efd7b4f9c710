#include "gui/market/FormClean.h"

#include "core/market/ZakresDanych.h"
#include "gui/common/Etykiety.h"
#include "gui/common/Wykonawca.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <memory>

namespace merkat::gui {

namespace {

template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

QString KatalogKursow(const ISrodowiskoOkien& s) {
    return QDir(s.KatalogProgramu()).filePath(QStringLiteral("dane/kursy"));
}

} // namespace

TFormClean::TFormClean(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QDialog(rodzic), srodowisko_(srodowisko) {
    setObjectName(QStringLiteral("FormClean"));
    setWindowTitle(QStringLiteral("Ograniczenie ładowania bazy..."));

    CheckListBox = Nazwany(new QListView(this), "CheckListBox");
    miesiace_ = new QStandardItemModel(this);
    CheckListBox->setModel(miesiace_);
    CheckListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CheckListBox->setMinimumSize(260, 300);
    auto* etykieta = new QLabel(QStringLiteral("Wybierz kursy, które chcesz ładować:"), this);
    Opisz(etykieta, CheckListBox);

    ButtonLoad = Nazwany(new QPushButton(QStringLiteral("Załaduj dane"), this), "ButtonLoad");
    ButtonClean = Nazwany(new QPushButton(QStringLiteral("Definiuj bazę..."), this), "ButtonClean");
    ButtonAbort = Nazwany(new QPushButton(QStringLiteral("Przerwij"), this), "ButtonAbort");
    BitBtn1 = Nazwany(new QPushButton(QStringLiteral("ZAMKNIJ"), this), "BitBtn1");
    for (QPushButton* b : {ButtonLoad, ButtonClean, ButtonAbort, BitBtn1}) {
        b->setAutoDefault(false);
    }
    ButtonAbort->setEnabled(false);
    ProgressBar = Nazwany(new QProgressBar(this), "ProgressBar");
    ProgressBar->setAccessibleName(QStringLiteral("Postęp"));
    ProgressBar->setValue(0);

    auto* przyciski = new QVBoxLayout;
    for (QPushButton* b : {ButtonLoad, ButtonClean, ButtonAbort}) {
        przyciski->addWidget(b);
    }
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);
    auto* srodek = new QHBoxLayout;
    srodek->addWidget(CheckListBox, 1);
    srodek->addLayout(przyciski);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(etykieta);
    uklad->addLayout(srodek, 1);
    uklad->addWidget(ProgressBar);

    connect(ButtonLoad, &QPushButton::clicked, this, &TFormClean::ButtonLoadClick);
    connect(ButtonClean, &QPushButton::clicked, this, &TFormClean::ButtonCleanClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormClean::reject);
}

int TFormClean::Pokaz() {
    zmieniono_ = false;
    miesiace_->clear();
    indeks_.reset();
    ProgressBar->setValue(0);
    return exec();
}

void TFormClean::Pracuj(bool pracuje) {
    ButtonLoad->setEnabled(!pracuje);
    ButtonClean->setEnabled(!pracuje);
}

void TFormClean::ButtonLoadClick() {
    auto wynik = std::make_shared<TListaMiesiecy>();
    const QString katalog = KatalogKursow(srodowisko_);
    Pracuj(true);
    const bool ruszyla = srodowisko_.Wykonawca().Uruchom(
        [wynik, katalog](const TPostep& postep, IKomunikaty& k) {
            *wynik = ZaladujMiesiace(katalog, k, postep);
        },
        [this, wynik](const TKoniecPracy& koniec) {
            Pracuj(false);
            if (koniec.Wyjatek) {
                ObsluzBledy(srodowisko_.Komunikaty(), [&] { std::rethrow_exception(koniec.Wyjatek); });
            }
            // After a stop the list keeps what was found so far.
            miesiace_->clear();
            indeks_ = wynik->Indeks;
            for (const TMiesiac& m : wynik->Miesiace) {
                auto* w = new QStandardItem(m.Klucz);
                w->setCheckable(true);
                w->setCheckState(m.Zaznaczony ? Qt::Checked : Qt::Unchecked);
                w->setEditable(false);
                miesiace_->appendRow(w);
            }
        },
        TWidokPracy{ProgressBar, ButtonAbort, nullptr, QString(), true});
    if (!ruszyla) {
        Pracuj(false);
    }
}

void TFormClean::ButtonCleanClick() {
    std::vector<TMiesiac> miesiace;
    for (int i = 0; i < miesiace_->rowCount(); ++i) {
        const QStandardItem* w = miesiace_->item(i);
        miesiace.push_back({w->text(), w->checkState() == Qt::Checked});
    }
    auto wynik = std::make_shared<TWynikZakresu>(TWynikZakresu::Odmowa);
    const QString katalog = KatalogKursow(srodowisko_);
    Pracuj(true);
    const bool ruszyla = srodowisko_.Wykonawca().Uruchom(
        [wynik, katalog, miesiace, indeks = indeks_](const TPostep& postep, IKomunikaty& k) {
            *wynik = DefiniujBaze(katalog, miesiace, k, postep, indeks.get());
        },
        [this, wynik](const TKoniecPracy& koniec) {
            Pracuj(false);
            if (koniec.Wyjatek) {
                ObsluzBledy(srodowisko_.Komunikaty(), [&] { std::rethrow_exception(koniec.Wyjatek); });
            } else if (*wynik == TWynikZakresu::Zakonczony) {
                zmieniono_ = true;
            }
        },
        TWidokPracy{ProgressBar, ButtonAbort, nullptr, QString(), true});
    if (!ruszyla) {
        Pracuj(false);
    }
}

void TFormClean::reject() {
    // Closing stops a running listing or rebuild at its next block; the rebuild then puts the
    // old database back, so the window may go at once.
    if (srodowisko_.Wykonawca().Pracuje()) {
        srodowisko_.Wykonawca().Przerwij();
    }
    QDialog::reject();
}

void TFormClean::closeEvent(QCloseEvent* zdarzenie) {
    if (srodowisko_.Wykonawca().Pracuje()) {
        srodowisko_.Wykonawca().Przerwij();
    }
    QDialog::closeEvent(zdarzenie);
}

namespace {

const bool okno = RejestrujOknoProgramu<TFormClean>(
    24, [](ISrodowiskoOkien& s) { return std::make_unique<TFormClean>(s, s.RodzicDialogow()); });

const bool polecenie = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Narzędzia"), 5, QStringLiteral("Zakres danych...")},
    .Podpowiedz = QStringLiteral("Zakres danych...|Ogranicza ładowaną bazę kursów do wybranych miesięcy"),
    .Ikona = QStyle::SP_FileDialogDetailedView,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            if (TFormClean* o = s.Okno<TFormClean>()) {
                o->Pokaz();
                if (o->ZmienionoBaze()) {
                    s.PrzeladujBaze();
                }
            }
        },
});

} // namespace

} // namespace merkat::gui
