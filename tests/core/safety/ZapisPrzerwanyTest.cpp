// Saves cut short: every file the program rewrites is afterwards either the old file or the new
// one, byte for byte, whether the write failed (a file-size limit, a full disk) or the process was
// killed in the middle of it.

#include "core/common/Daty.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/fees/Depozyty.h"
#include "core/fees/TabelaProwizji.h"
#include "core/market/DopiszDzien.h"
#include "core/market/Konwersja.h"
#include "core/market/RekordyKursow.h"
#include "core/market/Split.h"
#include "core/market/SplitLista.h"
#include "core/market/ZakresDanych.h"
#include "core/organizer/Organizer.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/safety/AwarieZapisu.h"
#include "core/tools/Archiwum.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace merkat {
namespace {

using test::CzytajBajty;
using test::TBudowniczyPortfela;
using test::TKomunikatyTestowe;
using test::TPelnyDysk;
using test::TWynikDziecka;
using test::WDzieckuZLimitem;

const QDate DzienOrganizera(2026, 12, 8);

void Zapisz(const QString& root, const QString& sciezka, const QByteArray& dane) {
    const QString pelna = QDir(root).filePath(sciezka);
    QDir().mkpath(QFileInfo(pelna).absolutePath());
    ZapiszAtomowo(pelna, dane);
}

QString Sciezka(const QString& root, const char* sciezka) {
    return QDir(root).filePath(QString::fromUtf8(sciezka));
}

TPlikTabeli TabelaZWierszami(int wierszy) {
    TPlikTabeli t;
    for (int i = 0; i < wierszy; ++i) {
        t.Progi[TypA].push_back({i * 1000.0, (i + 1) * 1000.0, 0.39, 5});
        t.Progi[TypF].push_back({i * 10.0, (i + 1) * 10.0, 9, 0});
    }
    return t;
}

QByteArray DzienKursow(int papierow, double przesuniecie) {
    QByteArray b;
    for (int i = 0; i < papierow; ++i) {
        TKursDzienny r;
        r.Nazwa = QStringLiteral("PAPIER%1").arg(i);
        r.Zamkniecie = r.Otwarcie = 10 + i + przesuniecie;
        r.Wolumen = 100;
        QByteArray rekord(TKursDzienny::Rozmiar, '\0');
        r.Pisz(reinterpret_cast<std::uint8_t*>(rekord.data()));
        b += rekord;
    }
    return b;
}

// A small quote database: wgpw_all.dat and wgpw.dat of two months, merged day by day.
void BazaKursow(const QString& root) {
    const QString kursy = Sciezka(root, "dane/kursy");
    QDir().mkpath(kursy);
    const QString plik = Sciezka(root, "dzien.dat");
    const double dni[] = {38047, 38048, 38078, 38079}; // March and April 2004
    for (int i = 0; i < 4; ++i) {
        ZapiszAtomowo(plik, DzienKursow(30, i));
        DopiszDzien(kursy, plik, dni[i]);
    }
    QFile::remove(plik);
}

TUstawieniaKonwersji UstawieniaEksportu(const QString& root) {
    TUstawieniaKonwersji u;
    u.Wybrane = QStringList{QStringLiteral("NAME"), QStringLiteral("DATE"), QStringLiteral("CLOSE"),
                            QStringLiteral("VOLUME")};
    u.Cel = Sciezka(root, "eksport/notowania.txt");
    u.Zastap = false; // appended: the old lines are copied into the new file first
    return u;
}

void Archiwizowane(const QString& root) {
    TKomunikatyTestowe k;
    TPlikPortfela p(k);
    TBudowniczyPortfela b(p);
    for (int i = 0; i < 20; ++i) {
        b.zakup("PKOBP", "2004-03-01", i + 1, 25);
    }
    Zapisz(root, QStringLiteral("dane/portfele/Emerytura.prt"), p.DoBajtow());
    Zapisz(root, QStringLiteral("dane/tab_prow/PROGI.prw"), KodujTabele(TabelaZWierszami(50)));
    QDir().mkpath(Sciezka(root, "dane/tab_pod"));
}

struct TZapisPliku {
    const char* opis;
    std::function<void(const QString& root)> stary; // the state before, made by the writers
    std::function<bool(const QString& root)> nowy;  // the save under test
    QStringList pliki;                              // what it rewrites, below the root
};

// The quote export over an old target of 300 lines, appended to or replaced.
TZapisPliku ZapisEksportu(const char* opis, bool zastap) {
    return {opis,
            [](const QString& root) {
                BazaKursow(root);
                Zapisz(root, QStringLiteral("eksport/notowania.txt"),
                       QByteArray("stara linia\r\n").repeated(300));
            },
            [zastap](const QString& root) {
                TKomunikatyTestowe k;
                TUstawieniaKonwersji u = UstawieniaEksportu(root);
                u.Zastap = zastap;
                return Konwertuj(u, Sciezka(root, "dane/kursy/wgpw_all.dat"), k) ==
                       TWynikKonwersji::Zakonczona;
            },
            {QStringLiteral("eksport/notowania.txt")}};
}

const std::vector<TZapisPliku>& Zapisy() {
    static const std::vector<TZapisPliku> zapisy = {
        {"commission table",
         [](const QString& root) {
             QDir().mkpath(Sciezka(root, "dane/tab_prow"));
             ZapiszTabele(Sciezka(root, "dane/tab_prow/MOJA.prw"), TabelaZWierszami(3));
         },
         [](const QString& root) {
             ZapiszTabele(Sciezka(root, "dane/tab_prow/MOJA.prw"), TabelaZWierszami(300));
             return true;
         },
         {QStringLiteral("dane/tab_prow/MOJA.prw")}},
        {"deposit table",
         [](const QString& root) {
             TKomunikatyTestowe k;
             TTabelaDepozytow t(root, k);
             t.WczytajDepozyty(QStringLiteral("Portfel"));
             t.Dodaj(QStringLiteral("FW20H4"), 38064, QStringLiteral("10"), QStringLiteral("10"));
             t.ZapiszDepozyty();
         },
         [](const QString& root) {
             TKomunikatyTestowe k;
             TTabelaDepozytow t(root, k);
             t.WczytajDepozyty(QStringLiteral("Portfel"));
             for (int i = 0; i < 200; ++i) {
                 t.Dodaj(QStringLiteral("FW%1").arg(i), 38064 + i, QStringLiteral("12,5"),
                         QStringLiteral("10"));
             }
             t.ZapiszDepozyty();
             return true;
         },
         {QStringLiteral("dane/tab_dep/Portfel.dpz")}},
        {"Split.dat",
         [](const QString& root) {
             TKomunikatyTestowe k;
             TListaSplitow l;
             l.Dodaj(QStringLiteral("KGHM"), 38047, QStringLiteral("2"), k);
             QDir().mkpath(Sciezka(root, "dane"));
             l.Zapisz(SciezkaSplitow(root));
         },
         [](const QString& root) {
             TKomunikatyTestowe k;
             TListaSplitow l;
             l.Wczytaj(SciezkaSplitow(root), k);
             for (int i = 0; i < 60; ++i) {
                 l.Dodaj(QStringLiteral("SPOLKA%1").arg(i), 38047 + i, QStringLiteral("3"), k);
             }
             l.Zapisz(SciezkaSplitow(root));
             return true;
         },
         {QStringLiteral("dane/Split.dat")}},
        {"organizer files",
         [](const QString& root) {
             TKomunikatyTestowe k;
             TOrganizer o(root, k);
             o.Wczytaj();
             o.InsertDay(DzienOrganizera);
             o.WybierzSlot(1);
             o.ZapiszWpis(QStringLiteral("Stary"), QStringLiteral("tekst"), 0);
             o.Zamknij();
         },
         [](const QString& root) {
             TKomunikatyTestowe k;
             TOrganizer o(root, k);
             o.Wczytaj();
             o.InsertDay(DzienOrganizera);
             o.WybierzSlot(2);
             return o.ZapiszWpis(QStringLiteral("Nowy"), QString(6000, QLatin1Char('x')), 1) && o.Zamknij();
         },
         {QStringLiteral("dane/kalendarz.dat"), QStringLiteral("dane/notreaded.dat"),
          QStringLiteral("dane/infos.dat"), QStringLiteral("dane/rdkal.dat")}},
        ZapisEksportu("quote export appended to its target", false),
        ZapisEksportu("quote export replacing its target", true),
        {"range rebuild of wgpw.dat",
         [](const QString& root) { BazaKursow(root); },
         [](const QString& root) {
             TKomunikatyTestowe k;
             return DefiniujBaze(Sciezka(root, "dane/kursy"), {{KluczMiesiaca(2004, 4), true}}, k) ==
                    TWynikZakresu::Zakonczony;
         },
         {QStringLiteral("dane/kursy/wgpw.dat")}},
        {"archive",
         [](const QString& root) {
             Archiwizowane(root);
             Zapisz(root, QStringLiteral("kopia.par"), "poprzednie archiwum");
         },
         [](const QString& root) {
             TKomunikatyTestowe k;
             return TArchiwum(root, k).Eksportuj(Sciezka(root, "kopia.par"));
         },
         {QStringLiteral("kopia.par")}},
    };
    return zapisy;
}

std::map<QString, QByteArray> Stan(const QString& root, const QStringList& pliki) {
    std::map<QString, QByteArray> s;
    for (const QString& p : pliki) {
        s[p] = CzytajBajty(QDir(root).filePath(p));
    }
    return s;
}

// The names in the folders of the files: a failed save leaves no half-written file beside them.
QSet<QString> Sasiedzi(const QString& root, const QStringList& pliki) {
    QSet<QString> w;
    for (const QString& p : pliki) {
        const QString katalog = QFileInfo(QDir(root).filePath(p)).absolutePath();
        for (const QString& n : QDir(katalog).entryList(QDir::Files | QDir::Hidden)) {
            w.insert(QDir(katalog).filePath(n));
        }
    }
    return w;
}

TEST(ZapisPrzerwany, AFailedWriteLeavesEveryFileOldOrNew) {
    for (const TZapisPliku& z : Zapisy()) {
        SCOPED_TRACE(z.opis);
        QTemporaryDir wzor;
        z.stary(wzor.path());
        ASSERT_TRUE(z.nowy(wzor.path()));
        const std::map<QString, QByteArray> nowe = Stan(wzor.path(), z.pliki);

        // Limits that cut each changed file in its first byte, in its middle and at its last byte
        // (the one a buffered writer only sends when it closes).
        std::vector<rlim_t> limity;
        for (const auto& [plik, dane] : nowe) {
            if (dane.size() > 1) {
                limity.insert(limity.end(), {1, rlim_t(dane.size() / 2), rlim_t(dane.size() - 1)});
            }
        }
        for (const rlim_t limit : limity) {
            SCOPED_TRACE("limit " + std::to_string(limit));
            QTemporaryDir dir;
            z.stary(dir.path());
            const std::map<QString, QByteArray> stare = Stan(dir.path(), z.pliki);
            const QSet<QString> sasiedzi = Sasiedzi(dir.path(), z.pliki);
            const TWynikDziecka wynik = WDzieckuZLimitem(limit, [&] { return z.nowy(dir.path()); });
            const std::map<QString, QByteArray> po = Stan(dir.path(), z.pliki);
            for (const QString& p : z.pliki) {
                EXPECT_TRUE(po.at(p) == stare.at(p) || po.at(p) == nowe.at(p)) << p.toStdString();
            }
            // A save that reports success wrote everything; one that does not may have completed
            // some of its files, each of them whole.
            if (wynik == test::Udane) {
                EXPECT_EQ(po, nowe);
            } else {
                EXPECT_TRUE(wynik == test::Nieudane || wynik == test::WyjatekWeWy) << wynik;
            }
            QSet<QString> poZapisie = Sasiedzi(dir.path(), z.pliki);
            for (const QString& p : z.pliki) {
                poZapisie.remove(QDir(dir.path()).filePath(p));
            }
            for (const QString& p : sasiedzi) {
                poZapisie.remove(p);
            }
            EXPECT_TRUE(poZapisie.isEmpty())
                << QStringList(poZapisie.values()).join(QLatin1Char(' ')).toStdString();
        }
    }
}

// A portfolio of `operacji` securities operations and as many cash operations (about 1.4 kB each).
QByteArray DuzyPortfel(int operacji, const char* nazwa) {
    TKomunikatyTestowe k;
    TPlikPortfela p(k);
    TBudowniczyPortfela b(p);
    for (int i = 0; i < operacji; ++i) {
        b.zakup(nazwa, "2004-03-01", i + 1, 25).wplata("2004-03-01", i);
    }
    return p.DoBajtow();
}

// Whether process `pid` holds a file of `katalog` open that has some, but not all, of `pelny` bytes:
// the save's unfinished copy, seen through the process's descriptors.
bool NiedokonczonyZapis(pid_t pid, const QString& katalog, qint64 pelny) {
    const QString fd = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QFileInfo& i : QDir(fd).entryInfoList(QDir::Files | QDir::System)) {
        if (!i.symLinkTarget().startsWith(katalog + QLatin1Char('/'))) {
            continue;
        }
        struct stat st {};
        if (stat(QFile::encodeName(i.filePath()).constData(), &st) == 0 && st.st_size > 0 &&
            st.st_size < pelny) {
            return true;
        }
    }
    return false;
}

