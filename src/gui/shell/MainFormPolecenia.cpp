// The main window's menus and tool bars, and the commands of the shell itself.

#include "gui/shell/MainForm.h"

#include "gui/shell/Aplikacja.h"
#include "gui/shell/InfoForm.h"
#include "gui/shell/OknoPortfela.h"
#include "gui/shell/PoleceniaGlowne.h"
#include "gui/shell/WybPortfForm.h"
#include "gui/tools/FormInformacjaWWW.h"
#include "gui/tools/FormUstawienia.h"
#include "gui/tools/Producent.h"

#include <QDesktopServices>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace merkat::gui {
namespace {

struct TMenu {
    QString Tytul;
    QStringList Pozycje; // the items in their order; "-" a separator before the next present item
};

// Menus and their items in the order they show, whichever files register them. "O&kna" is the
// main window's own.
const std::vector<TMenu>& UkladMenu() {
    static const std::vector<TMenu> u = {
        {QStringLiteral("&Portfel"),
         {QStringLiteral("&Otwórz..."), QStringLiteral("&Nowy..."), QStringLiteral("Zamknij..."),
          QStringLiteral("Zapisz ..."), QStringLiteral("-"), QStringLiteral("&Zamknij program...")}},
        {QStringLiteral("&Tabele"),
         {QStringLiteral("&Prowizji..."), QStringLiteral("&Opodatkowania..."),
          QStringLiteral("Depozytów zabezpieczających ...")}},
        {QStringLiteral("&Giełda"), {QStringLiteral("Wprowadź SPLIT")}},
        {QStringLiteral("&Narzędzia"),
         {QStringLiteral("Ustawienia programu..."), QStringLiteral("&Archiwizuj dane programu..."),
          QStringLiteral("-"), QStringLiteral("Pobieranie notowań..."), QStringLiteral("Konwersja..."),
          QStringLiteral("Zakres danych..."), QStringLiteral("-"),
          QStringLiteral("Uruchom monitor organizera...")}},
        {QStringLiteral("O&kna"), {}},
        {QStringLiteral("Po&moc"), {QStringLiteral("Pomoc..."), QStringLiteral("&O programie...")}},
    };
    return u;
}

const QStringList& UkladPaska() {
    static const QStringList u = {
        QStringLiteral("Otwórz portfel"),  QStringLiteral("Nowy portfel"),    QStringLiteral("Kursy"),
        QStringLiteral("Uaktualnij bazę"), QStringLiteral("Tabele prowizji"), QStringLiteral("Podatki"),
        QStringLiteral("Organizer"),       QStringLiteral("Kalkulator"),      QStringLiteral("Reklama"),
    };
    return u;
}

// Position in `uklad`; what it does not list goes last, in registration order.
qsizetype Miejsce(const QStringList& uklad, const QString& tekst) {
    const qsizetype i = uklad.indexOf(tekst);
    return i < 0 ? uklad.size() : i;
}

QString Krotka(const QString& podpowiedz) {
    return podpowiedz.section(QLatin1Char('|'), 0, 0);
}

QString Dluga(const QString& podpowiedz) {
    return podpowiedz.section(QLatin1Char('|'), 1);
}

// The first calculator program of the desktop found on the path.
QString Kalkulator() {
    const QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
    const QString ustawiony = s.value(QStringLiteral("Ustawienia/Kalkulator")).toString().trimmed();
    if (!ustawiony.isEmpty()) {
        return ustawiony;
    }
    for (const char* p : {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk"}) {
        const QString sciezka = QStandardPaths::findExecutable(QString::fromLatin1(p));
        if (!sciezka.isEmpty()) {
            return sciezka;
        }
    }
    return QString();
}

const bool zarejestrowane = RejestrujPoleceniaGlowne({
    {QStringLiteral("&Portfel"), QStringLiteral("&Otwórz..."), QStringLiteral("Otwórz portfel"),
     QStringLiteral("Otwórz portfel...|Pozwala na otwarcie istniejącego portfela"),
     QStyle::SP_DialogOpenButton, &TMainForm::Otworz1Click, false, true},
    {QStringLiteral("&Portfel"), QStringLiteral("Zamknij..."), QString(),
     QStringLiteral("Zamknij portfel|Zamyka aktywne okno portfela"), QStyle::SP_DialogCloseButton,
     &TMainForm::Zamknij1Click, false, true},
    {QStringLiteral("&Portfel"), QStringLiteral("Zapisz ..."), QString(),
     QStringLiteral("Zapisz portfel|Zapisuje aktywny portfel"), QStyle::SP_DialogSaveButton,
     &TMainForm::Zapisz1Click, false, true},
    {QStringLiteral("&Portfel"), QStringLiteral("&Zamknij program..."), QString(),
     QStringLiteral("Zamknij program|Kończy pracę z programem"), QStyle::SP_DialogCloseButton,
     [](TMainForm& m) {
         m.close();
     }},
    {QStringLiteral("&Tabele"), QStringLiteral("&Opodatkowania..."), QStringLiteral("Podatki"),
     QStringLiteral("Podatki...|Tabele opodatkowania dochodów kapitałowych"),
     QStyle::SP_FileDialogDetailedView, &TMainForm::Opodatkowania1Click, true},
    {QStringLiteral("&Narzędzia"), QStringLiteral("Ustawienia programu..."), QString(),
     QStringLiteral("Ustawienia programu...|Pozwala na zmianę ustawień programu"),
     QStyle::SP_FileDialogInfoView, &TMainForm::Ustawieniaprogramu1Click},
    {QStringLiteral("&Narzędzia"), QStringLiteral("Uruchom monitor organizera..."), QString(),
     QStringLiteral("Monitor organizera|Uruchamia monitor przypominający o terminach z organizera"),
     QStyle::SP_MediaPlay, &TMainForm::Uruchommonitor1Click},
    {QString(), QString(), QStringLiteral("Kalkulator"),
     QStringLiteral("Kalkulator...|Uruchamia kalkulator systemu"), QStyle::SP_ComputerIcon,
     &TMainForm::ToolButtonKalkulatorClick},
    {QStringLiteral("Po&moc"), QStringLiteral("Pomoc..."), QString(),
     QStringLiteral("Pomoc...|Otwiera pomoc programu"), QStyle::SP_DialogHelpButton, &TMainForm::Pomoc1Click},
    {QStringLiteral("Po&moc"), QStringLiteral("&O programie..."), QString(),
     QStringLiteral("O programie...|Informacje o programie"), QStyle::SP_MessageBoxInformation,
     &TMainForm::Oprogramie1Click},
});

} // namespace

QAction* TMainForm::AkcjaPolecenia(const TPolecenieGlowne& p, const QString& tekst) {
    auto* a = new QAction(style()->standardIcon(p.Ikona), tekst, this);
    a->setToolTip(Krotka(p.Podpowiedz));
    a->setStatusTip(Dluga(p.Podpowiedz));
    const std::function<void(TMainForm&)> wykonaj = p.Wykonaj;
    connect(a, &QAction::triggered, this,
            [this, wykonaj] { ObsluzBledy(Komunikaty(), [&] { wykonaj(*this); }); });
    return a;
}

void TMainForm::UtworzPolecenia() {
    const bool saPortfele = static_cast<bool>(OknoPortfela());
    std::vector<const TPolecenieGlowne*> polecenia;
    for (const TPolecenieGlowne& p : PoleceniaGlowne()) {
        if (!p.WymagaOknaPortfela || saPortfele) {
            polecenia.push_back(&p);
        }
    }

    for (const TMenu& menu : UkladMenu()) {
        if (menu.Tytul == QLatin1String("O&kna")) {
            UtworzMenuOkna();
            continue;
        }
        std::vector<const TPolecenieGlowne*> pozycje;
        std::copy_if(polecenia.begin(), polecenia.end(), std::back_inserter(pozycje),
                     [&](const TPolecenieGlowne* p) { return p->Menu == menu.Tytul; });
        if (pozycje.empty()) {
            continue;
        }
        std::stable_sort(pozycje.begin(), pozycje.end(),
                         [&](const TPolecenieGlowne* a, const TPolecenieGlowne* b) {
                             return Miejsce(menu.Pozycje, a->Tekst) < Miejsce(menu.Pozycje, b->Tekst);
                         });
        QMenu* m = menuBar()->addMenu(menu.Tytul);
        qsizetype poprzednie = -1;
        for (const TPolecenieGlowne* p : pozycje) {
            const qsizetype miejsce = Miejsce(menu.Pozycje, p->Tekst);
            const qsizetype separator = menu.Pozycje.lastIndexOf(QStringLiteral("-"), miejsce);
            if (poprzednie >= 0 && separator > poprzednie) {
                m->addSeparator();
            }
            poprzednie = miejsce;
            m->addAction(AkcjaPolecenia(*p, p->Tekst));
        }
    }

    std::vector<const TPolecenieGlowne*> przyciski;
    std::copy_if(polecenia.begin(), polecenia.end(), std::back_inserter(przyciski),
                 [](const TPolecenieGlowne* p) { return !p->Przycisk.isEmpty(); });
    std::stable_sort(przyciski.begin(), przyciski.end(),
                     [](const TPolecenieGlowne* a, const TPolecenieGlowne* b) {
                         return Miejsce(UkladPaska(), a->Przycisk) < Miejsce(UkladPaska(), b->Przycisk);
                     });
    for (const TPolecenieGlowne* p : przyciski) {
        // Its own action: a hidden button must not hide the menu item that shares its handler.
        QAction* a = AkcjaPolecenia(*p, p->Przycisk);
        a->setVisible(!p->PrzyciskUkryty);
        toolBarGlowny_->addAction(a);
    }
}

void TMainForm::UtworzMenuOkna() {
    menuOkna_ = menuBar()->addMenu(QStringLiteral("O&kna"));
    QAction* kaskadowo = menuOkna_->addAction(QStringLiteral("&Kaskadowo"));
    kaskadowo->setStatusTip(QStringLiteral("Układa okna kaskadowo"));
    connect(kaskadowo, &QAction::triggered, mdiArea_, &QMdiArea::cascadeSubWindows);
    QAction* zamknij = menuOkna_->addAction(QStringLiteral("&Zamknij okno"));
    zamknij->setStatusTip(QStringLiteral("Zamyka aktywne okno"));
    connect(zamknij, &QAction::triggered, this, [this] {
        if (QMdiSubWindow* p = mdiArea_->currentSubWindow()) {
            p->close();
        }
    });
    QAction* wszystkie = menuOkna_->addAction(QStringLiteral("Zamknij &wszystkie"));
    wszystkie->setStatusTip(QStringLiteral("Zamyka wszystkie okna"));
    connect(wszystkie, &QAction::triggered, this, &TMainForm::ZamknijWszystkieOkna);
    akcjeOkien_ = {kaskadowo, zamknij, wszystkie};
    connect(menuOkna_, &QMenu::aboutToShow, this, &TMainForm::WypelnijMenuOkna);
}

// The open child windows follow the three commands, the active one checked.
void TMainForm::WypelnijMenuOkna() {
    const QList<QAction*> akcje = menuOkna_->actions();
    for (QAction* a : akcje) {
        if (std::find(akcjeOkien_.begin(), akcjeOkien_.end(), a) == akcjeOkien_.end()) {
            menuOkna_->removeAction(a);
            delete a;
        }
    }
    const QList<QMdiSubWindow*> dzieci = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    if (dzieci.isEmpty()) {
        return;
    }
    menuOkna_->addSeparator();
    int numer = 0;
    for (QMdiSubWindow* p : dzieci) {
        QAction* a = menuOkna_->addAction(QStringLiteral("&%1 %2").arg(++numer).arg(p->windowTitle()));
        a->setCheckable(true);
        a->setChecked(p == mdiArea_->currentSubWindow());
        connect(a, &QAction::triggered, this, [this, p] { mdiArea_->setActiveSubWindow(p); });
    }
}

void TMainForm::UstawMenuOkna() {
    const bool saOkna = !mdiArea_->subWindowList().isEmpty();
    for (QAction* a : akcjeOkien_) {
        a->setEnabled(saOkna);
    }
}

void TMainForm::UtworzPasekOkien() {
    toolBarOkna_ = new QToolBar(QStringLiteral("Pasek okien"), this);
    toolBarOkna_->setObjectName(QStringLiteral("ToolBarOkna"));
    toolBarOkna_->setMovable(false);
    toolBarOkna_->setIconSize(QSize(16, 16));
    toolBarOkna_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, toolBarOkna_);

