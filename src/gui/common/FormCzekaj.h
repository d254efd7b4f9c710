#pragma once

#include <QWidget>

class QLabel;

namespace merkat::gui {

// A borderless window with a short text and a running clip, shown during long work. The clip
// (dane/zegar.avi of the installation) is drawn as a running bar: nothing here plays video files.
// The work itself runs through the runner (TWykonawca), so the event loop paints the window.
class TOknoCzekania : public QWidget {
    Q_OBJECT
public:
    QLabel* Etykieta() const { return etykieta_; }
    // Shows the window centred over its parent (or the screen).
    void Pokaz(const QString& tekst);
    void Ukryj() { hide(); }

protected:
    explicit TOknoCzekania(QWidget* rodzic, const QString& tekst);

private:
    QLabel* etykieta_ = nullptr;
};

// The wait window of long loads ("Ładowanie bazy kursów...").
class TFormCzekaj final : public TOknoCzekania {
    Q_OBJECT
public:
    explicit TFormCzekaj(QWidget* rodzic = nullptr) : TOknoCzekania(rodzic, QString()) {}
};

// The short window after login, "Sprawdzanie stanu bazy...".
class TFormBaza final : public TOknoCzekania {
    Q_OBJECT
public:
    explicit TFormBaza(QWidget* rodzic = nullptr)
        : TOknoCzekania(rodzic, QStringLiteral("Sprawdzanie stanu bazy...")) {}
};

} // namespace merkat::gui
