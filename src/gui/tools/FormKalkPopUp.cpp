#include "gui/tools/FormKalkPopUp.h"

#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"
#include "gui/widgets/MoneyEdit.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace merkat::gui {

TFormKalkPopUp::TFormKalkPopUp(IKomunikaty& komunikaty, QWidget* rodzic, TRodzaj rodzaj)
    : QDialog(rodzic), kalkulator_(komunikaty), rodzaj_(rodzaj) {
    setObjectName(QStringLiteral("FormKalkPopUp"));
    setWindowTitle(QStringLiteral("Kalkulator"));
    setWindowFlags(rodzaj == TRodzaj::PodPolem ? Qt::Popup | Qt::FramelessWindowHint
                                               : Qt::Tool | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);

    panelChw_ = new QFrame(this);
    panelChw_->setObjectName(QStringLiteral("PanelChw"));
    panelChw_->setAccessibleName(QStringLiteral("Przesuń kalkulator"));
    panelChw_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panelChw_->setFixedHeight(10);
    panelChw_->setCursor(Qt::SizeAllCursor);
    panelChw_->installEventFilter(this);
    panelChw_->setVisible(rodzaj == TRodzaj::PodPolem);

    wyswietlacz_ = new TMoneyEdit(this);
    wyswietlacz_->setObjectName(QStringLiteral("Wyswietlacz"));
    wyswietlacz_->setAccessibleName(QStringLiteral("Wynik"));
    wyswietlacz_->setReadOnly(true);
    wyswietlacz_->installEventFilter(this);

    auto* siatka = new QGridLayout;
    siatka->setSpacing(2);
    // Row by row as a desk calculator has them; the OK key under "=" has no caption.
    struct TKlawisz {
        const char* napis;
        const char* nazwa;
        bool dzialanie;
        int wiersz, kolumna;
    };
    static const TKlawisz klawisze[] = {
        {"7", "Button7", false, 0, 0},         {"8", "Button8", false, 0, 1},
        {"9", "Button9", false, 0, 2},         {"/", "ButtonDziel", true, 0, 3},
        {"√", "ButtonPierw", true, 0, 4},      {"4", "Button4", false, 1, 0},
        {"5", "Button5", false, 1, 1},         {"6", "Button6", false, 1, 2},
        {"*", "ButtonMnoz", true, 1, 3},       {"^2", "ButtonKwadrat", true, 1, 4},
        {"1", "Button1", false, 2, 0},         {"2", "Button2", false, 2, 1},
        {"3", "Button3", false, 2, 2},         {"-", "ButtonMinus", true, 2, 3},
        {"%", "ButtonProcent", true, 2, 4},    {"0", "Button0", false, 3, 0},
        {",", "ButtonPrzecinek", false, 3, 1}, {"-/+", "ButtonZnak", false, 3, 2},
        {"+", "ButtonPlus", true, 3, 3},       {"=", "ButtonRowna", true, 3, 4},
        {"CE", "ButtonCE", true, 4, 0},        {"", "ButtonOK", true, 4, 4},
    };
    for (const TKlawisz& k : klawisze) {
        QPushButton* b = Klawisz(QString::fromUtf8(k.napis), k.nazwa, k.dzialanie);
        siatka->addWidget(b, k.wiersz, k.kolumna);
        const QString napis = QString::fromUtf8(k.napis);
        if (napis.size() == 1 && napis[0].isDigit()) {
            const int cyfra = napis[0].digitValue();
            connect(b, &QPushButton::clicked, this, [this, cyfra] {
                kalkulator_.Cyfra(cyfra);
                Pokaz();
            });
        } else if (QStringLiteral("+-*/%").contains(napis) && napis.size() == 1) {
            const QChar d = napis[0];
            connect(b, &QPushButton::clicked, this, [this, d] {
                kalkulator_.Dzialanie(d);
                Pokaz();
            });
        }
    }
    auto klik = [this](const char* nazwa, auto f) {
        connect(findChild<QPushButton*>(QString::fromLatin1(nazwa)), &QPushButton::clicked, this, [this, f] {
            f();
            Pokaz();
        });
    };
    klik("ButtonPierw", [this] { kalkulator_.Funkcja(TKalkulator::TFunkcja::Pierwiastek); });
    klik("ButtonKwadrat", [this] { kalkulator_.Funkcja(TKalkulator::TFunkcja::Kwadrat); });
    klik("ButtonPrzecinek", [this] { kalkulator_.Edycja(QLatin1Char(',')); });
    klik("ButtonZnak", [this] { kalkulator_.Edycja(QLatin1Char('-')); });
    klik("ButtonRowna", [this] { kalkulator_.Rowna(); });
    klik("ButtonCE", [this] { kalkulator_.Kasuj(); });
    auto* ok = findChild<QPushButton*>(QStringLiteral("ButtonOK"));
    ok->setToolTip(QStringLiteral("OK"));
    ok->setAccessibleName(QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &TFormKalkPopUp::Ok);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(3, 3, 3, 3);
    uklad->setSpacing(3);
    uklad->addWidget(panelChw_);
    uklad->addWidget(wyswietlacz_);
    uklad->addLayout(siatka);
    setFixedSize(sizeHint());
    Pokaz();
}

