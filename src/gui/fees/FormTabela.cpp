#include "gui/fees/FormTabela.h"

#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "gui/common/Etykiety.h"
#include "gui/common/FormNazwa.h"
#include "gui/common/IkonyStylu.h"
#include "gui/common/ListaTekstow.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/MoneyEdit.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

template <typename T> T* Nazwany(T* w, const QString& nazwa) {
    w->setObjectName(nazwa);
    return w;
}

QPushButton* Przycisk(const QString& tekst, const QString& nazwa, QWidget* rodzic) {
    auto* b = Nazwany(new QPushButton(tekst, rodzic), nazwa);
    // Enter in the row edits moves on; it must never press a button of the dialog.
    b->setAutoDefault(false);
    return b;
}

const char* const Litery[] = {"A", "O", "F", "W"};

} // namespace

// ---- TWyborDlg ----

TWyborDlg::TWyborDlg(QWidget* rodzic) : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("WyborDlg"));
    setWindowTitle(QStringLiteral("Nowa tabela..."));
    // No title bar: two frames stand for its edge.
    auto* zewn = new QFrame(this);
    zewn->setFrameStyle(QFrame::Box | QFrame::Plain);
    zewn->setLineWidth(2);
    auto* wewn = new QFrame(zewn);
    wewn->setFrameStyle(QFrame::Panel | QFrame::Raised);

    RadioButtonNowa = Nazwany(new QRadioButton(QStringLiteral("Stworzyć nową tabelę"), wewn),
                              QStringLiteral("RadioButtonNowa"));
    RadioButtonEdycja = Nazwany(new QRadioButton(QStringLiteral("Edytować istniejącą tabelę:"), wewn),
                                QStringLiteral("RadioButtonEdycja"));
    ComboBoxTabele = Nazwany(new QComboBox(wewn), QStringLiteral("ComboBoxTabele"));
    ComboBoxTabele->setAccessibleName(QStringLiteral("Edytować istniejącą tabelę"));
    ComboBoxTabele->setMinimumWidth(160);
    ButtonUW = Przycisk(QStringLiteral("Usuń wybraną"), QStringLiteral("ButtonUW"), wewn);
    auto* ok = Nazwany(new QPushButton(QStringLiteral("OK"), wewn), QStringLiteral("BitBtn1"));
    auto* anuluj = Nazwany(new QPushButton(QStringLiteral("Anuluj"), wewn), QStringLiteral("BitBtn2"));
    ok->setDefault(true);
    RadioButtonNowa->setChecked(true);

    auto* uklad = new QGridLayout(wewn);
    uklad->addWidget(new QLabel(QStringLiteral("<b>Nowa tabela...</b>"), wewn), 0, 0, 1, 2);
    uklad->addWidget(RadioButtonNowa, 1, 0, 1, 2);
    uklad->addWidget(RadioButtonEdycja, 2, 0, 1, 2);
    uklad->addWidget(ComboBoxTabele, 3, 0);
    uklad->addWidget(ButtonUW, 3, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    uklad->addLayout(przyciski, 4, 0, 1, 2);
    auto* z = new QVBoxLayout(zewn);
    z->setContentsMargins(3, 3, 3, 3);
    z->addWidget(wewn);
    auto* g = new QVBoxLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(zewn);

    connect(RadioButtonNowa, &QRadioButton::toggled, this, &TWyborDlg::UstawDostepnosc);
    connect(ButtonUW, &QPushButton::clicked, this, &TWyborDlg::ButtonUWClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

int TWyborDlg::Pokaz(const QString& katalogProgramu, IKomunikaty& komunikaty) {
    katalog_ = katalogProgramu;
    komunikaty_ = &komunikaty;
    Odswiez();
    return exec();
}

QString TWyborDlg::Wybrana() const {
    return RadioButtonEdycja->isChecked() ? ComboBoxTabele->currentText() : QString();
}

void TWyborDlg::Odswiez() {
    ComboBoxTabele->clear();
    ComboBoxTabele->addItems(NazwyTabel(TEdytorTabeli::KatalogTabel(katalog_), QStringLiteral(".prw")));
    if (ComboBoxTabele->count() == 0) {
        RadioButtonNowa->setChecked(true);
    } else {
        ComboBoxTabele->setCurrentIndex(0);
    }
    UstawDostepnosc();
}

void TWyborDlg::UstawDostepnosc() {
    const bool sa = ComboBoxTabele->count() > 0;
    RadioButtonEdycja->setEnabled(sa);
    const bool edycja = RadioButtonEdycja->isChecked();
    ComboBoxTabele->setEnabled(edycja);
    ButtonUW->setEnabled(edycja && sa);
}

void TWyborDlg::ButtonUWClick() {
    if (komunikaty_) {
        ObsluzBledy(*komunikaty_,
                    [&] { UsunTabeleProwizji(katalog_, ComboBoxTabele->currentText(), *komunikaty_); });
    }
    Odswiez();
}

// ---- TFormTabela ----

TFormTabela::TFormTabela(ISrodowiskoOkien& srodowisko, const QString& nazwa, QWidget* rodzic)
    : QDialog(rodzic), srodowisko_(srodowisko),
      edytor_(srodowisko.KatalogProgramu(), srodowisko.Komunikaty()) {
    setObjectName(QStringLiteral("FormTabela"));
    setWindowTitle(QStringLiteral("Edycja tabeli prowizji:"));
    if (!nazwa.isEmpty()) {
        edytor_.Wczytaj(nazwa);
    }
    edytor_.PytanieONazwe = [this](const QString& n) -> std::optional<QString> {
        // Closing the prompt by its frame gives the saving up; the table stays in the editor.
        return PytajONazwe(srodowisko_.Okno<TFormNazwa>(), this, n);
    };

    PageControlProwizja = Nazwany(new QTabWidget(this), QStringLiteral("PageControlProwizja"));
    const QString tytuly[] = {QStringLiteral("&Akcje"), QStringLiteral("&Obligacje"),
                              QStringLiteral("&Futures"), QStringLiteral("&Warranty")};
    const QString strony[] = {QStringLiteral("TabSheetProwAkcje"), QStringLiteral("TabSheetProwObligacje"),
                              QStringLiteral("TabSheetProwFutures"), QStringLiteral("TabSheetProwWarrants")};
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        QWidget* s = ZbudujStrone(typ);
        s->setObjectName(strony[typ]);
        PageControlProwizja->addTab(s, tytuly[typ]);
    }

    auto* panel = Nazwany(new QFrame(this), QStringLiteral("PanelOpcje"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, srodowisko.KolorPanelu());
    panel->setPalette(pp);
    LabelFT_1 = Nazwany(new QLabel(QStringLiteral("Nazwa:"), panel), QStringLiteral("LabelFT_1"));
    EditNazwa = Nazwany(new QLineEdit(edytor_.Nazwa, panel), QStringLiteral("EditNazwa"));
    QPalette pe = EditNazwa->palette();
    pe.setColor(QPalette::Base, srodowisko.KolorEdycji());
    EditNazwa->setPalette(pe);
    Opisz(LabelFT_1, EditNazwa);
    // An edited table keeps its name.
    LabelFT_1->setEnabled(!edytor_.Edycja);
    EditNazwa->setEnabled(!edytor_.Edycja);
    auto* ok = Przycisk(QStringLiteral("&OK"), QStringLiteral("BitBtnOK"), panel);
    auto* anuluj = Przycisk(QStringLiteral("A&nuluj"), QStringLiteral("BitBtnANULUJ"), panel);
    auto* dol = new QHBoxLayout(panel);
    dol->addWidget(LabelFT_1);
    dol->addWidget(EditNazwa, 1);
    dol->addSpacing(20);
    dol->addWidget(ok);
    dol->addWidget(anuluj);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControlProwizja, 1);
    uklad->addWidget(panel);

    connect(ok, &QPushButton::clicked, this, &TFormTabela::BitBtnOKClick);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        PokazStrone(typ);
    }
}

