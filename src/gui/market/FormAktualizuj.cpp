#include "gui/market/FormAktualizuj.h"

#include "core/common/Komunikaty.h"
#include "core/import/ImportAktualizacji.h"
#include "core/import/PocztaImportu.h"
#include "core/organizer/Organizer.h"
#include "gui/common/Etykiety.h"
#include "gui/common/Wykonawca.h"
#include "gui/market/FormPoczta.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"
#include "gui/tools/FormReklama.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStringListModel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace merkat::gui {

namespace {

template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

} // namespace

TFormAktualizuj::TFormAktualizuj(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QDialog(rodzic), srodowisko_(srodowisko) {
    setObjectName(QStringLiteral("FormAktualizuj"));
    setWindowTitle(QStringLiteral("Aktualizacja bazy danych ..."));

    // The import tells the window of its phases from the thread it runs on: each is carried over
    // to the GUI thread.
    QPointer<TFormAktualizuj> ja(this);
    TOknaImportu okna;
    okna.Napis = [ja](const QString& napis) {
        QMetaObject::invokeMethod(
            ja.data(),
            [ja, napis] {
                if (ja) {
                    ja->LabelInf->setText(napis);
                }
            },
            Qt::QueuedConnection);
    };
    okna.PrzyciskStop = [ja](bool wlaczony) {
        QMetaObject::invokeMethod(
            ja.data(),
            [ja, wlaczony] {
                if (ja) {
                    ja->BitBtnSTOP->setEnabled(wlaczony);
                }
            },
            Qt::QueuedConnection);
    };
    ISrodowiskoOkien* s = &srodowisko_;
    okna.PrzeladujBaner = [ja, s](const QStringList& banery) {
        QMetaObject::invokeMethod(
            ja.data(),
            [ja, s, banery] {
                if (ja) {
                    s->Banery() = banery;
                }
            },
            Qt::QueuedConnection);
    };
    organizer_ = std::make_unique<TOrganizer>(srodowisko_.KatalogProgramu(), srodowisko_.Komunikaty());
    import_ = std::make_unique<TImportAktualizacji>(srodowisko_.KatalogProgramu(), srodowisko_.Komunikaty(),
                                                    *organizer_, std::move(okna));
    ObsluzBledy(srodowisko_.Komunikaty(), [&] { import_->UtworzPrzyStarcie(); });

    DirectoryListBox = Nazwany(new QTreeView(this), "DirectoryListBox");
    DirectoryListBox->header()->hide();
    DirectoryListBox->header()->setAccessibleName(QStringLiteral("Kolumny drzewa katalogów"));
    DirectoryListBox->setMinimumSize(240, 260);
    EditFolder = Nazwany(new QLineEdit(this), "EditFolder");
    auto* etykietaFolderu = new QLabel(QStringLiteral("&Katalog:"), this);
    Opisz(etykietaFolderu, EditFolder);
    DirectoryListBox->setAccessibleName(QStringLiteral("Drzewo katalogów"));

    pakiety_ = new QStringListModel(this);
    ListBox = Nazwany(new QListView(this), "ListBox");
    ListBox->setModel(pakiety_);
    ListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox->setFixedWidth(234);
    auto* etykietaListy = new QLabel(QStringLiteral("&Pakiety:"), this);
    Opisz(etykietaListy, ListBox);
    SpeedButtonSA = Nazwany(new QToolButton(this), "SpeedButtonSA");
    SpeedButtonSA->setText(QStringLiteral("Zaznacz wszystko"));
    BitBtnGO = Nazwany(new QPushButton(QStringLiteral("Import danych ..."), this), "BitBtnGO");
    BitBtnSTOP = Nazwany(new QPushButton(QStringLiteral("Przerwij ..."), this), "BitBtnSTOP");
    BitBtnAnuluj = Nazwany(new QPushButton(QStringLiteral("Anuluj"), this), "BitBtnAnuluj");
    for (QPushButton* b : {BitBtnGO, BitBtnSTOP, BitBtnAnuluj}) {
        b->setAutoDefault(false);
    }
    BitBtnGO->setEnabled(false);
    BitBtnSTOP->setEnabled(false);
    ProgressBar = Nazwany(new QProgressBar(this), "ProgressBar");
    ProgressBar->setAccessibleName(QStringLiteral("Postęp"));
    LabelInf = Nazwany(new QLabel(this), "LabelInf");

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(etykietaFolderu);
    lewa->addWidget(EditFolder);
    lewa->addWidget(DirectoryListBox, 1);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(etykietaListy);
    prawa->addWidget(ListBox, 1);
    prawa->addWidget(SpeedButtonSA);
    auto* gora = new QHBoxLayout;
    gora->addLayout(lewa, 1);
    gora->addLayout(prawa);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtnGO);
    przyciski->addWidget(BitBtnSTOP);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtnAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 1);
    uklad->addWidget(LabelInf);
    uklad->addWidget(ProgressBar);
    uklad->addLayout(przyciski);

    // The field also finishes editing when it loses the focus, as it does to the press of
    // "Import danych ...": listing the same folder again there would drop the chosen packages
    // before the click imports them.
    connect(EditFolder, &QLineEdit::editingFinished, this, [this] {
        const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(EditFolder->text()));
        if (folder != folder_) {
            UstawFolder(folder);
        }
    });
    connect(SpeedButtonSA, &QToolButton::clicked, this, &TFormAktualizuj::SpeedButtonSAClick);
    connect(BitBtnGO, &QPushButton::clicked, this, &TFormAktualizuj::BitBtnGOClick);
    connect(BitBtnAnuluj, &QPushButton::clicked, this, &TFormAktualizuj::reject);
}