QPushButton* TFormKalkPopUp::Klawisz(const QString& napis, const char* nazwa, bool dzialanie) {
    auto* b = new QPushButton(napis, this);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setAccessibleName(napis);
    // The keys take no focus: the keyboard always reaches the calculator, never a key.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(34, 26);
    b->setAutoDefault(false);
    b->installEventFilter(this);
    QPalette p = b->palette();
    if (dzialanie) {
        p.setColor(QPalette::ButtonText, KolorDzialania());
    }
    b->setPalette(p);
    klawisze_[b] = dzialanie;
    return b;
}

void TFormKalkPopUp::Pokaz() {
    wyswietlacz_->setText(kalkulator_.Wyswietlacz);
}

TWynikKalkulatora TFormKalkPopUp::PopUpWindow(QWidget* przycisk, const QString& tekstPola) {
    TWynikKalkulatora w;
    w.TekstPola = kalkulator_.Otworz(tekstPola);
    Pokaz();
    if (przycisk != nullptr) {
        const QPoint gdzie = przycisk->mapToGlobal(QPoint(0, 0));
        const QScreen* ekran = przycisk->screen();
        const QRect obszar = ekran != nullptr ? ekran->geometry() : QRect(0, 0, 1024, 768);
        move(PolozenieKalkulatora(gdzie, przycisk->size(), size(), obszar));
    }
    zatwierdzono_ = false;
    wyswietlacz_->setFocus();
    exec();
    if (zatwierdzono_) {
        w.TekstPola = kalkulator_.Wyswietlacz;
        w.Zatwierdzono = true;
    }
    return w;
}

bool TFormKalkPopUp::Oblicz(QWidget* przycisk, QLineEdit& pole) {
    const TWynikKalkulatora w = PopUpWindow(przycisk, pole.text());
    if (w.TekstPola != pole.text()) {
        pole.setText(w.TekstPola);
        // The field's binder follows what the user changes.
        Q_EMIT pole.textEdited(w.TekstPola);
    }
    return w.Zatwierdzono;
}

void TFormKalkPopUp::Ok() {
    kalkulator_.Zatwierdz();
    Pokaz();
    if (rodzaj_ == TRodzaj::PodPolem) {
        zatwierdzono_ = true;
        accept();
    }
}

void TFormKalkPopUp::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        QDialog::keyPressEvent(e);
        return;
    }
    const QString t = e->text();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        kalkulator_.Klawisz(QLatin1Char('\r'));
    } else if (t.size() == 1) {
        kalkulator_.Klawisz(t[0]);
    }
    Pokaz();
    e->accept(); // every key is the calculator's, typed or not
}

void TFormKalkPopUp::keyReleaseEvent(QKeyEvent* e) {
    e->accept();
}

bool TFormKalkPopUp::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == wyswietlacz_ && e->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    const bool mysz = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                      e->type() == QEvent::MouseButtonRelease;
    if (obiekt == panelChw_ && mysz) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
            chwyt_ = m->position().toPoint();
            ciagnie_ = true;
            return true;
        }
        if (e->type() == QEvent::MouseMove && ciagnie_ && (m->buttons() & Qt::LeftButton)) {
            // The point grabbed in the strip follows the mouse.
            move(m->globalPosition().toPoint() - chwyt_ - panelChw_->pos());
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            ciagnie_ = false;
            return true;
        }
    }
    if (auto* b = qobject_cast<QAbstractButton*>(obiekt); b && klawisze_.count(b) != 0) {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            return true;
        }
        if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
            QPalette p = b->palette();
            p.setColor(QPalette::ButtonText, e->type() == QEvent::Enter ? KolorNadKlawiszem()
                                             : klawisze_[b]             ? KolorDzialania()
                                                            : palette().color(QPalette::WindowText));
            b->setPalette(p);
        }
    }
    return QDialog::eventFilter(obiekt, e);
}

namespace {

const bool zarejestrowane = RejestrujOknoProgramu<TFormKalkPopUp>(14, [](ISrodowiskoOkien& s) {
    return std::make_unique<TFormKalkPopUp>(s.Komunikaty(), s.RodzicDialogow());
});

} // namespace

} // namespace merkat::gui
