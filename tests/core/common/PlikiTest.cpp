#include "core/common/Pliki.h"

#include "support/TrzymanePliki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace merkat {
namespace {

using test::TrzymaneBezNazwy;

TEST(ZwyklaNazwaPliku, OnlyPlainNamesMayBecomePartOfAPath) {
    struct {
        const char* nazwa;
        bool zwykla;
    } const przypadki[] = {
        {"PKOBP.kur", true}, {"a b.txt", true}, {"...prw", true},  {"", false},
        {".", false},        {"..", false},     {"../x", false},   {"a/b", false},
        {"a\\b", false},     {"/etc/x", false}, {":x.kal", false}, // Qt reads a leading ':' as a resource
                                                                   // path and QDir::filePath keeps it whole
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ZwyklaNazwaPliku(QString::fromUtf8(p.nazwa)), p.zwykla) << p.nazwa;
    }
    EXPECT_FALSE(ZwyklaNazwaPliku(QStringLiteral("a") + QChar(0) + QStringLiteral("b")));
    // The reason for the ':' rule: the folder is dropped from such a path.
    EXPECT_EQ(QDir(QStringLiteral("/tmp/bz")).filePath(QStringLiteral(":x")), QStringLiteral(":x"));
}

QByteArray Tresc(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    f.write(dane);
}

TEST(ZastepowanyPlik, HoldsTheReplacedFileWhileItLivesAndLetsItGoAfterwards) {
    struct {
        const char* opis;
        std::function<void(const QDir&)> przygotuj; // leaves what "cel.txt" reaches
        const char* zastepowany;                    // the file the rename replaces
        QStringList trzymane;                       // replaced names still held before the hold ends
    } const przypadki[] = {
        {"a plain file",
         [](const QDir& d) { Zapisz(d.filePath(QStringLiteral("cel.txt")), "stary"); },
         "cel.txt",
         {QStringLiteral("cel.txt")}},
        {"no file yet", [](const QDir&) {}, "cel.txt", {}},
        {"a link, followed to its file",
         [](const QDir& d) {
             Zapisz(d.filePath(QStringLiteral("plik.txt")), "stary");
             ASSERT_TRUE(QFile::link(QStringLiteral("plik.txt"), d.filePath(QStringLiteral("cel.txt"))));
         },
         "plik.txt",
         {QStringLiteral("plik.txt")}},
        {"a file with a second name, which keeps it",
         [](const QDir& d) {
             Zapisz(d.filePath(QStringLiteral("cel.txt")), "stary");
             ASSERT_EQ(::link(QFile::encodeName(d.filePath(QStringLiteral("cel.txt"))).constData(),
                              QFile::encodeName(d.filePath(QStringLiteral("druga.txt"))).constData()),
                       0);
         },
         "cel.txt",
         {QStringLiteral("cel.txt")}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir dir;
        const QDir d(dir.path());
        p.przygotuj(d);
        const QString zastepowany = d.filePath(QString::fromUtf8(p.zastepowany));
        Zapisz(d.filePath(QStringLiteral("nowy.tmp")), "nowy");
        {
            const TZastepowanyPlik stary(d.filePath(QStringLiteral("cel.txt")));
            ASSERT_EQ(std::rename(QFile::encodeName(d.filePath(QStringLiteral("nowy.tmp"))).constData(),
                                  QFile::encodeName(zastepowany).constData()),
                      0);
            EXPECT_EQ(TrzymaneBezNazwy(dir.path()), p.trzymane);
        }
        CzekajNaZastapione();
        EXPECT_EQ(TrzymaneBezNazwy(dir.path()), QStringList());
        EXPECT_EQ(Tresc(d.filePath(QStringLiteral("cel.txt"))), QByteArray("nowy"));
        if (QFile::exists(d.filePath(QStringLiteral("druga.txt")))) {
            EXPECT_EQ(Tresc(d.filePath(QStringLiteral("druga.txt"))), QByteArray("stary"));
        }
    }
}

} // namespace
} // namespace merkat