// The folder tree is filled when the window is first shown: the file system model reads the
// disk on a thread of its own and looks up an icon for every kind of entry, work that the
// program's start need not wait for.
void TFormAktualizuj::PodlaczKatalogi() {
    if (katalogi_) {
        return;
    }
    katalogi_ = new QFileSystemModel(this);
    katalogi_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    katalogi_->setRootPath(QDir::rootPath());
    DirectoryListBox->setModel(katalogi_);
    for (int k = 1; k < katalogi_->columnCount(); ++k) {
        DirectoryListBox->hideColumn(k);
    }
    connect(DirectoryListBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { UstawFolder(katalogi_->filePath(i)); });
}

TFormAktualizuj::~TFormAktualizuj() {
    // Destruction at exit: the folder once more and the day list back into dane/pobr.dat.
    ZapiszFolderImportu(folder_);
    ObsluzBledy(srodowisko_.Komunikaty(), [&] { import_->ZapiszPrzyWyjsciu(); });
}

bool TFormAktualizuj::ZakonczonoImport() const {
    return import_->ZakonczonoImport();
}

bool TFormAktualizuj::WymagaPrzeladowania() const {
    return import_->WymagaPrzeladowania();
}

int TFormAktualizuj::Pokaz() {
    PodlaczKatalogi();
    import_->Pokaz();
    ProgressBar->setValue(0);
    LabelInf->clear();
    BitBtnGO->setEnabled(false);
    // Listed on every showing, not only when the list is empty: a list kept from the showing
    // before would offer the packages that were imported then.
    UstawFolder(WczytajFolderImportu());
    return exec();
}

void TFormAktualizuj::UstawFolder(const QString& folder) {
    if (folder.isEmpty()) {
        return;
    }
    folder_ = QDir::cleanPath(folder);
    EditFolder->setText(QDir::toNativeSeparators(folder_));
    PodlaczKatalogi();
    const QModelIndex i = katalogi_->index(folder_);
    if (i.isValid() && DirectoryListBox->currentIndex() != i) {
        const QSignalBlocker cisza(DirectoryListBox->selectionModel());
        DirectoryListBox->setCurrentIndex(i);
        DirectoryListBox->scrollTo(i);
    }
    Listuj();
}

void TFormAktualizuj::Listuj() {
    setCursor(Qt::WaitCursor);
    import_->Listuj(folder_);
    QStringList podpisy;
    for (const TPakiet& p : import_->Pakiety()) {
        podpisy << p.Podpis;
    }
    pakiety_->setStringList(podpisy);
    BitBtnGO->setEnabled(true);
    unsetCursor();
    ZapiszFolderImportu(folder_);
}

void TFormAktualizuj::SpeedButtonSAClick() {
    ListBox->selectAll();
}

