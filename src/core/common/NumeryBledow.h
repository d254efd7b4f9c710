#pragma once

#include <QString>

#include <span>

// The program-wide error numbers and their messages. Numbers are texts: "001" keeps its zeros.
namespace merkat {

struct TBlad {
    const char* numer;
    const char* tekst; // UTF-8
    QString Numer() const { return QString::fromUtf8(numer); }
    QString Tekst() const { return QString::fromUtf8(tekst); }
};

namespace Blad {
inline constexpr TBlad ZapisNaglowka{"001", "Błąd zapisu pliku tymczasowego!"};
inline constexpr TBlad ZapisOpisu{"002", "Błąd zapisu pliku tymczasowego!"};
inline constexpr TBlad OdczytNaglowka{"101", "Błąd odczytu pliku!"};
inline constexpr TBlad OdczytOpisu{"102", "Błąd odczytu pliku!"};
inline constexpr TBlad DaneProgramu{"202", "Błąd odczytu danych programu!"};
inline constexpr TBlad UstawieniaKonwersji{"346", "Błędne dane ustawień konwersji!"};
inline constexpr TBlad UsunieciePapieru{"401", "Nie można usunąć papieru!"};
inline constexpr TBlad ModyfikacjaTransakcji{"402", "Nie powiodła się modyfikacja transakcji!"};
inline constexpr TBlad UsuniecieOperacji{"403", "Nie można usunąć operacji!\rSkontaktuj się z producentem!"};
inline constexpr TBlad Drukowanie{
    "445", "Błędy przy próbie drukowania!\rSprawdź czy drukarka jest poprawnie zainstalowana!"};
inline constexpr TBlad BrakDrukarki{"945", "Nie zainstalowano żadnej drukarki w systemie!"};
inline constexpr TBlad BrakPlikuTabeli{"601", "Nie znaleziono pliku!"};
inline constexpr TBlad Archiwizacja{"802", "Błąd archiwizacji portfeli i tabel prowizji!"};
inline constexpr TBlad ImportArchiwum{"803", "Błąd importu portfeli i tabel prowizji!"};
inline constexpr TBlad Konwersja{"920", "Błąd konwersji danych!"};
inline constexpr TBlad LadowanieBazy{"A203", "Błędne załadowanie bazy - skontaktuj się z sprzedawcą!"};
inline constexpr TBlad PrzeladowanieBazy{"D203", "Błędne załadowanie bazy - skontaktuj się z sprzedawcą!"};
inline constexpr TBlad StanBazy{"B02", "Błąd w danych programu!"};
inline constexpr TBlad KonwersjaLiczby{"", "Blad konwersji liczby!"};
} // namespace Blad

// Every entry above, in the order of the table.
std::span<const TBlad> TabelaBledow();

// The quote window's catch-all: "BŁĄD: " + error text + "!" under number 3001.
inline constexpr const char* NumerBleduWykresu = "3001";
QString TekstBleduWykresu(const QString& tekstBledu);

// The application-wide handler of errors nobody caught: the message and the number MK001
// with the request line.
inline constexpr const char* AdresWsparcia = "pomoc@merkat.pl";
QString TekstBleduWewnetrznego(const QString& tekstWyjatku);
QString NumerBleduWewnetrznego();

} // namespace merkat
