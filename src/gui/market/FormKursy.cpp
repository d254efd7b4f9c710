#include "gui/market/FormKursy.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/NumeryBledow.h"
#include "core/market/ListKursow.h"
#include "core/market/Split.h"
#include "gui/common/Etykiety.h"
#include "gui/common/IkonyStylu.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsLineItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace merkat::gui {

namespace {

template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// A hint "tool tip|status-bar text": the tool tip names the icon-only button.
QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, QStyle::StandardPixmap ikona,
                      const char* podpowiedz) {
    auto* b = Nazwany(new QToolButton(rodzic), nazwa);
    const QStringList czesci = QString::fromUtf8(podpowiedz).split(QLatin1Char('|'));
    b->setIcon(IkonaStylu(rodzic->style(), ikona));
    b->setToolTip(czesci.value(0));
    b->setStatusTip(czesci.value(1));
    b->setAccessibleName(czesci.value(0));
    b->setAutoRaise(true);
    return b;
}

QString KluczOpcji(const char* nazwa) {
    return QStringLiteral("Wykres/") + QString::fromLatin1(nazwa);
}

} // namespace

TFormKursy::TFormKursy(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QWidget(rodzic), srodowisko_(srodowisko) {
    setObjectName(QStringLiteral("FormKursy"));
    setWindowTitle(QStringLiteral("Zestawienie kursów papierów wartościowych..."));
    WybierzPlikBmp = [](QWidget* okno) {
        return QFileDialog::getSaveFileName(okno, QString(), QString(),
                                            QStringLiteral("Mapa bitowa 24 bitowa (*.bmp)"));
    };
    ZbudujKontrolki();
}

TFormKursy::~TFormKursy() = default;

void TFormKursy::ZbudujKontrolki() {
    QChart* wykres = rysunek_.Wykres();
    Chart = Nazwany(new QChartView(wykres, this), "Chart");
    Chart->setRenderHint(QPainter::Antialiasing, false);
    Chart->setAccessibleName(QStringLiteral("Wykres"));
    Chart->setMouseTracking(true);
    Chart->viewport()->setMouseTracking(true);
    Chart->viewport()->installEventFilter(this);
    // The read-out line: an ordinary red line that follows the mouse over the plotting area.
    linia_ = new QGraphicsLineItem;
    linia_->setPen(QPen(Qt::red, 1));
    linia_->setZValue(10);
    linia_->hide();
    wykres->scene()->addItem(linia_);

    // The bottom panel.
    PanelB = Nazwany(new QWidget(this), "PanelB");
    ComboBoxPTyp = Nazwany(new QComboBox(PanelB), "ComboBoxPTyp");
    ComboBoxPTyp->addItems(
        {QStringLiteral("A"), QStringLiteral("O"), QStringLiteral("F"), QStringLiteral("W")});
    ComboBoxPTyp->setAccessibleName(QStringLiteral("Rodzaj papieru"));
    ComboBoxPap = Nazwany(new QComboBox(PanelB), "ComboBoxPap");
    ComboBoxPap->setEditable(true);
    ComboBoxPap->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxPap->setMinimumWidth(150);
    ComboBoxOd = Nazwany(new QComboBox(PanelB), "ComboBoxOd");
    ComboBoxDo = Nazwany(new QComboBox(PanelB), "ComboBoxDo");
    ComboBoxOd->setMinimumContentsLength(10);
    ComboBoxDo->setMinimumContentsLength(10);
    ToolButtonOK = Przycisk(PanelB, "ToolButtonOK", QStyle::SP_DialogApplyButton,
                            "NARYSUJ WYKRES|Ładuje wybraną spółkę");
    ToolButtonDrukuj = Przycisk(PanelB, "ToolButtonDrukuj", QStyle::SP_FileDialogDetailedView,
                                "DRUKUJ WYKRES|Drukuje wykres");
    ToolButtonSchowek =
        Przycisk(PanelB, "ToolButtonSchowek", QStyle::SP_FileDialogContentsView,
                 "KOPIUJ DO SCHOWKA|Kopiuje wykres do schowka, co pozwala użyć go w innych programach");
    ToolButtonZapisz = Przycisk(PanelB, "ToolButtonZapisz", QStyle::SP_DialogSaveButton,
                                "ZAPISZ DO PLIKU|Pozwala na zapisanie wykresu w pliku o formacie BMP");
    Button5 = Przycisk(PanelB, "Button5", QStyle::SP_ArrowLeft,
                       "ROZSZERZ ZAKRES|Rozszerza zakres przedstawianych danych");
    Button6 = Przycisk(PanelB, "Button6", QStyle::SP_ArrowRight,
                       "ZAWĘŹ ZAKRES|Zawęża zakres prezentowanych danych");
    LabelCT = Nazwany(new QLabel(PanelB), "LabelCT");
    LabelZm = Nazwany(new QLabel(PanelB), "LabelZm");
    LabelCH = Nazwany(new QLabel(PanelB), "LabelCH");
    for (QLabel* l : {LabelCT, LabelZm, LabelCH}) {
        l->setMinimumWidth(120);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    LabelZm->setMinimumWidth(70); // a change in per cent is short
    PanelB->setAutoFillBackground(true);
    QPalette p = PanelB->palette();
    p.setColor(QPalette::Window, QColor(24, 24, 32));
    p.setColor(QPalette::WindowText, Qt::white);
    PanelB->setPalette(p);

    CheckBoxSwiece = Nazwany(new QCheckBox(QStringLiteral("Świece"), PanelB), "CheckBoxSwiece");
    // Under the label "Średnie:", so that the row fits a window of 1000 pixels; each named in full.
    CheckBoxProsta = Nazwany(new QCheckBox(QStringLiteral("prosta"), PanelB), "CheckBoxProsta");
    CheckBoxProsta->setAccessibleName(QStringLiteral("Średnia prosta"));
    CheckBoxWykladnicza =
        Nazwany(new QCheckBox(QStringLiteral("wykładnicza"), PanelB), "CheckBoxWykladnicza");
    CheckBoxWykladnicza->setAccessibleName(QStringLiteral("Średnia wykładnicza"));
    SpinBoxDlugosc = Nazwany(new QSpinBox(PanelB), "SpinBoxDlugosc");
    SpinBoxDlugosc->setRange(2, 500);
    {
        // The panel's white text would draw the spin arrows white on their light buttons.
        QPalette ps = SpinBoxDlugosc->palette();
        ps.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
        SpinBoxDlugosc->setPalette(ps);
    }
    QSettings& u = srodowisko_.MagazynUstawien();
    CheckBoxSwiece->setChecked(u.value(KluczOpcji("Swiece"), false).toBool());
    CheckBoxProsta->setChecked(u.value(KluczOpcji("SredniaProsta"), false).toBool());
    CheckBoxWykladnicza->setChecked(u.value(KluczOpcji("SredniaWykladnicza"), false).toBool());
    SpinBoxDlugosc->setValue(u.value(KluczOpcji("Dlugosc"), 20).toInt());
    for (QCheckBox* c : {CheckBoxSwiece, CheckBoxProsta, CheckBoxWykladnicza}) {
        QPalette pc = c->palette();
        pc.setColor(QPalette::WindowText, Qt::white);
        c->setPalette(pc);
    }

    // Two rows, so that the window fits a main window of 1000 pixels: the choice and the
    // commands, then the options and the three labels.
    auto* panel = new QVBoxLayout(PanelB);
    panel->setContentsMargins(4, 2, 4, 2);
    panel->setSpacing(2);
    auto* gorny = new QHBoxLayout;
    auto* dolny = new QHBoxLayout;
    panel->addLayout(gorny);
    panel->addLayout(dolny);
    const auto pole = [&](QHBoxLayout* rzad, const char* etykieta, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(etykieta), PanelB);
        Opisz(l, w);
        rzad->addWidget(l);
        rzad->addWidget(w);
    };
    gorny->addWidget(ComboBoxPTyp);
    pole(gorny, "&Papier:", ComboBoxPap);
    gorny->addWidget(ToolButtonOK);
    pole(gorny, "&Od:", ComboBoxOd);
    pole(gorny, "&Do:", ComboBoxDo);
    for (QToolButton* b : {Button5, Button6, ToolButtonDrukuj, ToolButtonSchowek, ToolButtonZapisz}) {
        gorny->addWidget(b);
    }
    gorny->addStretch(1);
    dolny->addWidget(LabelCT);
    dolny->addWidget(LabelZm);
    dolny->addWidget(LabelCH);
    dolny->addStretch(1);
    dolny->addWidget(CheckBoxSwiece);
    dolny->addSpacing(8);
    dolny->addWidget(new QLabel(QStringLiteral("Średnie:"), PanelB));
    dolny->addWidget(CheckBoxProsta);
    dolny->addWidget(CheckBoxWykladnicza);
    pole(dolny, "D&ługość:", SpinBoxDlugosc);

    auto* menu = new QMenuBar(this);
    QMenu* menuWykres = menu->addMenu(QStringLiteral("&Wykres spółki"));
    menuWykres->addAction(QStringLiteral("Powię&ksz..."), this, [wykres] { wykres->zoom(1.1); });
    menuWykres->addAction(QStringLiteral("Pomni&ejsz..."), this, [wykres] { wykres->zoom(0.9); });
    menuWykres->addAction(QStringLiteral("D&rukuj..."), this, &TFormKursy::MIDrukujClick);
    menuWykres->addAction(QStringLiteral("Kopiuj do sc&howka..."), this, &TFormKursy::MIShowekClick);
    MIPanelWidoczny = menuWykres->addAction(QStringLiteral("&Ustawienia"));
    MIPanelWidoczny->setCheckable(true);
    MIPanelWidoczny->setChecked(true);
    connect(MIPanelWidoczny, &QAction::toggled, this, &TFormKursy::MIPanelWidocznyClick);

    // The menu bar's own button for items that do not fit is a control like any other.
    if (auto* dalej = menu->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"))) {
        dalej->setAccessibleName(QStringLiteral("Dalsze polecenia menu"));
    }

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->setMenuBar(menu);
    uklad->addWidget(Chart, 1);
    uklad->addWidget(PanelB);

    PokazSerie(); // the empty chart with its axes in place

    connect(ComboBoxPTyp, &QComboBox::currentIndexChanged, this, &TFormKursy::ComboBoxPTypChange);
    connect(ToolButtonOK, &QToolButton::clicked, this, &TFormKursy::BitBtnOKClick);
    connect(ComboBoxOd, &QComboBox::currentIndexChanged, this, &TFormKursy::ComboBoxOdChange);
    connect(ComboBoxDo, &QComboBox::currentIndexChanged, this, &TFormKursy::ComboBoxOdChange);
    connect(Button5, &QToolButton::clicked, this, &TFormKursy::Button5Click);
    connect(Button6, &QToolButton::clicked, this, &TFormKursy::Button6Click);
    connect(ToolButtonDrukuj, &QToolButton::clicked, this, &TFormKursy::MIDrukujClick);
    connect(ToolButtonSchowek, &QToolButton::clicked, this, &TFormKursy::MIShowekClick);
    connect(ToolButtonZapisz, &QToolButton::clicked, this, &TFormKursy::SpeedButtonZapiszClick);
    connect(CheckBoxSwiece, &QCheckBox::toggled, this, [this] { ZmianaOpcji(true); });
    connect(CheckBoxProsta, &QCheckBox::toggled, this, [this] { ZmianaOpcji(false); });
    connect(CheckBoxWykladnicza, &QCheckBox::toggled, this, [this] { ZmianaOpcji(false); });
    connect(SpinBoxDlugosc, &QSpinBox::valueChanged, this, [this] { ZmianaOpcji(false); });
}

void TFormKursy::Zaladuj() {
    ComboBoxPTypChange();
}

void TFormKursy::ComboBoxPTypChange() {
    if (ComboBoxPTyp->currentIndex() < 0) {
        ComboBoxPTyp->setCurrentIndex(0);
    }
    ComboBoxPap->clear();
    ComboBoxPap->addItems(srodowisko_.Baza().WypelnijListe(ComboBoxPTyp->currentIndex()));
}

void TFormKursy::BitBtnOKClick() {
    const QString nazwa = ComboBoxPap->currentText();
    const int i = ComboBoxPap->findText(nazwa, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        srodowisko_.Komunikaty().PokazInfo(QStringLiteral("Nie ma takiego papieru w bazie!"));
        return;
    }
    ComboBoxPap->setCurrentIndex(i);
    UkryjLinie();
    try {
        tabela_.Zaladuj(srodowisko_.Baza(), nazwa, SciezkaSplitow(srodowisko_.KatalogProgramu()),
                        srodowisko_.Komunikaty());
    } catch (const std::exception& e) {
        srodowisko_.Komunikaty().PokazBlad(QStringLiteral("BŁĄD: ") + QString::fromUtf8(e.what()) +
                                               QLatin1Char('!'),
                                           QString::fromLatin1(NumerBleduWykresu));
    }
    swieceZaladowane_ = false;
    ZaladujSwiece();
    setWindowTitle(tabela_.Nazwa());
    rysunek_.SeriaZamkniecia()->setName(tabela_.Nazwa());
    LabelCT->setText(tabela_.TekstCT());
    LabelZm->setText(tabela_.TekstZm());
    const QColor kolor = tabela_.KolorZm() == TKolorZmiany::Czerwony  ? QColor(Qt::red)
                         : tabela_.KolorZm() == TKolorZmiany::Zielony ? QColor(Qt::green)
                                                                      : QColor(Qt::white);
    QPalette p = LabelZm->palette();
    p.setColor(QPalette::WindowText, kolor);
    LabelZm->setPalette(p);
    LabelCH->clear();

    ustawia_ = true;
    ComboBoxOd->clear();
    ComboBoxDo->clear();
    QStringList daty;
    daty.reserve(tabela_.N());
    for (const TPunktWykresu& pt : tabela_.Punkty()) {
        daty << TekstDaty(static_cast<double>(pt.Dzien));
    }
    ComboBoxOd->addItems(daty);
    ComboBoxDo->addItems(daty);
    ComboBoxOd->setCurrentIndex(daty.isEmpty() ? -1 : 0);
    ComboBoxDo->setCurrentIndex(static_cast<int>(daty.size()) - 1);
    ustawia_ = false;
    rysunek_.Wykres()->zoomReset();
    PokazSerie();
}

void TFormKursy::ComboBoxOdChange() {
    if (ustawia_) {
        return;
    }
    if (tabela_.WybierzZakres(ComboBoxOd->currentIndex(), ComboBoxDo->currentIndex())) {
        PokazSerie();
    }
}

void TFormKursy::Button6Click() {
    rysunek_.Wykres()->zoomReset();
    if (tabela_.Zawez()) {
        PokazSerie();
    }
    PokazZakresWDatach();
}

void TFormKursy::Button5Click() {
    rysunek_.Wykres()->zoomReset();
    tabela_.Rozszerz();
    PokazSerie();
    PokazZakresWDatach();
}

void TFormKursy::PokazZakresWDatach() {
    if (tabela_.N() == 0) {
        return;
    }
    ustawia_ = true;
    ComboBoxOd->setCurrentIndex(tabela_.ZakresOd() - 1);
    ComboBoxDo->setCurrentIndex(tabela_.ZakresDo() - 1);
    ustawia_ = false;
}

void TFormKursy::PokazSerie() {
    UkryjLinie();
    rysunek_.Pokaz(tabela_, Opcje());
}

charts::TOpcjeWykresuKursow TFormKursy::Opcje() const {
    return {CheckBoxSwiece->isChecked(), CheckBoxProsta->isChecked(), CheckBoxWykladnicza->isChecked(),
            SpinBoxDlugosc->value()};
}

void TFormKursy::ZaladujSwiece() {
    if (swieceZaladowane_ || !CheckBoxSwiece->isChecked() || tabela_.N() == 0) {
        return;
    }
    swieceZaladowane_ = true;
    try {
        tabela_.ZaladujSwiece(srodowisko_.Baza(),
                              QDir(srodowisko_.KatalogProgramu()).filePath(QStringLiteral("dane/kursy")),
                              SciezkaSplitow(srodowisko_.KatalogProgramu()));
    } catch (const std::exception& e) {
        srodowisko_.Komunikaty().PokazBlad(QStringLiteral("BŁĄD: ") + QString::fromUtf8(e.what()) +
                                               QLatin1Char('!'),
                                           QString::fromLatin1(NumerBleduWykresu));
    }
}

void TFormKursy::ZmianaOpcji(bool wszystko) {
    ZapiszOpcje();
    if (wszystko) {
        ZaladujSwiece();
        PokazSerie();
    } else {
        rysunek_.PokazSrednie(tabela_, Opcje());
    }
}

void TFormKursy::ZapiszOpcje() {
    QSettings& u = srodowisko_.MagazynUstawien();
    u.setValue(KluczOpcji("Swiece"), CheckBoxSwiece->isChecked());
    u.setValue(KluczOpcji("SredniaProsta"), CheckBoxProsta->isChecked());
    u.setValue(KluczOpcji("SredniaWykladnicza"), CheckBoxWykladnicza->isChecked());
    u.setValue(KluczOpcji("Dlugosc"), SpinBoxDlugosc->value());
}

void TFormKursy::UkryjLinie() {
    linia_->hide();
}

bool TFormKursy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == Chart->viewport() && zdarzenie->type() == QEvent::MouseMove) {
        ChartMouseMove(static_cast<QMouseEvent*>(zdarzenie)->position().toPoint());
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TFormKursy::ChartMouseMove(const QPoint& punkt) {
    if (zamykane_) {
        return;
    }
    UkryjLinie();
    QChart* wykres = rysunek_.Wykres();
    const QPointF wScenie = Chart->mapToScene(punkt);
    const QRectF obszar = wykres->plotArea();
    const QPointF wWykresie = wykres->mapFromScene(wScenie);
    if (!obszar.contains(wWykresie) || tabela_.N() == 0) {
        return;
    }
    const QPointF gora = wykres->mapToScene(QPointF(wWykresie.x(), obszar.top()));
    const QPointF dol = wykres->mapToScene(QPointF(wWykresie.x(), obszar.bottom()));
    linia_->setLine(QLineF(gora, dol));
    linia_->show();
    const QString odczyt = tabela_.Odczyt(wykres->mapToValue(wWykresie, rysunek_.SeriaZamkniecia()).x());
    if (!odczyt.isEmpty()) {
        LabelCH->setText(odczyt);
    }
}

QPixmap TFormKursy::Obraz() const {
    linia_->hide();
    return Chart->grab();
}

void TFormKursy::MIShowekClick() {
    QApplication::clipboard()->setPixmap(Obraz());
}

void TFormKursy::MIDrukujClick() {
    QPrinter drukarka(QPrinter::HighResolution);
    QPrintDialog dialog(&drukarka, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QPainter p(&drukarka);
    const QPixmap obraz = Obraz();
    const QRect strona = p.viewport();
    const QSize rozmiar = obraz.size().scaled(strona.size(), Qt::KeepAspectRatio);
    p.drawPixmap(QRect(strona.topLeft(), rozmiar), obraz);
}

void TFormKursy::SpeedButtonZapiszClick() {
    QString plik = WybierzPlikBmp(this);
    if (plik.isEmpty()) {
        return;
    }
    if (!plik.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        plik += QStringLiteral(".bmp");
    }
    // 24 bits, as the filter says.
    if (!Obraz().toImage().convertToFormat(QImage::Format_RGB888).save(plik, "BMP")) {
        srodowisko_.Komunikaty().PokazBlad(QStringLiteral("BŁĄD: nie można zapisać pliku ") + plik +
                                               QLatin1Char('!'),
                                           QString::fromLatin1(NumerBleduWykresu));
    }
}

void TFormKursy::MIPanelWidocznyClick(bool widoczny) {
    PanelB->setVisible(widoczny);
}

void TFormKursy::closeEvent(QCloseEvent* zdarzenie) {
    zamykane_ = true;
    QWidget::closeEvent(zdarzenie);
}

namespace {

const bool polecenie = RejestrujPolecenie({
    .NaPasku = TMiejscePaska{TPasek::Glowny, 3, QStringLiteral("Kursy")},
    .Podpowiedz = QStringLiteral("Kursy...|Zestawienie kursów papierów wartościowych"),
    .Ikona = QStyle::SP_FileDialogListView,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            auto* okno = new TFormKursy(s);
            QMdiSubWindow* ramka = s.DodajOknoPotomne(okno);
            okno->Zaladuj();
            if (ramka) {
                ramka->showMaximized();
            }
        },
});

} // namespace

} // namespace merkat::gui
