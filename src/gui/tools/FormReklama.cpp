// The messages window and the tool button "Reklama", which reads the messages again and shows it.

#include "gui/tools/FormReklama.h"

#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace merkat::gui {

namespace {

// The state picture of a countdown: a ring filled by the seconds still to wait (0: read, a tick;
// below 0: none).
QPixmap ObrazekStanu(int odliczanie) {
    if (odliczanie < 0) {
        return {};
    }
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    if (odliczanie == 0) {
        m.setPen(QPen(QColor(0, 128, 0), 2));
        m.drawLine(QPointF(3, 7), QPointF(6, 10));
        m.drawLine(QPointF(6, 10), QPointF(11, 3));
        return p;
    }
    m.setPen(QPen(QColor(200, 0, 0), 1.5));
    m.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    m.setBrush(QColor(200, 0, 0));
    m.setPen(Qt::NoPen);
    const int czesci = std::min(odliczanie, 6);
    m.drawPie(QRectF(3, 3, 8, 8), 90 * 16, -czesci * 60 * 16);
    return p;
}

} // namespace

// ListView1: "ID" and "Nagłówek", unread rows bold, the state picture before the identifier.
class TListaReklam final : public QAbstractTableModel {
public:
    TListaReklam(const TReklamy& reklamy, QObject* rodzic) : QAbstractTableModel(rodzic), reklamy_(reklamy) {}
    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override {
        return rodzic.isValid() ? 0 : static_cast<int>(reklamy_.Wiersze().size());
    }
    int columnCount(const QModelIndex& rodzic = QModelIndex()) const override {
        return rodzic.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex& i, int rola) const override {
        if (!i.isValid() || i.row() >= rowCount()) {
            return {};
        }
        const TReklama& r = reklamy_.Wiersze()[static_cast<std::size_t>(i.row())];
        switch (rola) {
        case Qt::DisplayRole:
            return i.column() == 0 ? r.Identyfikator : r.Naglowek;
        case Qt::AccessibleTextRole:
            if (i.column() == 0) {
                return r.Identyfikator;
            }
            return r.Nieprzeczytana() ? r.Naglowek + QStringLiteral(" (nieprzeczytana)") : r.Naglowek;
        case Qt::DecorationRole:
            return i.column() == 0 ? ObrazekStanu(r.Odliczanie) : QVariant();
        case Qt::FontRole: {
            QFont f;
            f.setBold(r.Nieprzeczytana());
            return f;
        }
        default:
            return {};
        }
    }
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override {
        if (kierunek == Qt::Horizontal && rola == Qt::DisplayRole) {
            return sekcja == 0 ? QStringLiteral("ID") : QStringLiteral("Nagłówek");
        }
        return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    }
    void Odswiez() {
        beginResetModel();
        endResetModel();
    }
    void Przerysuj() {
        if (rowCount() > 0) {
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 1));
        }
    }

private:
    const TReklamy& reklamy_;
};

