#pragma once

// Shared pieces of the window tests: the test program's main, the driver of modal windows, and
// small program roots.

#include "gui/shell/Aplikacja.h"
#include "support/IzolacjaTestu.h"
#include "support/PlikiTestowe.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace merkat::test {

// With MERKAT_ZRZUTY=FOLDER in the environment, a picture of the window is saved there as
// `nazwa` (how the manual's pictures and the screenshots looked at are made); nothing otherwise.
inline void Zrzut(QWidget* okno, const QString& nazwa) {
    const QString folder = qEnvironmentVariable("MERKAT_ZRZUTY");
    if (!folder.isEmpty()) {
        QCoreApplication::sendPostedEvents();
        okno->grab().save(QDir(folder).filePath(nazwa));
    }
}

// Drives the modal windows a test opens: each time a dialog is shown (also the same one again),
// the next step runs inside its modal loop. A dialog that shows when no step is left is closed
// and counted, so a test fails instead of waiting for a click that never comes.
class TAutomat : public QObject {
public:
    using TKrok = std::function<void(QWidget*)>;

    TAutomat() { qApp->installEventFilter(this); }
    ~TAutomat() override { qApp->removeEventFilter(this); }

    TAutomat& Potem(TKrok krok) {
        kroki_.push_back(std::move(krok));
        return *this;
    }
    // Every step ran and no window showed that no step expected.
    bool Gotowe() const { return kroki_.empty() && nieoczekiwane_.isEmpty(); }
    // For a failure message: what is left and what came unasked.
    QString Opis() const {
        return QStringLiteral("%1 step(s) left; unexpected: [%2]")
            .arg(kroki_.size())
            .arg(nieoczekiwane_.join(QStringLiteral(", ")));
    }
    const QStringList& Pokazane() const { return pokazane_; }
    const QStringList& Nieoczekiwane() const { return nieoczekiwane_; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        auto* okno = qobject_cast<QWidget*>(obiekt);
        if (zdarzenie->type() == QEvent::Show && okno && okno->isWindow() &&
            (qobject_cast<QDialog*>(okno) || okno->isModal())) {
            pokazane_ << okno->windowTitle();
            QPointer<QWidget> w(okno);
            const int pokaz = ++pokazow_;
            QTimer::singleShot(0, this, [this, w, pokaz] { Krok(w, pokaz); });
        }
        return false;
    }

private:
    static void Zamknij(QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) {
            d->done(0);
        } else {
            w->close();
        }
    }

    void Krok(const QPointer<QWidget>& w, int pokaz) {
        if (!w || !w->isVisible()) {
            return;
        }
        if (kroki_.empty()) {
            nieoczekiwane_ << w->windowTitle();
            Zamknij(w);
            return;
        }
        // Shortcuts and mnemonics only reach the active window.
        w->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(w));
        TKrok krok = std::move(kroki_.front());
        kroki_.pop_front();
        krok(w);
        // A step that left its window open would wait for ever.
        QTimer::singleShot(10000, this, [this, w, pokaz] {
            if (w && w->isVisible() && pokaz == pokazow_) {
                nieoczekiwane_ << QStringLiteral("left open: ") + w->windowTitle();
                Zamknij(w);
            }
        });
    }

    int pokazow_ = 0;
    std::deque<TKrok> kroki_;
    QStringList pokazane_;
    QStringList nieoczekiwane_;
};

template <typename T = QWidget> T* Dziecko(QWidget* okno, const char* nazwa) {
    T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
    if (!w) {
        qWarning("no child %s in %s", nazwa, qPrintable(okno->objectName()));
    }
    return w;
}

// The start-up gauge of a main window made by a test, which nobody looks at.
inline void BezWskaznika(int) {}

// The menu item of that caption in any menu of the window, or null.
inline QAction* Akcja(QMainWindow& m, const QString& tekst) {
    for (QAction* menu : m.menuBar()->actions()) {
        if (menu->menu()) {
            for (QAction* a : menu->menu()->actions()) {
                if (a->text() == tekst) {
                    return a;
                }
            }
        }
    }
    return nullptr;
}

// What a screen reader reads as the control's name.
inline QString NazwaDostepna(QObject* kontrolka) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(kontrolka);
    return i ? i->text(QAccessible::Name) : QString();
}

// Types into a field as the keyboard would.
inline void Wpisz(QWidget* okno, const char* pole, const QString& tekst) {
    if (auto* e = Dziecko<QLineEdit>(okno, pole)) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, tekst);
    }
}

inline void Kliknij(QWidget* okno, const char* przycisk) {
    if (auto* b = Dziecko<QAbstractButton>(okno, przycisk)) {
        QTest::mouseClick(b, Qt::LeftButton);
    }
}

inline void Klawisz(QWidget* okno, Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* cel = okno->focusWidget() ? okno->focusWidget() : okno;
    QTest::keyClick(cel, klawisz, mod);
}

// A program root in a temporary folder, with an empty quote database so that nothing but what a
// test arranges is reported.
class TKatalogTestowy {
public:
    TKatalogTestowy() {
        ZapiszPlik(Sciezka("dane/kursy/obligacje.nom"), QByteArray());
        QDir().mkpath(Sciezka("dane/portfele"));
        QDir().mkpath(Sciezka("tmp/bz"));
    }
    QString Root() const { return dir_.path(); }
    QString Sciezka(const char* s) const { return dir_.filePath(QString::fromUtf8(s)); }
    bool Jest(const char* s) const { return QFileInfo::exists(Sciezka(s)); }

private:
    QTemporaryDir dir_;
};

#ifdef MERKAT_DEMO
// A copy of the demo installation (demo/ of the sources) in a temporary folder.
class TKopiaDemo {
public:
    TKopiaDemo() {
        const QDir zrodlo(QStringLiteral(MERKAT_DEMO));
        QDirIterator it(zrodlo.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString plik = it.next();
            const QString cel = dir_.filePath(zrodlo.relativeFilePath(plik));
            QDir().mkpath(QFileInfo(cel).absolutePath());
            QFile::copy(plik, cel);
        }
    }
    QString Root() const { return dir_.path(); }
    QString Plik(const QString& nazwa) const { return dir_.filePath(nazwa); }
    QString Sciezka(const char* s) const { return Plik(QString::fromUtf8(s)); }
    QString Portfel(const QString& nazwa) const {
        return Plik(QStringLiteral("dane/portfele/") + nazwa + QStringLiteral(".prt"));
    }
    QString Portfel(const char* nazwa) const { return Portfel(QString::fromUtf8(nazwa)); }
    QStringList Pliki(const char* folder) const {
        return QDir(Sciezka(folder)).entryList(QDir::Files, QDir::Name);
    }

private:
    QTemporaryDir dir_;
};
#endif

} // namespace merkat::test

// The test program's main: its own home first, then the application with the program's handler
// of errors nobody caught.
#define MERKAT_TEST_OKIEN(Klasa)                                                                             \
    int main(int argc, char** argv) {                                                                        \
        merkat::test::TIzolacjaTestu izolacja;                                                               \
        merkat::gui::TAplikacja aplikacja(argc, argv);                                                       \
        QCoreApplication::setOrganizationName(QStringLiteral("Valdor"));                                     \
        QCoreApplication::setApplicationName(QStringLiteral("MK"));                                          \
        QApplication::setQuitOnLastWindowClosed(false);                                                      \
        Klasa test;                                                                                          \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
