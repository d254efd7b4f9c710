#include "gui/shell/Program.h"

#include "core/common/NumeryBledow.h"
#include "core/shell/DaneProgramu.h"
#include "core/shell/Logowanie.h"
#include "gui/common/FormCzekaj.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/LoginForm.h"
#include "gui/shell/Logo.h"
#include "gui/shell/MainForm.h"
#include "gui/shell/SygnalZakonczenia.h"

#include <QCoreApplication>
#include <QScreen>

#include <utility>

namespace merkat::gui {

TProgram::TProgram(const QString& katalogProgramu, IKomunikaty* komunikaty, TOpcjeGlownegoOkna opcje)
    : katalog_(katalogProgramu), komunikaty_(komunikaty), opcje_(std::move(opcje)),
      sygnal_(std::make_unique<TSygnalZakonczenia>()) {
    // A request to end closes what is open: the login (the run then ends as a cancelled login
    // does) or the main window, whose portfolio windows may still ask to save.
    // One that comes during start-up, before either is shown, is carried out once there is one.
    QObject::connect(sygnal_.get(), &TSygnalZakonczenia::Odebrano, [this] {
        zadanoKonca_ = true;
        QApplication::closeAllWindows();
    });
}

TProgram::~TProgram() {
    // Reverse creation order: the main window takes the windows made after it with it and packs
    // the data files last.
    mainForm_.reset();
    logo_.reset();
    sygnal_.reset();
}

bool TProgram::Uruchom() {
    // The quote database, the longest step, loads on its own thread meanwhile (unless an early
    // load of this root runs already).
    if (!opcje_.Ladowanie || opcje_.Ladowanie->KatalogProgramu() != katalog_) {
        opcje_.Ladowanie = std::make_shared<TWczesneLadowanie>(katalog_);
    }
    logo_ = std::make_unique<TLogo>();
    logo_->show();
    logo_->UstawWskaznik(0);
    mainForm_ = std::make_unique<TMainForm>(
        katalog_, komunikaty_, [this](int p) { logo_->UstawWskaznik(p); }, std::move(opcje_));
    mainForm_->UtworzOkna();

    logo_->UstawWskaznik(90);
    logo_->UstawWskaznik(94);
    logo_->UstawWskaznik(95);
    mainForm_->Zegar();

    bool zalogowano = false;
    TLoginForm* okno = mainForm_->Okno<TLoginForm>();
    TPasswordDlgWer* weryfikacja = mainForm_->Okno<TPasswordDlgWer>();
    if (okno && weryfikacja && !zadanoKonca_) {
        // An input/output error here is shown as one nobody caught; the program does not go on
        // without a login.
        ObsluzBledy(mainForm_->Komunikaty(), [&] {
            TLogowanie logowanie(katalog_, mainForm_->Komunikaty());
            zalogowano = ZalogujWOknach(logowanie, *okno, *weryfikacja, [this] {
                logo_->UstawWskaznik(97);
                logo_->hide();
                UstawIkoneProgramu();
            });
        });
    }
    logo_->UstawWskaznik(97);
    logo_->UstawWskaznik(100);
    logo_->hide();
    if (!zalogowano) {
        // Nothing of the run is kept: the plain copies go, the data files are packed as at exit.
        OproznijTmp(katalog_);
        return false;
    }
    PokazMainForm();
    UstawIkoneProgramu();
    zalogowano_ = true;
    for (auto& zadanie : std::exchange(zadania_, {})) {
        zadanie(*mainForm_);
    }
    if (zadanoKonca_) {
        QMetaObject::invokeMethod(mainForm_.get(), &QWidget::close, Qt::QueuedConnection);
    }
    return true;
}

void TProgram::PoZalogowaniu(std::function<void(ISrodowiskoOkien&)> zadanie) {
    if (zalogowano_ && mainForm_) {
        zadanie(*mainForm_);
    } else {
        zadania_.push_back(std::move(zadanie));
    }
}

void TProgram::PokazMainForm() {
    TMainForm* m = mainForm_.get();
    m->PrzywrocPolozenie();
    const QScreen* ekran = m->screen();
    const bool waski = ekran && ekran->geometry().width() < 900;
    if (m->PierwszeUruchomienie() || waski) {
        m->showMaximized();
    } else {
        m->show();
    }

    if (TFormBaza* baza = m->Okno<TFormBaza>()) {
        try {
            baza->Pokaz(QString());
            baza->Ukryj();
        } catch (const std::exception&) {
            m->Komunikaty().PokazBlad(Blad::StanBazy.Tekst(), Blad::StanBazy.Numer());
        }
    }
    if (waski) {
        m->showMaximized();
    }
    m->PokazBaner();
    m->ZastosujUstawienia();
}

void ZakonczBiegPoZamknieciu(TMainForm& mainForm) {
    QObject::connect(
        &mainForm, &TMainForm::Zamknieto, QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
}

} // namespace merkat::gui
