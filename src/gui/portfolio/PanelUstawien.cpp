#include "gui/portfolio/PanelUstawien.h"

#include "core/common/Daty.h"
#include "core/portfolio/ModelPortfela.h"
#include "gui/common/Etykiety.h"
#include "gui/widgets/MoneyEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

const char* const LiteryTypow[LiczbaTypow] = {"A", "O", "F", "W"};

QString NazwaKontrolki(const char* przed, int typ, const char* po = "") {
    return QString::fromLatin1(przed) + QLatin1String(LiteryTypow[typ]) + QString::fromLatin1(po);
}

// The memo shows lines; the model keeps them with CR LF, as the file does.
QString LinieMemo(QString tekst) {
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return tekst;
}

// Polish day and month names in the long date format, whatever the process locale says.
const QLocale& Polski() {
    static const QLocale polski(QLocale::Polish, QLocale::Poland);
    return polski;
}

QStringList Pozycje(const QComboBox& lista) {
    QStringList p;
    for (int i = 0; i < lista.count(); ++i) {
        p << lista.itemText(i);
    }
    return p;
}

} // namespace

TPanelUstawien::TPanelUstawien(QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("PanelUst"));
    setAccessibleName(QStringLiteral("Ustawienia"));

    auto* etykietaNazwy = new QLabel(QStringLiteral("Nazwa portfela:"), this);
    labelNazwa_ = new QLabel(this);
    labelNazwa_->setObjectName(QStringLiteral("LabelNazwa"));
    editNazwa_ = new QLineEdit(this);
    editNazwa_->setObjectName(QStringLiteral("EditNazwa"));
    editNazwa_->setMaxLength(255);
    editNazwa_->setMinimumWidth(300);
    editNazwa_->hide();
    Opisz(etykietaNazwy, editNazwa_);
    buttonEdNazw_ = new QPushButton(QStringLiteral("..."), this);
    buttonEdNazw_->setObjectName(QStringLiteral("ButtonEdNazw"));
    buttonEdNazw_->setAccessibleDescription(QStringLiteral("Zmiana nazwy portfela"));
    buttonEdNazw_->setFixedWidth(40);

    auto* etykietaWl = new QLabel(QStringLiteral("Właściciel:"), this);
    labelWl_ = new QLabel(this);
    labelWl_->setObjectName(QStringLiteral("LabelWl"));
    etykietaWl->setBuddy(labelWl_);

    auto* etykietaOpisu = new QLabel(QStringLiteral("Opis portfela:"), this);
    memoOpis_ = new QPlainTextEdit(this);
    memoOpis_->setObjectName(QStringLiteral("MemoOpis"));
    memoOpis_->setTabChangesFocus(true);
    memoOpis_->setMaximumHeight(160);
    Opisz(etykietaOpisu, memoOpis_);

    auto* etykietaDaty = new QLabel(QStringLiteral("Założony dnia:"), this);
    dateTimePickerDZ_ = new QDateEdit(this);
    dateTimePickerDZ_->setObjectName(QStringLiteral("DateTimePickerDZ"));
    dateTimePickerDZ_->setLocale(Polski());
    dateTimePickerDZ_->setDisplayFormat(Polski().dateFormat(QLocale::LongFormat));
    dateTimePickerDZ_->setCalendarPopup(true);
    // The long format names the weekday and the month in full: room for the longest.
    dateTimePickerDZ_->setMinimumWidth(dateTimePickerDZ_->fontMetrics().horizontalAdvance(
                                           QStringLiteral("Poniedziałek, 30 października 2000")) +
                                       40);
    Opisz(etykietaDaty, dateTimePickerDZ_);

    auto* etykietaSP = new QLabel(QStringLiteral("z saldem początkowym:"), this);
    moneyEditSP_ = new TMoneyEdit(this);
    moneyEditSP_->setObjectName(QStringLiteral("MoneyEditSP"));
    Opisz(etykietaSP, moneyEditSP_);
    auto* zl = new QLabel(QStringLiteral("zł"), this);

    pageControlProwizja_ = new QTabWidget(this);
    pageControlProwizja_->setObjectName(QStringLiteral("PageControlProwizja"));
    pageControlProwizja_->setAccessibleName(QStringLiteral("Prowizje"));
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        pageControlProwizja_->addTab(UtworzZakladkeProwizji(typ), ZakladkaProwizji(typ));
    }

    bitBtnESP_ = new QPushButton(QStringLiteral("POCZĄTKOWY STAN KONTA PAPIERÓW WARTOŚCIOWYCH"), this);
    bitBtnESP_->setObjectName(QStringLiteral("BitBtnESP"));
    connect(bitBtnESP_, &QPushButton::clicked, this, [this] {
        if (StanPoczatkowy) {
            StanPoczatkowy();
        }
    });

    auto* siatka = new QGridLayout;
    siatka->setColumnStretch(1, 1);
    siatka->addWidget(etykietaNazwy, 0, 0);
    auto* nazwa = new QHBoxLayout;
    nazwa->addWidget(labelNazwa_);
    nazwa->addWidget(editNazwa_);
    nazwa->addWidget(buttonEdNazw_);
    nazwa->addStretch(1);
    siatka->addLayout(nazwa, 0, 1);
    siatka->addWidget(etykietaWl, 1, 0);
    siatka->addWidget(labelWl_, 1, 1);
    siatka->addWidget(etykietaOpisu, 2, 0, Qt::AlignTop);
    siatka->addWidget(memoOpis_, 2, 1);
    siatka->addWidget(etykietaDaty, 3, 0);
    auto* data = new QHBoxLayout;
    data->addWidget(dateTimePickerDZ_);
    data->addSpacing(16);
    data->addWidget(etykietaSP);
    data->addWidget(moneyEditSP_);
    data->addWidget(zl);
    data->addStretch(1);
    siatka->addLayout(data, 3, 1);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addSpacing(8);
    uklad->addWidget(pageControlProwizja_);
    uklad->addSpacing(8);
    uklad->addWidget(bitBtnESP_);
    uklad->addStretch(1);

    connect(buttonEdNazw_, &QPushButton::clicked, this, &TPanelUstawien::ButtonEdNazwClick);
    connect(editNazwa_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (model_) {
            model_->ZmienNazwe(t);
        }
    });
    connect(memoOpis_, &QPlainTextEdit::textChanged, this, [this] {
        if (model_) {
            model_->ZmienOpis(memoOpis_->toPlainText());
        }
    });
    connect(dateTimePickerDZ_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (model_ && !model_->ZmienDateZalozenia(DniZDaty(d))) {
            const QSignalBlocker blokada(dateTimePickerDZ_);
            dateTimePickerDZ_->setDate(DataZDni(model_->Ustawienia().DataZalozenia));
        }
    });
    connect(moneyEditSP_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (model_) {
            model_->ZmienStanPoczatkowy(t);
        }
    });
}

