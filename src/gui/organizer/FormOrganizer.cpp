#include "gui/organizer/FormOrganizer.h"

#include "core/organizer/WpisyOrganizera.h"
#include "core/report/CzytajRtf.h"
#include "gui/common/IkonyStylu.h"
#include "gui/organizer/FormDInfo.h"
#include "gui/organizer/FormKalendarz.h"
#include "gui/portfolio/WidokDokumentu.h"
#include "gui/shell/Rejestracje.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace merkat::gui {

namespace {

const QString KluczPolozenia = QStringLiteral("OknoOrganizera");

template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst, const QString& podpowiedz) {
    auto* b = Nazwany(new QToolButton(rodzic), nazwa);
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    b->setAccessibleName(podpowiedz);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QLabel* Naglowek(QWidget* rodzic, const char* nazwa, const QString& tekst) {
    auto* l = Nazwany(new QLabel(tekst, rodzic), nazwa);
    l->setStyleSheet(
        QStringLiteral("QLabel { background: black; color: white; font-weight: bold; padding: 3px; }"));
    return l;
}

} // namespace

QPixmap IkonaTypu(int typ) {
    static const QColor kolory[LiczbaTypowWpisu] = {QColor(0, 0, 255), QColor(255, 128, 0),
                                                    QColor(128, 0, 128), QColor(0, 128, 0)};
    static const char litery[LiczbaTypowWpisu] = {'i', '!', 'R', 'S'};
    if (typ < 0 || typ >= LiczbaTypowWpisu) {
        return {};
    }
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setBrush(kolory[typ]);
    m.setPen(Qt::NoPen);
    m.drawRoundedRect(QRectF(0, 0, 12, 12), 2, 2);
    m.setPen(Qt::white);
    QFont f = m.font();
    f.setPixelSize(10);
    f.setBold(true);
    m.setFont(f);
    m.drawText(QRect(0, 0, 12, 12), Qt::AlignCenter, QString(QLatin1Char(litery[typ])));
    return p;
}

// ListViewWiadD: the day's news by title, bold while unread, the title as the tooltip.
class TListaWiadomosci final : public QAbstractListModel {
public:
    TListaWiadomosci(const TOrganizer& organizer, QObject* rodzic)
        : QAbstractListModel(rodzic), organizer_(organizer) {}
    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override {
        return rodzic.isValid() ? 0 : static_cast<int>(organizer_.Wiadomosci().size());
    }
    QVariant data(const QModelIndex& i, int rola) const override {
        if (!i.isValid() || i.row() >= rowCount()) {
            return {};
        }
        const TWiadomosc& w = organizer_.Wiadomosci()[static_cast<std::size_t>(i.row())];
        switch (rola) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return w.Tytul;
        case Qt::ToolTipRole:
            return Podpowiedz(w.Tytul);
        case Qt::FontRole: {
            QFont f;
            f.setBold(organizer_.Nieprzeczytana(i.row()));
            return f;
        }
        default:
            return {};
        }
    }
    QVariant headerData(int, Qt::Orientation kierunek, int rola) const override {
        if (kierunek == Qt::Horizontal && rola == Qt::DisplayRole) {
            return QStringLiteral("WYBIERZ WIADOMOŚĆ:");
        }
        return {};
    }
    void Odswiez() {
        beginResetModel();
        endResetModel();
    }
    void Przerysuj() {
        if (rowCount() > 0) {
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
        }
    }

private:
    const TOrganizer& organizer_;
};

