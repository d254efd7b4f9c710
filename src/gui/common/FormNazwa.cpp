#include "gui/common/FormNazwa.h"

#include "gui/common/Etykiety.h"
#include "gui/shell/Rejestracje.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace merkat::gui {

TFormNazwa::TFormNazwa(QWidget* rodzic) : QDialog(rodzic) {
    setWindowTitle(QStringLiteral("Błąd!"));
    setFixedSize(273, 115);
    auto* etykieta = new QLabel(QStringLiteral("Nazwa już istnieje, podaj nową:"), this);
    editStr_ = new QLineEdit(this);
    editStr_->setObjectName(QStringLiteral("EditStr"));
    Opisz(etykieta, editStr_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* przycisk = new QHBoxLayout;
    przycisk->addStretch(1);
    przycisk->addWidget(ok);
    przycisk->addStretch(1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(etykieta);
    uklad->addWidget(editStr_);
    uklad->addLayout(przycisk);
}

QString TFormNazwa::Zapytaj(const QString& nazwa) {
    editStr_->setText(nazwa);
    editStr_->selectAll();
    editStr_->setFocus();
    exec();
    return editStr_->text();
}

std::optional<QString> TFormNazwa::ZapytajLubZrezygnuj(const QString& nazwa) {
    editStr_->setText(nazwa);
    editStr_->selectAll();
    editStr_->setFocus();
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return editStr_->text();
}

std::optional<QString> PytajONazwe(TFormNazwa* okno, QWidget* rodzic, const QString& nazwa) {
    if (okno) {
        return okno->ZapytajLubZrezygnuj(nazwa);
    }
    TFormNazwa wlasny(rodzic);
    return wlasny.ZapytajLubZrezygnuj(nazwa);
}

namespace {

// Made once at start-up, in its slot of the creation order.
const bool zarejestrowane = RejestrujOknoProgramu<TFormNazwa>(6);

} // namespace

} // namespace merkat::gui
