#include "gui/portfolio/NowyPortfelForm.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/fees/EdytorTabeli.h"
#include "core/fees/TabelaProwizji.h"
#include "core/market/ListKursow.h"
#include "gui/common/Etykiety.h"
#include "gui/common/FormNazwa.h"
#include "gui/common/IkonyStylu.h"
#include "gui/common/ListaTekstow.h"
#include "gui/fees/FormTabela.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"
#include "gui/tools/FormKalkPopUp.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/MoneyEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

template <typename T> T* Nazwany(T* w, const QString& nazwa) {
    w->setObjectName(nazwa);
    return w;
}

QLabel* Etykieta(const QString& tekst, QWidget* pole, QWidget* rodzic) {
    auto* l = new QLabel(tekst, rodzic);
    if (pole) {
        Opisz(l, pole);
    }
    return l;
}

QLabel* Naglowek(const QString& tekst, QWidget* rodzic) {
    auto* l = new QLabel(tekst, rodzic);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

} // namespace

// ---- TFormDodajPapier ----

TFormDodajPapier::TFormDodajPapier(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QDialog(rodzic), srodowisko_(srodowisko), model_(srodowisko.Komunikaty()) {
    setObjectName(QStringLiteral("FormDodajPapier"));
    setWindowTitle(QStringLiteral("Nowy papier:"));
    EditNazwa = Nazwany(new QComboBox(this), QStringLiteral("EditNazwa"));
    EditNazwa->setEditable(true);
    EditNazwa->setInsertPolicy(QComboBox::NoInsert);
    MoneyEditIlosc = Nazwany(new TIntegerEdit(this), QStringLiteral("MoneyEditIlosc"));
    EditKurs = Nazwany(new TMoneyEdit(this), QStringLiteral("EditKurs"));
    DateTimePicker = Nazwany(new QDateEdit(this), QStringLiteral("DateTimePicker"));
    DateTimePicker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DateTimePicker->setCalendarPopup(true);
    EditProw = Nazwany(new TMoneyEdit(this), QStringLiteral("EditProw"));
    ComboBoxTyp = Nazwany(new QComboBox(this), QStringLiteral("ComboBoxTyp"));
    ComboBoxTyp->addItems(TypyPapieru());
    ComboBoxTyp->setCurrentIndex(-1);
    EditOpis = Nazwany(new QLineEdit(this), QStringLiteral("EditOpis"));
    EditOpis->setMaxLength(255);

    auto* siatka = new QGridLayout;
    const auto wiersz = [&](int r, const QString& tekst, QWidget* kontrolka, const char* kalkulator,
                            const QString& jednostka) {
        // The money and quantity fields are line edits; the calculator is bound to those.
        auto* pole = qobject_cast<QLineEdit*>(kontrolka);
        siatka->addWidget(Etykieta(tekst, kontrolka, this), r, 0);
        siatka->addWidget(kontrolka, r, 1);
        if (!jednostka.isEmpty()) {
            siatka->addWidget(new QLabel(jednostka, this), r, 2);
        }
        if (kalkulator && pole) {
            auto* b = Nazwany(new QPushButton(this), QString::fromLatin1(kalkulator));
            b->setIcon(IkonaStylu(style(), QStyle::SP_ComputerIcon));
            b->setFlat(true);
            b->setToolTip(QStringLiteral("Kalkulator"));
            b->setAccessibleName(QStringLiteral("Kalkulator: ") + NazwaZEtykiety(tekst));
            b->setAutoDefault(false);
            siatka->addWidget(b, r, 3);
            connect(b, &QPushButton::clicked, this, [this, b, pole] { Kalkulator(b, *pole); });
        }
    };
    wiersz(0, QStringLiteral("Nazwa papieru:"), EditNazwa, nullptr, {});
    wiersz(1, QStringLiteral("Ilość:"), MoneyEditIlosc, "ButtonIloscC", {});
    wiersz(2, QStringLiteral("Kurs:"), EditKurs, "ButtonKursC", {});
    wiersz(3, QStringLiteral("Data zakupu:"), DateTimePicker, nullptr, {});
    wiersz(4, QStringLiteral("Prowizja/opłata skarbowa:"), EditProw, "ButtonProwC", QStringLiteral("zł"));
    wiersz(5, QStringLiteral("Typ papieru:"), ComboBoxTyp, nullptr, {});
    wiersz(6, QStringLiteral("Opis transakcji:"), EditOpis, nullptr, {});
    siatka->setColumnMinimumWidth(1, 180);

    auto* ok = Nazwany(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("BitBtnOK"));
    auto* anuluj = Nazwany(new QPushButton(QStringLiteral("Anuluj"), this), QStringLiteral("BitBtnAnuluj"));
    ok->setDefault(true);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski);

    connect(EditNazwa, &QComboBox::currentTextChanged, this, &TFormDodajPapier::NazwaZmieniona);
    connect(DateTimePicker, &QDateEdit::dateChanged, this, &TFormDodajPapier::NazwaZmieniona);
    connect(ComboBoxTyp, &QComboBox::currentIndexChanged, this, &TFormDodajPapier::TypZmieniony);
    connect(MoneyEditIlosc, &QLineEdit::textChanged, this, &TFormDodajPapier::KwotaZmieniona);
    connect(EditKurs, &QLineEdit::textChanged, this, &TFormDodajPapier::KwotaZmieniona);
    connect(ok, &QPushButton::clicked, this, &TFormDodajPapier::BitBtnOKClick);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    PokazPola();
}

