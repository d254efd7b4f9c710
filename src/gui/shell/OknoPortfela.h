#pragma once

#include <QString>
#include <QWidget>

// What the main window needs of a portfolio window: opening, the backup, closing, saving and the
// deposit table.
namespace merkat {
class TListKursow;
class TPlikPortfela;
} // namespace merkat

namespace merkat::gui {

class TOknoPortfela : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The steps of OtworzOkno after the window is made: the tool bar's caption setting (without
    // captions its buttons are 39 x 39), the quote database, then the file and its lists.
    virtual void UstawTekstNaPrzyciskach(bool tekst) = 0;
    virtual void UstawBaze(TListKursow& baza) = 0;
    virtual void OtworzPlik(const QString& sciezka) = 0;
    virtual void Zaladuj() = 0;

    // The path of the file shown; OtworzOkno compares it exactly.
    virtual QString Sciezka() const = 0;
    // The portfolio as held in memory: the backup timer saves it as it is.
    virtual TPlikPortfela& Portfel() = 0;
    // Whether the window may close, after offering to save unsaved changes; asked of every
    // portfolio window before the program shuts down.
    virtual bool MoznaZamknac() = 0;
    // "Zapisz ...": saves without asking.
    virtual void ZapiszBezPytania() = 0;
    // "Depozytów zabezpieczających ...": the window's own deposit table (TFormDepozyt) with the
    // futures of the quote database, read again from its file and shown modally.
    virtual void PokazDepozyty() = 0;
};

} // namespace merkat::gui
