#include "gui/shell/MainForm.h"

#include "gui/common/Animacja.h"
#include "gui/common/Dialogi.h"
#include "gui/common/FormCzekaj.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/LoginForm.h"
#include "gui/shell/OknoPortfela.h"
#include "gui/tools/FormUstawienia.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

const QString KluczPolozenia = QStringLiteral("Ustawienia/Polozenie_GlOkna");
const QString TekstLadowaniaBazy = QStringLiteral("Czekaj.. Trwa ładowanie bazy...");

} // namespace

TMainForm::TMainForm(const QString& katalogProgramu, IKomunikaty* komunikaty, const TWskaznik& wskaznik,
                     TOpcjeGlownegoOkna opcje)
    : katalog_(katalogProgramu), komunikatyOkien_(this),
      wstrzymane_(komunikaty ? *komunikaty : komunikatyOkien_),
      rejestr_(opcje.Rejestr ? std::move(*opcje.Rejestr) : Rejestr()),
      uklad_(opcje.Uklad ? std::move(*opcje.Uklad) : UkladProgramu()),
      zegar_(opcje.Zegar ? std::move(opcje.Zegar) : TZegar(&QDateTime::currentDateTime)),
      ustawienia_(QStringLiteral("Valdor"), QStringLiteral("MK")),
      wykonawca_(std::make_unique<TWykonawca>(Komunikaty())) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Merkat - MK"));
    UtworzWidok();
    Zegar();
    if (auto* aplikacja = qobject_cast<TAplikacja*>(QCoreApplication::instance())) {
        aplikacja->UstawKomunikaty(&Komunikaty());
    }
    if (opcje.Ladowanie && opcje.Ladowanie->KatalogProgramu() == katalog_) {
        dane_ = PrzygotujDaneStartu(katalog_, baza_, Komunikaty(), wskaznik);
        wczesne_ = std::move(opcje.Ladowanie);
        wskaznikStartu_ = wskaznik;
        wstrzymane_.Wstrzymaj();
    } else {
        dane_ = UtworzDanePowloki(katalog_, baza_, Komunikaty(), wskaznik);
    }

    connect(&timerGodzina_, &QTimer::timeout, this, &TMainForm::Zegar);
    timerGodzina_.start(1000);
    connect(&timerCopy_, &QTimer::timeout, this, &TMainForm::TimerCopyTimer);
    timerCopy_.setInterval(3 * 60000);
    connect(wykonawca_.get(), &TWykonawca::Rozpoczeto, this, &TMainForm::PracaZmieniona);
    connect(wykonawca_.get(), &TWykonawca::Zakonczono, this, &TMainForm::PracaZmieniona);

    // A registration that found no place would otherwise just be missing from the window.
    const QStringList bledy = SprawdzRejestracje(rejestr_, uklad_);
    if (!bledy.isEmpty()) {
        PokazBladWewnetrzny(Komunikaty(),
                            QStringLiteral("rejestracje nie pasują do układu okna głównego:\r") +
                                bledy.join(QLatin1Char('\r')));
    }
}

TMainForm::~TMainForm() {
    // Made without its windows: the load is taken over all the same, its messages shown (the
    // start-up gauge may be gone by now).
    wskaznikStartu_ = [](int) {
    };
    PrzejmijWczesneLadowanie();
    // Work still running uses the database and the dialogs: it stops before they go.
    wykonawca_.reset();
    // Child windows hold the quote database, a member that goes before the base class would
    // delete them.
    const QList<QMdiSubWindow*> dzieci = mdiArea_->subWindowList();
    qDeleteAll(dzieci);
    for (auto o = okna_.rbegin(); o != okna_.rend(); ++o) {
        o->reset();
    }
    okna_.clear();
    // Messages of the pack come after the dialogs are gone, over no window.
    komunikatyOkien_.UstawRodzica(nullptr);
    ZapiszDaneProgramu(katalog_, dane_.Banery, Komunikaty());
    if (auto* aplikacja = qobject_cast<TAplikacja*>(QCoreApplication::instance())) {
        if (aplikacja->Komunikaty() == &Komunikaty()) {
            aplikacja->UstawKomunikaty(nullptr);
        }
    }
}

