#include "gui/portfolio/PanelWykresow.h"

#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/portfolio/StanPortfela.h"
#include "core/portfolio/ZakresIndeksu.h"
#include "gui/common/Etykiety.h"
#include "gui/common/FormCzekaj.h"
#include "gui/common/IkonyStylu.h"
#include "gui/common/Wykonawca.h"
#include "gui/portfolio/ModeleListPortfela.h"
#include "gui/portfolio/RysowanieListy.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/SrodowiskoOkien.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QChartView>
#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace merkat::gui {

// The on-day list ListViewSND: the composition columns of the holdings rows.
namespace {
constexpr const char* TytulySkladu[] = {"PAPIER", "ILOŚĆ", "WARTOŚĆ"};
constexpr int WidoczneSkladu[] = {0, 1, 2};
constexpr int SzerokosciSkladu[] = {110, 70, 110};
const TUkladListy UkladSkladu{TytulySkladu, WidoczneSkladu, SzerokosciSkladu, "LWSkladNaDzien"};

constexpr int SzerokoscZwinietejTabeli = 20;
constexpr int SzerokoscNowejTabeli = 150;

QString Dzien(double d) {
    return TekstDaty(d);
}

QTableView* NowaLista(QWidget* rodzic, const char* nazwa, const QString& tytul, QAbstractItemModel* model) {
    auto* v = new QTableView(rodzic);
    v->setObjectName(QString::fromLatin1(nazwa));
    v->setAccessibleName(tytul);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setShowGrid(false);
    v->setWordWrap(false);
    v->setCornerButtonEnabled(false);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(std::max(v->fontMetrics().height() + 4, 18));
    v->horizontalHeader()->setAccessibleName(QStringLiteral("Kolumny: ") + tytul);
    v->verticalHeader()->setAccessibleName(QStringLiteral("Wiersze: ") + tytul);
    // The corner button, off as it is, is still a button to name.
    for (QAbstractButton* b : v->findChildren<QAbstractButton*>()) {
        b->setAccessibleName(QStringLiteral("Zaznacz wszystko"));
    }
    return v;
}

QDateEdit* NowaData(QWidget* rodzic, const char* nazwa) {
    auto* d = new QDateEdit(rodzic);
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}

// A tool button named by the short part of its hint.
QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst, const QString& podpowiedz) {
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(tekst);
    b->setToolTip(podpowiedz.section(QLatin1Char('|'), 0, 0));
    b->setStatusTip(podpowiedz.section(QLatin1Char('|'), 1));
    b->setAccessibleName(b->toolTip());
    b->setAutoRaise(true);
    return b;
}

} // namespace

class TModelSkladu final : public TModelWierszy<TWierszPosiadania> {
public:
    explicit TModelSkladu(QObject* rodzic) : TModelWierszy(UkladSkladu, rodzic) {}

protected:
    QIcon Ikona(int) const override { return {}; }
};

int TModelTabeliIndeksu::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(dni_.size());
}

int TModelTabeliIndeksu::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : 4;
}

QVariant TModelTabeliIndeksu::data(const QModelIndex& indeks, int rola) const {
    if (rola != Qt::DisplayRole || !indeks.isValid() || indeks.row() >= rowCount()) {
        return {};
    }
    const TDzienIndeksu& d = dni_[static_cast<std::size_t>(indeks.row())];
    switch (indeks.column()) {
    case 0:
        return Dzien(d.Data);
    case 1:
        return FormatKwoty(d.Wartosc) + QStringLiteral(" zł");
    case 2:
        return FormatKwoty(d.Stopa * 100.0);
    case 3:
        return FormatKwoty(d.Indeks);
    }
    return {};
}

QVariant TModelTabeliIndeksu::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
    if (kierunek != Qt::Horizontal || rola != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    }
    static const char* const tytuly[] = {"Data", "Wartość", "[%]", "INDEKS"};
    return sekcja >= 0 && sekcja < 4 ? QString::fromUtf8(tytuly[sekcja]) : QVariant();
}