QWidget* TFormTabela::ZbudujStrone(int typ) {
    auto* s = new QWidget(PageControlProwizja);
    TStrona& st = strony_.at(static_cast<std::size_t>(typ));
    const QString l = QString::fromLatin1(Litery[typ]);
    const bool f = typ == TypF;
    st.Lista = Nazwany(new QTableView(s), QStringLiteral("ListView") + l);
    st.Model = new TListaTekstow({QStringLiteral("Zakres:"), QStringLiteral("Wartość:")}, st.Lista);
    static const QString Nazwy[] = {QStringLiteral("Akcje"), QStringLiteral("Obligacje"),
                                    QStringLiteral("Futures"), QStringLiteral("Warranty")};
    UstawListe(st.Lista, st.Model, QStringLiteral("Progi prowizji: ") + Nazwy[typ], {200, 235});
    st.Lista->setMinimumSize(200 + 235 + 24, 200);
    const auto pole = [&](bool calkowite, const QString& nazwa) -> QLineEdit* {
        QLineEdit* e = calkowite ? static_cast<QLineEdit*>(new TIntegerEdit(s)) : new TMoneyEdit(s);
        e->setObjectName(QStringLiteral("Edit") + l + QLatin1Char('_') + nazwa);
        e->setMaximumWidth(80);
        e->installEventFilter(this);
        return e;
    };
    st.Od = pole(f, QStringLiteral("Od"));
    st.Do = pole(f, QStringLiteral("Do"));
    st.Min = f ? nullptr : pole(false, QStringLiteral("Min"));
    st.W = pole(false, QStringLiteral("W"));
    st.Od->setEnabled(false); // the start of a row is never typed

    auto* linia = new QHBoxLayout;
    const auto etykieta = [&](const QString& tekst, QLineEdit* e) {
        auto* lab = new QLabel(tekst, s);
        if (e) {
            Opisz(lab, e);
        }
        linia->addWidget(lab);
        if (e) {
            linia->addWidget(e);
        }
    };
    etykieta(QStringLiteral("Od:"), st.Od);
    if (f) {
        etykieta(QStringLiteral("szt. do:"), st.Do);
        etykieta(QStringLiteral("szt. wartość:"), st.W);
        etykieta(QStringLiteral("zł za sztukę"), nullptr);
    } else {
        etykieta(QStringLiteral("zł do:"), st.Do);
        etykieta(QStringLiteral("zł wartość:"), st.Min);
        etykieta(QStringLiteral("zł +"), st.W);
        etykieta(QStringLiteral("%"), nullptr);
    }
    linia->addStretch(1);
    // The names a screen reader gives the fields: the labels' words would say "szt. do".
    st.Od->setAccessibleName(QStringLiteral("Od"));
    st.Do->setAccessibleName(QStringLiteral("do"));
    st.W->setAccessibleName(f ? QStringLiteral("wartość za sztukę") : QStringLiteral("wartość %"));
    if (st.Min) {
        st.Min->setAccessibleName(QStringLiteral("wartość zł"));
    }

    const QString nazwaDodaj = QStringLiteral("BitBtnProw") + l + QStringLiteral("Dodaj");
    st.Dodaj = Przycisk(QStringLiteral("Dodaj"), nazwaDodaj, s);
    st.Zmien = Przycisk(QStringLiteral("Zmień"), QStringLiteral("BitBtnEd") + l, s);
    st.Usun = Przycisk(QStringLiteral("Usuń"), QStringLiteral("BitBtnProw") + l + QStringLiteral("Usun"), s);
    st.Dodaj->setIcon(IkonaStylu(style(), QStyle::SP_FileDialogNewFolder));
    st.Zmien->setIcon(IkonaStylu(style(), QStyle::SP_FileDialogDetailedView));
    st.Usun->setIcon(IkonaStylu(style(), QStyle::SP_TrashIcon));
    auto* przyciski = new QVBoxLayout;
    przyciski->addWidget(st.Dodaj);
    przyciski->addWidget(st.Zmien);
    przyciski->addWidget(st.Usun);
    przyciski->addStretch(1);

    auto* gora = new QHBoxLayout;
    gora->addWidget(st.Lista, 1);
    gora->addLayout(przyciski);
    auto* uklad = new QVBoxLayout(s);
    uklad->addLayout(gora, 1);
    uklad->addLayout(linia);
    if (f) {
        // The default margin deposit of the table is kept, never shown nor changed.
        auto* lab = new QLabel(QStringLiteral("Wartość domyślnego depozytu zabezpieczającego:"), s);
        MoneyEditDZ = Nazwany(new TMoneyEdit(s), QStringLiteral("MoneyEditDZ"));
        MoneyEditDZ->setText(FormatKwoty(edytor_.DepozytDomyslny));
        Opisz(lab, MoneyEditDZ);
        lab->hide();
        MoneyEditDZ->hide();
    }

    connect(st.Dodaj, &QPushButton::clicked, this, [this, typ] { Dodaj(typ); });
    connect(st.Zmien, &QPushButton::clicked, this, [this, typ] { Zmien(typ); });
    connect(st.Usun, &QPushButton::clicked, this, [this, typ] { Usun(typ); });
    connect(st.Lista->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, typ] { WierszKlikniety(typ); });
    return s;
}

