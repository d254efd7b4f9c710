#include "gui/shell/WybPortfForm.h"

#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "gui/shell/Aplikacja.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace merkat::gui {

TWybPortfForm::TWybPortfForm(QWidget* rodzic, IKomunikaty& komunikaty, const QString& katalogProgramu)
    : QDialog(rodzic), komunikaty_(komunikaty), katalogProgramu_(katalogProgramu) {
    setWindowTitle(QStringLiteral("Wybierz portfel:"));
    listBoxPortf_ = new QListWidget(this);
    listBoxPortf_->setObjectName(QStringLiteral("ListBoxPortf"));
    listBoxPortf_->setMinimumSize(220, 200);
    connect(listBoxPortf_, &QListWidget::itemDoubleClicked, this, &TWybPortfForm::accept);

    const auto przycisk = [this](const QString& tekst, const char* nazwa) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(QString::fromLatin1(nazwa));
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

QString TWybPortfForm::KatalogPortfeli() const {
    return QDir(katalogProgramu_).filePath(QStringLiteral("dane/portfele"));
}

void TWybPortfForm::Wypelnij(const QString& zaznacz) {
    QStringList nazwy;
    const QFileInfoList pliki = QDir(KatalogPortfeli()).entryInfoList(QDir::Files);
    for (const QFileInfo& p : pliki) {
        if (p.suffix().compare(QLatin1String("prt"), Qt::CaseInsensitive) == 0) {
            nazwy << p.completeBaseName();
        }
    }
    std::sort(nazwy.begin(), nazwy.end(), [](const QString& a, const QString& b) {
        const int w = a.compare(b, Qt::CaseInsensitive);
        return w != 0 ? w < 0 : a < b;
    });
    listBoxPortf_->clear();
    listBoxPortf_->addItems(nazwy);
    const qsizetype i = nazwy.indexOf(zaznacz);
    if (!nazwy.isEmpty()) {
        listBoxPortf_->setCurrentRow(static_cast<int>(std::max<qsizetype>(i, 0)));
    }
}

QString TWybPortfForm::Wybrany() const {
    const QListWidgetItem* w = listBoxPortf_->currentItem();
    return w && w->isSelected() ? w->text() : QString();
}

QString TWybPortfForm::SciezkaWybranego() const {
    const QString nazwa = Wybrany();
    if (nazwa.isEmpty()) {
        return QString();
    }
    const QString znaleziony = ZnajdzBezWielkosciLiter(KatalogPortfeli(), nazwa + QStringLiteral(".prt"));
    return znaleziony.isEmpty() ? QDir(KatalogPortfeli()).filePath(nazwa + QStringLiteral(".prt"))
                                : znaleziony;
}

void TWybPortfForm::showEvent(QShowEvent* e) {
    Wypelnij();
    listBoxPortf_->setFocus();
    QDialog::showEvent(e);
}

void TWybPortfForm::accept() {
    if (!Wybrany().isEmpty()) {
        QDialog::accept();
    }
}

void TWybPortfForm::ButtonUsunClick() {
    const QString nazwa = Wybrany();
    if (nazwa.isEmpty()) {
        return;
    }
    if (komunikaty_.PytajTakNie(QStringLiteral("Czy usunac portfel: ") + nazwa + QLatin1Char('?')) != mrYes) {
        return;
    }
    // A file that could not be deleted stays listed.
    if (QFile::remove(SciezkaWybranego())) {
        delete listBoxPortf_->takeItem(listBoxPortf_->currentRow());
    }
}

void TWybPortfForm::ButtonWybierzClick() {
    const QString zrodlo = WybierzPlik ? WybierzPlik() : QString();
    if (zrodlo.isEmpty()) {
        return;
    }
    const QString nazwa = QFileInfo(zrodlo).fileName();
    if (!ZnajdzBezWielkosciLiter(KatalogPortfeli(), nazwa).isEmpty()) {
        komunikaty_.PokazInfo(QStringLiteral("Taki portfel już znajduje się w bazie programu!"));
        return;
    }
    // A new file with the usual permissions, so a read-only original gives a writable copy; written
    // whole or not at all.
    const bool skopiowano = ObsluzBledy(komunikaty_, [&] {
        QDir().mkpath(KatalogPortfeli());
        ZapiszAtomowo(QDir(KatalogPortfeli()).filePath(nazwa), CzytajCalyPlik(zrodlo));
    });
    if (skopiowano) {
        Wypelnij(QFileInfo(nazwa).completeBaseName());
    }
}

} // namespace merkat::gui
