#include "gui/market/FormKonwersja.h"

#include "core/common/Daty.h"
#include "core/market/Konwersja.h"
#include "gui/common/Etykiety.h"
#include "gui/common/IkonyStylu.h"
#include "gui/common/Wykonawca.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace merkat::gui {

namespace {

template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

QRadioButton* Radio(QWidget* rodzic, const char* nazwa, const char* tekst,
                    const char* nazwaDostepna = nullptr) {
    auto* r = Nazwany(new QRadioButton(QString::fromUtf8(tekst), rodzic), nazwa);
    if (nazwaDostepna) {
        // A caption of one sign reads badly: the name says what the sign is.
        r->setAccessibleName(QString::fromUtf8(nazwaDostepna));
    }
    return r;
}

QToolButton* Strzalka(QWidget* rodzic, const char* nazwa, QStyle::StandardPixmap ikona,
                      const char* podpowiedz) {
    auto* b = Nazwany(new QToolButton(rodzic), nazwa);
    b->setIcon(IkonaStylu(rodzic->style(), ikona));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setAccessibleName(QString::fromUtf8(podpowiedz));
    return b;
}

} // namespace

TFormKonwersja::TFormKonwersja(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QDialog(rodzic), srodowisko_(srodowisko), zestawy_(srodowisko.MagazynUstawien()) {
    setObjectName(QStringLiteral("FormKonwersja"));
    setWindowTitle(QStringLiteral("Konwersja danych..."));
    WybierzPlik = [](QWidget* okno) {
        return QFileDialog::getSaveFileName(okno);
    };
    WybierzKatalog = [](QWidget* okno) {
        return QFileDialog::getExistingDirectory(okno, QStringLiteral("Wybierz katalog"));
    };
    ZbudujKontrolki();
    UstawKontrolki(TUstawieniaKonwersji{});
}

void TFormKonwersja::ZbudujKontrolki() {
    // The field lists.
    auto* pola = new QGroupBox(QStringLiteral("USTAWIENIA KOLEJNOŚCI DANYCH"), this);
    dostepne_ = new QStringListModel(DostepnePola(), this);
    wybrane_ = new QStringListModel(this);
    ListBox1 = Nazwany(new QListView(pola), "ListBox1");
    ListBox2 = Nazwany(new QListView(pola), "ListBox2");
    ListBox1->setModel(dostepne_);
    ListBox2->setModel(wybrane_);
    ListBox1->setAccessibleName(QStringLiteral("Dostępne pola"));
    ListBox2->setAccessibleName(QStringLiteral("Wybrane pola"));
    for (QListView* l : {ListBox1, ListBox2}) {
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->setFixedWidth(110);
        l->setMinimumHeight(150);
    }
    SpeedButton1 = Strzalka(pola, "SpeedButton1", QStyle::SP_ArrowRight, "Dodaj pola");
    SpeedButton2 = Strzalka(pola, "SpeedButton2", QStyle::SP_ArrowLeft, "Usuń pola");
    SpeedButton3 = Strzalka(pola, "SpeedButton3", QStyle::SP_ArrowUp, "W górę");
    SpeedButton4 = Strzalka(pola, "SpeedButton4", QStyle::SP_ArrowDown, "W dół");
    auto* strzalki = new QVBoxLayout;
    strzalki->addStretch(1);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) {
        strzalki->addWidget(b);
    }
    strzalki->addStretch(1);
    auto* ukladPol = new QHBoxLayout(pola);
    ukladPol->addWidget(ListBox1);
    ukladPol->addLayout(strzalki);
    ukladPol->addWidget(ListBox2);

    // The target.
    RadioButtonJP = Radio(this, "RadioButtonJP", "Zapisuj dane do jednego pliku...");
    RadioButtonRP = Radio(this, "RadioButtonRP", "Zapisuj dane do różnych plików...");
    auto* grupaPlikow = new QButtonGroup(this);
    grupaPlikow->addButton(RadioButtonJP);
    grupaPlikow->addButton(RadioButtonRP);
    ComboBoxNazwaPliku = Nazwany(new QComboBox(this), "ComboBoxNazwaPliku");
    ComboBoxNazwaPliku->addItems({QStringLiteral("NAZWA"), QStringLiteral("DATA")});
    MaskEditExt = Nazwany(new QLineEdit(this), "MaskEditExt");
    MaskEditExt->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\.[A-Za-z0-9]{0,7}")), MaskEditExt));
    MemoSep = Nazwany(new QPlainTextEdit(this), "MemoSep");
    MemoSep->setFixedHeight(MemoSep->fontMetrics().height() + 12);
    MemoSep->setTabChangesFocus(false);
    EditFD = Nazwany(new QLineEdit(this), "EditFD");
    EditFD->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[rmd ,\\-./]*")), EditFD));
    EditTo = Nazwany(new QLineEdit(this), "EditTo");
    ButtonWD = Nazwany(new QPushButton(QStringLiteral("..."), this), "ButtonWD");
    ButtonWD->setAccessibleName(QStringLiteral("Wybierz cel"));
    ButtonWD->setFixedWidth(32);
    CheckBoxN = Nazwany(new QCheckBox(QStringLiteral("Nagłówek:"), this), "CheckBoxN");
    EditN = Nazwany(new QLineEdit(this), "EditN");
    EditN->setAccessibleName(QStringLiteral("Nagłówek"));
    Button1 = Nazwany(new QPushButton(QStringLiteral("<<"), this), "Button1");
    Button1->setAccessibleName(QStringLiteral("Nagłówek z nazw pól"));
    Button1->setFixedWidth(40);

    auto* cel = new QGridLayout;
    int w = 0;
    cel->addWidget(RadioButtonJP, w++, 0, 1, 3);
    cel->addWidget(RadioButtonRP, w++, 0, 1, 3);
    const auto wiersz = [&](const char* etykieta, QWidget* pole, QWidget* obok = nullptr,
                            bool wieleTylko = false) {
        auto* l = new QLabel(QString::fromUtf8(etykieta), this);
        Opisz(l, pole);
        cel->addWidget(l, w, 0);
        cel->addWidget(pole, w, 1, 1, obok ? 1 : 2);
        if (obok) {
            cel->addWidget(obok, w, 2);
        }
        if (wieleTylko) {
            tylkoWieluPlikow_ << l << pole;
        }
        ++w;
    };
    wiersz("&Twórz nazwy plików z:", ComboBoxNazwaPliku, nullptr, true);
    wiersz("&Rozszerzenie pliku (-ów):", MaskEditExt, nullptr, true);
    wiersz("&Seperator:", MemoSep);
    wiersz("&Format daty:", EditFD);
    wiersz("&Konwertuj do:", EditTo, ButtonWD);
    cel->addWidget(CheckBoxN, w, 0);
    cel->addWidget(EditN, w, 1);
    cel->addWidget(Button1, w++, 2);

    // Sort, separators, starting date.
    RadioButtonSN = Radio(this, "RadioButtonSN", "Sortuj wg. nazwy");
    RadioButtonSD = Radio(this, "RadioButtonSD", "Sortuj wg. daty");
    auto* grupaSortu = new QButtonGroup(this);
    grupaSortu->addButton(RadioButtonSN);
    grupaSortu->addButton(RadioButtonSD);
    auto* dziesietny = new QGroupBox(QStringLiteral("Seperator dziesiętny:"), this);
    RadioButtonP = Radio(dziesietny, "RadioButtonP", ",", "Seperator dziesiętny przecinek");
    RadioButtonK = Radio(dziesietny, "RadioButtonK", ".", "Seperator dziesiętny kropka");
    auto* ud = new QHBoxLayout(dziesietny);
    ud->addWidget(RadioButtonP);
    ud->addWidget(RadioButtonK);
    auto* tysiecy = new QGroupBox(QStringLiteral("Seperator tysięcy:"), this);
    RadioButtonT1 = Radio(tysiecy, "RadioButtonT1", "'", "Seperator tysięcy apostrof");
    RadioButtonT2 = Radio(tysiecy, "RadioButtonT2", "spacja", "Seperator tysięcy spacja");
    RadioButtonT3 = Radio(tysiecy, "RadioButtonT3", "brak", "Seperator tysięcy brak");
    auto* ut = new QHBoxLayout(tysiecy);
    for (QRadioButton* r : {RadioButtonT1, RadioButtonT2, RadioButtonT3}) {
        ut->addWidget(r);
    }
    CheckBoxDat = Nazwany(new QCheckBox(QStringLiteral("Konwertuj od daty:"), this), "CheckBoxDat");
    DateTimePickerD = Nazwany(new QDateEdit(this), "DateTimePickerD");
    DateTimePickerD->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DateTimePickerD->setCalendarPopup(true);
    DateTimePickerD->setAccessibleName(QStringLiteral("Konwertuj od daty"));
    CheckBoxZast = Nazwany(new QCheckBox(QStringLiteral("Zastąp poprzednie dane"), this), "CheckBoxZast");

    auto* opcje = new QGridLayout;
    opcje->addWidget(RadioButtonSN, 0, 0);
    opcje->addWidget(RadioButtonSD, 0, 1);
    opcje->addWidget(dziesietny, 1, 0);
    opcje->addWidget(tysiecy, 1, 1);
    opcje->addWidget(CheckBoxDat, 2, 0);
    opcje->addWidget(DateTimePickerD, 2, 1);
    opcje->addWidget(CheckBoxZast, 3, 0, 1, 2);

    // Named sets.
    ComboBoxUstaw = Nazwany(new QComboBox(this), "ComboBoxUstaw");
    ComboBoxUstaw->setEditable(true);
    ComboBoxUstaw->setInsertPolicy(QComboBox::NoInsert);
    BitBtn2 = Nazwany(new QPushButton(QStringLiteral("Zapisz"), this), "BitBtn2");
    BitBtn3 = Nazwany(new QPushButton(QStringLiteral("Odczytaj"), this), "BitBtn3");
    auto* zestawy = new QHBoxLayout;
    auto* lz = new QLabel(QStringLiteral("Zapisz bieżące ustawienia jako:"), this);
    Opisz(lz, ComboBoxUstaw);
    zestawy->addWidget(lz);
    zestawy->addWidget(ComboBoxUstaw, 1);
    zestawy->addWidget(BitBtn2);
    zestawy->addWidget(BitBtn3);

    LabelSt = Nazwany(new QLabel(QStringLiteral("STAN:"), this), "LabelSt");
    ProgressBar = Nazwany(new QProgressBar(this), "ProgressBar");
    ProgressBar->setAccessibleName(QStringLiteral("Postęp"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    BitBtn1 = Nazwany(new QPushButton(QStringLiteral("KONWERTUJ"), this), "BitBtn1");
    ButtonPrzerwij = Nazwany(new QPushButton(QStringLiteral("Przerwij"), this), "ButtonPrzerwij");
    ButtonPrzerwij->setEnabled(false);
    BitBtnK = Nazwany(new QPushButton(QStringLiteral("Zakończ"), this), "BitBtnK");
    auto* dol = new QHBoxLayout;
    dol->addWidget(LabelSt);
    dol->addWidget(ProgressBar, 1);
    dol->addWidget(BitBtn1);
    dol->addWidget(ButtonPrzerwij);
    dol->addWidget(BitBtnK);

    for (QPushButton* b : {ButtonWD, Button1, BitBtn2, BitBtn3, BitBtn1, ButtonPrzerwij, BitBtnK}) {
        b->setAutoDefault(false);
    }

    auto* prawa = new QVBoxLayout;
    prawa->addLayout(cel);
    prawa->addLayout(opcje);
    prawa->addStretch(1);
    auto* gora = new QHBoxLayout;
    gora->addWidget(pola);
    gora->addLayout(prawa, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 1);
    uklad->addLayout(zestawy);
    uklad->addLayout(dol);

    connect(SpeedButton1, &QToolButton::clicked, this, &TFormKonwersja::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormKonwersja::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFormKonwersja::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TFormKonwersja::SpeedButton4Click);
    connect(ListBox1, &QListView::doubleClicked, this, &TFormKonwersja::SpeedButton1Click);
    connect(ListBox2, &QListView::doubleClicked, this, &TFormKonwersja::SpeedButton2Click);
    connect(Button1, &QPushButton::clicked, this, &TFormKonwersja::Button1Click);
    connect(ButtonWD, &QPushButton::clicked, this, &TFormKonwersja::ButtonWDClick);
    connect(CheckBoxDat, &QCheckBox::clicked, this, &TFormKonwersja::CheckBoxDatClick);
    connect(RadioButtonJP, &QRadioButton::toggled, this, &TFormKonwersja::JedenPlikChange);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormKonwersja::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormKonwersja::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormKonwersja::BitBtn1Click);
    connect(BitBtnK, &QPushButton::clicked, this, &TFormKonwersja::reject);
}

TUstawieniaKonwersji TFormKonwersja::Ustawienia() const {
    TUstawieniaKonwersji u;
    u.Wybrane = wybrane_->stringList();
    u.JedenPlik = RadioButtonJP->isChecked();
    u.NazwyPlikowZ = ComboBoxNazwaPliku->currentIndex();
    u.Rozszerzenie = MaskEditExt->text();
    u.Separator = MemoSep->toPlainText();
    u.FormatDaty = EditFD->text();
    u.Cel = EditTo->text();
    u.UzyjNaglowka = CheckBoxN->isChecked();
    u.Naglowek = EditN->text();
    u.SortujWgNazwy = RadioButtonSN->isChecked();
    u.PrzecinekDziesietny = RadioButtonP->isChecked();
    u.SeparatorTysiecy = RadioButtonT1->isChecked()   ? SepTysiecyApostrof
                         : RadioButtonT2->isChecked() ? SepTysiecySpacja
                                                      : SepTysiecyBrak;
    u.OdDaty = CheckBoxDat->isChecked();
    u.Data = DniZDaty(DateTimePickerD->date());
    u.Zastap = CheckBoxZast->isChecked();
    return u;
}

void TFormKonwersja::UstawKontrolki(const TUstawieniaKonwersji& u) {
    wybrane_->setStringList(u.Wybrane);
    (u.JedenPlik ? RadioButtonJP : RadioButtonRP)->setChecked(true);
    ComboBoxNazwaPliku->setCurrentIndex(u.NazwyPlikowZ);
    MaskEditExt->setText(u.Rozszerzenie);
    MemoSep->setPlainText(u.Separator);
    EditFD->setText(u.FormatDaty);
    EditTo->setText(u.Cel);
    CheckBoxN->setChecked(u.UzyjNaglowka);
    EditN->setText(u.Naglowek);
    (u.SortujWgNazwy ? RadioButtonSN : RadioButtonSD)->setChecked(true);
    (u.PrzecinekDziesietny ? RadioButtonP : RadioButtonK)->setChecked(true);
    (u.SeparatorTysiecy == SepTysiecyApostrof ? RadioButtonT1
     : u.SeparatorTysiecy == SepTysiecySpacja ? RadioButtonT2
                                              : RadioButtonT3)
        ->setChecked(true);
    CheckBoxDat->setChecked(u.OdDaty);
    DateTimePickerD->setDate(DataZDni(u.Data));
    CheckBoxZast->setChecked(u.Zastap);
    JedenPlikChange();
}

int TFormKonwersja::Pokaz() {
    ListujZestawy();
    DateTimePickerD->setDate(QDate::currentDate());
    return exec();
}

void TFormKonwersja::ListujZestawy() {
    const QString tekst = ComboBoxUstaw->currentText();
    ComboBoxUstaw->clear();
    ComboBoxUstaw->addItems(zestawy_.Nazwy());
    ComboBoxUstaw->setEditText(tekst);
}

QList<int> TFormKonwersja::Zaznaczone(QListView* lista) const {
    QList<int> w;
    for (const QModelIndex& i : lista->selectionModel()->selectedIndexes()) {
        w << i.row();
    }
    std::sort(w.begin(), w.end());
    return w;
}

void TFormKonwersja::ZaznaczWybrane(const QList<int>& wiersze) {
    ListBox2->selectionModel()->clearSelection();
    for (int r : wiersze) {
        ListBox2->selectionModel()->select(wybrane_->index(r), QItemSelectionModel::Select);
    }
}

void TFormKonwersja::SpeedButton1Click() {
    QStringList dodawane;
    for (int r : Zaznaczone(ListBox1)) {
        dodawane << dostepne_->stringList().value(r);
    }
    QStringList w = wybrane_->stringList();
    WstawPola(w, Zaznaczone(ListBox2), dodawane);
    wybrane_->setStringList(w);
}

void TFormKonwersja::SpeedButton2Click() {
    QStringList w = wybrane_->stringList();
    UsunPola(w, Zaznaczone(ListBox2));
    wybrane_->setStringList(w);
}

void TFormKonwersja::SpeedButton3Click() {
    QStringList w = wybrane_->stringList();
    QList<int> z = Zaznaczone(ListBox2);
    if (!PrzesunPolaWGore(w, z)) {
        QApplication::beep();
        return;
    }
    wybrane_->setStringList(w);
    ZaznaczWybrane(z);
}

void TFormKonwersja::SpeedButton4Click() {
    QStringList w = wybrane_->stringList();
    QList<int> z = Zaznaczone(ListBox2);
    if (!PrzesunPolaWDol(w, z)) {
        QApplication::beep();
        return;
    }
    wybrane_->setStringList(w);
    ZaznaczWybrane(z);
}

void TFormKonwersja::Button1Click() {
    EditN->setText(Ustawienia().NaglowekPol());
}

void TFormKonwersja::JedenPlikChange() {
    for (QWidget* w : tylkoWieluPlikow_) {
        w->setEnabled(RadioButtonRP->isChecked());
    }
}

void TFormKonwersja::ButtonWDClick() {
    if (RadioButtonJP->isChecked()) {
        const QString plik = WybierzPlik(this);
        if (!plik.isEmpty()) {
            EditTo->setText(QDir::toNativeSeparators(plik));
        }
        return;
    }
    EditTo->setText(QDir::toNativeSeparators(WybierzKatalog(this)));
    CheckBoxDatClick();
}

void TFormKonwersja::CheckBoxDatClick() {
    if (!CheckBoxDat->isChecked() || !RadioButtonRP->isChecked() || EditTo->text().isEmpty()) {
        return;
    }
    double data = DniZDaty(DateTimePickerD->date());
    if (DataOdZKatalogu(EditTo->text(), data)) {
        DateTimePickerD->setDate(DataZDni(data));
    }
}

void TFormKonwersja::BitBtn2Click() {
    if (zestawy_.Zapisz(Ustawienia(), ComboBoxUstaw->currentText(), srodowisko_.Komunikaty())) {
        ListujZestawy();
    }
}

void TFormKonwersja::BitBtn3Click() {
    TUstawieniaKonwersji u = Ustawienia();
    zestawy_.Wczytaj(u, ComboBoxUstaw->currentText(), srodowisko_.Komunikaty());
    // What was read before a missing value stays applied.
    UstawKontrolki(u);
}

void TFormKonwersja::BitBtn1Click() {
    const TUstawieniaKonwersji u = Ustawienia();
    const QString plik =
        QDir(srodowisko_.KatalogProgramu()).filePath(QStringLiteral("dane/kursy/wgpw_all.dat"));
    auto wynik = std::make_shared<TWynikKonwersji>(TWynikKonwersji::Odmowa);
    BitBtnK->setEnabled(false);
    BitBtn1->setEnabled(false);
    const bool ruszyla = srodowisko_.Wykonawca().Uruchom(
        [u, plik, wynik](const TPostep& postep, IKomunikaty& k) { *wynik = Konwertuj(u, plik, k, postep); },
        [this, wynik](const TKoniecPracy& koniec) {
            BitBtnK->setEnabled(true);
            BitBtn1->setEnabled(true);
            ProgressBar->setValue(0);
            if (koniec.Wyjatek) {
                ObsluzBledy(srodowisko_.Komunikaty(), [&] { std::rethrow_exception(koniec.Wyjatek); });
            } else if (*wynik == TWynikKonwersji::Zakonczona) {
                QApplication::beep();
            }
        },
        TWidokPracy{ProgressBar, ButtonPrzerwij, LabelSt, QStringLiteral("STAN: KONWERSJA"), true});
    if (!ruszyla) {
        BitBtnK->setEnabled(true);
        BitBtn1->setEnabled(true);
    }
}

void TFormKonwersja::reject() {
    // "Zakończ" is off while the export runs; the frame's close asks the export to stop, and the
    // window goes once it has.
    if (srodowisko_.Wykonawca().Pracuje()) {
        srodowisko_.Wykonawca().Przerwij();
        return;
    }
    QDialog::reject();
}

namespace {

const bool okno = RejestrujOknoProgramu<TFormKonwersja>(
    23, [](ISrodowiskoOkien& s) { return std::make_unique<TFormKonwersja>(s, s.RodzicDialogow()); });

const bool polecenie = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Narzędzia"), 4, QStringLiteral("Konwersja...")},
    .Podpowiedz = QStringLiteral("Konwersja...|Zapisuje notowania w plikach tekstowych"),
    .Ikona = QStyle::SP_DriveFDIcon,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            if (TFormKonwersja* o = s.Okno<TFormKonwersja>()) {
                o->Pokaz();
            }
        },
});

} // namespace

} // namespace merkat::gui