void TFormTabela::CzytajPola(int typ) {
    const TStrona& st = strony_.at(static_cast<std::size_t>(typ));
    TPolaWierszaTabeli& p = edytor_.Pola(typ);
    p.Od = st.Od->text();
    p.Do = st.Do->text();
    p.W = st.W->text();
    p.Min = st.Min ? st.Min->text() : QStringLiteral("0");
}

void TFormTabela::PokazStrone(int typ) {
    TStrona& st = strony_.at(static_cast<std::size_t>(typ));
    std::vector<QStringList> w;
    for (const TWierszTabeli& r : edytor_.Wiersze(typ)) {
        w.push_back({r.Zakres, r.Wartosc});
    }
    pokazuje_ = true;
    st.Model->UstawWiersze(std::move(w));
    if (edytor_.Zaznaczony(typ) >= 0) {
        st.Lista->selectRow(edytor_.Zaznaczony(typ));
    }
    pokazuje_ = false;
    const TPolaWierszaTabeli& p = edytor_.Pola(typ);
    st.Od->setText(p.Od);
    st.Do->setText(p.Do);
    st.W->setText(p.W);
    if (st.Min) {
        st.Min->setText(p.Min);
    }
    st.Do->setEnabled(edytor_.DoDostepne(typ));
    st.Dodaj->setEnabled(edytor_.DoDostepne(typ));
}

