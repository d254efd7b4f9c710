#include "core/shell/Logowanie.h"

#include "core/shell/Kodowanie.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;
using TWynik = TLogowanie::TWynik;

const QString Klucz = QStringLiteral("Q7wRt.xLm2");

class LogowanieTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    TKomunikatyTestowe kom;

    QString Sciezka(const char* s) const { return root.filePath(QString::fromUtf8(s)); }
    QByteArray Czytaj(const char* s) const {
        QFile f(Sciezka(s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The user file as stored, unscrambled here with the program's key.
    QStringList LinieUsr() const {
        const auto t = DekodujBajty(Czytaj("dane/usr.dat"), DoCp1250Klucz());
        return t ? TPlikUzytkownika::ZBajtow(*t).Linie : QStringList{QStringLiteral("<zły nagłówek>")};
    }
    static QByteArray DoCp1250Klucz() { return Klucz.toLatin1(); }
    void ZapiszUsr(const QByteArray& jawny, const QByteArray& klucz = DoCp1250Klucz()) {
        QDir(root.path()).mkpath(QStringLiteral("dane"));
        QFile f(Sciezka("dane/usr.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(KodujBajty(jawny, klucz));
    }
    // First start of user `u` with password `h`, confirmed in the verification window.
    void PierwszyStart(const QString& u, const QString& h, bool niePytaj) {
        TLogowanie l(root.path(), kom, Klucz);
        ASSERT_FALSE(l.Rozpocznij());
        ASSERT_EQ(l.Zatwierdz(u, h, niePytaj), TWynik::Weryfikacja);
        ASSERT_TRUE(l.ZatwierdzWeryfikacje(h, h));
    }
};

TEST_F(LogowanieTest, FirstStartCreatesTheUserFileWithAHashOnlyAfterTheVerification) {
    TLogowanie l(root.path(), kom, Klucz);
    EXPECT_FALSE(l.Rozpocznij());
    EXPECT_EQ(l.Uzytkownik(), QString());
    EXPECT_EQ(l.Zatwierdz(QStringLiteral("Jan Łoś"), QStringLiteral("tajne hasło"), false),
              TWynik::Weryfikacja);
    EXPECT_FALSE(QFileInfo::exists(Sciezka("dane/usr.dat")));
    EXPECT_FALSE(l.ZatwierdzWeryfikacje(QStringLiteral("tajne hasło"), QStringLiteral("tajne")));
    EXPECT_FALSE(QFileInfo::exists(Sciezka("dane/usr.dat")));
    EXPECT_TRUE(l.ZatwierdzWeryfikacje(QStringLiteral("tajne hasło"), QStringLiteral("tajne hasło")));
    EXPECT_TRUE(kom.Cisza());

    const QStringList linie = LinieUsr();
    ASSERT_EQ(linie.size(), 3);
    EXPECT_EQ(linie[0], QStringLiteral("Login name: Jan Łoś"));
    EXPECT_EQ(linie[1], QStringLiteral("PYTAJ"));
    EXPECT_TRUE(linie[2].startsWith(QStringLiteral("Password: $argon2id$"))) << linie[2].toStdString();
    EXPECT_TRUE(SprawdzHaslo(linie[2].mid(10), QStringLiteral("tajne hasło")));
    // CR LF lines in Windows-1250 ('Ł' 0xA3, 'ś' 0x9C).
    EXPECT_TRUE(DekodujBajty(Czytaj("dane/usr.dat"), DoCp1250Klucz())
                    ->startsWith("Login name: Jan \xA3o\x9C\r\nPYTAJ\r\n"));
    // The plain copy holds the same lines and no password in the clear.
    EXPECT_EQ(TPlikUzytkownika::ZBajtow(Czytaj("tmp/usr.dat")).Linie, linie);
    EXPECT_FALSE(Czytaj("tmp/usr.dat").contains("tajne"));
}

TEST_F(LogowanieTest, LaterStartsAcceptOnlyThatNameAndPassword) {
    PierwszyStart(QStringLiteral("Jan"), QStringLiteral("Tajne1"), false);
    struct {
        const char* uzytkownik;
        const char* haslo;
        TWynik wynik;
    } const proby[] = {
        {"Jan", "tajne1", TWynik::Odmowa}, // case-sensitive password
        {"jan", "Tajne1", TWynik::Odmowa}, // case-sensitive name
        {"Jan ", "Tajne1", TWynik::Odmowa},    {"Jan", "", TWynik::Odmowa},
        {"Jan", "Tajne1", TWynik::Zalogowano},
    };
    TLogowanie l(root.path(), kom, Klucz);
    EXPECT_FALSE(l.Rozpocznij());
    EXPECT_EQ(l.Uzytkownik(), QStringLiteral("Jan"));
    for (const auto& p : proby) {
        kom.Info.clear();
        EXPECT_EQ(l.Zatwierdz(QString::fromUtf8(p.uzytkownik), QString::fromUtf8(p.haslo), false), p.wynik)
            << p.uzytkownik << " / " << p.haslo;
        EXPECT_EQ(kom.Info, p.wynik == TWynik::Odmowa ? QStringList{QStringLiteral("Niewłaściwe hasło!")}
                                                      : QStringList{});
    }
}

TEST_F(LogowanieTest, NiePytajSkipsTheQuestionFromTheNextStartOn) {
    PierwszyStart(QStringLiteral("Ewa"), QStringLiteral("x"), false);
    // A password login with the box checked stores "NIE_PYTAJ".
    {
        TLogowanie l(root.path(), kom, Klucz);
        EXPECT_FALSE(l.Rozpocznij());
        EXPECT_EQ(l.Zatwierdz(QStringLiteral("Ewa"), QStringLiteral("x"), true), TWynik::Zalogowano);
    }
    EXPECT_EQ(LinieUsr().value(1), QStringLiteral("NIE_PYTAJ"));
    TLogowanie l(root.path(), kom, Klucz);
    TOknaLogowania okna;
    int pokazane = 0;
    okna.Logowanie = [&](QString&, QString&, bool&) {
        return ++pokazane, false;
    };
    okna.Weryfikacja = [&](QString&, QString&) {
        return ++pokazane, false;
    };
    EXPECT_TRUE(Zaloguj(l, okna));
    EXPECT_EQ(pokazane, 0);
    EXPECT_EQ(l.Uzytkownik(), QStringLiteral("Ewa"));
}

TEST_F(LogowanieTest, UserFileFromLinesAsWritten) {
    struct {
        QByteArray jawny;
        const char* uzytkownik;
        bool niePytaj;
    } const przypadki[] = {
        {"Login name: Ola\r\n  NIE_PYTAJ \r\nPassword: $argon2id$x\r\n", "Ola", true}, // line 2 trimmed
        {"Login\r\nPYTAJ\r\n", "", false},                                             // shorter than 12
        {"Login name: Ola\nNIE_PYTAJ\n", "Ola", true},                                 // LF only
        {"Xxxxx name: Ola\r\nnie_pytaj\r\n", "Ola", false}, // the prefix is not checked; the flag is exact
        {"", "", false},
    };
    for (const auto& c : przypadki) {
        ZapiszUsr(c.jawny);
        TLogowanie l(root.path(), kom, Klucz);
        EXPECT_EQ(l.Rozpocznij(), c.niePytaj) << c.jawny.toStdString();
        EXPECT_EQ(l.Uzytkownik(), QString::fromUtf8(c.uzytkownik)) << c.jawny.toStdString();
    }
}

TEST_F(LogowanieTest, AnOlderFileWithAPlainPasswordIsRewrittenHashedAtOnce) {
    for (const bool niePytaj : {false, true}) {
        ZapiszUsr(QByteArray("Login name: Ola\r\n") + (niePytaj ? "NIE_PYTAJ" : "PYTAJ") +
                  "\r\nPassword: stare\xB3\r\nkomentarz\r\n"); // "stareł"
        TLogowanie l(root.path(), kom, Klucz);
        EXPECT_EQ(l.Rozpocznij(), niePytaj);
        const QStringList linie = LinieUsr();
        ASSERT_EQ(linie.size(), 4);
        EXPECT_EQ(linie[0], QStringLiteral("Login name: Ola"));
        EXPECT_TRUE(SprawdzHaslo(linie[2].mid(10), QStringLiteral("stareł")));
        EXPECT_EQ(linie[3], QStringLiteral("komentarz"));
        EXPECT_FALSE(DekodujBajty(Czytaj("dane/usr.dat"), DoCp1250Klucz())->contains("stare"));
        EXPECT_FALSE(Czytaj("tmp/usr.dat").contains("stare"));
        EXPECT_FALSE(Czytaj("tmp/usr.dat").isEmpty());
    }
    TLogowanie l(root.path(), kom, Klucz);
    l.Rozpocznij();
    EXPECT_EQ(l.Zatwierdz(QStringLiteral("Ola"), QStringLiteral("stare"), false), TWynik::Odmowa);
    EXPECT_EQ(l.Zatwierdz(QStringLiteral("Ola"), QStringLiteral("stareł"), false), TWynik::Zalogowano);
}

TEST_F(LogowanieTest, AFileScrambledWithAnotherKeyAcceptsNobody) {
    ZapiszUsr("Login name: Ola\r\nNIE_PYTAJ\r\nPassword: x\r\n", "QX");
    TLogowanie l(root.path(), kom, Klucz);
    EXPECT_FALSE(l.Rozpocznij());
    EXPECT_EQ(l.Uzytkownik(), QString());
    EXPECT_EQ(Czytaj("tmp/usr.dat"), QByteArray());
    for (const char* u : {"", "Ola"}) {
        for (const char* h : {"", "x"}) {
            EXPECT_EQ(l.Zatwierdz(QString::fromUtf8(u), QString::fromUtf8(h), false), TWynik::Odmowa);
        }
    }
    // Removing the file makes the next attempt a first start.
    QFile::remove(Sciezka("dane/usr.dat"));
    EXPECT_EQ(l.Zatwierdz(QStringLiteral("Ola"), QStringLiteral("x"), false), TWynik::Weryfikacja);
}

TEST_F(LogowanieTest, TheStoredPasswordIsTheLoginWindowsEvenIfTheVerificationFieldsChanged) {
    TLogowanie l(root.path(), kom, Klucz);
    l.Rozpocznij();
    ASSERT_EQ(l.Zatwierdz(QStringLiteral("Jan"), QStringLiteral("pierwsze"), false), TWynik::Weryfikacja);
    ASSERT_TRUE(l.ZatwierdzWeryfikacje(QStringLiteral("drugie"), QStringLiteral("drugie")));
    TLogowanie p(root.path(), kom, Klucz);
    p.Rozpocznij();
    EXPECT_EQ(p.Zatwierdz(QStringLiteral("Jan"), QStringLiteral("drugie"), false), TWynik::Odmowa);
    EXPECT_EQ(p.Zatwierdz(QStringLiteral("Jan"), QStringLiteral("pierwsze"), false), TWynik::Zalogowano);
}

TEST_F(LogowanieTest, ANameThatCouldNotBeStoredIsRefused) {
    TLogowanie l(root.path(), kom, Klucz);
    l.Rozpocznij();
    for (const QString& u :
         {QStringLiteral("Jan\r\nNIE_PYTAJ"), QStringLiteral("Jan\n"), QStringLiteral("名前")}) {
        EXPECT_EQ(l.Zatwierdz(u, QStringLiteral("x"), false), TWynik::Odmowa);
    }
    EXPECT_EQ(kom.Info.size(), 3);
    EXPECT_FALSE(QFileInfo::exists(Sciezka("dane/usr.dat")));
}

// The whole login as the windows drive it: scripted answers of both windows.
TEST_F(LogowanieTest, ZalogujRepeatsUntilSuccessOrCancel) {
    struct TOdpowiedz {
        bool ok;
        const char* u;
        const char* h;
    };
    std::vector<TOdpowiedz> logowania;
    std::vector<TOdpowiedz> weryfikacje; // h is PasswordB; PasswordA keeps its pre-filled text
    QStringList wypelnioneA;
    TOknaLogowania okna;
    okna.Logowanie = [&](QString& u, QString& h, bool&) {
        if (logowania.empty()) {
            return false;
        }
        const TOdpowiedz o = logowania.front();
        logowania.erase(logowania.begin());
        u = QString::fromUtf8(o.u);
        h = QString::fromUtf8(o.h);
        return o.ok;
    };
    okna.Weryfikacja = [&](QString& a, QString& b) {
        wypelnioneA << a;
        if (weryfikacje.empty()) {
            return false;
        }
        const TOdpowiedz o = weryfikacje.front();
        weryfikacje.erase(weryfikacje.begin());
        b = QString::fromUtf8(o.h);
        return o.ok;
    };

    // First start: the verification is shown again until the fields agree.
    logowania = {{true, "Jan", "abc"}};
    weryfikacje = {{true, "", "ab"}, {true, "", "abc"}};
    {
        TLogowanie l(root.path(), kom, Klucz);
        EXPECT_TRUE(Zaloguj(l, okna));
    }
    EXPECT_EQ(wypelnioneA, (QStringList{QStringLiteral("abc"), QStringLiteral("abc")}));
    // A wrong password, then the right one.
    logowania = {{true, "Jan", "zle"}, {true, "Jan", "abc"}};
    kom.Info.clear();
    {
        TLogowanie l(root.path(), kom, Klucz);
        EXPECT_TRUE(Zaloguj(l, okna));
    }
    EXPECT_EQ(kom.Info, QStringList{QStringLiteral("Niewłaściwe hasło!")});
    // Cancelling the login window ends the login.
    logowania = {{true, "Jan", "zle"}, {false, "", ""}};
    {
        TLogowanie l(root.path(), kom, Klucz);
        EXPECT_FALSE(Zaloguj(l, okna));
    }
    // Cancelling the verification on a first start leaves no user file.
    QFile::remove(Sciezka("dane/usr.dat"));
    logowania = {{true, "Jan", "abc"}};
    weryfikacje = {{false, "", ""}};
    {
        TLogowanie l(root.path(), kom, Klucz);
        EXPECT_FALSE(Zaloguj(l, okna));
    }
    EXPECT_FALSE(QFileInfo::exists(Sciezka("dane/usr.dat")));
}

} // namespace
} // namespace merkat
