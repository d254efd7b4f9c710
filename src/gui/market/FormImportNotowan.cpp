#include "gui/market/FormImportNotowan.h"

#include "core/common/Pliki.h"
#include "core/market/NotowaniaTekstowe.h"
#include "core/market/NotowaniaTekstoweImport.h"
#include "gui/common/Etykiety.h"
#include "gui/common/Wykonawca.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace merkat::gui {

namespace {

template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

enum TKolumna { KPlik, KPapier, KRodzaj, KNotowan };

// The largest file previewed and imported: a full Metastock dump of the market is a few hundred MB.
constexpr qint64 MaksRozmiarPliku = qint64(1) << 30;

QString Litera(std::uint8_t typ) {
    return QString(QLatin1Char(static_cast<char>(typ)));
}

} // namespace

TFormImportNotowan::TFormImportNotowan(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QDialog(rodzic), srodowisko_(srodowisko) {
    setObjectName(QStringLiteral("FormImportNotowan"));
    setWindowTitle(QStringLiteral("Import notowań z plików..."));
    WybierzPliki = [](QWidget* okno) {
        return QFileDialog::getOpenFileNames(
            okno, QStringLiteral("Pliki notowań"), QString(),
            QStringLiteral("Notowania (*.csv *.txt *.mst *.prn);;Wszystkie (*)"));
    };
    WybierzKatalog = [](QWidget* okno) {
        return QFileDialog::getExistingDirectory(okno, QStringLiteral("Wybierz katalog"));
    };

    pliki_ = new QStandardItemModel(0, 4, this);
    pliki_->setHorizontalHeaderLabels({QStringLiteral("Plik"), QStringLiteral("Papier"),
                                       QStringLiteral("Rodzaj"), QStringLiteral("Notowań")});
    ListViewPliki = Nazwany(new QTableView(this), "ListViewPliki");
    ListViewPliki->setModel(pliki_);
    ListViewPliki->setAccessibleName(QStringLiteral("Pliki notowań"));
    ListViewPliki->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewPliki->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    ListViewPliki->verticalHeader()->hide();
    ListViewPliki->horizontalHeader()->setAccessibleName(QStringLiteral("Kolumny listy plików"));
    ListViewPliki->verticalHeader()->setAccessibleName(QStringLiteral("Wiersze listy plików"));
    ListViewPliki->setCornerButtonEnabled(false);
    if (auto* naroznik = ListViewPliki->findChild<QAbstractButton*>()) {
        naroznik->setAccessibleName(QStringLiteral("Zaznacz wszystko"));
    }
    ListViewPliki->setColumnWidth(KPlik, 260);
    ListViewPliki->setColumnWidth(KPapier, 130);
    ListViewPliki->setColumnWidth(KRodzaj, 60);
    ListViewPliki->setColumnWidth(KNotowan, 80);
    ListViewPliki->setMinimumSize(560, 200);

    ButtonDodajPliki = Nazwany(new QPushButton(QStringLiteral("Dodaj pliki..."), this), "ButtonDodajPliki");
    ButtonDodajKatalog =
        Nazwany(new QPushButton(QStringLiteral("Dodaj katalog..."), this), "ButtonDodajKatalog");
    ButtonUsun = Nazwany(new QPushButton(QStringLiteral("Usuń"), this), "ButtonUsun");
    ButtonImport = Nazwany(new QPushButton(QStringLiteral("Importuj"), this), "ButtonImport");
    ButtonPrzerwij = Nazwany(new QPushButton(QStringLiteral("Przerwij"), this), "ButtonPrzerwij");
    ButtonZamknij = Nazwany(new QPushButton(QStringLiteral("Zamknij"), this), "ButtonZamknij");
    for (QPushButton* b :
         {ButtonDodajPliki, ButtonDodajKatalog, ButtonUsun, ButtonImport, ButtonPrzerwij, ButtonZamknij}) {
        b->setAutoDefault(false);
    }
    ButtonPrzerwij->setEnabled(false);
    ProgressBar = Nazwany(new QProgressBar(this), "ProgressBar");
    ProgressBar->setAccessibleName(QStringLiteral("Postęp"));
    ProgressBar->setValue(0);
    MemoWynik = Nazwany(new QPlainTextEdit(this), "MemoWynik");
    MemoWynik->setReadOnly(true);
    MemoWynik->setMinimumHeight(110);
    auto* etykietaWyniku = new QLabel(QStringLiteral("&Wynik importu:"), this);
    Opisz(etykietaWyniku, MemoWynik);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(ButtonDodajPliki);
    przyciski->addWidget(ButtonDodajKatalog);
    przyciski->addWidget(ButtonUsun);
    przyciski->addStretch(1);
    auto* dol = new QHBoxLayout;
    dol->addWidget(ProgressBar, 1);
    dol->addWidget(ButtonImport);
    dol->addWidget(ButtonPrzerwij);
    dol->addWidget(ButtonZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(przyciski);
    uklad->addWidget(ListViewPliki, 1);
    uklad->addWidget(etykietaWyniku);
    uklad->addWidget(MemoWynik);
    uklad->addLayout(dol);

    connect(ButtonDodajPliki, &QPushButton::clicked, this, [this] { DodajPliki(WybierzPliki(this)); });
    connect(ButtonDodajKatalog, &QPushButton::clicked, this, [this] {
        const QString katalog = WybierzKatalog(this);
        if (katalog.isEmpty()) {
            return;
        }
        QStringList pliki;
        const QDir d(katalog);
        for (const QString& n : d.entryList({QStringLiteral("*.csv"), QStringLiteral("*.txt"),
                                             QStringLiteral("*.mst"), QStringLiteral("*.prn")},
                                            QDir::Files, QDir::Name | QDir::IgnoreCase)) {
            pliki << d.filePath(n);
        }
        DodajPliki(pliki);
    });
    connect(ButtonUsun, &QPushButton::clicked, this, [this] {
        QModelIndexList wiersze = ListViewPliki->selectionModel()->selectedRows();
        std::sort(wiersze.begin(), wiersze.end(),
                  [](const QModelIndex& a, const QModelIndex& b) { return a.row() > b.row(); });
        for (const QModelIndex& i : wiersze) {
            pliki_->removeRow(i.row());
        }
    });
    connect(ButtonImport, &QPushButton::clicked, this, &TFormImportNotowan::ButtonImportClick);
    connect(ButtonZamknij, &QPushButton::clicked, this, &TFormImportNotowan::reject);
}

int TFormImportNotowan::Pokaz() {
    pliki_->removeRows(0, pliki_->rowCount());
    MemoWynik->clear();
    ProgressBar->setValue(0);
    return exec();
}

void TFormImportNotowan::DodajPliki(const QStringList& pliki) {
    for (const QString& sciezka : pliki) {
        auto* plik = new QStandardItem(QDir::toNativeSeparators(QDir::cleanPath(sciezka)));
        plik->setEditable(false);
        plik->setData(sciezka, Qt::UserRole);
        auto* papier = new QStandardItem;
        auto* rodzaj = new QStandardItem;
        auto* notowan = new QStandardItem;
        notowan->setEditable(false);
        // The preview: the file read as the import will read it.
        try {
            const TPlikNotowan p =
                CzytajNotowaniaTekstowe(sciezka, CzytajCalyPlik(sciezka, MaksRozmiarPliku));
            qint64 sesji = 0;
            for (const THistoriaTekstowa& h : p.Historie) {
                sesji += static_cast<qint64>(h.Sesje.size());
            }
            notowan->setText(QString::number(sesji));
            if (p.Historie.size() == 1) {
                papier->setText(p.Historie.front().Nazwa);
                rodzaj->setText(Litera(p.Historie.front().Typ));
            } else {
                // A Metastock file of many tickers: each keeps its own name and kind.
                papier->setText(QStringLiteral("(%1 papierów)").arg(p.Historie.size()));
                papier->setEditable(false);
                rodzaj->setEditable(false);
            }
        } catch (const std::exception& e) {
            papier->setText(QStringLiteral("błąd: ") + QString::fromUtf8(e.what()));
            papier->setEditable(false);
            rodzaj->setEditable(false);
        }
        // What the preview shows the import takes unless the user changes it.
        papier->setData(papier->text(), Qt::UserRole);
        rodzaj->setData(rodzaj->text(), Qt::UserRole);
        pliki_->appendRow({plik, papier, rodzaj, notowan});
    }
}

void TFormImportNotowan::ButtonImportClick() {
    std::vector<TPlikDoImportu> pliki;
    for (int r = 0; r < pliki_->rowCount(); ++r) {
        TPlikDoImportu p;
        p.Sciezka = pliki_->item(r, KPlik)->data(Qt::UserRole).toString();
        const QStandardItem* papier = pliki_->item(r, KPapier);
        const QStandardItem* rodzaj = pliki_->item(r, KRodzaj);
        // Only what the user changed is given: the rest stays the file's (and the guess's).
        if (papier->isEditable() && papier->text() != papier->data(Qt::UserRole).toString()) {
            p.Opcje.Nazwa = papier->text().trimmed();
        }
        const QString litera = rodzaj->text().trimmed().toUpper();
        if (rodzaj->isEditable() && litera != rodzaj->data(Qt::UserRole).toString() && litera.size() == 1 &&
            QStringLiteral("AOFW").contains(litera)) {
            p.Opcje.Typ = static_cast<std::uint8_t>(litera.front().toLatin1());
        }
        pliki.push_back(p);
    }
    if (pliki.empty()) {
        srodowisko_.Komunikaty().PokazInfo(QStringLiteral("Nie wybrano plików notowań!"));
        return;
    }
    const QString katalog = QDir(srodowisko_.KatalogProgramu()).filePath(QStringLiteral("dane/kursy"));
    auto wynik = std::make_shared<TWynikImportuNotowan>();
    for (QPushButton* b : {ButtonImport, ButtonZamknij, ButtonDodajPliki, ButtonDodajKatalog, ButtonUsun}) {
        b->setEnabled(false);
    }
    const auto wlacz = [this] {
        for (QPushButton* b :
             {ButtonImport, ButtonZamknij, ButtonDodajPliki, ButtonDodajKatalog, ButtonUsun}) {
            b->setEnabled(true);
        }
    };
    const bool ruszyla = srodowisko_.Wykonawca().Uruchom(
        [katalog, pliki, wynik](const TPostep& postep, IKomunikaty& k) {
            *wynik = ImportujNotowaniaTekstowe(katalog, pliki, k, postep);
        },
        [this, wynik, wlacz](const TKoniecPracy& koniec) {
            wlacz();
            ProgressBar->setValue(0);
            if (koniec.Wyjatek) {
                ObsluzBledy(srodowisko_.Komunikaty(), [&] { std::rethrow_exception(koniec.Wyjatek); });
                return;
            }
            if (wynik->Przerwany) {
                MemoWynik->setPlainText(QStringLiteral("Przerwano: nic nie zapisano."));
                return;
            }
            QStringList linie;
            qint64 dopisane = 0;
            for (const TWynikPapieru& p : wynik->Papiery) {
                linie << QStringLiteral("%1 (%2): dopisano %3, pominięto %4")
                             .arg(p.Nazwa, Litera(p.Typ))
                             .arg(p.Dopisane)
                             .arg(p.Pominiete);
                dopisane += p.Dopisane;
            }
            for (const QString& plik : wynik->Odrzucone) {
                linie << QStringLiteral("Odrzucono plik %1").arg(QDir::toNativeSeparators(plik));
            }
            MemoWynik->setPlainText(linie.join(QLatin1Char('\n')));
            if (dopisane > 0) {
                srodowisko_.PrzeladujBaze();
            }
        },
        TWidokPracy{ProgressBar, ButtonPrzerwij, nullptr, QString(), true});
    if (!ruszyla) {
        wlacz();
    }
}

void TFormImportNotowan::reject() {
    if (srodowisko_.Wykonawca().Pracuje()) {
        srodowisko_.Wykonawca().Przerwij();
        return;
    }
    QDialog::reject();
}

namespace {

const bool polecenie = RejestrujPolecenie({
    .WMenu =
        TMiejsceMenu{QStringLiteral("&Narzędzia"), 7, QStringLiteral("Import notowań z plików..."), true},
    .Podpowiedz =
        QStringLiteral("Import notowań z plików...|Dopisuje do bazy notowania z plików stooq.pl i bossa.pl"),
    .Ikona = QStyle::SP_DialogOpenButton,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            TFormImportNotowan okno(s, s.RodzicDialogow());
            okno.Pokaz();
        },
});

} // namespace

} // namespace merkat::gui