void TFormAktualizuj::BitBtnGOClick() {
    std::vector<int> wybrane;
    for (const QModelIndex& i : ListBox->selectionModel()->selectedIndexes()) {
        wybrane.push_back(i.row());
    }
    std::sort(wybrane.begin(), wybrane.end());
    // The organizer's markers as the files hold them now: the import adds the new days' news to
    // them and writes them back whole.
    organizer_->Wczytaj();
    auto zakonczono = std::make_shared<bool>(false);
    TImportAktualizacji* import = import_.get();
    BitBtnGO->setEnabled(false);
    BitBtnAnuluj->setEnabled(false);
    const bool ruszyla = srodowisko_.Wykonawca().Uruchom(
        [import, wybrane, zakonczono](const TPostep& postep, IKomunikaty&) {
            *zakonczono = import->Importuj(wybrane, postep);
        },
        [this, zakonczono](const TKoniecPracy& koniec) {
            BitBtnGO->setEnabled(true);
            BitBtnAnuluj->setEnabled(true);
            BitBtnSTOP->setEnabled(false);
            ProgressBar->setValue(0);
            if (koniec.Wyjatek) {
                ObsluzBledy(srodowisko_.Komunikaty(), [&] { std::rethrow_exception(koniec.Wyjatek); });
            }
            if (*zakonczono) {
                accept();
            } else {
                Listuj();
            }
        },
        TWidokPracy{ProgressBar, BitBtnSTOP, nullptr, QString(), true});
    if (!ruszyla) {
        BitBtnGO->setEnabled(true);
        BitBtnAnuluj->setEnabled(true);
    }
}

void TFormAktualizuj::reject() {
    // The import's merge of days cannot be stopped: while it runs the window stays.
    if (srodowisko_.Wykonawca().Pracuje()) {
        return;
    }
    ZapiszFolderImportu(folder_);
    QDialog::reject();
}

namespace {

const bool okno = RejestrujOknoProgramu<TFormAktualizuj>(
    27, [](ISrodowiskoOkien& s) { return std::make_unique<TFormAktualizuj>(s, s.RodzicDialogow()); });

void Aktualizuj(ISrodowiskoOkien& s) {
    TFormAktualizuj* o = s.Okno<TFormAktualizuj>();
    if (!o) {
        return;
    }
    // The import rewrites the quote files and every portfolio: no window may hold them.
    if (!s.OknaPotomne().isEmpty()) {
        if (s.Komunikaty().PytajTakNie(QStringLiteral(
                "Program musi zamknąć wszystkie otwarte okna portfeli i kursów!\rCzy zrobić to teraz?")) !=
                mrYes ||
            !s.ZamknijWszystkieOkna()) {
            return;
        }
    }
    o->Pokaz();
    if (!o->WymagaPrzeladowania()) {
        return;
    }
    const bool zakonczono = o->ZakonczonoImport();
    s.PrzeladujBaze([&s, zakonczono](bool) {
        if (!zakonczono) {
            return;
        }
        // The mail the import left: deleted as it is read, then shown once.
        std::optional<QString> poczta;
        ObsluzBledy(s.Komunikaty(), [&] { poczta = OdbierzPoczte(s.KatalogProgramu()); });
        if (const std::optional<QString> tekst = poczta ? TekstPoczty(*poczta) : std::nullopt) {
            TFormPoczta okno(s.RodzicDialogow());
            okno.Pokaz(*tekst);
        }
        // The messages the packages brought: the window reads them and shows itself when any is new.
        if (TFormReklama* reklamy = s.Okno<TFormReklama>()) {
            reklamy->Przeladuj();
            if (reklamy->HasNew()) {
                reklamy->Pokaz();
            }
        }
    });
}

const bool menu = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Narzędzia"), 3, QStringLiteral("Pobieranie notowań..."), true},
    .Podpowiedz = QStringLiteral("Pobieranie notowań...|Importuje pakiety aktualizacyjne do bazy kursów"),
    .Ikona = QStyle::SP_BrowserReload,
    .Wykonaj = Aktualizuj,
});

const bool pasek = RejestrujPolecenie({
    .NaPasku = TMiejscePaska{TPasek::Glowny, 4, QStringLiteral("Uaktualnij bazę")},
    .Podpowiedz = QStringLiteral("Uaktualnij bazę...|Importuje pakiety aktualizacyjne do bazy kursów"),
    .Ikona = QStyle::SP_BrowserReload,
    .Wykonaj = Aktualizuj,
});

} // namespace

} // namespace merkat::gui
