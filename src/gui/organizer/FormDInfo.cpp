#include "gui/organizer/FormDInfo.h"

#include "core/common/Komunikaty.h"
#include "core/organizer/Organizer.h"
#include "core/organizer/WpisyOrganizera.h"
#include "gui/common/Etykiety.h"
#include "gui/shell/Rejestracje.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace merkat::gui {
namespace {

// The topic field refuses what cannot stand in a topic, with a beep as the keyboard is told no.
class TWalidatorTematu final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& tekst, int&) const override {
        for (const QChar z : tekst) {
            if (!ZnakDozwolonyWTemacie(z)) {
                QApplication::beep();
                return Invalid;
            }
        }
        return Acceptable;
    }
};

template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

} // namespace

TFormDInfo::TFormDInfo(QWidget* rodzic, IKomunikaty& komunikaty) : QDialog(rodzic), komunikaty_(komunikaty) {
    setObjectName(QStringLiteral("FormDInfo"));
    setWindowTitle(QStringLiteral("Dodaj nową informację..."));

    auto* uklad = new QVBoxLayout(this);
    PanelNaglowek = Nazwany(new QLabel(this), "PanelNaglowek");
    PanelNaglowek->setAlignment(Qt::AlignCenter);
    PanelNaglowek->setStyleSheet(
        QStringLiteral("QLabel { background: black; color: white; font-weight: bold; "
                       "padding: 4px; }"));
    uklad->addWidget(PanelNaglowek);

    auto* pola = new QFormLayout;
    EditTemat = Nazwany(new QLineEdit(this), "EditTemat");
    EditTemat->setValidator(new TWalidatorTematu(EditTemat));
    auto* etykietaTematu = new QLabel(QStringLiteral("&Temat:"), this);
    Opisz(etykietaTematu, EditTemat);
    pola->addRow(etykietaTematu, EditTemat);

    ComboBoxTyp = Nazwany(new QComboBox(this), "ComboBoxTyp");
    for (int t = 0; t < LiczbaTypowWpisu; ++t) {
        ComboBoxTyp->addItem(NazwaTypu(t));
    }
    ComboBoxTyp->setCurrentIndex(-1);
    auto* etykietaTypu = new QLabel(QStringLiteral("T&yp informacji:"), this);
    Opisz(etykietaTypu, ComboBoxTyp);
    pola->addRow(etykietaTypu, ComboBoxTyp);

    MemoTekst = Nazwany(new QPlainTextEdit(this), "MemoTekst");
    MemoTekst->setTabChangesFocus(true);
    auto* etykietaTekstu = new QLabel(QStringLiteral("T&reść:"), this);
    Opisz(etykietaTekstu, MemoTekst);
    pola->addRow(etykietaTekstu, MemoTekst);
    uklad->addLayout(pola);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    ButtonOK = Nazwany(new QPushButton(QStringLiteral("OK"), this), "ButtonOK");
    ButtonOK->setDefault(true);
    ButtonAnuluj = Nazwany(new QPushButton(QStringLiteral("Anuluj"), this), "ButtonAnuluj");
    przyciski->addWidget(ButtonOK);
    przyciski->addWidget(ButtonAnuluj);
    uklad->addLayout(przyciski);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormDInfo::accept);
    connect(ButtonAnuluj, &QPushButton::clicked, this, &TFormDInfo::reject);
    resize(420, 300);
}

int TFormDInfo::Pokaz(const TEdycjaWpisu& edycja) {
    PanelNaglowek->setText(edycja.Naglowek);
    EditTemat->setText(edycja.Temat);
    // The stored text breaks lines with CR LF; the editor with LF alone.
    QString tekst = edycja.Tekst;
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    MemoTekst->setPlainText(tekst);
    EditTemat->setFocus();
    return exec();
}

QString TFormDInfo::Temat() const {
    return EditTemat->text();
}

QString TFormDInfo::Tekst() const {
    return MemoTekst->toPlainText();
}

int TFormDInfo::Typ() const {
    return ComboBoxTyp->currentIndex();
}

void TFormDInfo::accept() {
    const QString blad = TOrganizer::SprawdzWpis(Temat(), Typ());
    if (!blad.isEmpty()) {
        komunikaty_.PokazInfo(blad);
        return;
    }
    QDialog::accept();
}

namespace {

const bool okno = RejestrujOknoProgramu<TFormDInfo>(
    21, [](ISrodowiskoOkien& s) { return std::make_unique<TFormDInfo>(s.RodzicDialogow(), s.Komunikaty()); });

} // namespace
} // namespace merkat::gui
