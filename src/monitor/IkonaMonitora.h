#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace merkat::monitor {

// One start of another program: what runs, with which arguments, in which folder, with which
// environment.
struct TUruchomienie {
    QString Program;
    QStringList Argumenty;
    QString Katalog;
    QProcessEnvironment Srodowisko;
};
using TUruchom = std::function<void(const TUruchomienie&)>;

// "Otwórz organizer": `merkat` from the monitor's own folder, on the monitor's root, asked to show
// its organizer (a running one shows its own, the start asks only for the login).
TUruchomienie UruchomienieOrganizera(const QString& katalogProgramu, const QString& katalogMonitora);
// Started on its own, not waited for.
void UruchomWTle(const TUruchomienie& u);

// What the user sees of the monitor: a tray icon with its menu where the desktop has a tray,
// otherwise the small window "Monitor organizera" (OknoMonitora) with the same commands as
// buttons. Both offer "Otwórz organizer" and "Zakończ" (the signal Zakonczono).
class TIkonaMonitora final : public QObject {
    Q_OBJECT
public:
    // `katalogMonitora`: where `merkat` is (the monitor's own folder); `zasobnik`: the desktop has
    // a tray (QSystemTrayIcon::isSystemTrayAvailable()); `uruchom` starts the program.
    TIkonaMonitora(const QString& katalogProgramu, const QString& katalogMonitora, bool zasobnik,
                   TUruchom uruchom);
    ~TIkonaMonitora() override;

    QMenu* Menu() const { return menu_.get(); }
    // One of the two, the other null.
    QSystemTrayIcon* Ikona() const { return ikona_.get(); }
    QWidget* Okno() const { return okno_.get(); }

    // A notification: the tray's balloon, or in the window its text, the window brought up.
    void Powiadom(const QString& tytul, const QString& tekst);
    void OtworzOrganizer();

Q_SIGNALS:
    void Zakonczono();

private:
    QString katalog_;
    QString katalogMonitora_;
    TUruchom uruchom_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> ikona_;
    std::unique_ptr<QWidget> okno_;
    QLabel* ostatnie_ = nullptr;
};

} // namespace merkat::monitor