// ListViewDzien: the 36 slots, "GODZINA:" and "INFORMACJA:"; the type's picture after the caption.
class TListaSlotow final : public QAbstractTableModel {
public:
    TListaSlotow(const TOrganizer& organizer, QObject* rodzic)
        : QAbstractTableModel(rodzic), organizer_(organizer) {}
    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override {
        return rodzic.isValid() ? 0 : LiczbaSlotow;
    }
    int columnCount(const QModelIndex& rodzic = QModelIndex()) const override {
        return rodzic.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex& i, int rola) const override {
        if (!i.isValid()) {
            return {};
        }
        const TSlot& s = organizer_.Sloty()[static_cast<std::size_t>(i.row())];
        switch (rola) {
        case Qt::DisplayRole:
            return i.column() == 0 ? OpisSlotu(i.row()) : s.Temat;
        case Qt::AccessibleTextRole:
            if (i.column() == 0) {
                return OpisSlotu(i.row());
            }
            return s.Wypelniony ? NazwaTypu(s.Typ) + QStringLiteral(": ") + s.Temat : QString();
        case Qt::ToolTipRole:
            return s.Wypelniony ? Podpowiedz(s.Tekst) : QVariant();
        case Qt::DecorationRole:
            return i.column() == 0 && s.MaIkone() ? IkonaTypu(s.Typ) : QVariant();
        case Qt::BackgroundRole:
            return SlotPozaGodzinamiSesji(i.row()) ? QColor(255, 255, 225) : QColor(Qt::white);
        case Qt::ForegroundRole:
            return QColor(Qt::black);
        default:
            return {};
        }
    }
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override {
        if (kierunek == Qt::Horizontal && rola == Qt::DisplayRole) {
            return sekcja == 0 ? QStringLiteral("GODZINA:") : QStringLiteral("INFORMACJA:");
        }
        return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    }
    void Odswiez() { Q_EMIT dataChanged(index(0, 0), index(LiczbaSlotow - 1, 1)); }

private:
    const TOrganizer& organizer_;
};

namespace {

// The slot rows as the organizer draws them: red under the focused slot while the list has the
// focus, the info-tip colour before 8 and from 20 on; the caption 2 pixels in, the type's picture
// 69 pixels from the row's left edge, the topic 2 pixels into the second column.
class TRysowanieSlotow final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opcja, const QModelIndex& i) const override {
        const auto* widok = qobject_cast<const QAbstractItemView*>(opcja.widget);
        const bool aktywny = (opcja.state & QStyle::State_Selected) && widok && widok->hasFocus();
        p->save();
        p->fillRect(opcja.rect, aktywny ? QColor(255, 0, 0) : i.data(Qt::BackgroundRole).value<QColor>());
        p->setPen(aktywny ? QColor(Qt::white) : QColor(Qt::black));
        const QRect r = opcja.rect.adjusted(2, 0, -2, 0);
        p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, i.data(Qt::DisplayRole).toString());
        if (i.column() == 0) {
            const QPixmap ikona = i.data(Qt::DecorationRole).value<QPixmap>();
            if (!ikona.isNull()) {
                // 69 pixels in, as designed for its font; never over a wider caption.
                const int x = std::max(69, 2 + opcja.fontMetrics.horizontalAdvance(i.data().toString()) + 4);
                p->drawPixmap(opcja.rect.left() + x, opcja.rect.top() + 1 + (opcja.rect.height() - 14) / 2,
                              ikona);
            }
        }
        p->restore();
    }
};

} // namespace