void TFormDodajPapier::Przygotuj(const TListKursow& baza) {
    model_.Baza = &baza;
    model_.Przygotuj();
    PokazPola();
}

int TFormDodajPapier::Pokaz() {
    model_.PrzygotujPokaz(DzisDni());
    PokazPola();
    EditNazwa->setFocus();
    return exec();
}

void TFormDodajPapier::PokazPola() {
    pokazuje_ = true;
    const QString nazwa = model_.Nazwa;
    if (QStringList(model_.Nazwy) != [&] {
            QStringList s;
            for (int i = 0; i < EditNazwa->count(); ++i) {
                s << EditNazwa->itemText(i);
            }
            return s;
        }()) {
        EditNazwa->clear();
        EditNazwa->addItems(model_.Nazwy);
    }
    if (EditNazwa->currentText() != nazwa) {
        EditNazwa->setEditText(nazwa);
    }
    const auto ustaw = [](QLineEdit* e, const QString& t) {
        if (e->text() != t) {
            e->setText(t);
        }
    };
    ustaw(MoneyEditIlosc, model_.Ilosc);
    ustaw(EditKurs, model_.Kurs);
    ustaw(EditProw, model_.Prowizja);
    ustaw(EditOpis, model_.Opis);
    DateTimePicker->setDate(DataZDni(model_.Data));
    ComboBoxTyp->setCurrentIndex(ComboBoxTyp->findText(model_.Typ));
    pokazuje_ = false;
}

void TFormDodajPapier::NazwaZmieniona() {
    if (pokazuje_) {
        return;
    }
    model_.Nazwa = EditNazwa->currentText();
    model_.Data = DniZDaty(DateTimePicker->date());
    model_.Ilosc = MoneyEditIlosc->text();
    model_.Kurs = EditKurs->text();
    model_.Prowizja = EditProw->text();
    model_.NazwaZmieniona();
    PokazPola();
}

void TFormDodajPapier::TypZmieniony() {
    if (pokazuje_) {
        return;
    }
    model_.Nazwa = EditNazwa->currentText();
    model_.Typ = ComboBoxTyp->currentText();
    model_.TypZmieniony();
    model_.Ilosc = MoneyEditIlosc->text();
    model_.Kurs = EditKurs->text();
    model_.Prowizja = EditProw->text();
    model_.KwotaZmieniona();
    PokazPola();
}

