// The split list and the deposit table are sorted once after a load (a large file inserted row by
// row took minutes): the order must be the one that adding the rows one by one gave, namesakes in
// file order after one another.

#include "core/common/Pliki.h"
#include "core/fees/DepozytKontraktu.h"
#include "core/fees/Depozyty.h"
#include "core/market/Split.h"
#include "core/market/SplitLista.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

// Names in file order, numbered 1.. by their place in the file. Sorted as Windows-1250 bytes
// (A 41, B 42, Z 5A, a 61, b 62, Ą A5, Ż AF), namesakes keeping file order: A5 B1 B3 Z6 a2 b8 Ą7 Ż4.
const QStringList NazwyWPliku = {QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("B"),
                                 QStringLiteral("Ż"), QStringLiteral("A"), QStringLiteral("Z"),
                                 QStringLiteral("Ą"), QStringLiteral("b")};
const std::vector<int> Oczekiwane = {5, 1, 3, 6, 2, 8, 7, 4};

TEST(KolejnoscWczytania, SplitListOrderIsByteOrderWithNamesakesInFileOrder) {
    QTemporaryDir dir;
    std::vector<TSplit> splity;
    for (qsizetype i = 0; i < NazwyWPliku.size(); ++i) {
        TSplit s;
        s.Nazwa = NazwyWPliku[i];
        s.Data = 38047;
        s.Wspolczynnik = static_cast<std::int32_t>(i + 1);
        splity.push_back(s);
    }
    const QString sciezka = dir.filePath(QStringLiteral("Split.dat"));
    ZapiszAtomowo(sciezka, KodujSplity(splity));
    TKomunikatyTestowe kom;
    TListaSplitow l;
    l.Wczytaj(sciezka, kom);
    std::vector<int> kolejnosc;
    for (const TWierszSplitu& w : l.Wiersze()) {
        kolejnosc.push_back(w.Wspolczynnik);
    }
    EXPECT_EQ(kolejnosc, Oczekiwane);
}

TEST(KolejnoscWczytania, DepositTableOrderIsByteOrderWithNamesakesInFileOrder) {
    QTemporaryDir dir;
    std::vector<TDepozytKontraktu> rekordy;
    for (qsizetype i = 0; i < NazwyWPliku.size(); ++i) {
        TDepozytKontraktu r;
        r.Kontrakt = NazwyWPliku[i];
        r.DzienWygasniecia = 38047;
        r.ProcentDepozytu = static_cast<double>(i + 1);
        r.Mnoznik = 10;
        rekordy.push_back(r);
    }
    QDir().mkpath(dir.filePath(QStringLiteral("dane/tab_dep")));
    ZapiszAtomowo(dir.filePath(QStringLiteral("dane/tab_dep/P.dpz")), KodujDepozyty(rekordy));
    TKomunikatyTestowe kom;
    TTabelaDepozytow t(dir.path(), kom);
    t.WczytajDepozyty(QStringLiteral("P"));
    std::vector<int> kolejnosc;
    for (const TWierszDepozytu& w : t.Wiersze()) {
        kolejnosc.push_back(static_cast<int>(w.Procent));
    }
    EXPECT_EQ(kolejnosc, Oczekiwane);
}

} // namespace
} // namespace merkat