TFormReklama::TFormReklama(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QWidget(rodzic, Qt::Window | Qt::WindowStaysOnTopHint), srodowisko_(srodowisko) {
    setObjectName(QStringLiteral("FormReklama"));
    setWindowTitle(QStringLiteral("Reklama ..."));
    setMinimumSize(400, 374);
    model_ = new TListaReklam(reklamy_, this);

    auto* uklad = new QVBoxLayout(this);
    auto* podzial = new QSplitter(Qt::Vertical, this);
    ListView1 = new QTreeView(podzial);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setAccessibleName(QStringLiteral("Wiadomości"));
    ListView1->setModel(model_);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->header()->setAccessibleName(QStringLiteral("Kolumny wiadomości"));
    ListView1->setColumnWidth(0, 110);
    ListView1->installEventFilter(this);
    WebBrowser1 = new QTextBrowser(podzial);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(QStringLiteral("Treść wiadomości"));
    podzial->addWidget(ListView1);
    podzial->addWidget(WebBrowser1);
    podzial->setStretchFactor(1, 2);
    uklad->addWidget(podzial, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    ButtonUsun = new QPushButton(QStringLiteral("Usuń"), this);
    ButtonUsun->setObjectName(QStringLiteral("ButtonUsun"));
    ButtonUsun->setEnabled(false);
    dol->addWidget(ButtonUsun);
    uklad->addLayout(dol);
    connect(ButtonUsun, &QPushButton::clicked, this, &TFormReklama::Usun);
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFormReklama::WybranoWiersz);

    TimerOdliczania = new QTimer(this);
    TimerOdliczania->setObjectName(QStringLiteral("TimerOdliczania"));
    TimerOdliczania->setInterval(1000);
    connect(TimerOdliczania, &QTimer::timeout, this, &TFormReklama::Tik);
    resize(520, 460);
}

TFormReklama::~TFormReklama() = default;

void TFormReklama::Przeladuj() {
    ObsluzBledy(srodowisko_.Komunikaty(),
                [&] { reklamy_.Przeladuj(KatalogReklam(srodowisko_.KatalogProgramu())); });
    model_->Odswiez();
    ButtonUsun->setEnabled(false);
    PokazStrone();
    if (isVisible()) {
        TimerOdliczania->start();
    }
}

void TFormReklama::Pokaz() {
    if (!isVisible()) {
        // Centred on the screen at every opening.
        if (const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen()) {
            move(ekran->availableGeometry().center() - rect().center());
        }
    }
    show();
    raise();
    activateWindow();
}

int TFormReklama::Wybrany() const {
    const QModelIndex i = ListView1->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TFormReklama::Wybierz(int wiersz) {
    if (wiersz < 0) {
        ListView1->setCurrentIndex(QModelIndex());
        WybranoWiersz();
        return;
    }
    ListView1->setCurrentIndex(model_->index(wiersz, 0));
}

void TFormReklama::WybranoWiersz() {
    ButtonUsun->setEnabled(reklamy_.MoznaUsunac(Wybrany()));
    PokazStrone();
}

void TFormReklama::PokazStrone() {
    const QString strona = reklamy_.Strona(Wybrany());
    const QFileInfo plik(strona);
    if (plik.suffix().compare(QStringLiteral("htm"), Qt::CaseInsensitive) == 0 ||
        plik.suffix().compare(QStringLiteral("html"), Qt::CaseInsensitive) == 0) {
        if (plik.exists()) {
            WebBrowser1->setSource(QUrl::fromLocalFile(strona));
        } else {
            WebBrowser1->clear();
        }
        return;
    }
    WebBrowser1->setHtml(
        QStringLiteral("<p>Treść wiadomości: <b>%1</b></p>%2")
            .arg(plik.fileName().toHtmlEscaped(),
                 plik.exists() ? QString() : QStringLiteral("<p>(brak pliku z treścią wiadomości)</p>")));
}

void TFormReklama::Tik() {
    switch (reklamy_.Tik(Wybrany())) {
    case TReklamy::TWynikTiku::Przeczytana:
        model_->Przerysuj();
        ButtonUsun->setEnabled(reklamy_.MoznaUsunac(Wybrany()));
        break;
    case TReklamy::TWynikTiku::Odliczono:
        model_->Przerysuj();
        break;
    case TReklamy::TWynikTiku::Nic:
        break;
    }
}

void TFormReklama::Usun() {
    const std::optional<int> nastepny = reklamy_.Usun(Wybrany(), srodowisko_.Komunikaty());
    if (!nastepny) {
        return;
    }
    model_->Odswiez();
    Wybierz(*nastepny);
}

void TFormReklama::closeEvent(QCloseEvent* zdarzenie) {
    if (!reklamy_.MoznaZamknac(srodowisko_.Komunikaty())) {
        zdarzenie->ignore();
        return;
    }
    zdarzenie->accept();
}

void TFormReklama::showEvent(QShowEvent* zdarzenie) {
    TimerOdliczania->start();
    QWidget::showEvent(zdarzenie);
}

void TFormReklama::hideEvent(QHideEvent* zdarzenie) {
    TimerOdliczania->stop();
    QWidget::hideEvent(zdarzenie);
}

bool TFormReklama::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == ListView1 && zdarzenie->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Delete) {
        Usun();
        return true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

namespace {

const bool okno = RejestrujOknoProgramu<TFormReklama>(
    26, [](ISrodowiskoOkien& s) { return std::make_unique<TFormReklama>(s, s.RodzicDialogow()); });

const bool polecenie = RejestrujPolecenie({
    .NaPasku = TMiejscePaska{TPasek::Glowny, 9, QStringLiteral("Reklama")},
    .Podpowiedz = QStringLiteral("Reklama ...|Wiadomości dostarczone z aktualizacjami"),
    .Ikona = QStyle::SP_MessageBoxInformation,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            auto* o = s.Okno<TFormReklama>();
            if (!o) {
                return;
            }
            o->Przeladuj();
            o->Pokaz();
        },
});

} // namespace
} // namespace merkat::gui