void TFormDodajPapier::KwotaZmieniona() {
    if (pokazuje_) {
        return;
    }
    model_.Ilosc = MoneyEditIlosc->text();
    model_.Kurs = EditKurs->text();
    model_.Prowizja = EditProw->text();
    model_.Typ = ComboBoxTyp->currentText();
    model_.KwotaZmieniona();
    PokazPola();
}

// The program's pop-up calculator under the button; the field takes what it leaves, and the field's
// binder follows as after typing.
void TFormDodajPapier::Kalkulator(QWidget* przycisk, QLineEdit& pole) {
    if (TFormKalkPopUp* k = srodowisko_.Okno<TFormKalkPopUp>()) {
        k->Oblicz(przycisk, pole);
        return;
    }
    TFormKalkPopUp k(srodowisko_.Komunikaty(), this);
    k.Oblicz(przycisk, pole);
}

void TFormDodajPapier::BitBtnOKClick() {
    model_.Nazwa = EditNazwa->currentText();
    model_.Ilosc = MoneyEditIlosc->text();
    model_.Kurs = EditKurs->text();
    model_.Data = DniZDaty(DateTimePicker->date());
    model_.Prowizja = EditProw->text();
    model_.Typ = ComboBoxTyp->currentText();
    model_.Opis = EditOpis->text();
    if (model_.Zatwierdz()) {
        accept();
    }
}

// ---- TNowyPortfelForm ----

TNowyPortfelForm::TNowyPortfelForm(ISrodowiskoOkien& srodowisko, TFormDodajPapier& dodajPapier,
                                   QWidget* rodzic)
    : QDialog(rodzic), srodowisko_(srodowisko), dodajPapier_(dodajPapier),
      model_(srodowisko.KatalogProgramu(), srodowisko.Uzytkownik(), srodowisko.Komunikaty()) {
    setObjectName(QStringLiteral("NowyPortfelForm"));
    setWindowTitle(QStringLiteral("Zakładanie nowego portfela:"));
    model_.PytanieONazwe = [this](const QString& n) -> std::optional<QString> {
        // Closing the prompt by its frame gives finishing up; the wizard stays open.
        return PytajONazwe(srodowisko_.Okno<TFormNazwa>(), this, n);
    };

    strony_ = new QStackedWidget(this);
    strony_->addWidget(ZbudujStroneA());
    strony_->addWidget(ZbudujStroneB());
    strony_->addWidget(ZbudujStroneC());

    auto* dol = Nazwany(new QFrame(this), QStringLiteral("PanelDol"));
    dol->setFrameStyle(QFrame::Panel | QFrame::Raised);
    BitBtnCofnij = Nazwany(new QPushButton(QStringLiteral("&Cofnij"), dol), QStringLiteral("BitBtnCofnij"));
    BitBtnDalej = Nazwany(new QPushButton(QStringLiteral("&Dalej"), dol), QStringLiteral("BitBtnDalej"));
    BitBtnZakoncz =
        Nazwany(new QPushButton(QStringLiteral("&Zakończ"), dol), QStringLiteral("BitBtnZakoncz"));
    auto* anuluj = Nazwany(new QPushButton(QStringLiteral("&Anuluj"), dol), QStringLiteral("BitBtnAnuluj"));
    for (QPushButton* b : {BitBtnCofnij, BitBtnDalej, BitBtnZakoncz, anuluj}) {
        b->setAutoDefault(false);
    }
    auto* d = new QHBoxLayout(dol);
    d->addStretch(1);
    d->addWidget(BitBtnCofnij);
    d->addWidget(BitBtnDalej);
    d->addSpacing(16);
    d->addWidget(BitBtnZakoncz);
    d->addWidget(anuluj);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(strony_, 1);
    uklad->addWidget(dol);

    connect(BitBtnDalej, &QPushButton::clicked, this, [this] {
        model_.Dalej();
        PokazStrone();
    });
    connect(BitBtnCofnij, &QPushButton::clicked, this, [this] {
        model_.Cofnij();
        PokazStrone();
    });
    connect(BitBtnZakoncz, &QPushButton::clicked, this, &TNowyPortfelForm::Zakoncz);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    PokazStrone();
}