QWidget* TPanelUstawien::UtworzZakladkeProwizji(int typ) {
    auto* strona = new QWidget(this);
    strona->setObjectName(NazwaKontrolki("TabProw", typ));
    TKontrolkiProwizji& k = prowizje_[static_cast<std::size_t>(typ)];
    const bool futures = typ == 2;
    k.Liniowa = new QRadioButton(futures ? QStringLiteral("Prowizja stała od sztuki w wysokości:")
                                         : QStringLiteral("Używaj prowizji liniowej o wartości:"),
                                 strona);
    k.Liniowa->setObjectName(NazwaKontrolki("RadioButtonProw", typ, "Liniowa"));
    k.Progowa = new QRadioButton(QStringLiteral("Używaj prowizji progowej z tabeli:"), strona);
    k.Progowa->setObjectName(NazwaKontrolki("RadioButtonProw", typ, "Prog"));
    k.Stawka = new TMoneyEdit(strona);
    k.Stawka->setObjectName(NazwaKontrolki("EditProw", typ, "WartoscLin"));
    k.Stawka->setAccessibleName(NazwaZEtykiety(k.Liniowa->text()));
    k.Stawka->setFixedWidth(120);
    k.Tabela = new QComboBox(strona);
    k.Tabela->setObjectName(NazwaKontrolki("ComboBoxPr", typ));
    k.Tabela->setAccessibleName(NazwaZEtykiety(k.Progowa->text()));
    k.Tabela->setMinimumWidth(200);
    auto* jednostka = new QLabel(futures ? QStringLiteral("zł") : QStringLiteral("%"), strona);

    auto* siatka = new QGridLayout(strona);
    siatka->setColumnStretch(3, 1);
    siatka->addWidget(k.Liniowa, 0, 0);
    siatka->addWidget(k.Stawka, 0, 1);
    siatka->addWidget(jednostka, 0, 2);
    siatka->addWidget(k.Progowa, 1, 0);
    siatka->addWidget(k.Tabela, 1, 1, 1, 2);
    siatka->setRowStretch(2, 1);

    // Only a click of the user is a change; checking the button while filling is none.
    connect(k.Liniowa, &QRadioButton::clicked, this, [this, typ] { RadioButtonProwClick(typ, true); });
    connect(k.Progowa, &QRadioButton::clicked, this, [this, typ] { RadioButtonProwClick(typ, false); });
    connect(k.Stawka, &QLineEdit::textChanged, this, [this, typ](const QString& t) {
        if (model_) {
            model_->ZmienStawke(typ, t);
        }
    });
    connect(k.Tabela, &QComboBox::currentIndexChanged, this, [this, typ, tabela = k.Tabela](int i) {
        if (model_ && i >= 0) {
            model_->WybierzTabele(typ, tabela->itemText(i));
        }
    });
    return strona;
}