    QAction* www =
        toolBarOkna_->addAction(style()->standardIcon(QStyle::SP_DriveNetIcon), QStringLiteral("WWW"));
    www->setToolTip(QStringLiteral("WWW"));
    www->setStatusTip(QStringLiteral("Pokazuje stronę internetową producenta programu"));
    connect(www, &QAction::triggered, this, &TMainForm::ToolButtonWWWClick);

    // The three window buttons keep to the right end of the bar.
    auto* odstep = new QWidget(toolBarOkna_);
    odstep->setObjectName(QStringLiteral("Odstep"));
    odstep->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBarOkna_->addWidget(odstep);
    const auto przycisk = [this](QStyle::StandardPixmap ikona, const QString& podpowiedz,
                                 const QString& opis) {
        QAction* a = toolBarOkna_->addAction(style()->standardIcon(ikona), QString());
        a->setToolTip(podpowiedz);
        a->setStatusTip(opis);
        return a;
    };
    connect(przycisk(QStyle::SP_ArrowLeft, QStringLiteral("Poprzednie okno"),
                     QStringLiteral("Uaktywnia poprzednie okno")),
            &QAction::triggered, mdiArea_, &QMdiArea::activatePreviousSubWindow);
    connect(przycisk(QStyle::SP_ArrowRight, QStringLiteral("Następne okno"),
                     QStringLiteral("Uaktywnia następne okno")),
            &QAction::triggered, mdiArea_, &QMdiArea::activateNextSubWindow);
    connect(przycisk(QStyle::SP_TitleBarCloseButton, QStringLiteral("Zamknij okno"),
                     QStringLiteral("Zamyka aktywne okno")),
            &QAction::triggered, this, [this] {
                if (QMdiSubWindow* p = mdiArea_->currentSubWindow()) {
                    p->close();
                }
            });
}