QWidget* TNowyPortfelForm::ZbudujStroneA() {
    auto* s = Nazwany(new QWidget(this), QStringLiteral("PanelNP_A"));
    EditNazwa = Nazwany(new QLineEdit(s), QStringLiteral("EditNazwa"));
    EditNazwa->setMaxLength(255);
    MemoOpis = Nazwany(new QPlainTextEdit(s), QStringLiteral("MemoOpis"));
    auto* u = new QVBoxLayout(s);
    u->addWidget(Naglowek(QStringLiteral("Parametry podstawowe portfela:"), s));
    u->addWidget(Etykieta(QStringLiteral("Nazwa:"), EditNazwa, s));
    u->addWidget(EditNazwa);
    u->addWidget(Etykieta(QStringLiteral("Opis:"), MemoOpis, s));
    u->addWidget(MemoOpis, 1);
    return s;
}

QWidget* TNowyPortfelForm::ZbudujRodzaj(int typ, QWidget* rodzic) {
    static const char* const Litery[] = {"A", "O", "F", "W"};
    const QString l = QString::fromLatin1(Litery[typ]);
    auto* s = new QWidget(rodzic);
    TRodzaj& r = rodzaje_.at(static_cast<std::size_t>(typ));
    const bool f = typ == TypF;
    r.Liniowa = Nazwany(new QRadioButton(f ? QStringLiteral("Prowizja stała od sztuki w wysokości:")
                                           : QStringLiteral("Używaj prowizji liniowej o wartości:"),
                                         s),
                        QStringLiteral("RadioButtonProw") + l + QStringLiteral("Liniowa"));
    r.Wartosc = Nazwany(new TMoneyEdit(s), QStringLiteral("EditProw") + l + QStringLiteral("WartoscLin"));
    r.Wartosc->setText(model_.Prowizje.at(static_cast<std::size_t>(typ)).Wartosc);
    r.Wartosc->setAccessibleName(r.Liniowa->text().chopped(1));
    r.Wartosc->setMaximumWidth(90);
    r.Tabela = Nazwany(new QRadioButton(QStringLiteral("Używaj prowizji z tabeli:"), s),
                       QStringLiteral("RadioButtonProw") + l + QStringLiteral("Prog"));
    r.Tabele = Nazwany(new QComboBox(s), QStringLiteral("ComboBoxPr") + l);
    r.Tabele->setAccessibleName(QStringLiteral("Używaj prowizji z tabeli"));
    r.Tabele->setMinimumWidth(150);
    r.Liniowa->setChecked(true);

    auto* siatka = new QGridLayout;
    siatka->addWidget(r.Liniowa, 0, 0);
    siatka->addWidget(r.Wartosc, 0, 1);
    siatka->addWidget(new QLabel(f ? QStringLiteral("zł") : QStringLiteral("%"), s), 0, 2);
    siatka->addWidget(r.Tabela, 1, 0);
    siatka->addWidget(r.Tabele, 1, 1, 1, 2);
    siatka->setColumnStretch(3, 1);
    auto* linia = new QFrame(s);
    linia->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    // Taxes are not computed: the block is there and stays off, every new portfolio is untaxed.
    auto* podatki = new QGroupBox(QStringLiteral("Tabela opodatkowania:"), s);
    auto* opodatkuj = Nazwany(new QCheckBox(QStringLiteral("Opodatkuj ten instrument"), podatki),
                              QStringLiteral("CheckBoxPod") + l);
    auto* podLin = new QRadioButton(QStringLiteral("Używaj podatku liniowego o wartości:"), podatki);
    auto* podWart = new TMoneyEdit(podatki);
    podWart->setText(QStringLiteral("0"));
    podWart->setAccessibleName(QStringLiteral("Używaj podatku liniowego o wartości"));
    podWart->setMaximumWidth(90);
    auto* podTab = new QRadioButton(QStringLiteral("Używaj podatku z tabeli:"), podatki);
    r.Podatki = new QComboBox(podatki);
    r.Podatki->setAccessibleName(QStringLiteral("Używaj podatku z tabeli"));
    r.Podatki->setMinimumWidth(150);
    podLin->setChecked(true);
    auto* ps = new QGridLayout(podatki);
    ps->addWidget(opodatkuj, 0, 0, 1, 3);
    ps->addWidget(podLin, 1, 0);
    ps->addWidget(podWart, 1, 1);
    ps->addWidget(new QLabel(QStringLiteral("%"), podatki), 1, 2);
    ps->addWidget(podTab, 2, 0);
    ps->addWidget(r.Podatki, 2, 1, 1, 2);
    ps->setColumnStretch(3, 1);
    podatki->setEnabled(false);

    auto* u = new QVBoxLayout(s);
    u->addLayout(siatka);
    u->addWidget(linia);
    u->addWidget(podatki);
    u->addStretch(1);

    connect(r.Liniowa, &QRadioButton::toggled, this, [this, typ](bool) { ProwizjaWybrana(typ); });
    return s;
}