void TMainForm::UtworzWidok() {
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    webBrowser_ = new QTextBrowser(this);
    webBrowser_->setObjectName(QStringLiteral("WebBrowser"));
    webBrowser_->setAccessibleName(QStringLiteral("Reklama"));
    webBrowser_->setFixedHeight(64);
    webBrowser_->setOpenExternalLinks(true);
    webBrowser_->hide();
    auto* srodek = new QWidget(this);
    auto* uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(mdiArea_, 1);
    uklad->addWidget(webBrowser_);
    setCentralWidget(srodek);

    // Panels added as ordinary status-bar widgets give way to a hint for as long as it is shown:
    // the bar turns into one panel with the hint and back when the hint is empty.
    panelDaty_ = new QLabel(this);
    panelDaty_->setObjectName(QStringLiteral("PanelDaty"));
    panelDaty_->setFixedWidth(230);
    panelCzasu_ = new QLabel(this);
    panelCzasu_->setObjectName(QStringLiteral("PanelCzasu"));
    panelCzasu_->setFixedWidth(70);
    panelCzasu_->setAlignment(Qt::AlignCenter);
    panelStanu_ = new QLabel(this);
    panelStanu_->setObjectName(QStringLiteral("PanelStanu"));
    panelStanu_->setMinimumWidth(50);
    for (QLabel* p : {panelDaty_, panelCzasu_, panelStanu_}) {
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    statusBar()->addWidget(panelDaty_);
    statusBar()->addWidget(panelCzasu_);
    statusBar()->addWidget(panelStanu_, 1);

    toolBarGlowny_ = new QToolBar(QStringLiteral("Pasek główny"), this);
    toolBarGlowny_->setObjectName(QStringLiteral("ToolBarGlowny"));
    toolBarGlowny_->setMovable(false);
    toolBarGlowny_->setIconSize(QSize(24, 24));
    addToolBar(Qt::LeftToolBarArea, toolBarGlowny_);
    toolBarOkna_ = new QToolBar(QStringLiteral("Pasek okien"), this);
    toolBarOkna_->setObjectName(QStringLiteral("ToolBarOkna"));
    toolBarOkna_->setMovable(false);
    toolBarOkna_->setIconSize(QSize(16, 16));
    toolBarOkna_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, toolBarOkna_);
    UtworzPolecenia();
    UstawTekstNaPrzyciskach(false);

    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &TMainForm::UstawDostepnoscPolecen);
    UstawDostepnoscPolecen();
}

void TMainForm::UtworzOkna() {
    for (const TRejestracjaOkna* o : OknaWKolejnosci(rejestr_, uklad_)) {
        if (std::unique_ptr<QWidget> okno = o->Utworz(*this)) {
            okna_.push_back(std::move(okno));
        }
    }
    komunikatyOkien_.Przypnij(Okno<TErrorDlg>(), Okno<TOkDlg>(), Okno<TYesNoBottomDlg>(),
                              Okno<TYesNoCancelBottomDlg>());
    PrzejmijWczesneLadowanie();
}

void TMainForm::PrzejmijWczesneLadowanie() {
    if (!wczesne_) {
        return;
    }
    PrzejmijBaze(baza_, *wczesne_, wstrzymane_.Cel(), wskaznikStartu_);
    wczesne_.reset();
    wskaznikStartu_ = {};
    wstrzymane_.Pusc();
}

QString TMainForm::Uzytkownik() const {
    const TLoginForm* login = Okno<TLoginForm>();
    return login ? login->EditUzytkownik()->text() : QString();
}

QWidget* TMainForm::OknoKlasy(const QMetaObject& klasa) const {
    for (const auto& o : okna_) {
        if (o->metaObject() == &klasa) {
            return o.get();
        }
    }
    return nullptr;
}

QColor TMainForm::KolorPanelu() const {
    return palette().color(QPalette::Button);
}

QColor TMainForm::KolorEdycji() const {
    return palette().color(QPalette::Base);
}

QMdiSubWindow* TMainForm::DodajOknoPotomne(QWidget* okno) {
    okno->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* podokno = mdiArea_->addSubWindow(okno);
    // The last window's close leaves no active one; the commands follow once it is gone.
    connect(podokno, &QObject::destroyed, this, &TMainForm::UstawDostepnoscPolecen, Qt::QueuedConnection);
    UstawDostepnoscPolecen();
    return podokno;
}

