#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// A small rich-text document: runs of text with their look, and the tab stops of the page.
// Reports are built into it; the GUI shows it, prints it, and saves it with the RTF writer.
// A run's text may hold "\r\n" (a line end), "\n" and "\t" (a tab).
namespace merkat {

struct TKolor {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const TKolor&) const = default;
};

namespace Kolory {
inline constexpr TKolor Czarny{0, 0, 0};
inline constexpr TKolor Zielony{0, 128, 0};
inline constexpr TKolor Morski{0, 128, 128}; // teal
inline constexpr TKolor Czerwony{255, 0, 0};
inline constexpr TKolor Granatowy{0, 0, 128}; // navy
inline constexpr TKolor Niebieski{0, 0, 255};
} // namespace Kolory

struct TStylTekstu {
    TKolor Kolor = Kolory::Czarny;
    bool Pogrubiony = false;
    bool Kursywa = false;
    bool Podkreslony = false;
    QString Czcionka; // empty: the document's font
    int Rozmiar = 0;  // points; 0: the document's size
    bool operator==(const TStylTekstu&) const = default;
};

struct TFragment {
    QString Tekst;
    TStylTekstu Styl;
    bool operator==(const TFragment&) const = default;
};

class TDokument {
public:
    QString Czcionka = QStringLiteral("Courier New");
    int Rozmiar = 10;
    // Tab stops in points from the left margin, ascending.
    std::vector<int> Tabulatory;

    void Wyczysc();
    // Appends a run; consecutive runs of one look are merged.
    void Dodaj(const QString& tekst, const TStylTekstu& styl = {});
    void Dodaj(const QString& tekst, TKolor kolor);

    const std::vector<TFragment>& Fragmenty() const { return fragmenty_; }
    // The text without its look, line ends as "\n".
    QString TekstZwykly() const;
    bool Pusty() const { return fragmenty_.empty(); }

private:
    std::vector<TFragment> fragmenty_;
};

} // namespace merkat
