#include "gui/portfolio/PanelTransakcji.h"

#include "core/portfolio/StanPortfela.h"
#include "gui/portfolio/ModeleListPortfela.h"
#include "gui/portfolio/RysowanieListy.h"
#include "gui/shell/SrodowiskoOkien.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

const QString GrupaKolumn = QStringLiteral("Kolumny");
// A stored width beyond this is no width a column had.
constexpr int NajwiekszaSzerokosc = 10000;
// PAPIER, ILOŚĆ and WARTOŚĆ sort the holdings; the other headers do nothing.
constexpr int NaglowkiSortujace = 3;

QString Klucz(const TUkladListy& u, int kolumnaListy) {
    return QString::fromLatin1(u.Klucz) + QString::number(kolumnaListy);
}

void CzytajSzerokosciListy(QSettings& s, QTableView& lista, const TModelListy& model) {
    const TUkladListy& u = model.Uklad();
    for (int k = 0; k < model.columnCount(); ++k) {
        bool liczba = false;
        const int w = s.value(Klucz(u, model.KolumnaListy(k))).toInt(&liczba);
        if (liczba && w > 0 && w <= NajwiekszaSzerokosc) {
            lista.horizontalHeader()->resizeSection(k, w);
        }
    }
}

void ZapiszSzerokosciListy(QSettings& s, const QTableView& lista, const TModelListy& model) {
    const TUkladListy& u = model.Uklad();
    std::vector<int> szerokosci(u.Tytuly.size(), 0); // hidden columns are 0 wide
    for (int k = 0; k < model.columnCount(); ++k) {
        szerokosci[static_cast<std::size_t>(model.KolumnaListy(k))] =
            lista.horizontalHeader()->sectionSize(k);
    }
    for (std::size_t i = 0; i < szerokosci.size(); ++i) {
        s.setValue(Klucz(u, static_cast<int>(i)), szerokosci[i]);
    }
}