QList<QMdiSubWindow*> TMainForm::OknaPotomne() const {
    return mdiArea_->subWindowList(QMdiArea::CreationOrder);
}

QMdiSubWindow* TMainForm::AktywneOkno() const {
    return mdiArea_->currentSubWindow();
}

void TMainForm::UaktywnijSasiednieOkno(bool nastepne) {
    if (nastepne) {
        mdiArea_->activateNextSubWindow();
    } else {
        mdiArea_->activatePreviousSubWindow();
    }
}

void TMainForm::UlozOknaKaskadowo() {
    mdiArea_->cascadeSubWindows();
}

std::vector<TOknoPortfela*> TMainForm::OknaPortfeli() const {
    std::vector<TOknoPortfela*> w;
    for (QMdiSubWindow* p : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* o = qobject_cast<TOknoPortfela*>(p->widget())) {
            w.push_back(o);
        }
    }
    return w;
}

TOknoPortfela* TMainForm::AktywnyPortfel() const {
    const QMdiSubWindow* p = mdiArea_->currentSubWindow();
    return p ? qobject_cast<TOknoPortfela*>(p->widget()) : nullptr;
}

void TMainForm::OtworzOkno(const QString& sciezka) {
    for (QMdiSubWindow* p : mdiArea_->subWindowList()) {
        const auto* o = qobject_cast<TOknoPortfela*>(p->widget());
        if (o && o->Sciezka() == sciezka) {
            mdiArea_->setActiveSubWindow(p);
            return;
        }
    }
    if (rejestr_.OknaPortfela.empty() || !rejestr_.OknaPortfela.front().Utworz) {
        return;
    }
    std::unique_ptr<TOknoPortfela> nowe = rejestr_.OknaPortfela.front().Utworz(*this);
    TOknoPortfela* okno = nowe.get();
    QMdiSubWindow* podokno = DodajOknoPotomne(nowe.release());
    okno->UstawTekstNaPrzyciskach(tekstNaPrzyciskach_);
    podokno->showMaximized();
    okno->UstawBaze(baza_);
    okno->OtworzPlik(sciezka);
    okno->Zaladuj();
}

bool TMainForm::ZamknijWszystkieOkna() {
    const QList<QMdiSubWindow*> dzieci = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    bool wszystkie = true;
    for (auto p = dzieci.rbegin(); p != dzieci.rend(); ++p) {
        wszystkie = (*p)->close() && wszystkie;
    }
    return wszystkie;
}

void TMainForm::PrzeladujBaze(std::function<void(bool udane)> potem) {
    auto udane = std::make_shared<bool>(false);
    TWidokPracy widok;
    widok.Opis = panelStanu_;
    widok.Tekst = TekstLadowaniaBazy;
    widok.Klepsydra = true;
    const bool ruszyla = wykonawca_->Uruchom(
        [this, udane](const TPostep& postep, IKomunikaty& komunikaty) {
            *udane = merkat::PrzeladujBaze(baza_, katalog_, komunikaty, postep);
        },
        [this, udane, potem](const TKoniecPracy& koniec) {
            if (TFormCzekaj* czekaj = Okno<TFormCzekaj>()) {
                czekaj->Ukryj();
            }
            const bool bezWyjatku = ObsluzBledy(Komunikaty(), [&] {
                if (koniec.Wyjatek) {
                    std::rethrow_exception(koniec.Wyjatek);
                }
            });
            if (potem) {
                potem(*udane && bezWyjatku);
            }
        },
        widok);
    if (!ruszyla) {
        if (potem) {
            potem(false);
        }
        return;
    }
    if (TFormCzekaj* czekaj = Okno<TFormCzekaj>()) {
        czekaj->Pokaz(QStringLiteral("Ładowanie bazy kursów..."));
    }
}

// Nothing that reaches the data may run beside the work: the commands, the child windows.
void TMainForm::PracaZmieniona() {
    const bool wolny = !wykonawca_->Pracuje();
    menuBar()->setEnabled(wolny);
    toolBarGlowny_->setEnabled(wolny);
    toolBarOkna_->setEnabled(wolny);
    mdiArea_->setEnabled(wolny);
    if (wolny && kopiaZalegla_) {
        TimerCopyTimer();
    }
}