void TModelTabeliIndeksu::Wypelnij(const TWynikIndeksu& wynik) {
    beginResetModel();
    dni_.clear();
    if (!wynik.Dni.empty()) {
        dni_.assign(wynik.Dni.begin() + static_cast<std::ptrdiff_t>(wynik.PierwszyRysowany), wynik.Dni.end());
    }
    endResetModel();
}

TPanelWykresow::TPanelWykresow(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QWidget(rodzic), srodowisko_(srodowisko), skladDzis_(QStringLiteral("Bieżący skład portfela:"), false),
      skladNaDzien_(QStringLiteral("Skład portfela:"), true) {
    WyborPliku = [this](const QString& tytul, const QString& filtr, const QString& rozszerzenie) {
        QFileDialog d(this, tytul, QString(), filtr);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(rozszerzenie);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first()
                                                                             : QString();
    };
    zakladki_ = new QTabWidget(this);
    zakladki_->setObjectName(QStringLiteral("PageControlWykr"));
    zakladki_->addTab(StronaSkladu(), QStringLiteral("Skład portfela"));
    zakladki_->addTab(StronaIndeksu(), QStringLiteral("Indeks portfela"));
    zakladki_->addTab(StronaWartosci(), QStringLiteral("Wartość portfela"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(zakladki_);
    ZwinTabele();
}

TPanelWykresow::~TPanelWykresow() = default;

// A chart in its view; with `przycisk`, the small save button in its top right corner.
QChartView* TPanelWykresow::Widok(QChart* wykres, const char* nazwa, const char* przycisk) {
    auto* v = new QChartView(wykres, this);
    v->setObjectName(QString::fromLatin1(nazwa));
    v->setAccessibleName(wykres->title());
    v->setRenderHint(QPainter::Antialiasing);
    if (przycisk) {
        auto* b = Przycisk(v, przycisk, QString(), QStringLiteral("Zapisz obraz|Zapisuje wykres do pliku"));
        b->setIcon(IkonaStylu(style(), QStyle::SP_DialogSaveButton));
        b->setFixedSize(22, 22);
        connect(b, &QToolButton::clicked, this, [this, v] { ZapiszWykres(v); });
        v->installEventFilter(this);
    }
    return v;
}

QWidget* TPanelWykresow::StronaSkladu() {
    auto* strona = new QWidget(this);
    strona->setObjectName(QStringLiteral("TabSheetSP"));
    auto* pasek = new QHBoxLayout;
    const std::array<const char*, 4> nazwy{"LabKZ5", "LabDZ5", "LabZF5", "LabWP5"};
    const std::array<const char*, 4> teksty{
        " Konto zwykłe: ", " Depozyt zabezpieczający: ", "  Zysk z futures:  ", " Wartość portfela: "};
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        auto* e = new QLabel(QString::fromUtf8(teksty[i]), strona);
        e->setObjectName(QString::fromLatin1(nazwy[i]));
        e->setFrameShape(QFrame::StyledPanel);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
        etykietySkladu_[i] = e;
        pasek->addWidget(e);
    }
    pasek->addStretch(1);

    modelSkladu_ = new TModelSkladu(this);
    listaSkladu_ = NowaLista(strona, "ListViewSND", QStringLiteral("Skład portfela na dzień"), modelSkladu_);
    listaSkladu_->setItemDelegate(new TRysowanieListy(listaSkladu_));
    for (int k = 0; k < 3; ++k) {
        listaSkladu_->setColumnWidth(k, SzerokosciSkladu[k]);
    }
    connect(listaSkladu_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int kolumna) {
        if (!stan_) {
            return;
        }
        QString tytul;
        modelSkladu_->Zmien(
            [&] { tytul = stan_->KliknijNaglowekSkladu(modelSkladu_->KolumnaListy(kolumna)); });
        if (!tytul.isEmpty()) {
            modelSkladu_->UstawNaglowek(kolumna, tytul);
        }
    });
    auto* etykietaDnia = new QLabel(QStringLiteral("Na dzień:"), strona);
    dzienSkladu_ = NowaData(strona, "DateTimePickerPapNaDzien");
    Opisz(etykietaDnia, dzienSkladu_);
    przyciskOK_ = new QPushButton(QStringLiteral("OK"), strona);
    przyciskOK_->setObjectName(QStringLiteral("ButtonWSND"));
    przyciskOK_->setAccessibleName(QStringLiteral("OK"));
    connect(przyciskOK_, &QPushButton::clicked, this, &TPanelWykresow::KliknijOK);
    auto* wyborDnia = new QHBoxLayout;
    wyborDnia->addWidget(etykietaDnia);
    wyborDnia->addWidget(dzienSkladu_, 1);
    wyborDnia->addWidget(przyciskOK_);
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(listaSkladu_, 1);
    lewa->addLayout(wyborDnia);

    wykresySkladu_ = new QStackedWidget(strona);
    widokSkladu_ = Widok(skladDzis_.Wykres(), "ChartSkPort", "SpeedButton1");
    widokSkladuNaDzien_ = Widok(skladNaDzien_.Wykres(), "ChartSND", nullptr);
    wykresySkladu_->addWidget(widokSkladu_);
    wykresySkladu_->addWidget(widokSkladuNaDzien_);

    auto* srodek = new QHBoxLayout;
    srodek->addLayout(lewa, 2);
    srodek->addWidget(wykresySkladu_, 3);
    auto* uklad = new QVBoxLayout(strona);
    uklad->addLayout(pasek);
    uklad->addLayout(srodek, 1);
    return strona;
}

QWidget* TPanelWykresow::StronaIndeksu() {
    auto* strona = new QWidget(this);
    strona->setObjectName(QStringLiteral("TabSheetIP"));

    auto* zoom = new QVBoxLayout;
    auto* zp = Przycisk(strona, "ToolButtonZP", QStringLiteral("+"),
                        QStringLiteral("Powiększ|Powiększa wykres o 10%"));
    auto* zm = Przycisk(strona, "ToolButtonZM", QStringLiteral("−"),
                        QStringLiteral("Pomniejsz|Pomniejsza wykres o 10%"));
    auto* za = Przycisk(strona, "ToolButtonZA", QStringLiteral("↔"),
                        QStringLiteral("Rozciąg|Przeskalowywuje wykres do rozmiarów okna"));
    for (QToolButton* b : {zp, zm, za}) {
        b->setFixedSize(26, 26);
        zoom->addWidget(b);
    }
    zoom->addStretch(1);
    connect(zp, &QToolButton::clicked, this, [this] { indeks_.Powieksz(); });
    connect(zm, &QToolButton::clicked, this, [this] { indeks_.Pomniejsz(); });
    connect(za, &QToolButton::clicked, this, [this] { indeks_.Rozciagnij(); });

    widokIndeksu_ = Widok(indeks_.Wykres(), "ChartInd", "SpeedButton2");

    panelTabeli_ = new QWidget(strona);
    panelTabeli_->setObjectName(QStringLiteral("PanelTabInd"));
    przyciskTabeli_ = new QToolButton(panelTabeli_);
    przyciskTabeli_->setObjectName(QStringLiteral("SpeedButtonHT"));
    przyciskTabeli_->setText(QStringLiteral(">"));
    przyciskTabeli_->setToolTip(QStringLiteral("Tabela wartości"));
    przyciskTabeli_->setAccessibleName(QStringLiteral("Tabela wartości"));
    przyciskTabeli_->setFixedSize(18, 22);
    connect(przyciskTabeli_, &QToolButton::clicked, this, &TPanelWykresow::PrzelaczTabele);
    modelTabeli_ = new TModelTabeliIndeksu(this);
    tabela_ = NowaLista(panelTabeli_, "TableInd", QStringLiteral("Tabela wartości"), modelTabeli_);
    tabela_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* ukladTabeli = new QHBoxLayout(panelTabeli_);
    ukladTabeli->setContentsMargins(0, 0, 0, 0);
    ukladTabeli->setSpacing(1);
    ukladTabeli->addWidget(przyciskTabeli_, 0, Qt::AlignTop);
    ukladTabeli->addWidget(tabela_, 1);

    dzielnik_ = new QSplitter(Qt::Horizontal, strona);
    dzielnik_->setChildrenCollapsible(false);
    dzielnik_->addWidget(widokIndeksu_);
    dzielnik_->addWidget(panelTabeli_);
    dzielnik_->setStretchFactor(0, 1);
    dzielnik_->setStretchFactor(1, 0);

    auto* eksport = new QPushButton(QStringLiteral("Eksportuj..."), strona);
    eksport->setObjectName(QStringLiteral("BitBtnExp"));
    eksport->setAccessibleName(QStringLiteral("Eksportuj..."));
    connect(eksport, &QPushButton::clicked, this, &TPanelWykresow::Eksportuj);
    auto* etykietaOdn = new QLabel(QStringLiteral("Odnieś do:"), strona);
    modelOdn_ = new QStandardItemModel(this);
    for (const char* nazwa : IndeksyRynku) {
        auto* p = new QStandardItem(QString::fromLatin1(nazwa));
        p->setCheckable(true);
        p->setCheckState(Qt::Unchecked);
        p->setEditable(false);
        modelOdn_->appendRow(p);
    }
    listaOdn_ = new QListView(strona);
    listaOdn_->setObjectName(QStringLiteral("CheckListOdn"));
    listaOdn_->setModel(modelOdn_);
    listaOdn_->setFlow(QListView::LeftToRight);
    listaOdn_->setFixedHeight(listaOdn_->fontMetrics().height() + 14);
    listaOdn_->setMinimumWidth(280); // the page must fit a window a thousand pixels wide
    listaOdn_->setSpacing(2);
    Opisz(etykietaOdn, listaOdn_);
    connect(modelOdn_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* p) {
        indeks_.PokazRynek(static_cast<std::size_t>(p->row()), p->checkState() == Qt::Checked);
    });
    auto* etykietaOd = new QLabel(QStringLiteral("Od:"), strona);
    od_ = NowaData(strona, "DateTimePickerIndOd");
    Opisz(etykietaOd, od_);
    auto* etykietaDo = new QLabel(QStringLiteral("do"), strona);
    do_ = NowaData(strona, "DateTimePickerIndDo");
    Opisz(etykietaDo, do_);
    // The close-up of a drop-down is its calendar's window hiding.
    for (QDateEdit* d : {od_, do_}) {
        d->calendarWidget()->window()->installEventFilter(this);
    }
    auto* dol = new QHBoxLayout;
    dol->addWidget(eksport);
    dol->addSpacing(12);
    dol->addWidget(etykietaOdn);
    dol->addWidget(listaOdn_);
    dol->addSpacing(12);
    dol->addWidget(etykietaOd);
    dol->addWidget(od_);
    dol->addWidget(etykietaDo);
    dol->addWidget(do_);
    dol->addStretch(1);

    auto* gora = new QHBoxLayout;
    gora->addLayout(zoom);
    gora->addWidget(dzielnik_, 1);
    auto* uklad = new QVBoxLayout(strona);
    uklad->addLayout(gora, 1);
    uklad->addLayout(dol);
    return strona;
}

