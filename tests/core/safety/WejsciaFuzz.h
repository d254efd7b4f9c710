#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <string_view>
#include <vector>

// The entries of the fuzz targets: each feeds one input to one reader of the program's files, the
// way the program itself meets such a file, and checks what must hold whatever the bytes were.
// The fuzz executables of fuzz/ call them, and so does the corpus test, over every saved input.
namespace merkat::test {

struct TCelFuzz {
    const char* Nazwa; // also the folder of its seeds (fuzz/corpus/) and found inputs (tests/corpus/)
    void (*Wejscie)(const QByteArray& dane);
};

// Every target, in a fixed order.
const std::vector<TCelFuzz>& CeleFuzz();
// Null for a name no target has.
const TCelFuzz* ZnajdzCelFuzz(std::string_view nazwa);

// A target that reads several files takes one input cut into parts at this separator; the last
// part takes the rest, and missing parts are empty.
inline constexpr std::string_view SeparatorCzesci = "\n#MK#\n";
QList<QByteArray> CzesciWejscia(const QByteArray& dane, int ile);
QByteArray ZlozCzesci(const QList<QByteArray>& czesci);

// A property that failed: prints what and aborts, which both libFuzzer and the corpus test see as a
// failure of the input.
void Wymagaj(bool warunek, const char* co);

// A fresh empty program root for one input: `<process folder>/root`, re-created on every call. The
// process folder holds nothing else, so a write that escaped the root is seen by
// NicPozaKatalogiem.
QString NowyKatalogFuzz();
// True when the process folder holds nothing but the root.
bool NicPozaKatalogiem();

// Writes `dane` to `katalog` + `sciezka` (folders made as needed).
void ZapiszPlikFuzz(const QString& katalog, const QString& sciezka, const QByteArray& dane);
QByteArray CzytajPlikFuzz(const QString& sciezka); // empty when it cannot be read

// The entries, grouped by subsystem.
void FuzzPortfel(const QByteArray& dane);
void FuzzTabela(const QByteArray& dane);
void FuzzDepozyty(const QByteArray& dane);
void FuzzSplit(const QByteArray& dane);
void FuzzWgpw(const QByteArray& dane);
void FuzzOdsetki(const QByteArray& dane);
void FuzzNominaly(const QByteArray& dane);
void FuzzEksport(const QByteArray& dane);
void FuzzZakres(const QByteArray& dane);
void FuzzDzien(const QByteArray& dane);
void FuzzPaczka(const QByteArray& dane);
void FuzzPakiet(const QByteArray& dane);
void FuzzImport(const QByteArray& dane);
void FuzzNotowania(const QByteArray& dane);
void FuzzMk(const QByteArray& dane);
void FuzzArchiwum(const QByteArray& dane);
void FuzzKodowanie(const QByteArray& dane);
void FuzzUzytkownik(const QByteArray& dane);
void FuzzOrganizer(const QByteArray& dane);
void FuzzWiadomosci(const QByteArray& dane);
void FuzzRtf(const QByteArray& dane);
void FuzzReklamy(const QByteArray& dane);
void FuzzUstawienia(const QByteArray& dane);

} // namespace merkat::test
