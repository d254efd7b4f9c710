// The password never lies on disk in a form anyone can read back: not in the user file, not in its
// plain copy in tmp/, not in the pack file that carries it between runs, scrambled or not.

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"
#include "core/shell/DaneProgramu.h"
#include "core/shell/Kodowanie.h"
#include "core/shell/Logowanie.h"
#include "core/shell/PlikPakowany.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

const QString Klucz = TKluczeKodowania().Uzytkownika;
const QString Haslo = QStringLiteral("Tajne-hasło-42");

// Every way a file's bytes can be read back: as they are, unscrambled with the user file's key,
// and, for a pack file, each entry's content in both forms.
QList<QByteArray> Odczytania(const QByteArray& bajty) {
    QList<QByteArray> w = {bajty};
    const auto odkodowane = [&](const QByteArray& b) {
        if (const std::optional<QByteArray> t = DekodujBajty(b, DoCp1250(Klucz))) {
            w << *t;
        }
    };
    odkodowane(bajty);
    QString blad;
    for (const TWpisPaczki& wpis : CzytajWpisyPaczki(bajty, 0, &blad)) {
        w << wpis.Dane;
        odkodowane(wpis.Dane);
    }
    return w;
}

// The files below the root in which the password can be read.
QStringList ZHaslem(const QString& root) {
    QStringList z;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        for (const QByteArray& b : Odczytania(CzytajCalyPlik(p))) {
            if (b.contains(DoCp1250(Haslo)) || b.contains(Haslo.toUtf8())) {
                z << QDir(root).relativeFilePath(p);
                break;
            }
        }
    }
    return z;
}

// One run of the program's data steps around a login: start-up, the login, shutdown.
void Uruchomienie(const QString& root, const std::function<void(TLogowanie&)>& logowanie) {
    TKomunikatyTestowe kom;
    const TDaneStartu start = PrzygotujDaneProgramu(root, kom);
    TLogowanie l(root, kom, Klucz);
    logowanie(l);
    EXPECT_EQ(ZHaslem(root), QStringList()) << "while the program runs";
    OproznijTmp(root);
    ZapiszDaneProgramu(root, start.Banery, kom);
    EXPECT_TRUE(kom.Bledy.empty());
    EXPECT_EQ(ZHaslem(root), QStringList()) << "after shutdown";
}

TEST(HasloNaDysku, NoFileOfTheRootEverHoldsThePassword) {
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkpath(QStringLiteral("dane"));
    // First start: the user file is made after the verification.
    Uruchomienie(root, [](TLogowanie& l) {
        EXPECT_FALSE(l.Rozpocznij());
        ASSERT_EQ(l.Zatwierdz(QStringLiteral("Jan"), Haslo, false), TLogowanie::TWynik::Weryfikacja);
        ASSERT_TRUE(l.ZatwierdzWeryfikacje(Haslo, Haslo));
    });
    // A later start logs in with it, and the file is written again.
    Uruchomienie(root, [](TLogowanie& l) {
        EXPECT_FALSE(l.Rozpocznij());
        EXPECT_EQ(l.Zatwierdz(QStringLiteral("Jan"), Haslo, true), TLogowanie::TWynik::Zalogowano);
    });
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("mk.dat"))));
}

TEST(HasloNaDysku, AnOlderPlainFileInThePackIsGoneAfterTheRunThatReadsIt) {
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkpath(QStringLiteral("dane"));
    const QByteArray stary =
        DoCp1250(QStringLiteral("Login name: Ola\r\nPYTAJ\r\nPassword: ") + Haslo + QStringLiteral("\r\n"));
    ZapiszAtomowo(dir.filePath(QStringLiteral("mk.dat")),
                  PiszWpisPaczki(QStringLiteral("usr.dat"), KodujBajty(stary, DoCp1250(Klucz))));
    ASSERT_EQ(ZHaslem(root), QStringList{QStringLiteral("mk.dat")}); // what the test looks for is found
    Uruchomienie(root, [](TLogowanie& l) {
        EXPECT_FALSE(l.Rozpocznij());
        EXPECT_EQ(l.Zatwierdz(QStringLiteral("Ola"), Haslo, false), TLogowanie::TWynik::Zalogowano);
    });
}

// A stored hash names its own cost; one far above what the program writes is refused at once
// instead of taking the login hours or gigabytes.
TEST(HasloNaDysku, AHashAskingForAnAbsurdCostAcceptsNoPassword) {
    // The program's own hash of the password with other costs written into it: everything else
    // (salt, digest) is valid, so only the cost keeps the check from running.
    const QString wlasny = HashHasla(Haslo);
    const QRegularExpression koszt(QStringLiteral("m=\\d+,t=\\d+,p=\\d+"));
    ASSERT_TRUE(wlasny.contains(koszt));
    const char* przypadki[] = {
        "m=65536,t=4294967295,p=1", // hours
        "m=4294967295,t=2,p=1",     // 4 TiB
        "m=65536,t=2,t=99999999,p=1",
    };
    for (const char* c : przypadki) {
        SCOPED_TRACE(c);
        QString hash = wlasny;
        hash.replace(koszt, QString::fromLatin1(c));
        EXPECT_FALSE(SprawdzHaslo(hash, Haslo));
        TPlikUzytkownika p;
        p.Linie = {QStringLiteral("Login name: Jan"), QStringLiteral("PYTAJ"),
                   QStringLiteral("Password: ") + hash};
        EXPECT_FALSE(p.HasloJawne());
        EXPECT_FALSE(p.Pasuje(QStringLiteral("Jan"), Haslo));
    }
    // The program's own hashes are checked as ever.
    EXPECT_TRUE(SprawdzHaslo(wlasny, Haslo));
}

} // namespace
} // namespace merkat
