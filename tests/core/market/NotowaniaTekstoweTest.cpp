#include "core/market/ListKursowPliki.h"

#include "core/market/NotowaniaTekstowe.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

QString N(const char* s) {
    return QString::fromUtf8(s);
}

TEST(NotowaniaTekstowe, EachLayoutIsRecognisedFromItsHeader) {
    struct TPrzypadek {
        const char* plik;
        const char* tekst;
        TUkladNotowan uklad;
        const char* nazwa;
        const char* dzien; // of the second session
        TSesjaTekstowa druga;
    } const przypadki[] = {
        // stooq, Polish header, CR LF, named by the file without "_d".
        {"/x/wig20_d.csv",
         "Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,Wolumen\r\n1991-04-16,100,100,100,100,325\r\n"
         "1991-04-23,95.7,96.1,95.2,95.9,5905\r\n",
         TUkladNotowan::Stooq,
         "WIG20",
         "1991-04-23",
         {0, 95.7, 96.1, 95.2, 95.9, 5905}},
        // The English header with open interest, a BOM and a blank last line; the open interest
        // may be missing on a line.
        {"/x/fw20_d.csv",
         "\xEF\xBB\xBF"
         "Date,Open,High,Low,Close,Volume,OpenInt\n1998-01-20,1440,1440,1440,1440,4,12\n"
         "2011-10-03,2135,2182,2125,2155,55576\n\n",
         TUkladNotowan::Stooq,
         "FW20",
         "2011-10-03",
         {0, 2135, 2182, 2125, 2155, 55576}},
        // stooq without a volume column: volume 0.
        {"/x/eurpln.csv",
         "Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie\n2020-01-02,4.25,4.26,4.24,4.255\n"
         "2020-01-03,4.255,4.27,4.25,4.26\n",
         TUkladNotowan::Stooq,
         "EURPLN",
         "2020-01-03",
         {0, 4.255, 4.27, 4.25, 4.26, 0}},
        // bossa Metastock: the ticker column names the instrument.
        {"/x/KGHM.mst",
         "<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\nKGHM,19970710,23.50,23.50,23.50,23.50,"
         "2462894\n"
         "KGHM,19970711,23.00,24.10,22.90,24.00,1000\n",
         TUkladNotowan::Metastock,
         "KGHM",
         "1997-07-11",
         {0, 23, 24.1, 22.9, 24, 1000}},
        // stooq's dump with period and time columns.
        {"/x/pzu.txt",
         "<TICKER>,<PER>,<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>,<OPENINT>\n"
         "PZU,D,20100512,000000,16.341,16.856,16.298,16.856,154316666,0\n"
         "PZU,D,20100513,000000,16.761,16.943,16.576,16.716,38623592,0\n",
         TUkladNotowan::Metastock,
         "PZU",
         "2010-05-13",
         {0, 16.761, 16.943, 16.576, 16.716, 38623592}},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.plik);
        const TPlikNotowan plik = CzytajNotowaniaTekstowe(N(p.plik), QByteArray(p.tekst));
        EXPECT_EQ(plik.Uklad, p.uklad);
        ASSERT_EQ(plik.Historie.size(), 1u);
        const THistoriaTekstowa& h = plik.Historie[0];
        EXPECT_EQ(h.Nazwa, N(p.nazwa));
        EXPECT_FALSE(h.NazwaPrzycieta());
        ASSERT_EQ(h.Sesje.size(), 2u);
        const TSesjaTekstowa& s = h.Sesje[1];
        EXPECT_EQ(s.Data, DzienZTekstu(p.dzien));
        EXPECT_EQ(s.Otwarcie, p.druga.Otwarcie);
        EXPECT_EQ(s.Maksimum, p.druga.Maksimum);
        EXPECT_EQ(s.Minimum, p.druga.Minimum);
        EXPECT_EQ(s.Zamkniecie, p.druga.Zamkniecie);
        EXPECT_EQ(s.Wolumen, p.druga.Wolumen);
    }
}

