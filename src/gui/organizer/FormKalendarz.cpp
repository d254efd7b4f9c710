#include "gui/organizer/FormKalendarz.h"

#include "core/organizer/Organizer.h"
#include "core/organizer/WpisyOrganizera.h"
#include "gui/shell/Rejestracje.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

QColor Kolor(const TKolor& k) {
    return QColor(k.r, k.g, k.b);
}

// The 8 by 9 status icons: a page for the news, a note for the own entries; red while unread,
// grey once read.
void RysujIkone(QPainter& p, int x, int y, bool wiadomosci, int status) {
    if (status == BrakInformacji) {
        return;
    }
    const QColor kolor = status == Nieprzeczytane ? (wiadomosci ? QColor(200, 0, 0) : QColor(0, 0, 200))
                                                  : QColor(140, 140, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(kolor);
    if (wiadomosci) {
        p.drawRect(x, y, 8, 9);
        p.setPen(Qt::white);
        p.drawLine(x + 2, y + 3, x + 5, y + 3);
        p.drawLine(x + 2, y + 5, x + 5, y + 5);
    } else {
        p.drawEllipse(x, y, 8, 9);
    }
}

QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst, const QString& podpowiedz) {
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    b->setAccessibleName(podpowiedz);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QToolButton { color: white; font-weight: bold; }"));
    return b;
}

} // namespace

TKomorkaKalendarza::TKomorkaKalendarza(TFormKalendarz& okno, int numer)
    : QAbstractButton(&okno), okno_(okno), numer_(numer) {
    setObjectName(QStringLiteral("I%1").arg(numer, 2, 10, QLatin1Char('0')));
    setFixedSize(40, 40);
    setFocusPolicy(Qt::NoFocus);
}

void TKomorkaKalendarza::paintEvent(QPaintEvent*) {
    const TKalendarz& k = okno_.Model();
    const TKomorka& c = k.Komorki()[static_cast<std::size_t>(numer_ - 1)];
    QPainter p(this);
    // The cell pictures: plain for the working days, warmer for the weekend columns; the strip at
    // the bottom carries the status icons.
    p.fillRect(rect(), c.Weekend() ? QColor(250, 232, 232) : QColor(242, 242, 242));
    p.fillRect(QRect(1, 28, 39, 12), c.Weekend() ? QColor(240, 215, 215) : QColor(228, 228, 228));
    QFont f(QStringLiteral("Times New Roman"));
    f.setBold(true);
    f.setPixelSize(21);
    p.setFont(f);
    p.setPen(Kolor(c.KolorNumeru));
    p.drawText(QRect(0, 1, 40, 27), Qt::AlignCenter, QString::number(c.Data.day()));
    RysujIkone(p, 2, 29, true, c.StatusWiadomosci);
    RysujIkone(p, 11, 29, false, c.StatusWpisow);
    if (k.WybranaKomorka() == numer_) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Kolor(k.KolorRamki()), 2));
        p.drawRect(QRectF(1, 1, 38, 38));
    }
}

void TKomorkaKalendarza::mousePressEvent(QMouseEvent* zdarzenie) {
    if (zdarzenie->button() != Qt::LeftButton) {
        return;
    }
    if (okno_.Model().WybranaKomorka() == numer_) {
        okno_.NacisnijRamke();
    } else {
        okno_.WybierzKomorke(numer_);
    }
}

void TKomorkaKalendarza::mouseReleaseEvent(QMouseEvent* zdarzenie) {
    if (zdarzenie->button() != Qt::LeftButton) {
        return;
    }
    if (okno_.Model().KolorRamki() == KoloryKalendarza::RamkaNacisnieta) {
        okno_.ZwolnijRamke(rect().contains(zdarzenie->position().toPoint()));
    }
}

