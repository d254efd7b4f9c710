#pragma once

#include "core/report/Dokument.h"

#include <QByteArray>
#include <QString>

// Reads rich text into the document model: the part of RTF that news bodies and our own writer
// use. Groups; \par, \line and \tab; \b, \i, \ul (and their off forms), \plain; \cf with the colour
// table; \fs; \f with the font table; \tx tab stops; \'xx in Windows-1250; \uN with \uc fallback
// skipping. Destinations (font and colour tables aside) such as \stylesheet, \info, \pict and
// every {\* ...} group are not shown. Unknown control words are skipped.
//
// The document's font is the table's default font (\deff) and its size the size set in the outer
// group before the first text; a run in that font or size carries an empty font or size 0, so a
// document written by PiszRtf reads back equal. A line end is "\r\n".
//
// Damaged input never fails: unbalanced braces end the text or are ignored, groups nested deeper
// than a fixed limit are read as if flat, and the work is linear in the input.
namespace merkat {

// True when the text starts with "{\rtf" (after blanks): otherwise it is plain text.
bool JestRtf(const QString& tekst);

// A body as the organizer keeps it (already decoded): RTF when it starts so, plain text otherwise.
TDokument CzytajRtf(const QString& tekst);
// The bytes of a file in Windows-1250.
TDokument CzytajRtf(const QByteArray& bajty);

} // namespace merkat