void TMainForm::ZastosujUstawienia() {
    TFormUstawienia* okno = Okno<TFormUstawienia>();
    const TUstawienia u =
        CzytajUstawienia(TDomyslneUstawien::Stosowanie, okno ? okno->Kontrolki() : TUstawienia{});
    if (okno) {
        okno->UstawKontrolki(u);
    }
    const TStanPoUstawieniach stan = merkat::ZastosujUstawienia(u, katalog_, uruchom_);
    timerCopy_.setInterval(stan.OkresKopiiMs);
    if (stan.KopieWlaczone) {
        timerCopy_.start();
    } else {
        timerCopy_.stop();
    }
    UstawTekstNaPrzyciskach(stan.TekstNaPrzyciskach);
    if (!stan.BladAutostartu.isEmpty()) {
        PokazBladWewnetrzny(Komunikaty(), stan.BladAutostartu);
    }
}

void TMainForm::UstawTekstNaPrzyciskach(bool tekst) {
    tekstNaPrzyciskach_ = tekst;
    toolBarGlowny_->setToolButtonStyle(tekst ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    const QSize przycisk = tekst ? QSize(84, 54)
                                 : QSize(TStanPoUstawieniach::RozmiarPrzyciskuBezTekstu,
                                         TStanPoUstawieniach::RozmiarPrzyciskuBezTekstu);
    for (QAction* a : toolBarGlowny_->actions()) {
        if (QWidget* w = toolBarGlowny_->widgetForAction(a)) {
            w->setFixedSize(przycisk);
        }
    }
    toolBarGlowny_->setFixedWidth(tekst ? przycisk.width() + 8
                                        : TStanPoUstawieniach::SzerokoscPaskaBezTekstu);
    UstawNazwyPrzyciskow();
}

void TMainForm::PrzywrocPolozenie() {
    const QByteArray polozenie = ustawienia_.value(KluczPolozenia).toByteArray();
    if (polozenie.isEmpty() || !restoreGeometry(polozenie)) {
        resize(1000, 700);
    }
}

void TMainForm::PokazBaner() {
    const QString baner = QDir(katalog_).filePath(QStringLiteral("dane/banner.swf"));
    PokazPlik(*webBrowser_, baner);
    // Without a banner the pane would be an empty strip across the window.
    webBrowser_->setVisible(QFileInfo(baner).isFile());
}

void TMainForm::Przywolaj() {
    if (!isVisible()) {
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TMainForm::Zegar() {
    const QDateTime teraz = zegar_();
    panelCzasu_->setText(teraz.time().toString(QStringLiteral("HH:mm:ss")));
    if (teraz.date() != dzien_) {
        dzien_ = teraz.date();
        panelDaty_->setText(TekstDatyPaska(dzien_));
    }
}

void TMainForm::TimerCopyTimer() {
    if (wykonawca_->Pracuje()) {
        kopiaZalegla_ = true;
        return;
    }
    kopiaZalegla_ = false;
    // One portfolio that cannot be written does not keep the others from their copies.
    for (TOknoPortfela* okno : OknaPortfeli()) {
        ObsluzBledy(Komunikaty(), [&] { ZapiszKopieZapasowa(okno->Portfel(), okno->Sciezka(), katalog_); });
    }
}

void TMainForm::closeEvent(QCloseEvent* e) {
    for (TOknoPortfela* okno : OknaPortfeli()) {
        if (!okno->MoznaZamknac()) {
            e->ignore();
            return;
        }
    }
    zamykanie_ = true;
    timerGodzina_.stop();
    timerCopy_.stop();
    // The portfolio windows have agreed; they go with the main window without asking again.
    const QList<QMdiSubWindow*> dzieci = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    for (auto p = dzieci.rbegin(); p != dzieci.rend(); ++p) {
        if (!qobject_cast<TOknoPortfela*>((*p)->widget())) {
            try {
                (*p)->close();
            } catch (...) {
                // Shutdown goes on whatever a closing window throws.
            }
        }
    }
    OproznijTmp(katalog_);
    ustawienia_.setValue(KluczPolozenia, saveGeometry());
    e->accept();
    Q_EMIT Zamknieto();
}

} // namespace merkat::gui