TFormKalendarz::TFormKalendarz(QWidget* rodzic, const QDate& dzis)
    : QWidget(rodzic, Qt::Tool | Qt::FramelessWindowHint), dzis_(dzis),
      kalendarz_(std::make_unique<TKalendarz>(nullptr, dzis)) {
    setObjectName(QStringLiteral("FormKalendarz"));
    setWindowTitle(QStringLiteral("Kalendarz"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(3, 3, 3, 3);
    uklad->setSpacing(2);
    auto* naglowek = new QHBoxLayout;
    SBRM = Przycisk(this, "SBRM", QStringLiteral("«"), QStringLiteral("Rok wstecz"));
    SBMM = Przycisk(this, "SBMM", QStringLiteral("‹"), QStringLiteral("Miesiąc wstecz"));
    PanelZmMies = new QLabel(this);
    PanelZmMies->setObjectName(QStringLiteral("PanelZmMies"));
    PanelZmMies->setAlignment(Qt::AlignCenter);
    PanelZmMies->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; }"));
    SpeedButtonDzis = Przycisk(this, "SpeedButtonDzis", QStringLiteral("DZISIAJ"), QStringLiteral("DZISIAJ"));
    SBMW = Przycisk(this, "SBMW", QStringLiteral("›"), QStringLiteral("Miesiąc naprzód"));
    SBRW = Przycisk(this, "SBRW", QStringLiteral("»"), QStringLiteral("Rok naprzód"));
    naglowek->addWidget(SBRM);
    naglowek->addWidget(SBMM);
    naglowek->addWidget(PanelZmMies, 1);
    naglowek->addWidget(SpeedButtonDzis);
    naglowek->addWidget(SBMW);
    naglowek->addWidget(SBRW);
    uklad->addLayout(naglowek);
    connect(SBRM, &QToolButton::clicked, this, [this] { Po(&TKalendarz::RokWstecz); });
    connect(SBMM, &QToolButton::clicked, this, [this] { Po(&TKalendarz::MiesiacWstecz); });
    connect(SpeedButtonDzis, &QToolButton::clicked, this, [this] { Po(&TKalendarz::Dzisiaj); });
    connect(SBMW, &QToolButton::clicked, this, [this] { Po(&TKalendarz::MiesiacNaprzod); });
    connect(SBRW, &QToolButton::clicked, this, [this] { Po(&TKalendarz::RokNaprzod); });

    auto* siatka = new QGridLayout;
    siatka->setSpacing(1);
    const QLocale pl(QLocale::Polish);
    for (int d = 0; d < DniTygodnia; ++d) {
        auto* dzien = new QLabel(pl.dayName(d + 1, QLocale::ShortFormat), this);
        dzien->setAlignment(Qt::AlignCenter);
        dzien->setStyleSheet(d >= 5 ? QStringLiteral("QLabel { color: rgb(255,160,160); font-weight: bold; }")
                                    : QStringLiteral("QLabel { color: white; font-weight: bold; }"));
        siatka->addWidget(dzien, 0, d);
    }
    for (int j = 1; j <= LiczbaKomorek; ++j) {
        auto* c = new TKomorkaKalendarza(*this, j);
        komorki_[static_cast<std::size_t>(j - 1)] = c;
        siatka->addWidget(c, 1 + (j - 1) / DniTygodnia, (j - 1) % DniTygodnia);
    }
    uklad->addLayout(siatka);
    PanelInfo = new QLabel(this);
    PanelInfo->setObjectName(QStringLiteral("PanelInfo"));
    PanelInfo->setAlignment(Qt::AlignCenter);
    PanelInfo->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(242,242,242); color: black; padding: 2px; }"));
    uklad->addWidget(PanelInfo);
    StaticText = new QLabel(this);
    StaticText->setObjectName(QStringLiteral("StaticText"));
    StaticText->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 11px; }"));
    StaticText->setWordWrap(true);
    uklad->addWidget(StaticText);
    kalendarz_->Pokaz();
    Pokaz();
    adjustSize();
}

TFormKalendarz::~TFormKalendarz() = default;

void TFormKalendarz::UstawOrganizer(TOrganizer* organizer) {
    if (organizer == organizer_) {
        return;
    }
    const int rok = kalendarz_->Rok();
    const int miesiac = kalendarz_->Miesiac();
    organizer_ = organizer;
    kalendarz_ = std::make_unique<TKalendarz>(organizer, dzis_);
    kalendarz_->Zbuduj(rok, miesiac, true);
    Pokaz();
}