QWidget* TNowyPortfelForm::ZbudujStroneB() {
    auto* s = Nazwany(new QWidget(this), QStringLiteral("PanelNP_B"));
    auto* karty = Nazwany(new QTabWidget(s), QStringLiteral("PageControlProwizja"));
    const QString tytuly[] = {QStringLiteral("Akcje"), QStringLiteral("Obligacje"), QStringLiteral("Futures"),
                              QStringLiteral("Warranty")};
    for (int typ = 0; typ < 4; ++typ) {
        karty->addTab(ZbudujRodzaj(typ, karty), tytuly[typ]);
    }
    auto* u = new QVBoxLayout(s);
    u->addWidget(Naglowek(QStringLiteral("Ustawienia wartości prowizji i podatków:"), s));
    u->addWidget(karty, 1);
    for (int typ = 0; typ < 4; ++typ) {
        ProwizjaWybrana(typ);
    }
    return s;
}

QWidget* TNowyPortfelForm::ZbudujStroneC() {
    auto* s = Nazwany(new QWidget(this), QStringLiteral("PanelNP_C"));
    auto* grupa = new QGroupBox(QStringLiteral(" Skład początkowy portfela: "), s);
    EditGotowka = Nazwany(new TMoneyEdit(grupa), QStringLiteral("EditGotowka"));
    EditGotowka->setText(model_.Gotowka);
    EditGotowka->setMaximumWidth(120);
    DateTimePickerZal = Nazwany(new QDateEdit(grupa), QStringLiteral("DateTimePickerZal"));
    DateTimePickerZal->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DateTimePickerZal->setCalendarPopup(true);
    ListViewPapiery = Nazwany(new QTableView(grupa), QStringLiteral("ListViewPapiery"));
    papiery_ =
        new TListaTekstow({QStringLiteral("Nazwa:"), QStringLiteral("Ilość (szt.):"), QStringLiteral("Kurs:"),
                           QStringLiteral("Data:"), QStringLiteral("Prowizja:"), QStringLiteral("Typ:")},
                          ListViewPapiery);
    UstawListe(ListViewPapiery, papiery_, QStringLiteral("Papiery"), {81, 62, 40, 60, 58});
    LabelSum = Nazwany(new QLabel(grupa), QStringLiteral("LabelSum"));
    auto* dodaj = Nazwany(new QPushButton(QStringLiteral("Dodaj papier"), grupa), QStringLiteral("BitBtn1"));
    auto* usun = Nazwany(new QPushButton(QStringLiteral("Usuń papier"), grupa), QStringLiteral("BitBtn2"));
    dodaj->setAutoDefault(false);
    usun->setAutoDefault(false);

    auto* g = new QGridLayout(grupa);
    g->addWidget(Etykieta(QStringLiteral("Gotówka:"), EditGotowka, grupa), 0, 0);
    auto* gotowka = new QHBoxLayout;
    gotowka->addWidget(EditGotowka);
    gotowka->addWidget(new QLabel(QStringLiteral("zł"), grupa));
    gotowka->addStretch(1);
    g->addLayout(gotowka, 0, 1);
    g->addWidget(Etykieta(QStringLiteral("Data założenia:"), DateTimePickerZal, grupa), 1, 0);
    g->addWidget(DateTimePickerZal, 1, 1, Qt::AlignLeft);
    g->addWidget(Etykieta(QStringLiteral("Papiery:"), ListViewPapiery, grupa), 2, 0, Qt::AlignTop);
    ListViewPapiery->setAccessibleName(QStringLiteral("Papiery"));
    g->addWidget(ListViewPapiery, 2, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(LabelSum, 1);
    przyciski->addWidget(dodaj);
    przyciski->addWidget(usun);
    g->addLayout(przyciski, 3, 0, 1, 2);
    g->setColumnStretch(1, 1);

    // The disposal method is never offered: a new portfolio is FIFO.
    auto* metoda = Nazwany(new QGroupBox(QStringLiteral(" Metoda rozchodowania papierów: "), s),
                           QStringLiteral("RadioGroupMetRozch"));
    auto* fifo = new QRadioButton(QStringLiteral("FIFO (First in first out)"), metoda);
    auto* lifo = new QRadioButton(QStringLiteral("LIFO (Last in first out)"), metoda);
    fifo->setChecked(true);
    auto* m = new QVBoxLayout(metoda);
    m->addWidget(fifo);
    m->addWidget(lifo);
    metoda->hide();

    auto* u = new QVBoxLayout(s);
    u->addWidget(Naglowek(QStringLiteral("Stan początkowy portfela:"), s));
    u->addWidget(grupa, 1);
    u->addWidget(metoda);

    connect(EditGotowka, &QLineEdit::textChanged, this, [this](const QString& t) {
        model_.Gotowka = t;
        LabelSum->setText(model_.LiniaWartosci());
    });
    connect(DateTimePickerZal, &QDateEdit::dateChanged, this, [this](QDate d) {
        if (!pokazuje_) {
            model_.UstawDateZalozenia(DniZDaty(d));
        }
    });
    connect(dodaj, &QPushButton::clicked, this, &TNowyPortfelForm::DodajPapier);
    connect(usun, &QPushButton::clicked, this, &TNowyPortfelForm::UsunPapier);
    PokazPapiery();
    return s;
}

int TNowyPortfelForm::Pokaz() {
    model_.PrzygotujPokaz();
    const QStringList podatki = NazwyTabel(
        QDir(srodowisko_.KatalogProgramu()).filePath(QStringLiteral("dane/tab_pod")), QStringLiteral(".pod"));
    for (TRodzaj& r : rodzaje_) {
        r.Tabele->clear();
        r.Tabele->addItems(model_.TabeleProwizji());
        r.Tabele->setCurrentIndex(-1); // nothing chosen at first
        r.Podatki->clear();
        r.Podatki->addItems(podatki);
    }
    PokazPapiery();
    EditNazwa->setFocus();
    return exec();
}

void TNowyPortfelForm::PokazStrone() {
    strony_->setCurrentIndex(model_.Strona());
    BitBtnCofnij->setEnabled(model_.CofnijDostepne());
    BitBtnDalej->setEnabled(model_.DalejDostepne());
    BitBtnZakoncz->setEnabled(model_.ZakonczDostepne());
}

void TNowyPortfelForm::ProwizjaWybrana(int typ) {
    if (pokazuje_) {
        return;
    }
    TRodzaj& r = rodzaje_.at(static_cast<std::size_t>(typ));
    const bool liniowa = model_.UstawLiniowa(typ, r.Liniowa->isChecked());
    if (liniowa && !r.Liniowa->isChecked()) {
        pokazuje_ = true;
        r.Liniowa->setChecked(true);
        pokazuje_ = false;
    }
    r.Wartosc->setEnabled(liniowa);
    r.Tabele->setEnabled(!liniowa);
    if (!liniowa) {
        r.Tabele->setFocus();
    }
}

void TNowyPortfelForm::CzytajPola() {
    model_.Nazwa = EditNazwa->text();
    model_.Opis = MemoOpis->toPlainText();
    model_.Gotowka = EditGotowka->text();
    for (int typ = 0; typ < 4; ++typ) {
        const TRodzaj& r = rodzaje_.at(static_cast<std::size_t>(typ));
        TProwizjaRodzaju& p = model_.Prowizje.at(static_cast<std::size_t>(typ));
        p.Liniowa = r.Liniowa->isChecked();
        p.Wartosc = r.Wartosc->text();
        p.Tabela = r.Tabele->currentText();
    }
}

void TNowyPortfelForm::PokazPapiery() {
    std::vector<QStringList> w;
    for (const TPapierPoczatkowy& p : model_.Papiery()) {
        w.push_back({p.Nazwa, p.Ilosc, p.Kurs, p.Data, p.Prowizja, p.Typ});
    }
    papiery_->UstawWiersze(std::move(w));
    LabelSum->setText(model_.LiniaWartosci());
    pokazuje_ = true;
    DateTimePickerZal->setMaximumDate(DataZDni(model_.NajpozniejszaData()));
    DateTimePickerZal->setDate(DataZDni(model_.DataZalozenia()));
    pokazuje_ = false;
}

void TNowyPortfelForm::DodajPapier() {
    CzytajPola();
    model_.UstawProwizje(dodajPapier_.Model().Prowizje);
    if (dodajPapier_.Pokaz() != QDialog::Accepted) {
        return;
    }
    model_.DodajPapier(dodajPapier_.Model().Wiersz());
    PokazPapiery();
}

void TNowyPortfelForm::UsunPapier() {
    model_.UsunPapier(ZaznaczonyWiersz(ListViewPapiery));
    PokazPapiery();
}

void TNowyPortfelForm::Zakoncz() {
    CzytajPola();
    std::optional<QString> sciezka;
    if (ObsluzBledy(srodowisko_.Komunikaty(), [&] { sciezka = model_.Zakoncz(); }) && sciezka) {
        sciezka_ = *sciezka;
        accept();
    }
}

// ---- the command ----

void NowyPortfel(ISrodowiskoOkien& s) {
    TFormDodajPapier* dodaj = s.Okno<TFormDodajPapier>();
    std::unique_ptr<TFormDodajPapier> wlasny;
    if (!dodaj) {
        wlasny = std::make_unique<TFormDodajPapier>(s, s.RodzicDialogow());
        dodaj = wlasny.get();
    }
    dodaj->Przygotuj(s.Baza());
    if (NazwyTabel(TEdytorTabeli::KatalogTabel(s.KatalogProgramu()), QStringLiteral(".prw")).isEmpty() &&
        s.Komunikaty().PytajTakNie(
            QStringLiteral("Nie zdefiniowano tabeli prowizji!\rCzy chcesz je zdefiniować teraz?")) == mrYes) {
        EdytujTabeleProwizji(s);
    }
    TNowyPortfelForm kreator(s, *dodaj, s.RodzicDialogow());
    if (kreator.Pokaz() == QDialog::Accepted) {
        s.OtworzOkno(kreator.Sciezka());
    }
}

namespace {

const bool okno = RejestrujOknoProgramu<TFormDodajPapier>(
    4, [](ISrodowiskoOkien& s) { return std::make_unique<TFormDodajPapier>(s, s.RodzicDialogow()); });

const bool polecenie = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Portfel"), 2, QStringLiteral("&Nowy...")},
    .NaPasku = TMiejscePaska{TPasek::Glowny, 2, QStringLiteral("Nowy portfel")},
    .Podpowiedz = QStringLiteral("Nowy portfel...|Zakłada nowy portfel"),
    .Ikona = QStyle::SP_FileIcon,
    .Wykonaj = [](ISrodowiskoOkien& s) { NowyPortfel(s); },
    .WymagaOknaPortfela = true,
});

} // namespace

} // namespace merkat::gui