void TPanelUstawien::Przypnij(TModelPortfela& model) {
    model_ = &model;
    Wypelnij();
}

void TPanelUstawien::Wypelnij() {
    if (!model_) {
        return;
    }
    const TStronaUstawien& u = model_->Ustawienia();
    const QSignalBlocker b1(editNazwa_), b2(memoOpis_), b3(dateTimePickerDZ_), b4(moneyEditSP_);
    labelNazwa_->setText(u.LabelNazwa);
    editNazwa_->setText(u.EditNazwa);
    editNazwa_->setVisible(u.EdycjaNazwy);
    labelNazwa_->setVisible(!u.EdycjaNazwy);
    buttonEdNazw_->setText(model_->TekstPrzyciskuNazwy());
    labelWl_->setText(u.LabelWl);
    if (LinieMemo(u.MemoOpis) != memoOpis_->toPlainText()) {
        memoOpis_->setPlainText(LinieMemo(u.MemoOpis));
    }
    dateTimePickerDZ_->setMaximumDate(DataZDni(model_->NajpozniejszaDataZalozenia()));
    dateTimePickerDZ_->setDate(DataZDni(u.DataZalozenia));
    moneyEditSP_->setText(u.TekstStanuPoczatkowego);
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        WypelnijProwizje(typ);
    }
}

void TPanelUstawien::WypelnijProwizje(int typ) {
    const TKontrolkiProwizji& k = prowizje_[static_cast<std::size_t>(typ)];
    const TProwizjaUstawien& p = model_->Ustawienia().Prowizje[static_cast<std::size_t>(typ)];
    const QSignalBlocker b1(k.Liniowa), b2(k.Progowa), b3(k.Stawka), b4(k.Tabela);
    (p.Liniowa ? k.Liniowa : k.Progowa)->setChecked(true);
    k.Stawka->setText(p.TekstStawki);
    const QStringList& tabele = model_->Ustawienia().TabeleProwizji;
    if (Pozycje(*k.Tabela) != tabele) {
        k.Tabela->clear();
        k.Tabela->addItems(tabele);
    }
    k.Tabela->setCurrentIndex(p.Tabela.isEmpty() ? -1 : static_cast<int>(tabele.indexOf(p.Tabela)));
    k.Stawka->setEnabled(model_->StawkaWlaczona(typ));
    k.Tabela->setEnabled(model_->TabelaWlaczona(typ));
}

void TPanelUstawien::ButtonEdNazwClick() {
    if (!model_) {
        return;
    }
    model_->KliknijPrzyciskNazwy();
    Wypelnij();
    if (model_->Ustawienia().EdycjaNazwy) {
        editNazwa_->setFocus();
        editNazwa_->selectAll();
    }
}

void TPanelUstawien::RadioButtonProwClick(int typ, bool liniowa) {
    if (!model_) {
        return;
    }
    model_->KliknijRodzajProwizji(typ, liniowa);
    WypelnijProwizje(typ);
}

} // namespace merkat::gui