void TMainForm::Otworz1Click() {
    TWybPortfForm* wybor = Okno<TWybPortfForm>();
    if (wybor && wybor->exec() == QDialog::Accepted) {
        OtworzOkno(wybor->SciezkaWybranego());
    }
}

void TMainForm::Zamknij1Click() {
    if (AktywnyPortfel()) {
        mdiArea_->currentSubWindow()->close();
    }
}

void TMainForm::Zapisz1Click() {
    if (TOknoPortfela* okno = AktywnyPortfel()) {
        okno->ZapiszBezPytania();
    }
}

void TMainForm::Opodatkowania1Click() {
    Komunikaty().PokazInfo(
        QStringLiteral("Funkcja naliczania podatku od dochodów kapitalowych jest nieaktywna!"));
}

void TMainForm::Ustawieniaprogramu1Click() {
    TFormUstawienia* okno = Okno<TFormUstawienia>();
    if (!okno || !MoznaEdytowacUstawienia(!mdiArea_->subWindowList().isEmpty(), Komunikaty()) ||
        !ZamknijWszystkieOkna()) {
        return;
    }
    okno->UstawKontrolki(CzytajUstawienia(TDomyslneUstawien::Wypelnianie, okno->Kontrolki()));
    if (okno->exec() == QDialog::Accepted) {
        ZapiszUstawienia(okno->Kontrolki());
        ZastosujUstawienia();
    }
}

void TMainForm::ToolButtonWWWClick() {
    if (TFormInformacjaWWW* okno = Okno<TFormInformacjaWWW>()) {
        okno->PokazStrone(QUrl(StronaProducenta));
    }
}

void TMainForm::ToolButtonKalkulatorClick() {
    const QString program = Kalkulator();
    if (!program.isEmpty()) {
        uruchom_(program, QDir::homePath());
    }
}

void TMainForm::Uruchommonitor1Click() {
    uruchom_(SciezkaMonitora(katalog_), katalog_);
}

void TMainForm::Pomoc1Click() {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(katalog_).filePath(QStringLiteral("pomoc.chm"))));
}

void TMainForm::Oprogramie1Click() {
    if (TInfoForm* okno = Okno<TInfoForm>()) {
        okno->exec();
    }
}

} // namespace merkat::gui