void TFormKalendarz::Pokaz() {
    const TKalendarz& k = *kalendarz_;
    PanelZmMies->setText(k.Naglowek());
    for (TKomorkaKalendarza* c : komorki_) {
        const TKomorka& dane = k.Komorki()[static_cast<std::size_t>(c->Numer() - 1)];
        c->setAccessibleName(TekstWybranejDaty(dane.Data));
        c->setAccessibleDescription(QString(dane.Podpowiedz).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        c->setToolTip(c->accessibleDescription());
        c->update();
    }
    PanelInfo->setText(k.TekstPanelu());
    StaticText->setText(QString(k.TekstStatusu()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void TFormKalendarz::Po(void (TKalendarz::*akcja)()) {
    ((*kalendarz_).*akcja)();
    Pokaz();
}

void TFormKalendarz::PopUpWindow(QPoint przycisk, int szerokoscPrzycisku, QLabel* cel,
                                 int wysokoscPrzycisku) {
    cel_ = cel;
    kalendarz_->Pokaz();
    Pokaz();
    adjustSize();
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize rozmiarEkranu = ekran ? ekran->geometry().size() : QSize(1600, 1000);
    move(kalendarz_->PopUpWindow(przycisk, szerokoscPrzycisku, wysokoscPrzycisku, size(), rozmiarEkranu));
    show();
    raise();
    activateWindow();
    setFocus();
}

void TFormKalendarz::WybierzKomorke(int numer) {
    kalendarz_->WybierzKomorke(numer);
    Pokaz();
}

void TFormKalendarz::NacisnijRamke() {
    kalendarz_->NacisnijRamke();
    Pokaz();
}

void TFormKalendarz::ZwolnijRamke(bool wewnatrz) {
    const bool potwierdzony = kalendarz_->ZwolnijRamke(wewnatrz);
    Pokaz();
    if (potwierdzony) {
        PotwierdzenieWykonane();
    }
}

void TFormKalendarz::Potwierdz() {
    if (kalendarz_->Potwierdz()) {
        PotwierdzenieWykonane();
    }
}

void TFormKalendarz::PotwierdzenieWykonane() {
    if (cel_) {
        cel_->setText(kalendarz_->TekstEtykiety());
    }
    hide();
    Q_EMIT Potwierdzono(kalendarz_->WybranaData());
}

void TFormKalendarz::keyPressEvent(QKeyEvent* zdarzenie) {
    const bool ctrl = zdarzenie->modifiers() & Qt::ControlModifier;
    switch (zdarzenie->key()) {
    case Qt::Key_Left:
        kalendarz_->PrzesunWybor(-1);
        break;
    case Qt::Key_Right:
        kalendarz_->PrzesunWybor(1);
        break;
    case Qt::Key_Up:
        kalendarz_->PrzesunWybor(-DniTygodnia);
        break;
    case Qt::Key_Down:
        kalendarz_->PrzesunWybor(DniTygodnia);
        break;
    case Qt::Key_PageUp:
        ctrl ? kalendarz_->RokWstecz() : kalendarz_->MiesiacWstecz();
        break;
    case Qt::Key_PageDown:
        ctrl ? kalendarz_->RokNaprzod() : kalendarz_->MiesiacNaprzod();
        break;
    case Qt::Key_Home:
        kalendarz_->Dzisiaj();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Potwierdz();
        return;
    case Qt::Key_Escape:
        hide();
        return;
    default:
        QWidget::keyPressEvent(zdarzenie);
        return;
    }
    Pokaz();
}

void TFormKalendarz::changeEvent(QEvent* zdarzenie) {
    // Losing activation hides it without changing anything.
    if (zdarzenie->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
        hide();
    }
    QWidget::changeEvent(zdarzenie);
}

namespace {

const bool okno = RejestrujOknoProgramu<TFormKalendarz>(
    19, [](ISrodowiskoOkien& s) { return std::make_unique<TFormKalendarz>(s.RodzicDialogow()); });

} // namespace
} // namespace merkat::gui
