#include "gui/portfolio/PortfelForm.h"

#include "core/common/Komunikaty.h"
#include "core/market/ListKursow.h"
#include "core/portfolio/EdytorStanuPoczatkowego.h"
#include "core/tools/Ustawienia.h"
#include "gui/common/FormNazwa.h"
#include "gui/common/IkonyStylu.h"
#include "gui/fees/FormDepozyt.h"
#include "gui/portfolio/EksportOperacji.h"
#include "gui/portfolio/FormEdSPoczPort.h"
#include "gui/portfolio/FormOp.h"
#include "gui/portfolio/PanelObrotu.h"
#include "gui/portfolio/PanelOperacji.h"
#include "gui/portfolio/PanelRaportow.h"
#include "gui/portfolio/PanelTransakcji.h"
#include "gui/portfolio/PanelUstawien.h"
#include "gui/portfolio/PanelWykresow.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"
#include "gui/tools/FormKalkPopUp.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace merkat::gui {
namespace {

QString Krotka(const QString& podpowiedz) {
    return podpowiedz.section(QLatin1Char('|'), 0, 0);
}

QString Dluga(const QString& podpowiedz) {
    return podpowiedz.section(QLatin1Char('|'), 1);
}

} // namespace

TPortfelForm::TPortfelForm(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : TOknoPortfela(rodzic), srodowisko_(srodowisko) {
    setObjectName(QStringLiteral("PortfelForm"));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, srodowisko_.KolorPanelu());
    paleta.setColor(QPalette::Base, srodowisko_.KolorEdycji());
    setPalette(paleta);
    setAutoFillBackground(true);
    setWindowIcon(IkonaStylu(style(), QStyle::SP_FileDialogDetailedView));

    strony_ = new QStackedWidget(this);
    strony_->setObjectName(QStringLiteral("Strony"));
    panelTrans_ = new TPanelTransakcji(srodowisko_, strony_);
    panelTrans_->setObjectName(QStringLiteral("PanelTrans"));
    panelTrans_->CzytajSzerokosci();
    // The entry panels under the transaction list and the ledger; each button's rebuild is shown.
    panelA_ = new TPanelObrotu(panelTrans_->Zakladki(), panelTrans_->ListaTransakcji(), panelTrans_);
    panelB_ = new TPanelOperacji(panelTrans_->Zakladki(), panelTrans_->ListaKasy(), panelTrans_);
    panelTrans_->DodajPodListe(0, panelA_);
    panelTrans_->DodajPodListe(1, panelB_);
    const auto poZmianie = [this] {
        PoPrzeliczeniu();
        panelUst_->Wypelnij(); // the foundation date may have moved
    };
    const auto kalkulator = [this](QWidget* b, const QString& t) {
        return Kalkulator(b, t);
    };
    panelA_->PoZmianie = panelB_->PoZmianie = poZmianie;
    panelA_->Kalkulator = panelB_->Kalkulator = kalkulator;
    panelA_->OknoDepozytow = [this](const QString& k) {
        return PokazDepozytyKontraktu(k);
    };
    panelA_->WyczyscPanelFinansowy = [this] {
        panelB_->Wyczysc();
    };
    panelB_->MIWyczysc = [this] {
        if (TPanelPapierow* a = panelA_->Kontroler()) {
            a->MIWyczyscClick();
            panelA_->Odswiez();
        }
    };

    new TEksportOperacji(srodowisko_, panelTrans_->ListaKasy(),
                         [this] { return otwarty_ ? &model_->Stan().Kasa() : nullptr; });

    // The reports and charts pages and the deposit window are made when first shown: most
    // openings never visit them, and the charts page alone costs as much to make as the rest.
    panelUst_ = new TPanelUstawien(strony_);
    strony_->addWidget(panelTrans_);
    strony_->addWidget(panelUst_);
    strony_->setCurrentWidget(panelTrans_);

    pasek_ = new QToolBar(QStringLiteral("Strony portfela"), this);
    pasek_->setObjectName(QStringLiteral("ToolBarPortfela"));
    pasek_->setOrientation(Qt::Vertical);
    pasek_->setMovable(false);
    pasek_->setFloatable(false);
    pasek_->setIconSize(QSize(24, 24));
    // The bar's own button for what does not fit shows only on a window too low for the four.
    if (auto* wiecej = pasek_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        wiecej->setAccessibleName(QStringLiteral("Więcej stron"));
    }
    przyciski_ = new QButtonGroup(this);
    przyciski_->setExclusive(true);
    UtworzPrzycisk(TStronaPortfela::Transakcje, "ToolButtonTransakcje", QStringLiteral("Transakcje"),
                   QStringLiteral("Transakcje...|Wykaz operacji oraz skład portfela"),
                   QStyle::SP_FileDialogDetailedView);
    UtworzPrzycisk(TStronaPortfela::Raporty, "ToolButtonRaporty", QStringLiteral("Raporty"),
                   QStringLiteral("Raporty...|Standartowe raporty"), QStyle::SP_FileDialogContentsView);
    UtworzPrzycisk(TStronaPortfela::Wykresy, "ToolButtonWykresy", QStringLiteral("Wykresy"),
                   QStringLiteral("Wykresy...|Wykresy składu i indeksu portfela"),
                   QStyle::SP_FileDialogInfoView);
    UtworzPrzycisk(TStronaPortfela::Ustawienia, "ToolButtonInfo", QStringLiteral("Ustawienia"),
                   QStringLiteral("Ustawienia...|Zmiana ustawień portfela"), QStyle::SP_FileDialogListView);

    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(strony_, 1);
    uklad->addWidget(pasek_);

    if (QWidget* glowne = srodowisko_.RodzicDialogow()) {
        resize(std::max(glowne->width() - 100, 200), std::max(glowne->height() - 100, 150));
    }
    UstawTekstNaPrzyciskach(srodowisko_.TekstNaPrzyciskach());
    UtworzModel(srodowisko_.Baza());
    ZaznaczPrzycisk();
}