TFormOrganizer::TFormOrganizer(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QWidget(rodzic, Qt::Window), srodowisko_(srodowisko),
      organizer_(srodowisko.KatalogProgramu(), srodowisko.Komunikaty()) {
    setObjectName(QStringLiteral("FormOrganizer"));
    setWindowTitle(QStringLiteral("Organizer..."));
    organizer_.Wczytaj();
    wiadomosci_ = new TListaWiadomosci(organizer_, this);
    slotyModel_ = new TListaSlotow(organizer_, this);
    ZbudujKontrolki();
    TimerR = new QTimer(this);
    TimerR->setInterval(1000);
    connect(TimerR, &QTimer::timeout, this, [this] {
        TykniecieR();
        LabelZegar->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    resize(820, 620);
}

// The program's shutdown destroys the window without closing it: what was read while it was open
// is written then, as a close would.
TFormOrganizer::~TFormOrganizer() {
    if (isVisible()) {
        organizer_.Zamknij();
        ZapamietajPolozenie();
    }
}

void TFormOrganizer::ZbudujKontrolki() {
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);

    auto* gora = new QHBoxLayout;
    SpeedButton1 = Przycisk(this, "SpeedButton1", QStringLiteral("◀"), QStringLiteral("Poprzedni dzień"));
    PanelData = Naglowek(this, "PanelData", QString());
    PanelData->setAlignment(Qt::AlignCenter);
    SpeedButton2 = Przycisk(this, "SpeedButton2", QStringLiteral("▶"), QStringLiteral("Następny dzień"));
    SpeedButtonGD = Przycisk(this, "SpeedButtonGD", QStringLiteral("Kalendarz"),
                             QStringLiteral("Wybierz dzień z kalendarza"));
    SpeedButtonGD->setIcon(IkonaStylu(style(), QStyle::SP_FileDialogDetailedView));
    SpeedButtonGD->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    gora->addWidget(SpeedButton1);
    gora->addWidget(PanelData, 1);
    gora->addWidget(SpeedButton2);
    gora->addWidget(SpeedButtonGD);
    uklad->addLayout(gora);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormOrganizer::PoprzedniDzien);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormOrganizer::NastepnyDzien);
    connect(SpeedButtonGD, &QToolButton::clicked, this, &TFormOrganizer::OtworzKalendarz);

    const QString podpowiedzStanu = QStringLiteral("USTAW JAKO PRZECZYTANE/NIE PRZECZYTANE!");
    auto* podzial = new QSplitter(Qt::Horizontal, this);
    auto* lewa = new QWidget(podzial);
    auto* lewy = new QVBoxLayout(lewa);
    lewy->setContentsMargins(0, 0, 0, 0);
    auto* naglowekK = new QHBoxLayout;
    auto* kalendarium = Naglowek(lewa, "PanelKalendarium", QStringLiteral("KALENDARIUM:"));
    ButtonKalendarium = Przycisk(lewa, "ButtonKalendarium", QStringLiteral("✓"), podpowiedzStanu);
    ButtonKalendarium->setAccessibleName(QStringLiteral("KALENDARIUM: ") + podpowiedzStanu);
    naglowekK->addWidget(kalendarium, 1);
    naglowekK->addWidget(ButtonKalendarium);
    lewy->addLayout(naglowekK);
    ListViewWiadD = Nazwany(new QListView(lewa), "ListViewWiadD");
    ListViewWiadD->setModel(wiadomosci_);
    ListViewWiadD->setAccessibleName(QStringLiteral("WYBIERZ WIADOMOŚĆ"));
    ListViewWiadD->setContextMenuPolicy(Qt::CustomContextMenu);
    ListViewWiadD->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lewy->addWidget(ListViewWiadD, 1);

    auto* naglowekI = new QHBoxLayout;
    PanelWyb = Naglowek(lewa, "PanelWyb", QStringLiteral("INFORMACJA"));
    ButtonInformacja = Przycisk(lewa, "ButtonInformacja", QStringLiteral("✓"), podpowiedzStanu);
    ButtonInformacja->setAccessibleName(QStringLiteral("INFORMACJA: ") + podpowiedzStanu);
    naglowekI->addWidget(PanelWyb, 1);
    naglowekI->addWidget(ButtonInformacja);
    lewy->addLayout(naglowekI);
    RichEditHInf = Nazwany(new QTextEdit(lewa), "RichEditHInf");
    RichEditHInf->setReadOnly(true);
    RichEditHInf->setAccessibleName(QStringLiteral("INFORMACJA"));
    lewy->addWidget(RichEditHInf, 1);

    ListViewDzien = Nazwany(new QTableView(podzial), "ListViewDzien");
    ListViewDzien->setModel(slotyModel_);
    ListViewDzien->setAccessibleName(QStringLiteral("Dzień"));
    ListViewDzien->setItemDelegate(new TRysowanieSlotow(ListViewDzien));
    ListViewDzien->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewDzien->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewDzien->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewDzien->setContextMenuPolicy(Qt::CustomContextMenu);
    ListViewDzien->verticalHeader()->hide();
    ListViewDzien->verticalHeader()->setDefaultSectionSize(18);
    ListViewDzien->setShowGrid(false);
    ListViewDzien->setCornerButtonEnabled(false);
    if (auto* rog = ListViewDzien->findChild<QAbstractButton*>()) {
        rog->setAccessibleName(QStringLiteral("Cały dzień"));
    }
    ListViewDzien->horizontalHeader()->setAccessibleName(QStringLiteral("Kolumny dnia"));
    ListViewDzien->verticalHeader()->setAccessibleName(QStringLiteral("Godziny dnia"));
    ListViewDzien->setColumnWidth(0, 112);
    // The second column fills what the first leaves.
    ListViewDzien->horizontalHeader()->setStretchLastSection(true);
    ListViewDzien->installEventFilter(this);
    podzial->addWidget(lewa);
    podzial->addWidget(ListViewDzien);
    podzial->setStretchFactor(0, 2);
    podzial->setStretchFactor(1, 3);
    uklad->addWidget(podzial, 1);

    auto* dol = new QHBoxLayout;
    dol->addStretch();
    LabelZegar =
        Nazwany(new QLabel(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), this), "LabelZegar");
    LabelZegar->setStyleSheet(QStringLiteral("QLabel { font: bold 12pt monospace; padding: 2px 6px; }"));
    dol->addWidget(LabelZegar);
    uklad->addLayout(dol);

    connect(ListViewWiadD->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFormOrganizer::WybranaWiadomosc);
    connect(ListViewWiadD, &QListView::clicked, this, &TFormOrganizer::WybranaWiadomosc);
    connect(ListViewDzien->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFormOrganizer::WybranySlot);
    connect(ListViewDzien, &QTableView::doubleClicked, this, &TFormOrganizer::EdytujSlot);
    connect(ListViewWiadD, &QWidget::customContextMenuRequested, this, &TFormOrganizer::MenuWiadomosci);
    connect(ListViewDzien, &QWidget::customContextMenuRequested, this, &TFormOrganizer::MenuDnia);
    connect(ButtonKalendarium, &QToolButton::clicked, this, &TFormOrganizer::PrzelaczWiadomosciDnia);
    connect(ButtonInformacja, &QToolButton::clicked, this, &TFormOrganizer::PrzelaczWpis);
}