TEST(NotowaniaTekstowe, ADumpOfSeveralTickersGivesOneHistoryEach) {
    const QByteArray tekst = "<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n"
                             "PKOBP,20040301,25,26,24,25.5,100\n"
                             "DS1109,20040301,101,102,100,101.5,20\n"
                             "PKOBP,20040302,25.5,26,25,26,200\n"
                             "FW20H04,20040301,1500,1510,1490,1505,300\n";
    const TPlikNotowan plik = CzytajNotowaniaTekstowe(N("dump.txt"), tekst);
    ASSERT_EQ(plik.Historie.size(), 3u);
    EXPECT_EQ(plik.Historie[0].Nazwa, N("PKOBP"));
    EXPECT_EQ(plik.Historie[0].Sesje.size(), 2u);
    EXPECT_EQ(plik.Historie[0].Sesje[1].Zamkniecie, 26);
    // Each kind guessed from its own name.
    EXPECT_EQ(plik.Historie[0].Typ, 'A');
    EXPECT_EQ(plik.Historie[1].Typ, 'O');
    EXPECT_EQ(plik.Historie[2].Typ, 'F');
    EXPECT_TRUE(plik.Historie[2].TypZgadniety);

    // The user's kind wins over the guess, for every instrument of the file.
    const TPlikNotowan dane = CzytajNotowaniaTekstowe(N("dump.txt"), tekst, {QString(), 'W'});
    EXPECT_EQ(dane.Historie[1].Typ, 'W');
    EXPECT_FALSE(dane.Historie[1].TypZgadniety);

    // One name for several tickers would mix them: refused.
    try {
        CzytajNotowaniaTekstowe(N("dump.txt"), tekst, {N("JEDEN"), 0});
        ADD_FAILURE() << "expected a refusal";
    } catch (const TBladNotowan& b) {
        EXPECT_TRUE(b.Tekst().contains(N("wiersz 3"))) << b.Tekst().toStdString();
    }
}

TEST(NotowaniaTekstowe, NamesAreCutToTheRecordAndCheckedAsFileNames) {
    // The user's name replaces the file's; a long one is cut to 15 characters and said to be.
    const QByteArray stooq = "Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,Wolumen\n2020-01-02,1,1,1,1,1\n";
    const TPlikNotowan dlugi =
        CzytajNotowaniaTekstowe(N("x_d.csv"), stooq, {N("  BARDZODLUGANAZWASPOLKI "), 0});
    EXPECT_EQ(dlugi.Historie[0].NazwaWPliku, N("BARDZODLUGANAZWASPOLKI"));
    EXPECT_EQ(dlugi.Historie[0].Nazwa, N("BARDZODLUGANAZW"));
    EXPECT_TRUE(dlugi.Historie[0].NazwaPrzycieta());

    struct TNazwa {
        const char* wPliku;
        const char* zapisana; // empty: refused
    } const nazwy[] = {
        {"ŻYWIEC", "ŻYWIEC"},                     // Windows-1250 has it
        {"UNIMOT-PDA", "UNIMOT-PDA"},             // bossa's rights
        {"ABCDEFGHIJKLMN OPQ", "ABCDEFGHIJKLMN"}, // cut, then the trailing blank dropped
        {"../WIG", ""},                           // would be a path in dane/kursy/
        {"A\\B", ""},
        {"日本", ""}, // not in Windows-1250
        {"A\tB", ""},
        {"   ", ""},
    };
    for (const TNazwa& n : nazwy) {
        EXPECT_EQ(NazwaPapieru(N(n.wPliku)), N(n.zapisana)) << n.wPliku;
    }
    // A ticker that cannot be a name refuses the whole file.
    EXPECT_THROW(CzytajNotowaniaTekstowe(N("x.mst"),
                                         "<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n"
                                         "A/B,20200102,1,1,1,1,1\n"),
                 TBladNotowan);

    EXPECT_EQ(NazwaZPlikuStooq(N("/d/wig20_d.csv")), N("WIG20"));
    EXPECT_EQ(NazwaZPlikuStooq(N("pko_D.CSV")), N("PKO"));
    EXPECT_EQ(NazwaZPlikuStooq(N("fw20.csv")), N("FW20"));
}

