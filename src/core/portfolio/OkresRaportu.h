#pragma once

#include "core/portfolio/RaportKasowy.h"

#include <QString>
#include <QStringList>

#include <optional>

// The period and the chosen titles of the cash report's settings dialog (TUstRapDlg), as the
// reports page and the command line fill them.
namespace merkat {

// "Wyświetl operacje przeprowadzane w dniach:" with the picked ends. The pickers open on the
// foundation date ("Od:") and today ("do:"); an end not picked keeps its opening day, and the
// period is restricted only when an end is picked. With neither, this is the dialog as first shown.
void UstawOkres(TUstawieniaRaportu& u, double dataZalozenia, double dzis, std::optional<double> od,
                std::optional<double> doDnia);

// The entry of the dialog's list that a title stands for: the first whose caption equals it,
// letter case ignored; -1 when there is none.
qsizetype WpisTytulu(const QStringList& lista, const QString& tytul);

// "Wyświetl określone operacje:" ticked, with the entries of `lista` (the dialog's list,
// TytulyOperacji) that the titles stand for, blanks around a title dropped. A title without an
// entry ticks nothing; an entry is ticked once however many titles stand for it.
void ZaznaczTytuly(TUstawieniaRaportu& u, const QStringList& lista, const QStringList& tytuly);

} // namespace merkat
