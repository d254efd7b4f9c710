#include "gui/portfolio/PanelRaportow.h"

#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/portfolio/RaportKasowy.h"
#include "core/portfolio/RaportOperacji.h"
#include "core/portfolio/StanPortfela.h"
#include "core/portfolio/Stopy.h"
#include "core/report/PiszRtf.h"
#include "gui/common/IkonyStylu.h"
#include "gui/portfolio/UstRapDlg.h"
#include "gui/portfolio/WidokDokumentu.h"
#include "gui/portfolio/ZakladkaPit38.h"
#include "gui/shell/SrodowiskoOkien.h"
#include "render/DokumentQt.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

struct TOpisZakladki {
    const char* Zakladka;
    const char* Pole;
    const char* Tytul;
};

// The tabs of a report alone; "PIT-38" after them has its year and deduction above the report.
constexpr std::array<TOpisZakladki, TPanelRaportow::Pit38> Zakladki{{
    {"TabSheetPortRap", "RichEditInfo", "Portfel"},
    {"TabSheetOpPap", "RichEditOpPap", "Operacje na papierach"},
    {"TabSheetOpFinRap", "RichEditOpFin", "Operacje finansowe"},
    {"TabSheetStopyRap", "RichEditRapStopy", "Stopy zwrotu z inwestycji"},
    {"TabSheetZyskZPap", "RichEditObPap", "Zamknięte pozycje"},
}};

} // namespace

TPanelRaportow::TPanelRaportow(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QWidget(rodzic), srodowisko_(srodowisko) {
    setObjectName(QStringLiteral("PanelRap"));
    setAccessibleName(QStringLiteral("Raporty"));
    UstawDrukarke = [this](QPrinter& drukarka) {
        QPrintDialog dialog(&drukarka, srodowisko_.RodzicDialogow());
        return dialog.exec() == QDialog::Accepted;
    };
    WybierzPlik = DialogZapisu(srodowisko_.RodzicDialogow());
    PokazUstawienia = [](TUstRapDlg& dialog) {
        return dialog.exec();
    };

    pasek_ = new QToolBar(QStringLiteral("Raporty"), this);
    pasek_->setObjectName(QStringLiteral("ToolBarRap"));
    pasek_->setMovable(false);
    pasek_->setFloatable(false);
    pasek_->setIconSize(QSize(16, 16));
    pasek_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The bar's own button for what does not fit shows only on a narrow window.
    if (auto* wiecej = pasek_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        wiecej->setAccessibleName(QStringLiteral("Więcej przycisków"));
    }
    connect(Przycisk("ToolButtonDrukRaport", QStringLiteral("Drukuj"),
                     QStringLiteral("Drukuj|Drukuje aktywny raport..."), QStyle::SP_DialogApplyButton),
            &QToolButton::clicked, this, &TPanelRaportow::Drukuj);
    connect(Przycisk("ToolButtonZapRaport", QStringLiteral("Zapisz"),
                     QStringLiteral("Zapisz|Zapisuje raport w formacie RTF..."), QStyle::SP_DialogSaveButton),
            &QToolButton::clicked, this, &TPanelRaportow::Zapisz);
    connect(Przycisk("ToolButtonZapPdf", QStringLiteral("Zapisz jako PDF..."),
                     QStringLiteral("Zapisz jako PDF...|Zapisuje raport w formacie PDF..."),
                     QStyle::SP_FileIcon),
            &QToolButton::clicked, this, &TPanelRaportow::ZapiszJakoPdf);
    QToolButton* ustawienia =
        Przycisk("ToolButtonUstRap", QStringLiteral("Ustawienia"),
                 QStringLiteral("Opcje|pozwala skonfigurować wykres..."), QStyle::SP_FileDialogDetailedView);
    connect(ustawienia, &QToolButton::clicked, this, &TPanelRaportow::Ustawienia);
    // A widget on a tool bar is shown and hidden through its action.
    for (QAction* a : pasek_->actions()) {
        if (pasek_->widgetForAction(a) == ustawienia) {
            ustawieniaAkcja_ = a;
        }
    }

    zakladki_ = new QTabWidget(this);
    zakladki_->setObjectName(QStringLiteral("PageControlRap"));
    zakladki_->setDocumentMode(true);
    for (std::size_t i = 0; i < Zakladki.size(); ++i) {
        const TOpisZakladki& z = Zakladki[i];
        auto* strona = new QWidget(zakladki_);
        strona->setObjectName(QString::fromLatin1(z.Zakladka));
        auto* pole = new QTextEdit(strona);
        pole->setObjectName(QString::fromLatin1(z.Pole));
        pole->setAccessibleName(QString::fromUtf8(z.Tytul));
        pole->setReadOnly(true);
        pole->setLineWrapMode(QTextEdit::NoWrap);
        pole->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* uklad = new QVBoxLayout(strona);
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->addWidget(pole);
        zakladki_->addTab(strona, QString::fromUtf8(z.Tytul));
        pola_[i] = pole;
    }
    zakladkaPit_ = new TZakladkaPit38(srodowisko_.Komunikaty(), zakladki_);
    zakladkaPit_->setObjectName(QStringLiteral("TabSheetPit38"));
    zakladki_->addTab(zakladkaPit_, QStringLiteral("PIT-38"));
    pola_[Pit38] = &zakladkaPit_->Pole();
    connect(zakladkaPit_, &TZakladkaPit38::NowyRaport, this,
            [this](const TDokument& d) { dokumenty_[Pit38] = d; });
    connect(zakladki_, &QTabWidget::currentChanged, this, &TPanelRaportow::ZmienionaZakladka);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pasek_);
    uklad->addWidget(zakladki_, 1);
    ZmienionaZakladka(zakladki_->currentIndex());
}

