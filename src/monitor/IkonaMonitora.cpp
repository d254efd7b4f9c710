#include "monitor/IkonaMonitora.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace merkat::monitor {

TUruchomienie UruchomienieOrganizera(const QString& katalogProgramu, const QString& katalogMonitora) {
    TUruchomienie u;
    u.Program = QDir(katalogMonitora).filePath(QStringLiteral("merkat"));
    u.Argumenty = {QStringLiteral("--organizer")};
    u.Katalog = katalogProgramu;
    u.Srodowisko = QProcessEnvironment::systemEnvironment();
    u.Srodowisko.insert(QStringLiteral("MERKAT_HOME"), katalogProgramu);
    return u;
}

void UruchomWTle(const TUruchomienie& u) {
    QProcess p;
    p.setProgram(u.Program);
    p.setArguments(u.Argumenty);
    p.setProcessEnvironment(u.Srodowisko);
    p.setWorkingDirectory(u.Katalog);
    p.startDetached();
}

TIkonaMonitora::TIkonaMonitora(const QString& katalogProgramu, const QString& katalogMonitora, bool zasobnik,
                               TUruchom uruchom)
    : katalog_(katalogProgramu), katalogMonitora_(katalogMonitora), uruchom_(std::move(uruchom)),
      menu_(std::make_unique<QMenu>()) {
    menu_->setObjectName(QStringLiteral("MenuMonitora"));
    menu_->addAction(QStringLiteral("Otwórz organizer"), this, &TIkonaMonitora::OtworzOrganizer);
    menu_->addAction(QStringLiteral("Zakończ"), this, &TIkonaMonitora::Zakonczono);
    const QIcon obraz = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    const QString opis = QStringLiteral("Monitor organizera: ") + QDir::toNativeSeparators(katalog_);
    if (zasobnik) {
        ikona_ = std::make_unique<QSystemTrayIcon>(obraz);
        ikona_->setToolTip(opis);
        ikona_->setContextMenu(menu_.get());
        ikona_->show();
        return;
    }
    // No tray on this desktop: a small window with the same two commands.
    okno_ = std::make_unique<QWidget>();
    okno_->setObjectName(QStringLiteral("OknoMonitora"));
    okno_->setWindowTitle(QStringLiteral("Monitor organizera"));
    okno_->setWindowIcon(obraz);
    okno_->setMinimumWidth(320);
    auto* uklad = new QVBoxLayout(okno_.get());
    ostatnie_ = new QLabel(opis, okno_.get());
    ostatnie_->setObjectName(QStringLiteral("LabelOstatnie"));
    ostatnie_->setWordWrap(true);
    uklad->addWidget(ostatnie_);
    auto* otworz = new QPushButton(QStringLiteral("Otwórz organizer"), okno_.get());
    otworz->setObjectName(QStringLiteral("ButtonOrganizer"));
    auto* zakoncz = new QPushButton(QStringLiteral("Zakończ"), okno_.get());
    zakoncz->setObjectName(QStringLiteral("ButtonZakoncz"));
    uklad->addWidget(otworz);
    uklad->addWidget(zakoncz);
    connect(otworz, &QPushButton::clicked, this, &TIkonaMonitora::OtworzOrganizer);
    connect(zakoncz, &QPushButton::clicked, this, &TIkonaMonitora::Zakonczono);
    okno_->show();
}

TIkonaMonitora::~TIkonaMonitora() = default;

void TIkonaMonitora::OtworzOrganizer() {
    uruchom_(UruchomienieOrganizera(katalog_, katalogMonitora_));
}

void TIkonaMonitora::Powiadom(const QString& tytul, const QString& tekst) {
    if (ikona_) {
        ikona_->showMessage(tytul, tekst, QSystemTrayIcon::Information, 60000);
    } else {
        ostatnie_->setText(tytul + QLatin1Char('\n') + tekst);
        okno_->adjustSize();
        okno_->show();
        okno_->raise();
        QApplication::beep();
    }
}

} // namespace merkat::monitor
