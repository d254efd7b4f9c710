#include "gui/tools/FormUstawienia.h"

#include "core/common/Komunikaty.h"
#include "core/tools/Wersja.h"
#include "gui/common/Etykiety.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"
#include "gui/tools/FormInformacjaWWW.h"
#include "gui/tools/Pobieranie.h"
#include "gui/tools/Producent.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace merkat::gui {
namespace {

template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

} // namespace

QUrl AdresWersji() {
    const QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
    const QString adres =
        s.value(QStringLiteral("Ustawienia/") + QString::fromLatin1(KluczAdresuWersji)).toString().trimmed();
    return QUrl(adres.isEmpty() ? DomyslnyAdresWersji : adres);
}

TFormUstawienia::TFormUstawienia(QWidget* rodzic, IKomunikaty& komunikaty)
    : QDialog(rodzic), komunikaty_(komunikaty) {
    setWindowTitle(QStringLiteral("Ustawienia programu Merkat - MK"));
    auto* strony = new QTabWidget(this);

    auto* glowne = new QWidget(strony);
    CheckBoxAS = Nazwany(
        new QCheckBox(QStringLiteral("Automatycznie twórz kopie zapasowe portfeli (../dane/kopie/) co:"),
                      glowne),
        "CheckBoxAS");
    SpinEditB = Nazwany(new QSpinBox(glowne), "SpinEditB");
    SpinEditB->setRange(TUstawienia::MinMinut, TUstawienia::MaksMinut);
    auto* minut = new QLabel(QStringLiteral("minut"), glowne);
    // The period is read out with the label after it, the switch before it telling what it is of.
    Opisz(minut, SpinEditB);
    SpinEditB->setAccessibleDescription(NazwaZEtykiety(CheckBoxAS->text()));
    auto* wersja = new QLabel(QStringLiteral("Aktualna wersja programu:"), glowne);
    LabelVer = Nazwany(new QLabel(WersjaProgramu, glowne), "LabelVer");
    Button1 = Nazwany(
        new QPushButton(QStringLiteral("Sprawdź czy nie ma nowej wersji programu Merkat - MK"), glowne),
        "Button1");
    Button1->setAutoDefault(false);
    CheckBoxHint = Nazwany(new QCheckBox(QStringLiteral("Wyświetlaj podpowiedzi na pasku statusu"), glowne),
                           "CheckBoxHint");
    CheckBoxTBtns = Nazwany(new QCheckBox(QStringLiteral("Tekst na przyciskach"), glowne), "CheckBoxTBtns");
    auto* kopie = new QHBoxLayout;
    kopie->addWidget(CheckBoxAS);
    kopie->addWidget(SpinEditB);
    kopie->addWidget(minut);
    kopie->addStretch(1);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(wersja);
    wiersz->addWidget(LabelVer);
    wiersz->addStretch(1);
    auto* ukladGlowne = new QVBoxLayout(glowne);
    ukladGlowne->addLayout(kopie);
    ukladGlowne->addSpacing(8);
    ukladGlowne->addLayout(wiersz);
    ukladGlowne->addWidget(Button1, 0, Qt::AlignLeft);
    ukladGlowne->addSpacing(8);
    ukladGlowne->addWidget(CheckBoxHint);
    ukladGlowne->addWidget(CheckBoxTBtns);
    ukladGlowne->addStretch(1);
    strony->addTab(glowne, QStringLiteral("Ustawienia główne"));

    auto* monitor = new QWidget(strony);
    auto* opis = new QLabel(QStringLiteral("\"MONITOR\" to mały program działający w tle, który śledzi wpisy "
                                           "kalendarza organizera, abyś nie zapomniał o ważnych terminach."),
                            monitor);
    opis->setWordWrap(true);
    RadioButtonSWP = Nazwany(
        new QRadioButton(QStringLiteral("Uruchamiaj \"MONITOR\" wraz z programem Merkat - MK"), monitor),
        "RadioButtonSWP");
    RadioButtonSWS =
        Nazwany(new QRadioButton(QStringLiteral("Uruchamiaj \"MONITOR\" wraz ze startem systemu"), monitor),
                "RadioButtonSWS");
    RadioButtonNS =
        Nazwany(new QRadioButton(QStringLiteral("Nie uruchamiaj automatycznie"), monitor), "RadioButtonNS");
    auto* ukladMonitor = new QVBoxLayout(monitor);
    ukladMonitor->addWidget(opis);
    ukladMonitor->addSpacing(8);
    ukladMonitor->addWidget(RadioButtonSWP);
    ukladMonitor->addWidget(RadioButtonSWS);
    ukladMonitor->addWidget(RadioButtonNS);
    ukladMonitor->addStretch(1);
    strony->addTab(monitor, QStringLiteral("Ustawienia monitora"));

    auto* ok = Nazwany(new QPushButton(QStringLiteral("OK"), this), "ButtonOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, &TFormUstawienia::Button1Click);
    connect(CheckBoxAS, &QCheckBox::toggled, SpinEditB, &QWidget::setEnabled);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(strony);
    uklad->addWidget(ok, 0, Qt::AlignRight);

    UstawKontrolki(TUstawienia{});
}

void TFormUstawienia::UstawKontrolki(const TUstawienia& u) {
    CheckBoxAS->setChecked(u.AutomatyczneKopie);
    SpinEditB->setEnabled(u.AutomatyczneKopie);
    SpinEditB->setValue(u.AkzCoMinut);
    CheckBoxHint->setChecked(u.Podpowiedzi);
    CheckBoxTBtns->setChecked(u.TekstNaPrzyciskach);
    RadioButtonNS->setChecked(u.Monitor == TUstawienia::MonitorNieUruchamiaj);
    RadioButtonSWS->setChecked(u.Monitor == TUstawienia::MonitorZeStartemSystemu);
    RadioButtonSWP->setChecked(u.Monitor == TUstawienia::MonitorZProgramem);
}

TUstawienia TFormUstawienia::Kontrolki() const {
    TUstawienia u;
    u.AutomatyczneKopie = CheckBoxAS->isChecked();
    u.AkzCoMinut = SpinEditB->value();
    u.Podpowiedzi = CheckBoxHint->isChecked();
    u.TekstNaPrzyciskach = CheckBoxTBtns->isChecked();
    u.Monitor = RadioButtonNS->isChecked()    ? TUstawienia::MonitorNieUruchamiaj
                : RadioButtonSWS->isChecked() ? TUstawienia::MonitorZeStartemSystemu
                                              : TUstawienia::MonitorZProgramem;
    return u;
}

void TFormUstawienia::Button1Click() {
    if (sprawdzanie_) {
        return;
    }
    auto* zadanie = new QObject(this);
    sprawdzanie_ = zadanie;
    Button1->setEnabled(false);
    PobierzHttp(AdresWersji(), proxy_, zadanie, [this, zadanie](const TOdpowiedzHttp& odpowiedz) {
        // A request the window dropped on closing may still finish before it is gone.
        if (sprawdzanie_ != zadanie) {
            return;
        }
        KoniecSprawdzania();
        if (!odpowiedz.Blad.isEmpty()) {
            PokazBladWewnetrzny(komunikaty_, odpowiedz.Blad);
            return;
        }
        if (OglosWersje(QString::fromUtf8(odpowiedz.Tresc), LabelVer->text(), komunikaty_) &&
            PokazStroneProducenta) {
            PokazStroneProducenta();
        }
    });
}

void TFormUstawienia::KoniecSprawdzania() {
    // Later: the request's own signal may be what called here.
    if (sprawdzanie_) {
        sprawdzanie_->deleteLater();
    }
    sprawdzanie_ = nullptr;
    Button1->setEnabled(true);
}

void TFormUstawienia::done(int wynik) {
    KoniecSprawdzania();
    QDialog::done(wynik);
}

namespace {

// Made once at start-up, in its slot of the creation order. The version check goes through the
// proxy read at start-up; a newer version offers the maker's page.
const bool zarejestrowane = RejestrujOknoProgramu<TFormUstawienia>(25, [](ISrodowiskoOkien& s) {
    auto okno = std::make_unique<TFormUstawienia>(s.RodzicDialogow(), s.Komunikaty());
    okno->UstawProxy(s.Proxy());
    okno->PokazStroneProducenta = [&s] {
        gui::PokazStroneProducenta(s);
    };
    return okno;
});

} // namespace

} // namespace merkat::gui
