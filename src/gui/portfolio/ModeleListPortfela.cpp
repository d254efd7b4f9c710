#include "gui/portfolio/ModeleListPortfela.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace merkat::gui {
namespace {

// The hidden columns of the transaction list (kind and code) and of the ledger (marker, amounts,
// title, flag) are not shown; the holdings list never shows the value as a number (column 5).
constexpr int WidoczneTransakcji[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int SzerokosciTransakcji[] = {100, 90, 180, 60, 80, 95, 75, 95, 160};
constexpr int WidoczneKasy[] = {0, 1, 2, 3, 4, 5};
constexpr int SzerokosciKasy[] = {100, 225, 220, 100, 100, 135};
constexpr int WidocznePosiadanych[] = {0, 1, 2, 3, 4, 6, 7, 8, 9};
constexpr int SzerokosciPosiadanych[] = {110, 60, 100, 85, 80, 155, 135, 135, 100};

static_assert(std::size(WidoczneTransakcji) == std::size(SzerokosciTransakcji));
static_assert(std::size(WidoczneKasy) == std::size(SzerokosciKasy));
static_assert(std::size(WidocznePosiadanych) == std::size(SzerokosciPosiadanych));

const QColor Pasek(215, 215, 215);
const QColor Granat(0, 0, 128);

constexpr int RozmiarIkony = 16;

// A round mark with a sign in it.
QIcon Znak(const QColor& kolor, const QString& znak) {
    QPixmap p(RozmiarIkony, RozmiarIkony);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(kolor.darker(140));
    m.setBrush(kolor);
    m.drawEllipse(QRectF(1.5, 1.5, RozmiarIkony - 3, RozmiarIkony - 3));
    QFont f = m.font();
    f.setBold(true);
    f.setPixelSize(11);
    m.setFont(f);
    m.setPen(Qt::white);
    m.drawText(QRect(0, 0, RozmiarIkony, RozmiarIkony), Qt::AlignCenter, znak);
    return QIcon(p);
}

} // namespace

const TUkladListy UkladTransakcji{TytulyTransakcji, WidoczneTransakcji, SzerokosciTransakcji, "LWTransakcje"};
const TUkladListy UkladKasy{TytulyKasy, WidoczneKasy, SzerokosciKasy, "LWOperacjeFin"};
const TUkladListy UkladPosiadanych{TytulyPosiadanych, WidocznePosiadanych, SzerokosciPosiadanych,
                                   "LWPosiadanePap"};

QIcon RysujIkoneOperacji(int kod) {
    switch (kod) {
    case 0: // securities come in, cash goes out
        return Znak(QColor(0, 140, 0), QStringLiteral("+"));
    case 1: // securities go out
        return Znak(QColor(200, 0, 0), QStringLiteral("−"));
    case 2: // brought in as initial state, the initial balance
        return Znak(QColor(0, 70, 170), QStringLiteral("="));
    default:
        return {};
    }
}

QIcon RysujIkoneSplitu() {
    QPixmap p(RozmiarIkony, RozmiarIkony);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setPen(QColor(150, 80, 0));
    m.setBrush(QColor(255, 190, 60));
    m.drawRect(1, 1, RozmiarIkony - 3, RozmiarIkony - 3);
    QFont f = m.font();
    f.setBold(true);
    f.setPixelSize(11);
    m.setFont(f);
    m.setPen(Qt::black);
    m.drawText(QRect(0, 0, RozmiarIkony, RozmiarIkony), Qt::AlignCenter, QStringLiteral("S"));
    return QIcon(p);
}

TModelListy::TModelListy(const TUkladListy& uklad, QObject* rodzic)
    : QAbstractTableModel(rodzic),
      uklad_(uklad), operacje_{RysujIkoneOperacji(0), RysujIkoneOperacji(1), RysujIkoneOperacji(2)},
      split_(RysujIkoneSplitu()) {
    for (const int k : uklad_.Widoczne) {
        naglowki_ << QString::fromUtf8(uklad_.Tytuly[static_cast<std::size_t>(k)]);
    }
}

int TModelListy::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(uklad_.Widoczne.size());
}

QVariant TModelListy::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
    if (kierunek != Qt::Horizontal || sekcja < 0 || sekcja >= naglowki_.size()) {
        return {};
    }
    if (rola == Qt::DisplayRole) {
        return naglowki_[sekcja];
    }
    if (rola == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    return {};
}

void TModelListy::UstawNaglowek(int kolumna, const QString& tytul) {
    if (kolumna >= 0 && kolumna < naglowki_.size() && naglowki_[kolumna] != tytul) {
        naglowki_[kolumna] = tytul;
        Q_EMIT headerDataChanged(Qt::Horizontal, kolumna, kolumna);
    }
}

Qt::ItemFlags TModelListy::flags(const QModelIndex& indeks) const {
    return Jest(indeks) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                        : Qt::NoItemFlags;
}

bool TModelListy::Jest(const QModelIndex& indeks) const {
    return indeks.isValid() && indeks.row() < LiczbaWierszy() && indeks.column() < columnCount();
}

const QIcon& TModelListy::IkonaOperacji(int kod) const {
    return kod >= 0 && kod < 3 ? operacje_[kod] : brak_;
}

QVariant TModelListy::data(const QModelIndex& indeks, int rola) const {
    if (!Jest(indeks)) {
        return {};
    }
    const int wiersz = indeks.row();
    switch (rola) {
    case Qt::DisplayRole:
        return Tekst(wiersz, KolumnaListy(indeks.column()));
    case Qt::DecorationRole:
        if (indeks.column() == 0) {
            const QIcon& i = Ikona(wiersz);
            return i.isNull() ? QVariant() : QVariant(i);
        }
        return {};
    case Qt::FontRole:
        if (Wyrozniony(wiersz)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::ForegroundRole:
        return Wyrozniony(wiersz) ? Granat : QColor(Qt::black);
    case Qt::BackgroundRole:
        // Stripes: every row of an odd index (counting from 0) is grey.
        return wiersz % 2 == 1 ? Pasek : QColor(Qt::white);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QIcon TModelTransakcji::Ikona(int wiersz) const {
    return IkonaOperacji(Wiersz(wiersz)->Ikona);
}

QIcon TModelKasy::Ikona(int wiersz) const {
    return IkonaOperacji(Wiersz(wiersz)->Ikona);
}

bool TModelKasy::Wyrozniony(int wiersz) const {
    return Wiersz(wiersz)->Rodzaj == TRodzajWierszaKasy::BiezacyWynik;
}

QIcon TModelPosiadanych::Ikona(int wiersz) const {
    return Wiersz(wiersz)->IkonaSplitu ? IkonaSplitu() : QIcon();
}

} // namespace merkat::gui