TEST(ZapisPrzerwany, AKilledSaveOfALargePortfolioLeavesTheOldOrTheNewFile) {
    QTemporaryDir dir;
    const QString sciezka = dir.filePath(QStringLiteral("Portfel.prt"));
    const QByteArray stary = DuzyPortfel(10, "STARY");
    const QByteArray nowy = DuzyPortfel(20000, "NOWY"); // about 27 MB
    ZapiszAtomowo(sciezka, stary);

    // The child saves the large portfolio over and over; it is killed once its unfinished copy
    // (an unnamed file until the save completes) holds part of the new portfolio, several times,
    // so that kills land at different points of the write.
    int wMiedzyczasie = 0;
    for (int proba = 0; proba < 3; ++proba) {
        const pid_t pid = fork();
        if (pid == 0) {
            TKomunikatyTestowe k;
            TPlikPortfela p(k);
            p.WczytajZBajtow(nowy, false);
            for (;;) {
                p.Zapisz(sciezka);
            }
        }
        QElapsedTimer czas;
        czas.start();
        bool widziany = false;
        while (!widziany && czas.elapsed() < 30000) {
            widziany = NiedokonczonyZapis(pid, dir.path(), nowy.size());
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        wMiedzyczasie += widziany ? 1 : 0;

        const QByteArray naDysku = CzytajBajty(sciezka);
        EXPECT_TRUE(naDysku == stary || naDysku == nowy)
            << "proba " << proba << ", " << naDysku.size() << " B";
        TKomunikatyTestowe k;
        TPlikPortfela p(k);
        ASSERT_TRUE(p.Wczytaj(sciezka, false));
        EXPECT_TRUE(k.Bledy.empty());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Portfel.prt")});
    }
    EXPECT_EQ(wMiedzyczasie, 3) << "every kill came in the middle of a write";
}

class PelnyDysk : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Plik(const char* nazwa) const { return dir.filePath(QString::fromUtf8(nazwa)); }
    QStringList Pliki() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(PelnyDysk, APortfolioSaveReportsTheErrorAndKeepsTheOldFile) {
    const QString sciezka = Plik("Portfel.prt");
    TKomunikatyTestowe kom;
    TPlikPortfela stary(kom);
    TBudowniczyPortfela(stary).zakup("PKO", "2004-03-01", 100, 25);
    ASSERT_TRUE(stary.Zapisz(sciezka));
    const QByteArray przed = CzytajBajty(sciezka);

    TPlikPortfela nowy(kom);
    TBudowniczyPortfela b(nowy);
    b.opis("opis nowego portfela");
    for (int i = 0; i < 30; ++i) {
        b.zakup("KGHM", "2005-01-03", i + 1, 10);
    }
    // Free space that ends in the header, in the description, in the records; each save reports
    // as the design says: 001, 002, an input/output error naming the file.
    struct {
        qint64 wolne;
        const char* numer;
    } const przypadki[] = {{0, "001"}, {1000, "001"}, {2665 + 4, "002"}, {2665 + 20 + 900, nullptr}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.wolne);
        TKomunikatyTestowe k;
        TPlikPortfela p(k);
        p.WczytajZBajtow(nowy.DoBajtow(), false);
        bool zapisany = true;
        QString blad;
        {
            const TPelnyDysk pelny(dir.path(), c.wolne);
            try {
                zapisany = p.Zapisz(sciezka);
            } catch (const TBladWeWy& e) {
                zapisany = false;
                blad = e.Tekst();
            }
            EXPECT_GT(pelny.Odmowy(), 0);
        }
        EXPECT_FALSE(zapisany);
        if (c.numer != nullptr) {
            EXPECT_EQ(k.NumeryBledow(), QStringList{QString::fromLatin1(c.numer)});
            EXPECT_EQ(k.Bledy.at(0).tekst, Blad::ZapisNaglowka.Tekst());
        } else {
            EXPECT_TRUE(k.Bledy.empty());
            EXPECT_TRUE(blad.contains(sciezka)) << blad.toStdString();
        }
        EXPECT_EQ(CzytajBajty(sciezka), przed);
        EXPECT_EQ(Pliki(), QStringList{QStringLiteral("Portfel.prt")});
    }
    // With room again the save goes through.
    TPlikPortfela p(kom);
    p.WczytajZBajtow(nowy.DoBajtow(), false);
    EXPECT_TRUE(p.Zapisz(sciezka));
    EXPECT_EQ(CzytajBajty(sciezka), nowy.DoBajtow());
}

