#include "gui/market/FormPoczta.h"

#include "gui/common/Etykiety.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace merkat::gui {

TFormPoczta::TFormPoczta(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("FormPoczta"));
    setWindowTitle(QStringLiteral("Poczta"));

    MemoPoczta = new QPlainTextEdit(this);
    MemoPoczta->setObjectName(QStringLiteral("MemoPoczta"));
    MemoPoczta->setReadOnly(true);
    // Read-only, yet the keyboard still moves through the text and selects it for copying.
    MemoPoczta->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    MemoPoczta->setTabChangesFocus(true);
    // Mail written for a fixed-width screen keeps its columns.
    MemoPoczta->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MemoPoczta->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* etykieta = new QLabel(QStringLiteral("&Treść:"), this);
    Opisz(etykieta, MemoPoczta);

    ButtonZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    ButtonZamknij->setObjectName(QStringLiteral("ButtonZamknij"));
    ButtonZamknij->setDefault(true);
    connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::accept);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(ButtonZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(etykieta);
    uklad->addWidget(MemoPoczta, 1);
    uklad->addLayout(przyciski);
    resize(600, 400);
}

void TFormPoczta::UstawTekst(const QString& tekst) {
    MemoPoczta->setPlainText(tekst);
    MemoPoczta->moveCursor(QTextCursor::Start);
}

QString TFormPoczta::Tekst() const {
    return MemoPoczta->toPlainText();
}

int TFormPoczta::Pokaz(const QString& tekst) {
    UstawTekst(tekst);
    MemoPoczta->setFocus();
    return exec();
}

} // namespace merkat::gui