TPanelRaportow::~TPanelRaportow() = default;

QToolButton* TPanelRaportow::Przycisk(const char* nazwa, const QString& tekst, const QString& podpowiedz,
                                      int ikona) {
    auto* b = new QToolButton(pasek_);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(tekst);
    b->setAccessibleName(tekst);
    b->setIcon(IkonaStylu(style(), static_cast<QStyle::StandardPixmap>(ikona)));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setToolTip(podpowiedz.section(QLatin1Char('|'), 0, 0));
    b->setStatusTip(podpowiedz.section(QLatin1Char('|'), 1));
    pasek_->addWidget(b);
    return b;
}

// PageControlRapChange: the settings belong to the cash report only.
void TPanelRaportow::ZmienionaZakladka(int zakladka) {
    ustawieniaAkcja_->setVisible(zakladka == OperacjeFinansowe);
}

void TPanelRaportow::Pokaz(int zakladka, const TDokument& dokument) {
    dokumenty_.at(static_cast<std::size_t>(zakladka)) = dokument;
    PokazDokument(Pole(zakladka), dokument);
}

void TPanelRaportow::PokazNaglowek(const TDokument& naglowek) {
    Pokaz(Portfel, naglowek);
}

void TPanelRaportow::Przelicz(const TStanPortfela& stan, const TListKursow& kursy) {
    stan_ = &stan;
    const TWynikStop stopy = PrzeliczStopy(stan, kursy);
    Pokaz(StopyZwrotu, stopy.RaportStopy);
    Pokaz(ZamknietePozycje, stopy.RaportZamkniete);
    TDokument kasa;
    RaportKasowyPortfela(kasa, stan.Portfel(), stan.Kasa(), stan.Dzis);
    Pokaz(OperacjeFinansowe, kasa);
    TDokument operacje;
    RapOPap(operacje, stan.Transakcje);
    Pokaz(OperacjeNaPapierach, operacje);
    zakladkaPit_->Przelicz(stan);
}

void TPanelRaportow::Drukuj() {
    IKomunikaty& k = srodowisko_.Komunikaty();
    QPrinter drukarka(QPrinter::HighResolution);
    if (!drukarka.isValid()) {
        k.PokazBlad(QString::fromUtf8(TekstBrakuDrukarki), QStringLiteral("945"));
        return;
    }
    drukarka.setDocName(QString::fromLatin1(render::NazwaZadaniaDruku));
    drukarka.setCreator(QString::fromLatin1(render::NazwaZadaniaDruku));
    if (!UstawDrukarke(drukarka)) {
        return;
    }
    // The dialog may have changed the job's name (a file name for a PDF); the job keeps its own.
    drukarka.setDocName(QString::fromLatin1(render::NazwaZadaniaDruku));
    if (!render::DrukujDokument(drukarka, Dokument(zakladki_->currentIndex())) ||
        drukarka.printerState() == QPrinter::Error) {
        k.PokazBlad(QString::fromUtf8(TekstBleduDruku), QStringLiteral("445"));
    }
}

void TPanelRaportow::Zapisz() {
    const QString plik =
        WybierzPlik({QStringLiteral("Zapisz raport"), WDokumentach(QStringLiteral("Bez nazwy")),
                     QStringLiteral("Rich Text Format (*.rtf)"), QStringLiteral("rtf")});
    if (plik.isEmpty()) {
        return;
    }
    try {
        ZapiszAtomowo(plik, PiszRtf(Dokument(zakladki_->currentIndex())));
    } catch (const TBladWeWy& b) {
        srodowisko_.Komunikaty().PokazInfo(b.Tekst());
    }
}

void TPanelRaportow::ZapiszJakoPdf() {
    const QString plik =
        WybierzPlik({QStringLiteral("Zapisz jako PDF"), WDokumentach(QStringLiteral("Bez nazwy.pdf")),
                     QStringLiteral("Dokument PDF (*.pdf)"), QStringLiteral("pdf")});
    if (plik.isEmpty()) {
        return;
    }
    try {
        render::ZapiszPdf(Dokument(zakladki_->currentIndex()), plik);
    } catch (const TBladWeWy& b) {
        srodowisko_.Komunikaty().PokazInfo(b.Tekst());
    }
}

TUstRapDlg& TPanelRaportow::Dialog() {
    if (TUstRapDlg* d = srodowisko_.Okno<TUstRapDlg>()) {
        return *d;
    }
    if (wlasnyDialog_ == nullptr) {
        wlasnyDialog_ = new TUstRapDlg(this);
        wlasnyDialog_->setWindowFlag(Qt::Dialog);
    }
    return *wlasnyDialog_;
}

void TPanelRaportow::Ustawienia() {
    if (stan_ == nullptr) {
        return;
    }
    const TStanPortfela& stan = *stan_;
    TUstRapDlg& dialog = Dialog();
    dialog.Przygotuj(TytulyOperacji(stan.Kasa()), stan.Portfel().DataZalozenia, stan.Dzis);
    if (PokazUstawienia(dialog) != QDialog::Accepted) {
        return;
    }
    TDokument d;
    RaportKasowyUstawien(d, stan.Kasa(), dialog.Ustawienia(), stan.Portfel().DataZalozenia, stan.Dzis);
    Pokaz(OperacjeFinansowe, d);
}

} // namespace merkat::gui