void TFormOrganizer::Odswiez() {
    PanelData->setText(organizer_.Naglowek());
    wiadomosci_->Odswiez();
    slotyModel_->Odswiez();
    const int slot = organizer_.WybranySlot();
    if (PoprawnySlot(slot) && ListViewDzien->currentIndex().row() != slot) {
        const QSignalBlocker blokada(ListViewDzien->selectionModel());
        ListViewDzien->setCurrentIndex(slotyModel_->index(slot, 0));
    }
    PanelWyb->setText(organizer_.PodpisPanelu());
    PokazPole();
}

void TFormOrganizer::PokazPole() {
    const TPoleInformacji& pole = organizer_.PoleInformacji();
    if (!pole.TrescRtf.isEmpty()) {
        PokazDokument(*RichEditHInf, CzytajRtf(pole.TrescRtf));
    } else {
        PokazDokument(*RichEditHInf, pole.Dokument);
    }
}

void TFormOrganizer::showEvent(QShowEvent* zdarzenie) {
    if (!polozenieOdczytane_) {
        polozenieOdczytane_ = true;
        restoreGeometry(srodowisko_.MagazynUstawien().value(KluczPolozenia).toByteArray());
    }
    organizer_.Pokaz();
    Odswiez();
    TimerR->start();
    QWidget::showEvent(zdarzenie);
}

void TFormOrganizer::closeEvent(QCloseEvent* zdarzenie) {
    TimerR->stop();
    organizer_.Zamknij();
    ZapamietajPolozenie();
    zdarzenie->accept();
}

void TFormOrganizer::ZapamietajPolozenie() {
    srodowisko_.MagazynUstawien().setValue(KluczPolozenia, saveGeometry());
}

