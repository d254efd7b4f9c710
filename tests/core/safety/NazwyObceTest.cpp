// Names from outside that try to leave their folder: entries of mk.dat and of archives, the pairs
// of a company rename and the portfolio list it is given, quote names in a file-per-security
// export, the table names a portfolio carries. Each such name is refused with a message that
// names it, and nothing anywhere is written or changed. (Update-package entries and news names are
// covered with the import's own tests.)

#include "core/common/Bajty.h"
#include "core/common/KrotkiNapis.h"
#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"
#include "core/fees/Depozyty.h"
#include "core/fees/Prowizja.h"
#include "core/import/ZmienNazweSpolki.h"
#include "core/market/Konwersja.h"
#include "core/market/RekordyKursow.h"
#include "core/shell/PlikPakowany.h"
#include "core/tools/Archiwum.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

// What a sink did with the name: whether it refused, and the messages it gave.
struct TOdmowa {
    bool odmowa = false;
    QString komunikat;
};

QString Komunikaty(const TKomunikatyTestowe& k) {
    QStringList t = k.Info;
    for (const auto& b : k.Bledy) {
        t << b.tekst;
    }
    return t.join(QLatin1Char('\n'));
}

void Zapisz(const QString& root, const char* sciezka, const QByteArray& dane) {
    const QString pelna = QDir(root).filePath(QString::fromUtf8(sciezka));
    QDir().mkpath(QFileInfo(pelna).absolutePath());
    ZapiszAtomowo(pelna, dane);
}

QByteArray Int32(std::int32_t v) {
    QByteArray b(4, '\0');
    PiszLE(reinterpret_cast<std::uint8_t*>(b.data()), v);
    return b;
}

QByteArray Kurs(const QString& nazwa, double dzien) {
    TKursPelny r;
    r.Nazwa = nazwa;
    r.Data = dzien;
    r.Zamkniecie = 10;
    QByteArray b(TKursPelny::Rozmiar, '\0');
    r.Pisz(reinterpret_cast<std::uint8_t*>(b.data()));
    return b;
}

template <typename F> TOdmowa Wyjatek(F&& praca) {
    try {
        praca();
    } catch (const TBladWeWy& e) {
        return {true, e.Tekst()};
    }
    return {};
}

struct TUjscie {
    const char* opis;
    int maksDlugosc;     // the longest name the file format holds
    bool odmawiaPustych; // also refuses "", "." and ".." (others find no such file and do nothing)
    std::function<TOdmowa(const QString& root, const QString& nazwa)> podaj;
    const char* zmieniany = nullptr; // a folder (below the root) the sink changes whatever the name
};

const std::vector<TUjscie>& Ujscia() {
    static const std::vector<TUjscie> ujscia = {
        {"an entry of mk.dat", 100, true,
         [](const QString& root, const QString& nazwa) {
             Zapisz(root, "mk.dat",
                    PiszWpisPaczki(QStringLiteral("usr.dat"), "u") + PiszWpisPaczki(nazwa, "zło"));
             return Wyjatek([&] { Rozpakuj(root); });
         }},
        {"an entry of an archive", 255, true,
         [](const QString& root, const QString& nazwa) {
             QByteArray pole(DlugoscNazwyWArchiwum, '\0');
             TNapis256(nazwa).Pisz(reinterpret_cast<std::uint8_t*>(pole.data()));
             Zapisz(root, "a.par", Int32(1) + pole + Int32(3) + "zło" + Int32(0) + Int32(0));
             TKomunikatyTestowe k;
             TArchiwum a(root, k);
             const bool przywrocone = a.Importuj(QDir(root).filePath(QStringLiteral("a.par")));
             return TOdmowa{!przywrocone, a.PowodBledu() + QLatin1Char('\n') + Komunikaty(k)};
         }},
        {"the old name of a rename pair", 255, false,
         [](const QString& root, const QString& nazwa) {
             TKomunikatyTestowe k;
             const bool zmieniona = ZmienNazweSpolki(nazwa, QStringLiteral("NOWA"), root, {}, k);
             return TOdmowa{!zmieniona && !k.Info.isEmpty(), Komunikaty(k)};
         }},
        {"the new name of a rename pair", 255, false,
         [](const QString& root, const QString& nazwa) {
             TKomunikatyTestowe k;
             const bool zmieniona = ZmienNazweSpolki(QStringLiteral("STARA"), nazwa, root, {}, k);
             return TOdmowa{!zmieniona && !k.Info.isEmpty(), Komunikaty(k)};
         }},
        {"a portfolio in the rename's list", 255, true,
         [](const QString& root, const QString& nazwa) {
             TKomunikatyTestowe k;
             ZmienNazweSpolki(QStringLiteral("STARA"), QStringLiteral("NOWA"), root, {nazwa}, k);
             // The rename itself took place; the message then refuses the portfolio's name.
             return TOdmowa{k.Info.size() == 2, Komunikaty(k)};
         },
         "dane/kursy/"},
        {"a quote name in a file-per-security export", 15, true,
         [](const QString& root, const QString& nazwa) {
             Zapisz(root, "dane/kursy/wgpw_all.dat",
                    Kurs(QStringLiteral("PKOBP"), 38047) + Kurs(nazwa, 38047));
             QDir().mkpath(QDir(root).filePath(QStringLiteral("eksport")));
             TUstawieniaKonwersji u;
             u.Wybrane = QStringList{QStringLiteral("NAME"), QStringLiteral("CLOSE")};
             u.JedenPlik = false;
             u.NazwyPlikowZ = 0;
             u.Cel = QDir(root).filePath(QStringLiteral("eksport"));
             TKomunikatyTestowe k;
             const TWynikKonwersji w =
                 Konwertuj(u, QDir(root).filePath(QStringLiteral("dane/kursy/wgpw_all.dat")), k);
             return TOdmowa{w == TWynikKonwersji::Odmowa, Komunikaty(k)};
         }},
        {"the portfolio name of a deposit table", 255, false,
         [](const QString& root, const QString& nazwa) {
             TKomunikatyTestowe k;
             TTabelaDepozytow t(root, k);
             return Wyjatek([&] { t.WczytajDepozyty(nazwa); });
         }},
        {"a commission table named by a portfolio", 255, false,
         [](const QString& root, const QString& nazwa) {
             TKomunikatyTestowe k;
             TProwizja p;
             p.UstawTabele(nazwa, QDir(root).filePath(QStringLiteral("dane/tab_prow")),
                           QStringLiteral(".prw"), 0, true, k);
             return TOdmowa{!p.Aktywna && !k.Info.isEmpty(), Komunikaty(k)};
         }},
    };
    return ujscia;
}

