#include "core/portfolio/PlikPortfela.h"

#include "core/common/Pliki.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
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

enum TWynikDziecka { Zapisano = 10, Blad001 = 11, Blad002 = 12, WyjatekWeWy = 13, Inny = 14 };

// Saves in a child process whose files may not grow beyond `limitBajtow` (the kernel refuses the
// write with EFBIG, as on a full disk). Returns how Zapisz ended there.
int ZapiszZLimitem(TPlikPortfela& p, const QString& sciezka, rlim_t limitBajtow) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBajtow, limitBajtow};
        setrlimit(RLIMIT_FSIZE, &limit);
        TKomunikatyTestowe kom;
        TPlikPortfela kopia(kom);
        kopia.WczytajZBajtow(p.DoBajtow(), false);
        int wynik = Inny;
        try {
            if (kopia.Zapisz(sciezka)) {
                wynik = Zapisano;
            } else if (kom.NumeryBledow() == QStringList{QStringLiteral("001")}) {
                wynik = Blad001;
            } else if (kom.NumeryBledow() == QStringList{QStringLiteral("002")}) {
                wynik = Blad002;
            }
        } catch (const TBladWeWy&) {
            wynik = WyjatekWeWy;
        }
        _exit(wynik);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ZapisPortfela, AFailedSaveLeavesThePreviousFileWhole) {
    QTemporaryDir dir;
    const QString sciezka = dir.filePath(QStringLiteral("Portfel.prt"));
    TKomunikatyTestowe kom;
    TPlikPortfela stary(kom);
    TBudowniczyPortfela(stary).zakup("PKO", "2004-03-01", 100, 25);
    ASSERT_TRUE(stary.Zapisz(sciezka));
    const QByteArray przed = Czytaj(sciezka);

    TPlikPortfela nowy(kom);
    TBudowniczyPortfela budowniczy(nowy);
    budowniczy.opis("opis, który się nie zmieści");
    for (int i = 0; i < 50; ++i) {
        budowniczy.zakup("KGHM", "2005-01-03", i + 1, 10).wplata("2005-01-02", 1000);
    }
    struct {
        rlim_t limit;
        int wynik;
    } const przypadki[] = {
        {1000, Blad001},           // inside the header
        {2665 + 5, Blad002},       // inside the description
        {2665 + 100, WyjatekWeWy}, // inside the records
    };
    for (const auto& c : przypadki) {
        EXPECT_EQ(ZapiszZLimitem(nowy, sciezka, c.limit), c.wynik) << "limit " << c.limit;
        EXPECT_EQ(Czytaj(sciezka), przed) << "limit " << c.limit;
        // Nothing half-written stays beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Portfel.prt")});
    }
    EXPECT_EQ(ZapiszZLimitem(nowy, sciezka, RLIM_INFINITY), Zapisano);
    EXPECT_EQ(Czytaj(sciezka), nowy.DoBajtow());
}

// The shared atomic writer under the same kind of failure: a file limit smaller than the data.
TEST(ZapisAtomowy, AShortWriteIsAnErrorAndTheOldFileStays) {
    QTemporaryDir dir;
    const QString sciezka = dir.filePath(QStringLiteral("tabela.prw"));
    ZapiszAtomowo(sciezka, QByteArray(100, 'a'));
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4000, 4000};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            ZapiszAtomowo(sciezka, QByteArray(6210, 'b'));
        } catch (const TBladWeWy&) {
            _exit(WyjatekWeWy);
        }
        _exit(Zapisano);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), WyjatekWeWy);
    EXPECT_EQ(Czytaj(sciezka), QByteArray(100, 'a'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tabela.prw")});
}

} // namespace
} // namespace merkat