void TFormTabela::Fokus(int typ, TPoleTabeli pole) {
    const TStrona& st = strony_.at(static_cast<std::size_t>(typ));
    QLineEdit* cel = pole == TPoleTabeli::Od    ? st.Od
                     : pole == TPoleTabeli::Do  ? st.Do
                     : pole == TPoleTabeli::Min ? st.Min
                     : pole == TPoleTabeli::W   ? st.W
                                                : nullptr;
    if (cel && cel->isEnabled()) {
        cel->setFocus();
        cel->selectAll();
    }
}

void TFormTabela::Dodaj(int typ) {
    CzytajPola(typ);
    TPoleTabeli fokus = TPoleTabeli::Brak;
    const bool dodany = edytor_.Dodaj(typ, &fokus);
    if (dodany) {
        PokazStrone(typ);
    }
    Fokus(typ, fokus);
}

void TFormTabela::Zmien(int typ) {
    if (edytor_.Zaznaczony(typ) < 0) {
        return;
    }
    CzytajPola(typ);
    TPoleTabeli fokus = TPoleTabeli::Brak;
    if (edytor_.Zmien(typ, &fokus)) {
        PokazStrone(typ);
    } else {
        Fokus(typ, fokus);
    }
}

void TFormTabela::Usun(int typ) {
    if (edytor_.Usun(typ)) {
        strony_.at(static_cast<std::size_t>(typ)).Lista->clearSelection();
        PokazStrone(typ);
    }
}

void TFormTabela::WierszKlikniety(int typ) {
    if (pokazuje_) {
        return;
    }
    CzytajPola(typ);
    edytor_.Zaznacz(typ, ZaznaczonyWiersz(strony_.at(static_cast<std::size_t>(typ)).Lista));
    PokazStrone(typ);
}

bool TFormTabela::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(zdarzenie);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            for (int typ = 0; typ < LiczbaTypow; ++typ) {
                const TStrona& st = strony_.at(static_cast<std::size_t>(typ));
                const bool f = typ == TypF;
                if (obiekt == st.Od) {
                    Fokus(typ, TPoleTabeli::Do);
                } else if (obiekt == st.Do) {
                    Fokus(typ, f ? TPoleTabeli::W : TPoleTabeli::Min);
                } else if (obiekt == st.Min) {
                    Fokus(typ, TPoleTabeli::W);
                } else if (obiekt == st.W) {
                    if (st.Dodaj->isEnabled()) {
                        Dodaj(typ);
                    }
                } else {
                    continue;
                }
                return true;
            }
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TFormTabela::BitBtnOKClick() {
    if (!edytor_.Edycja) {
        edytor_.Nazwa = EditNazwa->text();
    }
    std::optional<QString> cel;
    // A failed write is shown and the editor stays open, so the rows typed are not lost.
    if (ObsluzBledy(srodowisko_.Komunikaty(), [&] { cel = edytor_.Zapisz(); }) && cel) {
        accept();
    }
}

// ---- the command ----

void EdytujTabeleProwizji(ISrodowiskoOkien& s) {
    TWyborDlg* wybor = s.Okno<TWyborDlg>();
    std::unique_ptr<TWyborDlg> wlasny;
    if (!wybor) {
        wlasny = std::make_unique<TWyborDlg>(s.RodzicDialogow());
        wybor = wlasny.get();
    }
    if (wybor->Pokaz(s.KatalogProgramu(), s.Komunikaty()) != QDialog::Accepted) {
        return;
    }
    const QString nazwa = wybor->Wybrana();
    std::unique_ptr<TFormTabela> okno;
    if (!ObsluzBledy(s.Komunikaty(),
                     [&] { okno = std::make_unique<TFormTabela>(s, nazwa, s.RodzicDialogow()); })) {
        return;
    }
    okno->exec();
}

namespace {

const bool okno = RejestrujOknoProgramu<TWyborDlg>(7);

const bool polecenie = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Tabele"), 1, QStringLiteral("&Prowizji...")},
    .NaPasku = TMiejscePaska{TPasek::Glowny, 5, QStringLiteral("Tabele prowizji")},
    .Podpowiedz = QStringLiteral("Tabele prowizji...|Tworzenie, zmiana i usuwanie tabel prowizji"),
    .Ikona = QStyle::SP_FileDialogListView,
    .Wykonaj = [](ISrodowiskoOkien& s) { EdytujTabeleProwizji(s); },
});

} // namespace

} // namespace merkat::gui