// Every file below `katalog` with its content.
std::map<QString, QByteArray> Zawartosc(const QString& katalog) {
    std::map<QString, QByteArray> w;
    QDirIterator it(katalog, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        w[p] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    return w;
}

// An installation the sinks may write into: quote files for the renames, a portfolio, the tables'
// folders.
void Instalacja(const QString& root) {
    Zapisz(root, "dane/kursy/STARA.kur", Kurs(QStringLiteral("STARA"), 38047));
    Zapisz(root, "dane/kursy/NOWA.kur", Kurs(QStringLiteral("NOWA"), 38048));
    Zapisz(root, "dane/portfele/Moj.prt", "portfel");
    Zapisz(root, "dane/tab_prow/STANDARD.prw", QByteArray(24, '\0'));
    for (const char* k : {"dane/tab_pod", "dane/tab_dep", "eksport"}) {
        QDir().mkpath(QDir(root).filePath(QString::fromLatin1(k)));
    }
}

TEST(NazwyObce, NamesThatWouldLeaveTheirFolderAreRefusedAndNothingIsWritten) {
    for (const TUjscie& u : Ujscia()) {
        SCOPED_TRACE(u.opis);
        QTemporaryDir piaskownica;
        const QString root = piaskownica.filePath(QStringLiteral("root"));
        const QString obok = piaskownica.filePath(QStringLiteral("ucieczka"));
        const QStringList nazwy = {QStringLiteral("../ucieczka"),
                                   QStringLiteral("../../ucieczka"),
                                   QStringLiteral("a/b"),
                                   QStringLiteral("..\\ucieczka"),
                                   QStringLiteral("/ucieczka"),
                                   obok,
                                   QString(),
                                   QStringLiteral("."),
                                   QStringLiteral("..")};
        for (const QString& nazwa : nazwy) {
            if (DoCp1250(nazwa).size() > u.maksDlugosc) {
                continue;
            }
            SCOPED_TRACE(QStringLiteral("\"%1\"").arg(nazwa).toStdString());
            QDir(root).removeRecursively();
            Instalacja(root);
            const std::map<QString, QByteArray> przed = Zawartosc(piaskownica.path());
            const TOdmowa o = u.podaj(root, nazwa);
            // The file a sink was given (mk.dat, the archive, the history) is part of the state.
            std::map<QString, QByteArray> po = Zawartosc(piaskownica.path());
            std::map<QString, QByteArray> oczekiwane = przed;
            for (const char* dane : {"mk.dat", "a.par", "dane/kursy/wgpw_all.dat"}) {
                const QString p = QDir(root).filePath(QString::fromLatin1(dane));
                if (!przed.count(p)) {
                    po.erase(p);
                }
            }
            if (u.zmieniany != nullptr) {
                const QString zmieniany = QDir(root).filePath(QString::fromLatin1(u.zmieniany));
                std::erase_if(po, [&](const auto& w) { return w.first.startsWith(zmieniany); });
                std::erase_if(oczekiwane, [&](const auto& w) { return w.first.startsWith(zmieniany); });
            }
            EXPECT_EQ(po, oczekiwane);
            EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/ucieczka")));
            const bool pusta =
                nazwa.isEmpty() || nazwa == QStringLiteral(".") || nazwa == QStringLiteral("..");
            if (!pusta || u.odmawiaPustych) {
                EXPECT_TRUE(o.odmowa);
                if (!nazwa.isEmpty()) {
                    EXPECT_TRUE(o.komunikat.contains(nazwa)) << o.komunikat.toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace merkat
