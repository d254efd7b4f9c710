#pragma once

#include "core/portfolio/WierszePortfela.h"
#include "core/report/Dokument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The report "Operacje na papierach" and the HTML page of the cash-operation list.
namespace merkat {

class IKomunikaty;

// The font every report page of the portfolio window shows its text in.
void UstawCzcionkeRaportu(TDokument& dokument);

// RapOPap: every securities operation of the transaction list, cells as displayed, with the
// totals of the gross, commission and net columns whatever the direction of the operation.
void RapOPap(TDokument& dokument, const std::vector<TWierszTransakcji>& transakcje);

// The page's lines for the ledger rows: date, type, description, debit, credit, balance.
QStringList LinieOperacjiHtml(const std::vector<TWierszKasy>& kasa);

// EksportujoperacjedoHTMLa1Click after the file was chosen: an existing file is replaced only when
// the overwrite question is answered yes. The file is replaced atomically. Returns whether it was
// written; a write failure is reported with its text.
bool EksportujOperacjeDoHtml(const std::vector<TWierszKasy>& kasa, const QString& sciezka,
                             IKomunikaty& komunikaty);

} // namespace merkat
