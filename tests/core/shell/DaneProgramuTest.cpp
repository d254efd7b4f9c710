#include "core/shell/DaneProgramu.h"

#include "core/common/Bajty.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/shell/Kodowanie.h"
#include "core/shell/PlikPakowany.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace merkat {
namespace {

using test::TBudowniczyPortfela;
using test::TKomunikatyTestowe;

class DaneProgramuTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    TKomunikatyTestowe kom;

    void SetUp() override { QDir(root.path()).mkpath(QStringLiteral("dane")); }
    QString Sciezka(const QString& s) const { return root.filePath(s); }
    void Zapisz(const QString& s, const QByteArray& b) {
        QDir().mkpath(QFileInfo(Sciezka(s)).path());
        QFile f(Sciezka(s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray Czytaj(const QString& s) const {
        QFile f(Sciezka(s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    }
    bool Jest(const QString& s) const { return QFileInfo::exists(Sciezka(s)); }
    std::vector<TWpisPaczki> WpisyMk() const {
        return CzytajWpisyPaczkiZPliku(Sciezka(QStringLiteral("mk.dat")));
    }
    static QStringList Nazwy(const std::vector<TWpisPaczki>& w) {
        QStringList n;
        for (const TWpisPaczki& x : w) {
            n << x.Nazwa;
        }
        return n;
    }
};

TEST_F(DaneProgramuTest, FirstRunPacksTheLooseFilesInListOrderAndRestoresThemAtOnce) {
    // Every listed file, written in reverse list order, plus two that are not listed.
    QStringList lista = PlikiPakowane();
    std::reverse(lista.begin(), lista.end());
    for (const QString& n : lista) {
        Zapisz(QStringLiteral("dane/") + n, "treść " + n.toUtf8());
    }
    Zapisz(QStringLiteral("dane/inny.txt"), "nie pakowany");
    Zapisz(QStringLiteral("dane/kursy/wgpw.dat"), "baza");

    const TDaneStartu d = PrzygotujDaneProgramu(root.path(), kom);
    EXPECT_TRUE(kom.Cisza());
    EXPECT_TRUE(d.PierwszeUruchomienie);
    // The file is exactly the listed entries in list order.
    QByteArray oczekiwane;
    for (const QString& n : PlikiPakowane()) {
        oczekiwane += PiszWpisPaczki(n, "treść " + n.toUtf8());
    }
    EXPECT_EQ(Czytaj(QStringLiteral("mk.dat")), oczekiwane);
    for (const QString& n : PlikiPakowane()) {
        EXPECT_EQ(Czytaj(QStringLiteral("dane/") + n), "treść " + n.toUtf8()) << n.toStdString();
    }
    EXPECT_EQ(Czytaj(QStringLiteral("dane/inny.txt")), QByteArray("nie pakowany"));

    // The next start is no first run; packing removes the packed files and nothing else.
    EXPECT_FALSE(PrzygotujDaneProgramu(root.path(), kom).PierwszeUruchomienie);
    const QStringList spakowane = ZapiszDaneProgramu(root.path(), d.Banery, kom);
    EXPECT_EQ(spakowane, PlikiPakowane());
    for (const QString& n : PlikiPakowane()) {
        EXPECT_FALSE(Jest(QStringLiteral("dane/") + n)) << n.toStdString();
    }
    EXPECT_TRUE(Jest(QStringLiteral("dane/inny.txt")));
    EXPECT_TRUE(Jest(QStringLiteral("dane/kursy/wgpw.dat")));
    EXPECT_TRUE(kom.Cisza());
}

TEST_F(DaneProgramuTest, StartUpLoadsBannersProxyAndTheDayList) {
    Zapisz(QStringLiteral("dane/pobrane.bnr"), "baner1.swf\r\nreklama \xB3\xF3"
                                               "d\x9F.swf\r\n"); // "łódź"
    const QByteArray dni("2001-03-05\r\n");
    Zapisz(QStringLiteral("dane/pobr.dat"), KodujBajty(dni, "QX"));
    QByteArray proxy(524, '\0');
    proxy[0] = 5;
    proxy.replace(1, 5, "proxy");
    proxy[256] = 3;
    proxy.replace(257, 3, "ftp");
    PiszLE<std::int32_t>(reinterpret_cast<std::uint8_t*>(proxy.data()) + 512, 8080);
    PiszLE<std::int32_t>(reinterpret_cast<std::uint8_t*>(proxy.data()) + 516, -21);
    proxy[520] = 1;
    Zapisz(QStringLiteral("dane/prox.dat"), proxy);

    const TDaneStartu d = PrzygotujDaneProgramu(root.path(), kom);
    EXPECT_TRUE(kom.Cisza());
    EXPECT_EQ(d.Banery, (QStringList{QStringLiteral("baner1.swf"), QStringLiteral("reklama łódź.swf")}));
    EXPECT_EQ(d.Proxy.HostHttp.Tekst(), QStringLiteral("proxy"));
    EXPECT_EQ(d.Proxy.HostFtp.Tekst(), QStringLiteral("ftp"));
    EXPECT_EQ(d.Proxy.PortHttp, 8080);
    EXPECT_EQ(d.Proxy.PortFtp, -21);
    EXPECT_TRUE(d.Proxy.UzyjHttp);
    EXPECT_FALSE(d.Proxy.UzyjFtp);
    EXPECT_TRUE(d.ListaDni);
    EXPECT_EQ(Czytaj(QStringLiteral("tmp/dats.ini")), dni);

    // The banner list goes back as CR LF lines in Windows-1250.
    ZapiszDaneProgramu(root.path(), d.Banery, kom);
    PrzygotujDaneProgramu(root.path(), kom);
    EXPECT_EQ(Czytaj(QStringLiteral("dane/pobrane.bnr")), QByteArray("baner1.swf\r\nreklama \xB3\xF3"
                                                                     "d\x9F.swf\r\n"));
}

TEST_F(DaneProgramuTest, WithoutProxyFileOrDayListNothingIsSetAndAShortProxyFileIsReported) {
    TDaneStartu d = PrzygotujDaneProgramu(root.path(), kom);
    EXPECT_TRUE(kom.Cisza());
    EXPECT_FALSE(d.Proxy.UzyjHttp);
    EXPECT_FALSE(d.Proxy.UzyjFtp);
    EXPECT_FALSE(d.ListaDni);
    EXPECT_FALSE(Jest(QStringLiteral("tmp/dats.ini")));

    Zapisz(QStringLiteral("dane/prox.dat"), QByteArray(523, '\1'));
    Zapisz(QStringLiteral("dane/pobr.dat"), KodujBajty("2001-03-05\r\n", "QX"));
    d = PrzygotujDaneProgramu(root.path(), kom);
    EXPECT_EQ(kom.NumeryBledow(), QStringList{NumerBleduWewnetrznego()});
    EXPECT_FALSE(d.Proxy.UzyjHttp);
    EXPECT_TRUE(d.ListaDni); // start-up went on
}

TEST_F(DaneProgramuTest, ShutdownRestoresOnlyTheBannerFromTheOldPackAndPacksTheRunsFiles) {
    Zapisz(QStringLiteral("mk.dat"), PiszWpisPaczki(QStringLiteral("usr.dat"), "stary usr") +
                                         PiszWpisPaczki(QStringLiteral(" Banner.SWF"), "baner z paczki") +
                                         PiszWpisPaczki(QStringLiteral("Split.dat"), "stary split"));
    Zapisz(QStringLiteral("dane/usr.dat"), "bieżący usr");
    Zapisz(QStringLiteral("dane/pobr.dat"), "bieżąca lista");
    Zapisz(QStringLiteral("dane/banner.swf"), "bieżący baner");
    Zapisz(QStringLiteral("tmp/usr.dat"), "kopia");
    Zapisz(QStringLiteral("tmp/bz/20010305.dat"), "pakiet");

    OproznijTmp(root.path());
    EXPECT_FALSE(Jest(QStringLiteral("tmp/usr.dat")));
    EXPECT_TRUE(Jest(QStringLiteral("tmp/bz/20010305.dat")));

    EXPECT_EQ(ZapiszDaneProgramu(root.path(), {QStringLiteral("b1")}, kom),
              (QStringList{QStringLiteral("pobr.dat"), QStringLiteral("usr.dat"),
                           QStringLiteral("banner.swf"), QStringLiteral("pobrane.bnr")}));
    EXPECT_TRUE(kom.Cisza());
    const std::vector<TWpisPaczki> w = WpisyMk();
    EXPECT_EQ(Nazwy(w), (QStringList{QStringLiteral("pobr.dat"), QStringLiteral("usr.dat"),
                                     QStringLiteral("banner.swf"), QStringLiteral("pobrane.bnr")}));
    EXPECT_EQ(w[1].Dane, QByteArray("bieżący usr")); // the run's file, not the old pack's
    EXPECT_EQ(w[2].Dane, QByteArray("bieżący baner"));
    EXPECT_EQ(w[3].Dane, QByteArray("b1\r\n"));
    // The old pack's banner went to dane/ under its own name, which is not on the list.
    EXPECT_EQ(Czytaj(QStringLiteral("dane/ Banner.SWF")), QByteArray("baner z paczki"));
    // "Split.dat" was not loose: it is gone, as packing takes only what lies in dane/.
    EXPECT_FALSE(Jest(QStringLiteral("dane/Split.dat")));
}

TEST_F(DaneProgramuTest, ADamagedPackRestoresTheWholeEntriesAndShutdownStillPacks) {
    const QByteArray dobre =
        PiszWpisPaczki(QStringLiteral("usr.dat"), "u") + PiszWpisPaczki(QStringLiteral("Split.dat"), "s");
    Zapisz(QStringLiteral("mk.dat"), dobre + PiszWpisPaczki(QStringLiteral("pobr.dat"), "p").left(100));
    const TDaneStartu d = PrzygotujDaneProgramu(root.path(), kom);
    ASSERT_EQ(kom.Bledy.size(), 1u);
    EXPECT_TRUE(kom.Bledy[0].tekst.contains(QStringLiteral("Uszkodzony wpis")))
        << kom.Bledy[0].tekst.toStdString();
    EXPECT_EQ(Czytaj(QStringLiteral("dane/usr.dat")), QByteArray("u"));
    EXPECT_EQ(Czytaj(QStringLiteral("dane/Split.dat")), QByteArray("s"));
    EXPECT_FALSE(Jest(QStringLiteral("dane/pobr.dat")));

    kom.Bledy.clear();
    ZapiszDaneProgramu(root.path(), d.Banery, kom);
    EXPECT_EQ(kom.Bledy.size(), 1u); // the damaged banner step, reported
    // Packed anew in list order from what lies loose.
    EXPECT_EQ(Czytaj(QStringLiteral("mk.dat")), PiszWpisPaczki(QStringLiteral("Split.dat"), "s") +
                                                    PiszWpisPaczki(QStringLiteral("usr.dat"), "u") +
                                                    PiszWpisPaczki(QStringLiteral("pobrane.bnr"), {}));
}

TEST_F(DaneProgramuTest, APackWithATraversingNameWritesNothing) {
    Zapisz(QStringLiteral("mk.dat"), PiszWpisPaczki(QStringLiteral("usr.dat"), "u") +
                                         PiszWpisPaczki(QStringLiteral("../mk.dat"), "zło"));
    const QByteArray mk = Czytaj(QStringLiteral("mk.dat"));
    EXPECT_THROW(Rozpakuj(root.path()), TBladWeWy);
    EXPECT_TRUE(QDir(Sciezka(QStringLiteral("dane"))).isEmpty());
    EXPECT_EQ(Czytaj(QStringLiteral("mk.dat")), mk);
}

// Packs in a child process whose files may not grow beyond `limit` bytes (as on a full disk).
bool SpakujZLimitem(const QString& katalog, rlim_t limit) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        setrlimit(RLIMIT_FSIZE, &r);
        try {
            Spakuj(katalog);
            _exit(0);
        } catch (const TBladWeWy&) {
            _exit(1);
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(DaneProgramuTest, AFailedPackKeepsTheOldPackAndEveryLooseFile) {
    Zapisz(QStringLiteral("mk.dat"), PiszWpisPaczki(QStringLiteral("usr.dat"), "stary"));
    const QByteArray stary = Czytaj(QStringLiteral("mk.dat"));
    Zapisz(QStringLiteral("dane/usr.dat"), QByteArray(3000, 'u'));
    Zapisz(QStringLiteral("dane/Split.dat"), QByteArray(3000, 's'));
    EXPECT_FALSE(SpakujZLimitem(root.path(), 4000));
    EXPECT_EQ(Czytaj(QStringLiteral("mk.dat")), stary);
    EXPECT_EQ(Czytaj(QStringLiteral("dane/usr.dat")), QByteArray(3000, 'u'));
    EXPECT_EQ(Czytaj(QStringLiteral("dane/Split.dat")), QByteArray(3000, 's'));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{QStringLiteral("mk.dat")});

    EXPECT_TRUE(SpakujZLimitem(root.path(), RLIM_INFINITY));
    EXPECT_EQ(Nazwy(WpisyMk()), (QStringList{QStringLiteral("Split.dat"), QStringLiteral("usr.dat")}));
    EXPECT_FALSE(Jest(QStringLiteral("dane/usr.dat")));
}

TEST_F(DaneProgramuTest, BackupWritesTheInMemoryPortfolioAndCreatesTheFolder) {
    TPlikPortfela p(kom);
    p.KatalogProgramu = root.path();
    TBudowniczyPortfela(p).zakup("PKO", "2004-03-01", 100, 25);
    const QString sciezka = Sciezka(QStringLiteral("dane/portfele/Emerytura.prt"));
    QDir().mkpath(QFileInfo(sciezka).path());
    ASSERT_TRUE(p.Zapisz(sciezka));
    // Entered since the last save: part of the copy, not of the portfolio file.
    TBudowniczyPortfela(p).wplata("2004-03-02", 500);
    ASSERT_FALSE(Jest(QStringLiteral("dane/kopie")));
    EXPECT_TRUE(ZapiszKopieZapasowa(p, sciezka, root.path()));
    EXPECT_EQ(Czytaj(QStringLiteral("dane/kopie/Emerytura.prt")), p.DoBajtow());
    EXPECT_NE(Czytaj(QStringLiteral("dane/portfele/Emerytura.prt")), p.DoBajtow());
    // The next tick replaces the copy.
    TBudowniczyPortfela(p).wplata("2004-03-03", 1);
    EXPECT_TRUE(ZapiszKopieZapasowa(p, sciezka, root.path()));
    EXPECT_EQ(Czytaj(QStringLiteral("dane/kopie/Emerytura.prt")), p.DoBajtow());

    // A folder that cannot be made (a file in its place) is an error of that tick.
    QDir(Sciezka(QStringLiteral("dane/kopie"))).removeRecursively();
    Zapisz(QStringLiteral("dane/kopie"), "plik");
    EXPECT_THROW(ZapiszKopieZapasowa(p, sciezka, root.path()), TBladWeWy);
}

} // namespace
} // namespace merkat
