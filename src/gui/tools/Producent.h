#pragma once

#include <QString>

// The maker's addresses.
namespace merkat::gui {

inline const QString StronaProducenta = QStringLiteral("http://www.merkat.pl/");
// Where the version check asks for the newest version text, unless the setting "AdresWersji" of
// the group "Ustawienia" names another address.
inline const QString DomyslnyAdresWersji = QStringLiteral("http://www.merkat.pl/wersja.txt");
inline constexpr const char* KluczAdresuWersji = "AdresWersji";

} // namespace merkat::gui
