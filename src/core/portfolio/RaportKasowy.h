#pragma once

#include "core/portfolio/WierszePortfela.h"
#include "core/report/Dokument.h"

#include <QString>
#include <QStringList>

#include <vector>

// The cash-operations report and the choice of the rows it lists.
namespace merkat {

class TPlikPortfela;

// RaportKasowy: the rows' cash report with its debit and credit totals and the period line.
void RaportKasowy(TDokument& dokument, const std::vector<TWierszKasy>& wiersze, const QString& tytul,
                  double odDnia, double doDnia);

// What the report settings dialog holds; it keeps its settings from one use to the next.
struct TUstawieniaRaportu {
    bool SortujMalejaco = false; // "Sortuj daty malejąco"
    bool Okres = false;          // "Wyświetl operacje przeprowadzane w dniach:"
    double Od = 0;
    double Do = 0;
    bool Wybrane = false; // "Wyświetl określone operacje:"
    QStringList Zaznaczone;
};

// The dialog's list: the distinct titles of the ledger (the initial balance left out), in ledger
// order, a title whose text differs only in letter case from an earlier one not repeated.
QStringList TytulyOperacji(const std::vector<TWierszKasy>& kasa);

// The rows of the filtered report: the period's range of the ledger, the chosen titles, sorted by
// date (rows of one day keep their ledger order).
std::vector<TWierszKasy> WierszeRaportuKasowego(const std::vector<TWierszKasy>& kasa,
                                                const QStringList& tytuly, const TUstawieniaRaportu& u);

// ToolButtonUstRapClick after OK: the filtered report, "Zestawienie operacji finansowych:".
void RaportKasowyUstawien(TDokument& dokument, const std::vector<TWierszKasy>& kasa,
                          const TUstawieniaRaportu& u, double dataZalozenia, double dzis);

// The report as the reports page is opened: the whole ledger, from the foundation date to today.
void RaportKasowyPortfela(TDokument& dokument, const TPlikPortfela& portfel,
                          const std::vector<TWierszKasy>& kasa, double dzis);

} // namespace merkat