TEST(NotowaniaTekstowe, AFieldThatDoesNotParseRefusesTheFileWithItsLine) {
    const char* stooq = "Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,Wolumen\n2020-01-02,1,1,1,1,1\n";
    const char* mst = "<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\nX,20200102,1,1,1,1,1\n";
    const char* per = "<TICKER>,<PER>,<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n";
    struct TPrzypadek {
        std::string tekst;
        const char* oczekiwane; // part of the message after the file's path
    } const przypadki[] = {
        {"Brak danych\n", ", wiersz 1: nierozpoznany nagłówek - nieznana kolumna \"Brak danych\""},
        {"Data,Otwarcie,Najwyzszy,Zamkniecie\n",
         ", wiersz 1: nierozpoznany nagłówek - brak kolumny Najnizszy"},
        {"<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<CLOSE>\n", "wiersz 1: nierozpoznany nagłówek - "
                                                                        "kolumna \"<CLOSE>\" powtórzona"},
        // The decimal comma of a Polish spreadsheet splits the field.
        {std::string(stooq) + "2020-01-03,1,1,1,1,5\n2020-01-06,1,1,1,1,5\n\n2020-01-07,1,1,1,1,5,5\n",
         ", wiersz 6: za dużo pól (7, a nagłówek ma 6)"},
        {std::string(stooq) + "2020-01-03,1,1,1\n", ", wiersz 3: za mało pól (4, a nagłówek ma 6)"},
        {std::string(stooq) + "2020-02-30,1,1,1,1,1\n", ", wiersz 3: niepoprawna data \"2020-02-30\""},
        {std::string(stooq) + "20200103,1,1,1,1,1\n", ", wiersz 3: niepoprawna data \"20200103\""},
        {std::string(mst) + "X,2020-01-03,1,1,1,1,1\n", ", wiersz 3: niepoprawna data \"2020-01-03\""},
        {std::string(mst) + "X,20200103,1,1,1,1.5x,1\n",
         ", wiersz 3: niepoprawna liczba \"1.5x\" w kolumnie <CLOSE>"},
        {std::string(mst) + "X,20200103,1,1,1,nan,1\n", "niepoprawna liczba \"nan\" w kolumnie <CLOSE>"},
        {std::string(mst) + "X,20200103,1,1,1,1,\n", "niepoprawna liczba \"\" w kolumnie <VOL>"},
        {std::string(mst) + ",20200103,1,1,1,1,1\n", ", wiersz 3: pusta nazwa papieru"},
        {std::string(per) + "X,5,20200103,090000,1,1,1,1,1\n",
         "wiersz 2: notowania nie są dzienne (okres \"5\")"},
        {std::string(per) + "X,D,20200103,9:00,1,1,1,1,1\n", "wiersz 2: niepoprawna godzina \"9:00\""},
        {std::string("Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,LOP\n2020-01-02,1,1,1,1,x\n"),
         "wiersz 2: niepoprawna liczba \"x\" w kolumnie LOP"},
        {"", ": plik jest pusty"},
        {"\r\n\r\n", ": plik jest pusty"},
        {"Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie\n", ": plik nie zawiera notowań"},
        {std::string("<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>\nX,2020") + std::string(1, '\0') +
             ",1,1,1,1\n",
         "wiersz 2: plik nie jest plikiem tekstowym"},
    };
    for (const TPrzypadek& p : przypadki) {
        const QByteArray dane(p.tekst.data(), static_cast<qsizetype>(p.tekst.size()));
        try {
            CzytajNotowaniaTekstowe(N("/dane/plik.csv"), dane);
            ADD_FAILURE() << "accepted: " << p.tekst;
        } catch (const TBladNotowan& b) {
            EXPECT_TRUE(b.Tekst().startsWith(N("Błąd w pliku /dane/plik.csv"))) << b.Tekst().toStdString();
            EXPECT_TRUE(b.Tekst().contains(N(p.oczekiwane))) << b.Tekst().toStdString();
        }
    }
}

TEST(NotowaniaTekstowe, KindGuessedFromTheName) {
    struct TPrzypadek {
        const char* nazwa;
        char typ;
    } const przypadki[] = {
        {"DS1019", 'O'},  {"OK0419", 'O'},    {"PS0418", 'O'},      {"WZ0121", 'O'},      {"WS0428", 'O'},
        {"IZ0823", 'O'},  {"DZ0115", 'O'},    {"TZ0117", 'O'},      {"ds1019", 'O'},      {"DS10190", 'A'},
        {"DSS1019", 'A'}, {"FW20", 'F'},      {"FW20WS", 'F'},      {"FW20_20", 'F'},     {"FW20M1720", 'F'},
        {"FKGHZ17", 'F'}, {"FUSDH1820", 'F'}, {"FMW40U8", 'F'},     {"FERRO", 'A'},       {"FAMUR", 'A'},
        {"FON", 'A'},     {"W20C2400", 'W'},  {"RCW20P1900B", 'W'}, {"WIG20", 'A'},       {"WIG", 'A'},
        {"WIELTON", 'A'}, {"KGHM", 'A'},      {"UNIMOT-PDA", 'A'},  {"RCTWW201219", 'A'}, {"PZU", 'A'},
    };
    for (const TPrzypadek& p : przypadki) {
        EXPECT_EQ(ZgadnijTyp(N(p.nazwa)), static_cast<std::uint8_t>(p.typ)) << p.nazwa;
    }
}

} // namespace
} // namespace merkat::test