QWidget* TPanelWykresow::StronaWartosci() {
    auto* strona = new QWidget(this);
    strona->setObjectName(QStringLiteral("TabSheetWP"));
    widokWartosci_ = Widok(wartosc_.Wykres(), "ChartWP", "SpeedButton3");
    auto* uklad = new QVBoxLayout(strona);
    uklad->addWidget(widokWartosci_);
    return strona;
}

bool TPanelWykresow::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::Hide &&
        (obiekt == od_->calendarWidget()->window() || obiekt == do_->calendarWidget()->window())) {
        ZamknietoKalendarz();
    } else if (zdarzenie->type() == QEvent::Resize) {
        if (auto* v = qobject_cast<QChartView*>(obiekt)) {
            for (auto* b : v->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
                b->move(v->width() - b->width() - 4, 4);
            }
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TPanelWykresow::Przypnij(TStanPortfela& stan, TListKursow& kursy) {
    stan_ = &stan;
    kursy_ = &kursy;
    modelSkladu_->Pokaz(&stan.SkladNaDzien);
}

void TPanelWykresow::PoOtwarciu() {
    if (!stan_) {
        return;
    }
    const QDate dzis = DataZDni(stan_->Dzis);
    for (QDateEdit* d : {od_, do_, dzienSkladu_}) {
        d->setMaximumDate(dzis);
    }
    od_->setDate(DataZDni(stan_->Portfel().DataZalozenia));
    do_->setDate(dzis);
    dzienSkladu_->setDate(dzis);
}

void TPanelWykresow::Pokaz(bool przeliczyc) {
    if (!stan_) {
        return;
    }
    dzienSkladu_->setMaximumDate(DataZDni(stan_->Dzis));
    ZwinTabele();
    skladNaDzien_.UstawTytul(QStringLiteral("Skład portfela na dzień: ") + Dzien(stan_->Dzis));
    if (przeliczyc) {
        // The composition reads the holdings only, before the index work starts on the lists.
        PokazSklad(MakeSkladChart(*stan_), true);
        LoadInd();
    }
}

bool TPanelWykresow::LoadInd() {
    if (!stan_) {
        return false;
    }
    const TZakresIndeksu z = ZakresIndeksu(stan_->Portfel().DataZalozenia, stan_->Dzis, DniZDaty(od_->date()),
                                           DniZDaty(do_->date()));
    auto wynik = std::make_shared<TWynikIndeksu>();
    const TStanPortfela* stan = stan_;
    const TListKursow* kursy = kursy_;
    ISrodowiskoOkien* s = &srodowisko_;
    QPointer<TPanelWykresow> ja(this);
    TWidokPracy widok;
    widok.Klepsydra = true;
    const bool ruszyla = srodowisko_.Wykonawca().Uruchom(
        [stan, kursy, z, wynik](const TPostep&, IKomunikaty&) {
            *wynik = merkat::LoadInd(*stan, *kursy, z.Od, z.Do);
        },
        [s, ja, wynik](const TKoniecPracy& koniec) {
            if (TFormCzekaj* czekaj = s->Okno<TFormCzekaj>()) {
                czekaj->Ukryj();
            }
            if (!ja) {
                return;
            }
            if (koniec.Wyjatek) {
                ja->stan_->DoPrzeliczenia = true;
                ObsluzBledy(s->Komunikaty(), [&] { std::rethrow_exception(koniec.Wyjatek); });
                return;
            }
            ja->PokazWynik(*wynik);
        },
        widok);
    if (!ruszyla) {
        // Another piece of work holds the runner: the next showing of the page tries again.
        stan_->DoPrzeliczenia = true;
        return false;
    }
    if (TFormCzekaj* czekaj = srodowisko_.Okno<TFormCzekaj>()) {
        czekaj->Pokaz(QStringLiteral("Wyznaczanie indeksu..."));
    }
    return true;
}

void TPanelWykresow::PokazWynik(const TWynikIndeksu& wynik) {
    wynik_ = wynik;
    indeks_.Wypelnij(wynik_);
    wartosc_.Wypelnij(wynik_);
    tabelaNieaktualna_ = true;
    if (tabelaOtwarta_) {
        RozwinTabele();
    }
    Q_EMIT PoliczonoIndeks();
}

void TPanelWykresow::ZamknietoKalendarz() {
    ZwinTabele();
    LoadInd();
    tabelaNieaktualna_ = true;
}

void TPanelWykresow::PrzelaczTabele() {
    if (tabelaOtwarta_) {
        ZwinTabele();
    } else {
        RozwinTabele();
    }
}

void TPanelWykresow::ZwinTabele() {
    if (!tabelaOtwarta_) {
        return;
    }
    szerokoscTabeli_ = panelTabeli_->width();
    tabela_->hide();
    panelTabeli_->setFixedWidth(SzerokoscZwinietejTabeli);
    if (QSplitterHandle* u = dzielnik_->handle(1)) {
        u->hide();
    }
    przyciskTabeli_->setText(QStringLiteral("<"));
    tabelaOtwarta_ = false;
}

void TPanelWykresow::RozwinTabele() {
    const int szerokosc = szerokoscTabeli_ <= 50 ? SzerokoscNowejTabeli : szerokoscTabeli_;
    panelTabeli_->setMinimumWidth(0);
    panelTabeli_->setMaximumWidth(QWIDGETSIZE_MAX);
    tabela_->show();
    if (QSplitterHandle* u = dzielnik_->handle(1)) {
        u->show();
    }
    const int razem = std::max(dzielnik_->width(), szerokosc + 100);
    dzielnik_->setSizes({razem - szerokosc, szerokosc});
    przyciskTabeli_->setText(QStringLiteral(">"));
    tabelaOtwarta_ = true;
    if (tabelaNieaktualna_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        modelTabeli_->Wypelnij(wynik_);
        QApplication::restoreOverrideCursor();
        tabelaNieaktualna_ = false;
    }
}

void TPanelWykresow::PokazSklad(const TSkladPortfela& sklad, bool dzis) {
    modelSkladu_->Pokaz(&stan_->SkladNaDzien);
    const std::array<const TEtykietaSkladu*, 4> etykiety{&sklad.KontoZwykle, &sklad.Depozyt,
                                                         &sklad.ZyskZFutures, &sklad.WartoscPortfela};
    for (std::size_t i = 0; i < etykiety.size(); ++i) {
        etykietySkladu_[i]->setText(etykiety[i]->Tekst);
        etykietySkladu_[i]->setVisible(etykiety[i]->Widoczna && !etykiety[i]->Tekst.isEmpty());
    }
    if (dzis) {
        skladDzis_.Wypelnij(sklad);
        wykresySkladu_->setCurrentWidget(widokSkladu_);
    } else {
        skladNaDzien_.UstawTytul(sklad.TytulWykresu);
        skladNaDzien_.Wypelnij(sklad);
        wykresySkladu_->setCurrentWidget(widokSkladuNaDzien_);
    }
}

void TPanelWykresow::KliknijOK() {
    if (!stan_ || srodowisko_.Wykonawca().Pracuje()) {
        return;
    }
    const double dzien = DniZDaty(dzienSkladu_->date());
    const bool dzis = PorownajDaty(dzien, stan_->Dzis) >= 0;
    PokazSklad(PokazSkladNaDzien(*stan_, *kursy_, dzien), dzis);
}

void TPanelWykresow::Eksportuj() {
    const QString plik = WyborPliku(QStringLiteral("Eksportuj"), QStringLiteral("Pliki tekstowe (*.txt)"),
                                    QStringLiteral("txt"));
    if (plik.isEmpty()) {
        return;
    }
    // The work writes its own copy of the days, so a later computation cannot change them under it.
    auto wynik = std::make_shared<const TWynikIndeksu>(wynik_);
    ISrodowiskoOkien* s = &srodowisko_;
    TWidokPracy widok;
    widok.Klepsydra = true;
    const bool ruszyla = srodowisko_.Wykonawca().Uruchom(
        [plik, wynik](const TPostep&, IKomunikaty&) { EksportujIndeks(plik, *wynik); },
        [s](const TKoniecPracy& koniec) {
            if (TFormCzekaj* czekaj = s->Okno<TFormCzekaj>()) {
                czekaj->Ukryj();
            }
            if (!koniec.Wyjatek) {
                return;
            }
            // An input/output error is told with its text; anything else as the handler would.
            try {
                std::rethrow_exception(koniec.Wyjatek);
            } catch (const TBladWeWy& b) {
                s->Komunikaty().PokazInfo(b.Tekst());
            } catch (...) {
                ObsluzBledy(s->Komunikaty(), [&] { std::rethrow_exception(koniec.Wyjatek); });
            }
        },
        widok);
    if (ruszyla) {
        if (TFormCzekaj* czekaj = srodowisko_.Okno<TFormCzekaj>()) {
            czekaj->Pokaz(QStringLiteral("Eksportowanie indeksu..."));
        }
    }
}

void TPanelWykresow::ZapiszWykres(QChartView* widok) {
    const QString plik =
        WyborPliku(QStringLiteral("Zapisz obraz"), QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("bmp"));
    if (plik.isEmpty()) {
        return;
    }
    // The picture is the chart as drawn, without the save button over it.
    QList<QToolButton*> przyciski = widok->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    for (QToolButton* b : przyciski) {
        b->hide();
    }
    const QImage obraz = widok->grab().toImage();
    for (QToolButton* b : przyciski) {
        b->show();
    }
    try {
        charts::ZapiszObraz(obraz, plik);
    } catch (const TBladWeWy& b) {
        srodowisko_.Komunikaty().PokazInfo(b.Tekst());
    }
}

} // namespace merkat::gui
