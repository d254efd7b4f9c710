// The main window's menus and tool bars, made from the registered commands at their places.

#include "gui/shell/MainForm.h"

#include "gui/common/IkonyStylu.h"
#include "gui/shell/Aplikacja.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace merkat::gui {
namespace {

QString Krotka(const QString& podpowiedz) {
    return podpowiedz.section(QLatin1Char('|'), 0, 0);
}

QString Dluga(const QString& podpowiedz) {
    return podpowiedz.section(QLatin1Char('|'), 1);
}

} // namespace

QAction* TMainForm::AkcjaPolecenia(const TPolecenieGlowne& p, const QString& tekst) {
    auto* a = new QAction(IkonaStylu(style(), p.Ikona), tekst, this);
    a->setToolTip(Krotka(p.Podpowiedz));
    a->setStatusTip(Dluga(p.Podpowiedz));
    const std::function<void(ISrodowiskoOkien&)> wykonaj = p.Wykonaj;
    connect(a, &QAction::triggered, this,
            [this, wykonaj] { ObsluzBledy(Komunikaty(), [&] { wykonaj(*this); }); });
    return a;
}

void TMainForm::UtworzPolecenia() {
    const TPoleceniaUlozone ulozone = UlozPolecenia(rejestr_, uklad_);
    for (const TMenuPokazane& menu : ulozone.Menu) {
        QMenu* m = menuBar()->addMenu(menu.Tytul);
        for (const TPozycjaPokazana& p : menu.Pozycje) {
            if (p.SeparatorPrzed) {
                m->addSeparator();
            }
            QAction* a = AkcjaPolecenia(*p.Polecenie, p.Polecenie->WMenu->Tekst);
            m->addAction(a);
            akcje_.push_back({a, p.Polecenie, std::nullopt, false});
        }
        if (menu.ListaOkien) {
            menuOkna_ = m;
            connect(m, &QMenu::aboutToShow, this, &TMainForm::WypelnijMenuOkna);
        }
    }
    UtworzPrzyciski(toolBarGlowny_, TPasek::Glowny, ulozone.PasekGlowny);
    UtworzPrzyciski(toolBarOkna_, TPasek::Okien, ulozone.PasekOkien);
}

void TMainForm::UtworzPrzyciski(QToolBar* pasek, TPasek rodzaj,
                                const std::vector<TPrzyciskPokazany>& przyciski) {
    for (const TPrzyciskPokazany& p : przyciski) {
        if (p.OdstepPrzed) {
            // What follows keeps to the right end of the bar, however wide it is.
            auto* odstep = new QWidget(pasek);
            odstep->setObjectName(QStringLiteral("Odstep"));
            odstep->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            pasek->addWidget(odstep);
        }
        // Its own action: a hidden button must not hide the menu item that shares its handler.
        QAction* a = AkcjaPolecenia(*p.Polecenie, p.Polecenie->NaPasku->Tekst);
        a->setVisible(!p.Polecenie->PrzyciskUkryty);
        pasek->addAction(a);
        if (p.TylkoIkona) {
            if (auto* b = qobject_cast<QToolButton*>(pasek->widgetForAction(a))) {
                b->setToolButtonStyle(Qt::ToolButtonIconOnly);
            }
        }
        akcje_.push_back({a, p.Polecenie, rodzaj, p.TylkoIkona});
    }
    UstawNazwyPrzyciskow();
}

// A button is named by the caption it shows; one that shows only its icon, by its tool tip, which
// is what a sighted user reads when pointing at it.
void TMainForm::UstawNazwyPrzyciskow() {
    for (const TAkcjaPolecenia& a : akcje_) {
        if (!a.Pasek) {
            continue;
        }
        QToolBar* pasek = *a.Pasek == TPasek::Glowny ? toolBarGlowny_ : toolBarOkna_;
        QWidget* przycisk = pasek->widgetForAction(a.Akcja);
        if (!przycisk) {
            continue;
        }
        const bool tylkoIkona = a.TylkoIkona || (*a.Pasek == TPasek::Glowny && !tekstNaPrzyciskach_);
        przycisk->setAccessibleName(tylkoIkona ? a.Akcja->toolTip() : a.Akcja->text());
    }
}

void TMainForm::UstawDostepnoscPolecen() {
    for (const TAkcjaPolecenia& a : akcje_) {
        if (a.Polecenie->Dostepne) {
            a.Akcja->setEnabled(a.Polecenie->Dostepne(*this));
        }
    }
}

// The open child windows follow the menu's own commands, the active one checked.
void TMainForm::WypelnijMenuOkna() {
    for (QAction* a : listaOkien_) {
        menuOkna_->removeAction(a);
        delete a;
    }
    listaOkien_.clear();
    const QList<QMdiSubWindow*> dzieci = OknaPotomne();
    if (dzieci.isEmpty()) {
        return;
    }
    listaOkien_.push_back(menuOkna_->addSeparator());
    int numer = 0;
    for (QMdiSubWindow* p : dzieci) {
        QAction* a = menuOkna_->addAction(QStringLiteral("&%1 %2").arg(++numer).arg(p->windowTitle()));
        a->setCheckable(true);
        a->setChecked(p == mdiArea_->currentSubWindow());
        connect(a, &QAction::triggered, this, [this, p] { mdiArea_->setActiveSubWindow(p); });
        listaOkien_.push_back(a);
    }
}

} // namespace merkat::gui