TEST_F(PelnyDysk, ADayMergeThatRunsOutOfRoomLeavesTheDatabaseAsItWas) {
    // Appends are the one write that is not a whole new file: a failed one is cut back.
    const QString kursy = Plik("kursy");
    QDir().mkpath(kursy);
    const QString dzien = Plik("dzien.dat");
    ZapiszAtomowo(dzien, DzienKursow(40, 0));
    ASSERT_EQ(DopiszDzien(kursy, dzien, 38047), 40);
    const QByteArray all = CzytajBajty(QDir(kursy).filePath(QStringLiteral("wgpw_all.dat")));
    const QByteArray baza = CzytajBajty(QDir(kursy).filePath(QStringLiteral("wgpw.dat")));
    for (const qint64 wolne : {qint64(0), qint64(1000), qint64(40 * 96 + 500)}) {
        SCOPED_TRACE(wolne);
        {
            const TPelnyDysk pelny(kursy, wolne);
            EXPECT_THROW(DopiszDzien(kursy, dzien, 38048), TBladWeWy);
        }
        EXPECT_EQ(CzytajBajty(QDir(kursy).filePath(QStringLiteral("wgpw_all.dat"))), all);
        EXPECT_EQ(CzytajBajty(QDir(kursy).filePath(QStringLiteral("wgpw.dat"))), baza);
    }
}

} // namespace
} // namespace merkat
