#include "gui/portfolio/WpisPanelu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace merkat::gui {

QLabel* Ramka(QWidget* rodzic, const char* nazwa, const QString& opis) {
    auto* l = new QLabel(rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setAccessibleName(opis);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setTextFormat(Qt::PlainText);
    l->setMinimumHeight(22);
    l->setBackgroundRole(QPalette::Base);
    l->setAutoFillBackground(true);
    return l;
}

QDateEdit* PoleDaty(QWidget* rodzic, const char* nazwa) {
    auto* d = new QDateEdit(rodzic);
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

void UstawTekst(QLineEdit* pole, const QString& tekst) {
    if (pole->text() != tekst) {
        const QSignalBlocker blokada(pole);
        pole->setText(tekst);
    }
}

void UstawPozycje(QComboBox* lista, const QStringList& pozycje) {
    QStringList teraz;
    for (int i = 0; i < lista->count(); ++i) {
        teraz << lista->itemText(i);
    }
    if (teraz != pozycje) {
        const QSignalBlocker blokada(lista);
        const QString tekst = lista->isEditable() ? lista->currentText() : QString();
        lista->clear();
        lista->addItems(pozycje);
        if (lista->isEditable()) {
            lista->setEditText(tekst);
        }
    }
}

void TFiltrPanelu::Pole(QWidget* pole) {
    pole->installEventFilter(this);
    if (auto* c = qobject_cast<QComboBox*>(pole); c && c->lineEdit()) {
        c->lineEdit()->installEventFilter(this);
    }
    if (auto* d = qobject_cast<QDateEdit*>(pole)) {
        for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
            e->installEventFilter(this);
        }
    }
}

void TFiltrPanelu::Kliknij(QWidget* widget) {
    klikane_.insert(widget);
    widget->installEventFilter(this);
}

bool TFiltrPanelu::eventFilter(QObject* obiekt, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(obiekt);
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && Enter && !qobject_cast<QLabel*>(w)) {
            Enter();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (klikane_.contains(obiekt) && Klik) {
            Klik();
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (w && !qobject_cast<QLabel*>(w)) {
            QWidget* pole = w;
            // The line edit inside a box colours the box.
            if (auto* c = qobject_cast<QComboBox*>(w->parentWidget())) {
                pole = c;
            } else if (auto* d = qobject_cast<QDateEdit*>(w->parentWidget())) {
                pole = d;
            }
            QPalette p = pole->palette();
            p.setColor(QPalette::Base, e->type() == QEvent::FocusIn ? QPalette().color(QPalette::ToolTipBase)
                                                                    : QPalette().color(QPalette::Base));
            pole->setPalette(p);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(obiekt, e);
}

void PokazTryb(bool edycja, const QList<QWidget*>& kontrolki, const QList<QWidget*>& ramki) {
    for (QWidget* w : edycja ? ramki : kontrolki) {
        w->setVisible(false);
    }
    for (QWidget* w : edycja ? kontrolki : ramki) {
        w->setVisible(true);
    }
}

} // namespace merkat::gui