TPortfelForm::~TPortfelForm() {
    // A window that goes with the program (asked, but never closed on its own) keeps its widths too.
    if (!zamkniety_) {
        panelTrans_->ZapiszSzerokosci();
    }
}

QToolButton* TPortfelForm::UtworzPrzycisk(TStronaPortfela strona, const char* nazwa, const QString& tekst,
                                          const QString& podpowiedz, QStyle::StandardPixmap ikona) {
    auto* b = new QToolButton(pasek_);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(tekst);
    b->setIcon(IkonaStylu(style(), ikona));
    b->setToolTip(Krotka(podpowiedz));
    b->setStatusTip(Dluga(podpowiedz));
    b->setCheckable(true);
    b->setAutoRaise(true);
    pasek_->addWidget(b);
    przyciski_->addButton(b, static_cast<int>(strona));
    przyciskiStron_[static_cast<std::size_t>(strona)] = b;
    connect(b, &QToolButton::clicked, this, [this, strona] { PokazStrone(strona); });
    return b;
}

void TPortfelForm::UstawTekstNaPrzyciskach(bool tekst) {
    tekstNaPrzyciskach_ = tekst;
    const QSize rozmiar = tekst ? QSize(84, 54)
                                : QSize(TStanPoUstawieniach::RozmiarPrzyciskuBezTekstu,
                                        TStanPoUstawieniach::RozmiarPrzyciskuBezTekstu);
    for (QToolButton* b : przyciskiStron_) {
        b->setToolButtonStyle(tekst ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        b->setFixedSize(rozmiar);
    }
    pasek_->setFixedWidth(tekst ? rozmiar.width() + 8 : TStanPoUstawieniach::SzerokoscPaskaBezTekstu);
    UstawNazwyPrzyciskow();
}

// A button is named by the caption it shows; without captions, by its tool tip.
void TPortfelForm::UstawNazwyPrzyciskow() {
    for (QToolButton* b : przyciskiStron_) {
        b->setAccessibleName(tekstNaPrzyciskach_ ? b->text() : b->toolTip());
    }
}

void TPortfelForm::UtworzModel(TListKursow& baza) {
    baza_ = &baza;
    model_ = std::make_unique<TModelPortfela>(srodowisko_.KatalogProgramu(), baza, srodowisko_.Komunikaty());
    // TFormNazwa: the window made once when there is one.
    model_->PytanieONazwe = [this](const QString& nazwa) -> std::optional<QString> {
        if (TFormNazwa* f = srodowisko_.Okno<TFormNazwa>()) {
            return f->Zapytaj(nazwa);
        }
        TFormNazwa f(srodowisko_.RodzicDialogow());
        return f.Zapytaj(nazwa);
    };
    panelUst_->Przypnij(*model_);
    panelUst_->StanPoczatkowy = [this] {
        EdytujStanPoczatkowy();
    };
    panelA_->Przypnij(*model_, baza, srodowisko_.Komunikaty());
    panelB_->Przypnij(*model_, srodowisko_.Komunikaty(), PytanieONowaOperacjeOkna(srodowisko_));
    if (panelWykr_) {
        panelWykr_->Przypnij(model_->Stan(), baza);
    }
}

TPanelRaportow& TPortfelForm::StronaRaportow() {
    if (!panelRap_) {
        panelRap_ = new TPanelRaportow(srodowisko_, strony_);
        strony_->addWidget(panelRap_);
        if (otwarty_) {
            panelRap_->PokazNaglowek(model_->Naglowek());
        }
    }
    return *panelRap_;
}

TPanelWykresow& TPortfelForm::StronaWykresow() {
    if (!panelWykr_) {
        panelWykr_ = new TPanelWykresow(srodowisko_, strony_);
        panelWykr_->setObjectName(QStringLiteral("PanelWykr"));
        panelWykr_->setAccessibleName(QStringLiteral("Wykresy"));
        strony_->addWidget(panelWykr_);
        panelWykr_->Przypnij(model_->Stan(), *baza_);
        if (zaladowany_) {
            panelWykr_->PoOtwarciu();
        }
    }
    return *panelWykr_;
}

TFormDepozyt& TPortfelForm::FormDepozytu() {
    if (!formDepozyt_) {
        formDepozyt_ = new TFormDepozyt(srodowisko_, this);
    }
    return *formDepozyt_;
}

void TPortfelForm::UstawBaze(TListKursow& baza) {
    // The model holds the database it was made with; a file opened already keeps it.
    if (&baza != baza_ && !otwarty_) {
        UtworzModel(baza);
    }
}

void TPortfelForm::OtworzPlik(const QString& sciezka) {
    model_->Stan().PytanieOKurs = PytanieOKursOkna(srodowisko_);
    otwarty_ = false;
    ObsluzBledy(srodowisko_.Komunikaty(), [&] { otwarty_ = model_->OtworzPlik(sciezka); });
    if (otwarty_) {
        if (panelRap_) {
            panelRap_->PokazNaglowek(model_->Naglowek());
        }
        panelUst_->Wypelnij();
    }
}

void TPortfelForm::Zaladuj() {
    // A file that could not be read leaves no window: an empty portfolio saved later would
    // replace it.
    if (!otwarty_) {
        if (podokno_) {
            podokno_->close();
        } else {
            close();
        }
        return;
    }
    ObsluzBledy(srodowisko_.Komunikaty(), [&] { model_->Zaladuj(); });
    PoPrzeliczeniu();
    panelA_->Zaladuj();
    panelB_->Odswiez();
    panelUst_->Wypelnij();
    zaladowany_ = true;
    if (panelWykr_) {
        panelWykr_->PoOtwarciu();
    }
}

QString TPortfelForm::Sciezka() const {
    return model_->Stan().SciezkaPortfela;
}

TPlikPortfela& TPortfelForm::Portfel() {
    return model_->Portfel();
}

void TPortfelForm::PoPrzeliczeniu() {
    panelTrans_->Pokaz(model_->Stan());
    if (panelRap_) {
        panelRap_->PokazNaglowek(model_->Naglowek());
    }
    setWindowTitle(model_->Portfel().Nazwa.Tekst());
}

QWidget* TPortfelForm::Panel(TStronaPortfela strona) {
    switch (strona) {
    case TStronaPortfela::Transakcje:
        return panelTrans_;
    case TStronaPortfela::Raporty:
        return &StronaRaportow();
    case TStronaPortfela::Wykresy:
        return &StronaWykresow();
    case TStronaPortfela::Ustawienia:
        return panelUst_;
    }
    return panelTrans_;
}

void TPortfelForm::ZaznaczPrzycisk() {
    przyciskiStron_[static_cast<std::size_t>(model_->Strona())]->setChecked(true);
}

void TPortfelForm::PokazStrone(TStronaPortfela strona) {
    const TStanPortfela& stan = model_->Stan();
    // Leaving the settings page with changes saves after asking, and rebuilds on every answer.
    const bool przebudowa = otwarty_ && strona != model_->Strona() &&
                            model_->Strona() == TStronaPortfela::Ustawienia &&
                            (stan.ZmianyUstawien || stan.ZmianyOperacji);
    const TPrzejscieStrony przejscie = model_->PokazStrone(strona);
    if (przebudowa) {
        PoPrzeliczeniu();
    }
    if (przejscie.Pokazana && model_->Strona() == TStronaPortfela::Raporty && otwarty_) {
        StronaRaportow().Przelicz(model_->Stan(), *baza_);
    }
    if (przejscie.Pokazana || przebudowa) {
        // Showing the settings page refilled its commission choices; after a save the name may
        // be the one the prompt gave.
        panelUst_->Wypelnij();
    }
    strony_->setCurrentWidget(Panel(model_->Strona()));
    ZaznaczPrzycisk();
    if (przejscie.Pokazana && model_->Strona() == TStronaPortfela::Wykresy) {
        StronaWykresow().Pokaz(przejscie.Przeliczyc);
    }
}

int TPortfelForm::PrzeladujPortfel() {
    const int odpowiedz = model_->PrzeladujPortfel();
    PoPrzeliczeniu();
    panelUst_->Wypelnij();
    return odpowiedz;
}

void TPortfelForm::ZapiszBezPytania() {
    if (!otwarty_) {
        return;
    }
    model_->ZapiszPortfel();
    setWindowTitle(model_->Portfel().Nazwa.Tekst());
    panelUst_->Wypelnij();
}

// "Depozytów zabezpieczających ...": the futures of the database in the "NAZWA:" choice, the
// portfolio's table, shown modally. An OK wrote the table, which the rebuild then reads.
void TPortfelForm::PokazDepozyty() {
    if (!otwarty_) {
        return;
    }
    FormDepozytu().WypelnijListe(baza_->WypelnijListe(TypKontraktow));
    const QString nazwa = model_->Portfel().Nazwa.Tekst();
    if (!ObsluzBledy(srodowisko_.Komunikaty(), [&] { FormDepozytu().WczytajDepozyty(nazwa); })) {
        return;
    }
    if (FormDepozytu().Pokaz() != QDialog::Accepted) {
        return;
    }
    ObsluzBledy(srodowisko_.Komunikaty(), [&] {
        model_->Stan().Depozyty.WczytajDepozyty(nazwa);
        model_->Stan().OrganizujTabPos();
    });
    PoPrzeliczeniu();
}

bool TPortfelForm::PokazDepozytyKontraktu(const QString& kontrakt) {
    FormDepozytu().WypelnijListe(baza_->WypelnijListe(TypKontraktow));
    const QString nazwa = model_->Portfel().Nazwa.Tekst();
    if (!ObsluzBledy(srodowisko_.Komunikaty(), [&] { FormDepozytu().WczytajDepozyty(nazwa); }) ||
        FormDepozytu().Pokaz(kontrakt) != QDialog::Accepted) {
        return false;
    }
    return ObsluzBledy(srodowisko_.Komunikaty(), [&] { model_->Stan().Depozyty.WczytajDepozyty(nazwa); });
}

void TPortfelForm::EdytujStanPoczatkowy() {
    if (!otwarty_) {
        return;
    }
    TEdytorStanuPoczatkowego edytor(model_->Stan(), *baza_, srodowisko_.Komunikaty());
    TFormEdSPoczPort okno(edytor, this);
    okno.Kalkulator = [this](QWidget* b, const QString& t) {
        return Kalkulator(b, t);
    };
    okno.exec();
    ObsluzBledy(srodowisko_.Komunikaty(), [&] { PoEdycjiStanuPoczatkowego(*model_, edytor); });
    if (edytor.Zmiany()) {
        PoPrzeliczeniu();
        panelUst_->Wypelnij();
    }
}

// The program's pop-up calculator; a window without the program's windows makes its own.
TWynikKalkulatora TPortfelForm::Kalkulator(QWidget* przycisk, const QString& tekst) {
    if (TFormKalkPopUp* k = srodowisko_.Okno<TFormKalkPopUp>()) {
        return k->PopUpWindow(przycisk, tekst);
    }
    TFormKalkPopUp k(srodowisko_.Komunikaty(), this);
    return k.PopUpWindow(przycisk, tekst);
}

bool TPortfelForm::MoznaZamknac() {
    const bool mozna = model_->FormCloseQuery();
    // The program's shutdown asks every window before any closes; one that refuses keeps them all
    // open, and an open window must not rebuild as a closing one (deposits of 0 %). Closing is
    // marked when the window really goes.
    model_->Stan().Zamykanie = false;
    if (mozna) {
        setWindowTitle(model_->Portfel().Nazwa.Tekst());
    }
    return mozna;
}

void TPortfelForm::FormClose() {
    panelTrans_->ZapiszSzerokosci();
    model_->FormClose();
    zamkniety_ = true;
}

void TPortfelForm::closeEvent(QCloseEvent* e) {
    if (zamkniety_ || !MoznaZamknac()) {
        e->setAccepted(zamkniety_);
        return;
    }
    FormClose();
    e->accept();
}

bool TPortfelForm::event(QEvent* e) {
    if (e->type() == QEvent::ParentChange) {
        PilnujMaksymalizacji();
    }
    return TOknoPortfela::event(e);
}

// Whenever the window is activated it is maximised.
void TPortfelForm::PilnujMaksymalizacji() {
    auto* podokno = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (podokno == podokno_) {
        return;
    }
    if (podokno_) {
        disconnect(podokno_, nullptr, this, nullptr);
    }
    podokno_ = podokno;
    if (podokno) {
        connect(podokno, &QMdiSubWindow::windowStateChanged, this,
                [podokno](Qt::WindowStates stary, Qt::WindowStates nowy) {
                    if ((nowy & Qt::WindowActive) && !(stary & Qt::WindowActive) &&
                        !(nowy & Qt::WindowMaximized)) {
                        podokno->showMaximized();
                    }
                });
    }
}

namespace {

// The window OtworzOkno makes for every portfolio opened.
const bool zarejestrowane = RejestrujOknoPortfela(
    [](ISrodowiskoOkien& s) -> std::unique_ptr<TOknoPortfela> { return std::make_unique<TPortfelForm>(s); });

} // namespace

} // namespace merkat::gui
