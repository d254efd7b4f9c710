#pragma once

#include <QDialog>
#include <QPalette>
#include <QStyle>

class QLabel;
class QPushButton;
class QHBoxLayout;

// The four shared message dialogs: error, information, yes/no, yes/no/cancel. Each is created
// once and reused; every showing is modal and returns the platform's modal result (OK 1,
// cancel 2, yes 6, no 7).
namespace merkat::gui {

// Their common look: a borderless window centred over the main window, a picture on the left and
// the message in the static text `Text` on a panel (a CR in the message starts a new line). With
// no frame the window manager shows no caption, so the caption runs along the top of the window.
class TDialogKomunikatu : public QDialog {
    Q_OBJECT
public:
    // Shows `tekst` modally and returns the modal result.
    int Pokaz(const QString& tekst);
    QLabel* Text() const { return text_; }

protected:
    TDialogKomunikatu(QWidget* rodzic, const QString& tytul, QStyle::StandardPixmap obraz,
                      QPalette::ColorRole tlo);
    QPushButton* DodajPrzycisk(const QString& tekst, int wynik, const char* nazwa);
    // The result of Esc and of any close other than a button.
    void UstawWynikZamkniecia(int wynik) { wynikZamkniecia_ = wynik; }
    void reject() override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void Wysrodkuj();

    QLabel* text_ = nullptr;
    // The picture is drawn into it when the dialog is first shown: most runs never show one.
    QLabel* obrazek_ = nullptr;
    QStyle::StandardPixmap obraz_;
    QHBoxLayout* przyciski_ = nullptr;
    QPushButton* pierwszy_ = nullptr;
    int wynikZamkniecia_ = 2;
};

class TErrorDlg final : public TDialogKomunikatu {
    Q_OBJECT
public:
    explicit TErrorDlg(QWidget* rodzic = nullptr);
};

class TOkDlg final : public TDialogKomunikatu {
    Q_OBJECT
public:
    explicit TOkDlg(QWidget* rodzic = nullptr);
};

// Closing it by any means but "&Tak" answers no.
class TYesNoBottomDlg final : public TDialogKomunikatu {
    Q_OBJECT
public:
    explicit TYesNoBottomDlg(QWidget* rodzic = nullptr);
};

// Closing it by any means but its buttons answers cancel.
class TYesNoCancelBottomDlg final : public TDialogKomunikatu {
    Q_OBJECT
public:
    explicit TYesNoCancelBottomDlg(QWidget* rodzic = nullptr);
};

// The caption of a borderless window, drawn along its top.
QLabel* PasekTytulu(const QString& tytul, QWidget* rodzic);

// A message text as the dialogs show it: CR, LF and CR LF each start one new line.
QString TekstDoPokazania(const QString& tekst);

} // namespace merkat::gui
