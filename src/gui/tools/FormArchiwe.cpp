// The archive window and the command "&Archiwizuj dane programu...", which closes the document
// windows first: restoring replaces the files they hold.

#include "gui/tools/FormArchiwe.h"

#include "core/tools/Archiwum.h"
#include "gui/common/Wykonawca.h"
#include "gui/shell/Rejestracje.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace merkat::gui {
namespace {

const QString FiltrArchiwum = QStringLiteral("Pliki archiwizacji portfeli i tabel (*.par)");

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst) {
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFormArchiwe::TFormArchiwe(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QDialog(rodzic), srodowisko_(srodowisko) {
    setObjectName(QStringLiteral("FormArchiwe"));
    setWindowTitle(QStringLiteral("Archiwizacja danych..."));
    WybierzPlik = [this](bool zapis) {
        if (zapis) {
            const QString plik =
                QFileDialog::getSaveFileName(this, QStringLiteral("Eksport"), QString(), FiltrArchiwum);
            return plik.isEmpty() ? plik : NazwaPlikuArchiwum(plik);
        }
        return QFileDialog::getOpenFileName(this, QStringLiteral("Import"), QString(), FiltrArchiwum);
    };

    auto* uklad = new QVBoxLayout(this);
    auto* panel = new QLabel(QStringLiteral("WYBIERZ INTERESUJĄCĄ CIĘ OPCJĘ"), this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setStyleSheet(
        QStringLiteral("QLabel { background: black; color: white; font-weight: bold; padding: 6px; }"));
    uklad->addWidget(panel);
    auto* grupa = new QGroupBox(QStringLiteral(" Dane portfeli i tabeli prowizji "), this);
    auto* przyciski = new QHBoxLayout(grupa);
    Button1 = Przycisk(grupa, "Button1", QStringLiteral("EKSPORTUJ"));
    Button2 = Przycisk(grupa, "Button2", QStringLiteral("IMPORTUJ"));
    przyciski->addWidget(Button1);
    przyciski->addWidget(Button2);
    uklad->addWidget(grupa);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setAccessibleName(QStringLiteral("Postęp"));
    ProgressBar->setValue(0);
    uklad->addWidget(ProgressBar);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    Button5 = Przycisk(this, "Button5", QStringLiteral("ZAMKNIJ"));
    dol->addWidget(Button5);
    uklad->addLayout(dol);
    connect(Button1, &QPushButton::clicked, this, &TFormArchiwe::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormArchiwe::Button2Click);
    connect(Button5, &QPushButton::clicked, this, &TFormArchiwe::reject);
    setMinimumWidth(380);
}

void TFormArchiwe::Wlacz(bool wlaczone) {
    Button1->setEnabled(wlaczone);
    Button2->setEnabled(wlaczone);
    Button5->setEnabled(wlaczone);
}

void TFormArchiwe::reject() {
    // The frame's close waits for the work under way like the buttons do.
    if (!srodowisko_.Wykonawca().Pracuje()) {
        QDialog::reject();
    }
}

void TFormArchiwe::Button1Click() {
    const QString plik = WybierzPlik(true);
    if (plik.isEmpty()) {
        return;
    }
    auto wynik = std::make_shared<bool>(false);
    const QString root = srodowisko_.KatalogProgramu();
    Wlacz(false);
    const bool uruchomiono = srodowisko_.Wykonawca().Uruchom(
        [root, plik, wynik](const TPostep& postep, IKomunikaty& komunikaty) {
            TArchiwum archiwum(root, komunikaty);
            *wynik = archiwum.Eksportuj(plik, postep);
        },
        [this, wynik](const TKoniecPracy&) {
            Wlacz(true);
            ProgressBar->setValue(0);
            if (*wynik) {
                accept();
            }
        },
        TWidokPracy{ProgressBar, nullptr, nullptr, QString(), true});
    if (!uruchomiono) {
        Wlacz(true);
    }
}

void TFormArchiwe::Button2Click() {
    const QString plik = WybierzPlik(false);
    if (plik.isEmpty()) {
        return;
    }
    const QString root = srodowisko_.KatalogProgramu();
    if (!TArchiwum(root, srodowisko_.Komunikaty()).PotwierdzImport(plik)) {
        return;
    }
    Wlacz(false);
    const bool uruchomiono = srodowisko_.Wykonawca().Uruchom(
        [root, plik](const TPostep& postep, IKomunikaty& komunikaty) {
            TArchiwum archiwum(root, komunikaty);
            archiwum.Importuj(plik, postep);
        },
        [this](const TKoniecPracy&) {
            Wlacz(true);
            ProgressBar->setValue(0);
        },
        TWidokPracy{ProgressBar, nullptr, nullptr, QString(), true});
    if (!uruchomiono) {
        Wlacz(true);
    }
}

namespace {

const bool okno = RejestrujOknoProgramu<TFormArchiwe>(
    18, [](ISrodowiskoOkien& s) { return std::make_unique<TFormArchiwe>(s, s.RodzicDialogow()); });

const bool polecenie = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Narzędzia"), 2, QStringLiteral("&Archiwizuj dane programu...")},
    .Podpowiedz = QStringLiteral("Archiwizacja danych...|Zapisuje i przywraca portfele, tabele prowizji i "
                                 "opodatkowania"),
    .Ikona = QStyle::SP_DriveFDIcon,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            auto* okno = s.Okno<TFormArchiwe>();
            if (!okno || !MoznaArchiwizowac(!s.OknaPotomne().isEmpty(), s.Komunikaty()) ||
                !s.ZamknijWszystkieOkna()) {
                return;
            }
            okno->exec();
        },
});

} // namespace
} // namespace merkat::gui