bool TFormOrganizer::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == ListViewDzien) {
        if (zdarzenie->type() == QEvent::KeyPress) {
            const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
            if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
                EdytujSlot();
                return true;
            }
            if (klawisz == Qt::Key_Delete) {
                UsunWpis();
                return true;
            }
        } else if (zdarzenie->type() == QEvent::FocusOut || zdarzenie->type() == QEvent::FocusIn) {
            ListViewDzien->viewport()->update();
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TFormOrganizer::PoprzedniDzien() {
    organizer_.PoprzedniDzien();
    Odswiez();
}

void TFormOrganizer::NastepnyDzien() {
    organizer_.NastepnyDzien();
    Odswiez();
}

void TFormOrganizer::OtworzKalendarz() {
    organizer_.PrzeladujNieprzeczytane();
    auto* kalendarz = srodowisko_.Okno<TFormKalendarz>();
    if (!kalendarz) {
        return;
    }
    kalendarz->UstawOrganizer(&organizer_);
    disconnect(kalendarz, &TFormKalendarz::Potwierdzono, this, nullptr);
    connect(kalendarz, &TFormKalendarz::Potwierdzono, this, [this](const QDate&) { Odswiez(); });
    const QPoint gdzie =
        SpeedButtonGD->mapToGlobal(QPoint(0, 0)) - QPoint(OdsuniecieOdPrzyciskuOrganizera, 0);
    kalendarz->PopUpWindow(gdzie, SpeedButtonGD->width(), PanelData, SpeedButtonGD->height());
}

void TFormOrganizer::WybranaWiadomosc() {
    const QModelIndex i = ListViewWiadD->currentIndex();
    if (!i.isValid()) {
        return;
    }
    organizer_.WybierzWiadomosc(i.row());
    PokazPole();
}

void TFormOrganizer::WybranySlot() {
    const QModelIndex i = ListViewDzien->currentIndex();
    if (!i.isValid()) {
        return;
    }
    organizer_.WybierzSlot(i.row());
    PanelWyb->setText(organizer_.PodpisPanelu());
    PokazPole();
}

void TFormOrganizer::EdytujSlot() {
    TEdycjaWpisu edycja;
    if (!organizer_.PrzygotujEdycje(edycja)) {
        return;
    }
    auto* dialog = srodowisko_.Okno<TFormDInfo>();
    std::unique_ptr<TFormDInfo> wlasny;
    if (!dialog) {
        wlasny = std::make_unique<TFormDInfo>(this, srodowisko_.Komunikaty());
        dialog = wlasny.get();
    }
    if (dialog->Pokaz(edycja) == QDialog::Accepted) {
        organizer_.ZapiszWpis(dialog->Temat(), dialog->Tekst(), dialog->Typ());
        Odswiez();
    }
}

void TFormOrganizer::UsunWpis() {
    organizer_.UsunWpis();
    Odswiez();
}

void TFormOrganizer::TykniecieR() {
    if (organizer_.TykniecieR()) {
        wiadomosci_->Przerysuj();
    }
}

void TFormOrganizer::MenuWiadomosci(const QPoint& gdzie) {
    const QModelIndex i = ListViewWiadD->indexAt(gdzie).isValid() ? ListViewWiadD->indexAt(gdzie)
                                                                  : ListViewWiadD->currentIndex();
    if (!i.isValid()) {
        return;
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopupMenuWiad"));
    QAction* przeczytana = menu.addAction(QStringLiteral("Ustaw jako &przeczytaną..."));
    QAction* nieprzeczytana = menu.addAction(QStringLiteral("Ustaw jako &nie przeczytaną..."));
    QAction* wybrana = menu.exec(ListViewWiadD->viewport()->mapToGlobal(gdzie));
    // The timer must not count the item down while its state is set by hand.
    TimerR->stop();
    if (wybrana == przeczytana) {
        organizer_.UstawPrzeczytana(i.row());
    } else if (wybrana == nieprzeczytana) {
        organizer_.UstawNieprzeczytana(i.row());
    }
    wiadomosci_->Przerysuj();
    if (isVisible()) {
        TimerR->start();
    }
}

void TFormOrganizer::MenuDnia(const QPoint& gdzie) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopupMenuDzien"));
    QAction* edytuj = menu.addAction(QStringLiteral("Edytuj wiadomość..."));
    QAction* usun = menu.addAction(QStringLiteral("Usuń wiadomość..."));
    QAction* wybrana = menu.exec(ListViewDzien->viewport()->mapToGlobal(gdzie));
    if (wybrana == usun) {
        UsunWpis();
    } else if (wybrana == edytuj) {
        EdytujSlot();
    }
}

void TFormOrganizer::PrzelaczWiadomosciDnia() {
    organizer_.PrzelaczWiadomosciDnia();
}

void TFormOrganizer::PrzelaczWpis() {
    organizer_.PrzelaczWpis();
}

namespace {

const bool okno = RejestrujOknoProgramu<TFormOrganizer>(
    20, [](ISrodowiskoOkien& s) { return std::make_unique<TFormOrganizer>(s, s.RodzicDialogow()); });

const bool polecenie = RejestrujPolecenie({
    .NaPasku = TMiejscePaska{TPasek::Glowny, 7, QStringLiteral("Organizer")},
    .Podpowiedz =
        QStringLiteral("Organizer...|Organizer: kalendarium giełdowe i własne wpisy na każdy dzień"),
    .Ikona = QStyle::SP_FileDialogContentsView,
    .Wykonaj = PokazOrganizer,
});

} // namespace

void PokazOrganizer(ISrodowiskoOkien& srodowisko) {
    if (auto* o = srodowisko.Okno<TFormOrganizer>()) {
        o->setWindowState(o->windowState() & ~Qt::WindowMinimized);
        o->show();
        o->raise();
        o->activateWindow();
    }
}
} // namespace merkat::gui