QLabel* Pasek(QWidget* rodzic, const char* nazwa, int zestaw) {
    auto* l = new QLabel(rodzic);
    l->setObjectName(QString::fromLatin1(nazwa) + QString::number(zestaw));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

TPanelTransakcji::TPanelTransakcji(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QWidget(rodzic), srodowisko_(srodowisko) {
    setObjectName(QStringLiteral("PanelTrans"));
    modelTransakcji_ = new TModelTransakcji(this);
    modelKasy_ = new TModelKasy(this);
    modelPosiadanych_ = new TModelPosiadanych(this);

    zakladki_ = new QTabWidget(this);
    zakladki_->setObjectName(QStringLiteral("PageControlTrans"));
    zakladki_->setAccessibleName(QStringLiteral("Transakcje"));
    const QString obrot = QStringLiteral("Obrót papierami");
    const QString operacje = QStringLiteral("Operacje finansowe");
    const QString sklad = QStringLiteral("Skład portfela");
    listaTransakcji_ = Lista("ListViewTransakcje", obrot, modelTransakcji_);
    listaKasy_ = Lista("ListViewOpFin", operacje, modelKasy_);
    listaPosiadanych_ = Lista("ListViewPosPap", sklad, modelPosiadanych_);
    zakladki_->addTab(Zakladka(obrot, "TabSheetObrot", 3, listaTransakcji_), obrot);
    zakladki_->addTab(Zakladka(operacje, "TabSheetOpFin", 2, listaKasy_), operacje);
    zakladki_->addTab(Zakladka(sklad, "TabSheetSklad", 1, listaPosiadanych_), sklad);
    // The tab bar's scroll arrows, when the window is narrow.
    const QList<QToolButton*> strzalki = zakladki_->tabBar()->findChildren<QToolButton*>();
    for (qsizetype i = 0; i < strzalki.size(); ++i) {
        strzalki[i]->setAccessibleName(i == 0 ? QStringLiteral("Przewiń w lewo")
                                              : QStringLiteral("Przewiń w prawo"));
    }

    QHeaderView* naglowek = listaPosiadanych_->horizontalHeader();
    naglowek->setSectionsClickable(true);
    connect(naglowek, &QHeaderView::sectionClicked, this, &TPanelTransakcji::KliknietoNaglowekPosiadanych);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(zakladki_);
    CzytajSzerokosci();
}

TPanelTransakcji::~TPanelTransakcji() = default;

QTableView* TPanelTransakcji::Lista(const char* nazwa, const QString& tytul, TModelListy* model) {
    auto* v = new QTableView(this);
    v->setObjectName(QString::fromLatin1(nazwa));
    v->setAccessibleName(tytul);
    v->setModel(model);
    v->setItemDelegate(new TRysowanieListy(v));
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setShowGrid(false);
    v->setWordWrap(false);
    v->setTextElideMode(Qt::ElideNone);
    v->setSortingEnabled(false);
    v->setCornerButtonEnabled(false);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setAlternatingRowColors(false); // the stripes are the model's
    QHeaderView* wiersze = v->verticalHeader();
    wiersze->hide();
    wiersze->setSectionResizeMode(QHeaderView::Fixed);
    wiersze->setDefaultSectionSize(std::max(v->fontMetrics().height() + 4, 18));
    wiersze->setAccessibleName(QStringLiteral("Wiersze: ") + tytul);
    QHeaderView* kolumny = v->horizontalHeader();
    kolumny->setAccessibleName(QStringLiteral("Kolumny: ") + tytul);
    kolumny->setSectionsClickable(false);
    kolumny->setHighlightSections(false);
    kolumny->setSortIndicatorShown(false);
    kolumny->setStretchLastSection(false);
    kolumny->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    kolumny->setSectionResizeMode(QHeaderView::Interactive);
    const TUkladListy& u = model->Uklad();
    for (int k = 0; k < model->columnCount(); ++k) {
        kolumny->resizeSection(k, u.Szerokosci[static_cast<std::size_t>(k)]);
    }
    for (QAbstractButton* b : v->findChildren<QAbstractButton*>()) {
        b->setAccessibleName(QStringLiteral("Zaznacz wszystko"));
    }
    return v;
}

QWidget* TPanelTransakcji::Zakladka(const QString& tytul, const char* nazwa, int zestaw, QTableView* lista) {
    auto* strona = new QWidget;
    strona->setObjectName(QString::fromLatin1(nazwa));
    strona->setAccessibleName(tytul);
    TPaski& p = paski_[static_cast<std::size_t>(zakladki_->count())];
    p.KontoZwykle = Pasek(strona, "LabKZ", zestaw);
    p.Depozyt = Pasek(strona, "LabDZ", zestaw);
    p.ZyskKontraktow = Pasek(strona, "LabZF", zestaw);
    p.WartoscPortfela = Pasek(strona, "LabWP", zestaw);
    p.Depozyt->hide();
    auto* pasek = new QHBoxLayout;
    pasek->setSpacing(2);
    for (QLabel* l : {p.KontoZwykle, p.Depozyt, p.ZyskKontraktow, p.WartoscPortfela}) {
        pasek->addWidget(l);
    }
    pasek->addStretch(1);
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->setSpacing(2);
    uklad->addLayout(pasek);
    lista->setParent(strona);
    uklad->addWidget(lista, 1);
    return strona;
}

void TPanelTransakcji::Pokaz(TStanPortfela& stan) {
    stan_ = &stan;
    modelTransakcji_->Pokaz(&stan.Transakcje);
    modelKasy_->Pokaz(&stan.Kasa());
    modelPosiadanych_->Pokaz(&stan.Posiadane());
    PokazPaski(stan.Wynik().Paski);
}

void TPanelTransakcji::PokazPaski(const TPaskiStanu& paski) {
    for (const TPaski& p : paski_) {
        p.WartoscPortfela->setText(paski.WartoscPortfela);
        p.KontoZwykle->setText(paski.KontoZwykle);
        p.Depozyt->setText(paski.Depozyt);
        p.Depozyt->setVisible(paski.DepozytWidoczny());
        p.ZyskKontraktow->setText(paski.ZyskKontraktow);
        QPalette kolory = palette();
        if (paski.StrataNaKontraktach) {
            kolory.setColor(QPalette::WindowText, Qt::red);
        }
        p.ZyskKontraktow->setPalette(kolory);
    }
}

void TPanelTransakcji::KliknietoNaglowekPosiadanych(int kolumna) {
    const int naglowek = modelPosiadanych_->KolumnaListy(kolumna);
    if (!stan_ || naglowek >= NaglowkiSortujace) {
        return;
    }
    QString tytul;
    modelPosiadanych_->Zmien([&] { tytul = stan_->KliknijNaglowekPosiadanych(naglowek); });
    if (!tytul.isEmpty()) {
        modelPosiadanych_->UstawNaglowek(kolumna, tytul);
    }
}

void TPanelTransakcji::CzytajSzerokosci() {
    QSettings& s = srodowisko_.MagazynUstawien();
    s.beginGroup(GrupaKolumn);
    CzytajSzerokosciListy(s, *listaTransakcji_, *modelTransakcji_);
    CzytajSzerokosciListy(s, *listaKasy_, *modelKasy_);
    CzytajSzerokosciListy(s, *listaPosiadanych_, *modelPosiadanych_);
    s.endGroup();
}

void TPanelTransakcji::ZapiszSzerokosci() const {
    QSettings& s = srodowisko_.MagazynUstawien();
    s.beginGroup(GrupaKolumn);
    ZapiszSzerokosciListy(s, *listaTransakcji_, *modelTransakcji_);
    ZapiszSzerokosciListy(s, *listaKasy_, *modelKasy_);
    ZapiszSzerokosciListy(s, *listaPosiadanych_, *modelPosiadanych_);
    s.endGroup();
}

QTabWidget& TPanelTransakcji::Zakladki() {
    return *zakladki_;
}

QTableView& TPanelTransakcji::ListaTransakcji() {
    return *listaTransakcji_;
}

QTableView& TPanelTransakcji::ListaKasy() {
    return *listaKasy_;
}

QTableView& TPanelTransakcji::ListaPosiadanych() {
    return *listaPosiadanych_;
}

void TPanelTransakcji::DodajPodListe(int zakladka, QWidget* panel) {
    if (auto* uklad = qobject_cast<QVBoxLayout*>(zakladki_->widget(zakladka)->layout())) {
        uklad->addWidget(panel);
    }
}

} // namespace merkat::gui
