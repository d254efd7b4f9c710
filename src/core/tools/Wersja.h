#pragma once

#include <QString>

// The version check of the settings window: the maker's server answers with the newest version
// text; the GUI fetches it, the decision and the messages are here.
namespace merkat {

class IKomunikaty;

// LabelVer of the settings window.
inline const QString WersjaProgramu = QStringLiteral("MK 1.0.3.3");

// True when the answer, trimmed, is greater than the trimmed local text in plain character order
// ("MK 1.0.10.0" is therefore not newer than "MK 1.0.3.3").
bool NowszaWersja(const QString& odpowiedz, const QString& wersjaLokalna);

// Asks whether to fetch a newer version, or tells that none is needed. True when the user wants
// the maker's page.
bool OglosWersje(const QString& odpowiedz, const QString& wersjaLokalna, IKomunikaty& komunikaty);

} // namespace merkat
