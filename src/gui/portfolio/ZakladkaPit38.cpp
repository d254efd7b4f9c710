#include "gui/portfolio/ZakladkaPit38.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/portfolio/RaportPit38.h"
#include "core/portfolio/StanPortfela.h"
#include "gui/common/Etykiety.h"
#include "gui/portfolio/WidokDokumentu.h"
#include "gui/widgets/MoneyEdit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace merkat::gui {
namespace {

int Rok(double dzien) {
    const QDate d = DataZDni(dzien);
    return d.isValid() ? d.year() : 0;
}

} // namespace

TZakladkaPit38::TZakladkaPit38(IKomunikaty& komunikaty, QWidget* rodzic)
    : QWidget(rodzic), komunikaty_(komunikaty) {
    auto* etykietaRoku = new QLabel(QStringLiteral("&Rok:"), this);
    rok_ = new QComboBox(this);
    rok_->setObjectName(QStringLiteral("ComboBoxRokPit"));
    rok_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Opisz(etykietaRoku, rok_);

    auto* etykietaOdliczenia = new QLabel(QStringLiteral("&Odliczenie strat z lat ubiegłych:"), this);
    odliczenie_ = new TMoneyEdit(this);
    odliczenie_->setObjectName(QStringLiteral("EditOdliczenie"));
    odliczenie_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000,00")) + 16);
    Opisz(etykietaOdliczenia, odliczenie_);
    odlicz_ = new QPushButton(QStringLiteral("Odlicz"), this);
    odlicz_->setObjectName(QStringLiteral("ButtonOdlicz"));
    odlicz_->setAccessibleName(QStringLiteral("Odlicz"));
    odlicz_->setAutoDefault(false);

    pole_ = new QTextEdit(this);
    pole_->setObjectName(QStringLiteral("RichEditPit38"));
    pole_->setAccessibleName(QStringLiteral("PIT-38"));
    pole_->setReadOnly(true);
    pole_->setLineWrapMode(QTextEdit::NoWrap);
    pole_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pole_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* wybor = new QHBoxLayout;
    wybor->setContentsMargins(6, 4, 6, 4);
    wybor->addWidget(etykietaRoku);
    wybor->addWidget(rok_);
    wybor->addSpacing(16);
    wybor->addWidget(etykietaOdliczenia);
    wybor->addWidget(odliczenie_);
    wybor->addSpacing(4);
    wybor->addWidget(odlicz_);
    wybor->addStretch(1);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addLayout(wybor);
    uklad->addWidget(pole_, 1);

    connect(rok_, &QComboBox::currentIndexChanged, this, &TZakladkaPit38::ZmienionyRok);
    connect(odlicz_, &QPushButton::clicked, this, &TZakladkaPit38::Odlicz);
    connect(odliczenie_, &QLineEdit::returnPressed, this, &TZakladkaPit38::Odlicz);
}

std::vector<int> TZakladkaPit38::LataZPozycjami(const std::vector<TPozycjaPit>& pozycje) {
    std::vector<int> lata;
    for (const TPozycjaPit& p : pozycje) {
        if (const int r = Rok(p.Data); r != 0) {
            lata.push_back(r);
        }
    }
    std::sort(lata.begin(), lata.end());
    lata.erase(std::unique(lata.begin(), lata.end()), lata.end());
    return lata;
}

void TZakladkaPit38::Przelicz(const TStanPortfela& stan) {
    nazwaPortfela_ = stan.Portfel().Nazwa.Tekst();
    pozycje_.clear();
    operacjeFin_.clear();
    try {
        TDanePit38 dane = DanePit38(stan);
        pozycje_ = PozycjePit(dane);
        operacjeFin_ = std::move(dane.OperacjeFin);
    } catch (const TBladWeWy& b) {
        // The split list cannot be read: no figures rather than costs without the splits.
        komunikaty_.PokazInfo(b.Tekst());
    }
    std::vector<int> lata = LataZPozycjami(pozycje_);
    // A portfolio without any sale still shows the current year's (empty) summary and its losses.
    if (lata.empty()) {
        if (const int r = Rok(stan.Dzis); r != 0) {
            lata.push_back(r);
        }
    }
    const int poprzedni = rok_->currentData().isValid() ? rok_->currentData().toInt() : 0;
    {
        const QSignalBlocker blokada(rok_);
        rok_->clear();
        for (const int r : lata) {
            rok_->addItem(QString::number(r), r);
        }
        const int i = rok_->findData(poprzedni);
        rok_->setCurrentIndex(i >= 0 ? i : rok_->count() - 1);
    }
    ZmienionyRok();
}

void TZakladkaPit38::ZmienionyRok() {
    odliczenie_->clear();
    pit_ = rok_->currentIndex() >= 0 ? ObliczPit38(pozycje_, operacjeFin_, rok_->currentData().toInt())
                                     : TPit38{};
    Pokaz();
}

// The amount typed, refused by the core's rules with its reason; an empty field takes the
// deduction back. A text that is no number is selected again, as the price question does.
void TZakladkaPit38::Odlicz() {
    if (rok_->currentIndex() < 0) {
        return;
    }
    double kwota = 0;
    if (!odliczenie_->text().trimmed().isEmpty() && !odliczenie_->Wartosc(kwota)) {
        odliczenie_->setFocus();
        odliczenie_->selectAll();
        return;
    }
    const QString odmowa = OdliczStraty(pit_, NaGrosze(kwota));
    if (!odmowa.isEmpty()) {
        komunikaty_.PokazInfo(odmowa);
        odliczenie_->setFocus();
        odliczenie_->selectAll();
        return;
    }
    Pokaz();
}

void TZakladkaPit38::Pokaz() {
    TDokument d;
    if (rok_->currentIndex() >= 0) {
        RaportPit38(d, pit_, nazwaPortfela_);
    }
    PokazDokument(*pole_, d);
    Q_EMIT NowyRaport(d);
}

} // namespace merkat::gui
