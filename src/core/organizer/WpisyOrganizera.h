#pragma once

#include <QDate>
#include <QString>

// The organizer's vocabulary: the 36 half-hour slots of a day, the entry types, the names of an
// entry's lines in dane/kalendarz.dat, the keys of the read-state lists and the texts of dates.
namespace merkat {

// Slots 0 to 35 cover 06:00 to 24:00 in half hours.
inline constexpr int LiczbaSlotow = 36;
// The type list of the entry dialog: 0 "INFORMACJA" ... 3 "SPOTKANIE".
inline constexpr int LiczbaTypowWpisu = 4;
// A news item's countdown when the day is shown: the selected item is marked read after as many
// timer ticks have brought it to 0, on the tick after that.
inline constexpr int OdliczanieWiadomosci = 5;
// Tooltips are cut to this many characters and then end in "...".
inline constexpr int DlugoscPodpowiedzi = 150;

bool PoprawnySlot(int slot);
// "06:00 - 06:30" for slot 0 ... "23:30 - 00:00" for slot 35; empty for no slot.
QString OpisSlotu(int slot);
// The slot whose caption starts with "hh:mm" (06:00 ... 23:30); -1 for any other text.
int SlotGodziny(const QString& godzina);
// How the slot list paints a row that is not focused: the hours before 8 and from 20 on get the
// info-tip background (the hour being the first two characters of the caption).
bool SlotPozaGodzinamiSesji(int slot);

// "INFORMACJA", "PRZYPOMNIENIE", "ROCZNICA", "SPOTKANIE"; empty for any other number.
QString NazwaTypu(int typ);
// The type of a name of the list (letter case ignored) or of its number "0" to "3"; -1 otherwise.
int TypZTekstu(const QString& tekst);

// yyyymmdd: the day part D of entry names and of the unread and information markers.
QString DzienKlucza(const QDate& dzien);
// The name of one line of an entry: "[" + D + "_" + slot + litera + "]", litera 'N' (topic),
// 'W' (text) or 'T' (type).
QString NazwaWpisu(const QDate& dzien, int slot, char litera);
// The marker of the user's entry in a slot: D + "_" + slot.
QString KluczWpisu(const QDate& dzien, int slot);
// The marker of the day's news: D + "_K".
QString KluczWiadomosciDnia(const QDate& dzien);
// The read-state key of a news item: the day as yyyy-mm-dd immediately followed by the title.
QString KluczPrzeczytanej(const QDate& dzien, const QString& tytul);

// The day a news file of an update package belongs to: the first 8 characters of its name as
// yyyymmdd. An invalid date when they are no digits of a real day, so nothing else of the name can
// ever reach the path of the installed file.
QDate DzienZNazwyWiadomosci(const QString& nazwaPliku);
// dane/news/yyyymmdd.dat below the program root.
QString SciezkaWiadomosci(const QString& katalogProgramu, const QDate& dzien);

// Line breaks inside a stored value are the single character 11. Reading turns each into CR LF.
QString TekstZZapisu(const QString& zapisany);
// Writing turns each line break into character 11: CR LF as a Windows editor gives it, and a
// lone CR or LF, since Qt's editors break lines with LF alone.
QString TekstDoZapisu(const QString& tekst);
// A topic is one line without "|" (the topic field refuses that character): a line break becomes
// a space and "|" is dropped, so no topic can ever split or corrupt a line of the file.
QString TematDoZapisu(const QString& temat);
bool ZnakDozwolonyWTemacie(QChar znak);

// "dddd, d mmmmm yyy r.": "wtorek, 8 grudnia 2026 r." (the month in the genitive).
QString TekstDnia(const QDate& dzien);
// The organizer's header and the calendar's target label: "DZIEŃ: " + TekstDnia.
QString NaglowekDnia(const QDate& dzien);
// A tooltip: the text, or its first 150 characters and "..." when longer.
QString Podpowiedz(const QString& tekst);

} // namespace merkat
