#pragma once

// The accessibility check of the window tests: every control a user operates has an accessible
// name, as a screen reader (or a test over the accessibility bus) finds it.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace merkat::test {

// Buttons (push, tool, check, radio), edits, combo boxes, spin boxes and date fields, item views.
inline bool KontrolkaObslugiwana(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

// The editor inside a spin box or an editable combo box is reached, and named, through it.
inline bool CzescKontrolki(const QWidget* w, const QWidget* okno) {
    for (const QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)) {
            return true;
        }
    }
    return false;
}

inline QString OpisKontrolki(const QWidget* w) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The operable controls of `okno` (hidden ones too: a page not shown yet is still the window's)
// without an accessible name, or whose name still has the colon of its label (a button is named
// by its caption as it stands); empty when all are named. Each entry is the class and object name, for the
// failure message.
inline QStringList BezNazwyDostepnej(const QWidget* okno) {
    QStringList brak;
    for (const QWidget* w : okno->findChildren<const QWidget*>()) {
        if (!KontrolkaObslugiwana(w) || CzescKontrolki(w, okno)) {
            continue;
        }
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
        const QString nazwa = dostep ? dostep->text(QAccessible::Name).trimmed() : QString();
        if (nazwa.isEmpty()) {
            brak << OpisKontrolki(w);
        } else if (!qobject_cast<const QAbstractButton*>(w) && nazwa.endsWith(QLatin1Char(':'))) {
            brak << OpisKontrolki(w) + QStringLiteral(" named \"") + nazwa + QLatin1Char('"');
        }
    }
    return brak;
}

// The accessible name of one control.
inline QString NazwaDostepna(QWidget* w) {
    QAccessibleInterface* dostep = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return dostep ? dostep->text(QAccessible::Name) : QString();
}

} // namespace merkat::test
