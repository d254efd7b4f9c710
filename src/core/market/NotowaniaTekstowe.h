#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

// Quote histories from the text files investors download: stooq.pl CSV (one instrument per
// file, named by the file) and the Metastock ASCII dumps of bossa.pl and stooq.pl (a ticker
// column names the instrument). The layout is recognised from the header line.
namespace merkat {

// One session of an instrument as the file gives it; the day is a whole day number.
struct TSesjaTekstowa {
    double Data = 0;
    double Otwarcie = 0;
    double Maksimum = 0;
    double Minimum = 0;
    double Zamkniecie = 0;
    double Wolumen = 0;
};

// The history of one instrument read from one file.
struct THistoriaTekstowa {
    QString NazwaWPliku;               // the ticker, or the name made from the file's name
    QString Nazwa;                     // the name the quotes are stored under, at most 15 characters
    std::uint8_t Typ = 'A';            // kind letter 'A', 'O', 'F' or 'W'
    bool TypZgadniety = true;          // false when the user gave the kind
    std::vector<TSesjaTekstowa> Sesje; // in file order

    bool NazwaPrzycieta() const { return Nazwa != NazwaWPliku; }
};

enum class TUkladNotowan {
    Stooq,     // Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie[,Wolumen[,LOP]] or its English header
    Metastock, // <TICKER>,<DTYYYYMMDD>,... or <TICKER>,<PER>,<DATE>,<TIME>,...
};

// What the user says about a file: an empty name or a kind of 0 leaves them to the file.
struct TOpcjeNotowan {
    QString Nazwa;
    std::uint8_t Typ = 0;
};

struct TPlikNotowan {
    TUkladNotowan Uklad = TUkladNotowan::Stooq;
    std::vector<THistoriaTekstowa> Historie; // in the order of their first line
};

// A file that is refused as a whole: its text names the file and, where there is one, the line.
class TBladNotowan : public std::runtime_error {
public:
    explicit TBladNotowan(const QString& tekst) : std::runtime_error(tekst.toStdString()) {}
    QString Tekst() const { return QString::fromStdString(what()); }
};

// Reads the text of a quote file (`sciezka` names it in messages and gives the stooq name).
// Throws TBladNotowan when the header is not one of the layouts, when any field of any line does
// not parse, when the file holds no quotes, or when a name cannot be stored (see NazwaPapieru).
TPlikNotowan CzytajNotowaniaTekstowe(const QString& sciezka, const QByteArray& dane,
                                     const TOpcjeNotowan& opcje = {});

// The instrument a stooq CSV file holds: its file name without the extension and without the
// "_d" of a daily download, in capitals ("wig20_d.csv" is WIG20).
QString NazwaZPlikuStooq(const QString& sciezka);

// The name stored for a name from a file: trimmed and cut to the 15 characters a quote record
// holds. Empty when the name cannot be stored: empty, with a control character or one that
// Windows-1250 does not have, or unfit as the name of the company's .kur file.
QString NazwaPapieru(const QString& nazwaWPliku);

// A sensible kind letter for a name: treasury bonds (DS, OK, PS, WZ, WS, IZ, DZ, TZ and four
// digits) 'O'; futures (FW..., or F, an underlying, a month code H/M/U/Z and the year) 'F';
// warrants (a call or put letter and a strike price, as W20C2400 or RCW20P1900B) 'W';
// anything else 'A'.
std::uint8_t ZgadnijTyp(const QString& nazwa);

} // namespace merkat
