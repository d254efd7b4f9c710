#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

class CliOrganizer : public ::testing::Test {
protected:
    QTemporaryDir root;
    void SetUp() override {
        QDir(root.path()).mkpath(QStringLiteral("dane/news"));
        // Three news items, one of them read; a body in RTF.
        Zapisz(QStringLiteral("news/20261208.dat"), "Wyniki kwartalne\r\nZysk netto\vwzr\xf3s\xb3\r\n"
                                                    "Dywidenda\r\n{\\rtf1 \\b 2 z\xb3\\b0}\r\n"
                                                    "\xa3\xf3\x64\x9f - walne\r\n\r\n");
        Zapisz(QStringLiteral("rdkal.dat"), "2026-12-08Dywidenda\r\n");
        Zapisz(QStringLiteral("notreaded.dat"), "20261208_K\r\n");
        Zapisz(QStringLiteral("infos.dat"), "20261208_K\r\n20261203_K\r\n");
    }
    void Zapisz(const QString& nazwa, const QByteArray& dane) {
        ZapiszAtomowo(root.filePath(QStringLiteral("dane/") + nazwa), dane);
    }
    QByteArray Tresc(const QString& nazwa) const {
        QFile f(root.filePath(QStringLiteral("dane/") + nazwa));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    }
    TWynikCli Cli(QStringList a) {
        return UruchomCli(QStringList{QStringLiteral("--root"), root.path()} + a);
    }
};

TEST_F(CliOrganizer, SetTwiceThenTheDayShowsNewsAndSlots) {
    const TWynikCli a = Cli({QStringLiteral("organizer"), QStringLiteral("set"), QStringLiteral("2026-12-08"),
                             QStringLiteral("5"), QStringLiteral("SPOTKANIE"),
                             QStringLiteral("Biuro maklerskie"), QStringLiteral("pierwsza wersja")});
    EXPECT_EQ(a.kod, 0) << a.bledy.toStdString();
    // The same slot by its start, a text with two lines, a tab and a backslash.
    const TWynikCli b = Cli({QStringLiteral("organizer"), QStringLiteral("set"), QStringLiteral("2026-12-08"),
                             QStringLiteral("08:30"), QStringLiteral("3"), QStringLiteral("Biuro maklerskie"),
                             QStringLiteral("ul. Książęca 4\\nC:\\\\umowa\tpok. 2")});
    EXPECT_EQ(b.kod, 0) << b.bledy.toStdString();
    EXPECT_EQ(b.wyjscie,
              QStringLiteral("08:30 - 09:00\t3\tBiuro maklerskie\tul. Książęca 4\\nC:\\\\umowa\\tpok. 2\n"));
    const TWynikCli c =
        Cli({QStringLiteral("organizer"), QStringLiteral("set"), QStringLiteral("2026-12-08"),
             QStringLiteral("35"), QStringLiteral("rocznica"), QStringLiteral("Debiut"), QString()});
    EXPECT_EQ(c.kod, 0) << c.bledy.toStdString();
    EXPECT_EQ(
        Tresc(QStringLiteral("kalendarz.dat")),
        QByteArray("[20261208_5N]=Biuro maklerskie\r\n[20261208_5W]=ul. Ksi\xb9\xbf\xea"
                   "ca "
                   "4\vC:\\umowa\tpok. 2\r\n"
                   "[20261208_5T]=3\r\n[20261208_35N]=Debiut\r\n[20261208_35W]=\r\n[20261208_35T]=2\r\n"));
    EXPECT_EQ(Tresc(QStringLiteral("notreaded.dat")),
              QByteArray("20261208_K\r\n20261208_5\r\n20261208_35\r\n"));

    const TWynikCli d =
        Cli({QStringLiteral("organizer"), QStringLiteral("day"), QStringLiteral("2026-12-08")});
    EXPECT_EQ(d.kod, 0) << d.bledy.toStdString();
    EXPECT_EQ(d.wyjscie, ZlotyPlik(QStringLiteral("organizer-day.txt"), d.wyjscie));
}

TEST_F(CliOrganizer, DeleteRemovesTheEntryAndItsMarkers) {
    ASSERT_EQ(Cli({QStringLiteral("organizer"), QStringLiteral("set"), QStringLiteral("2026-12-08"),
                   QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Rano"), QStringLiteral("x")})
                  .kod,
              0);
    const TWynikCli u = Cli({QStringLiteral("organizer"), QStringLiteral("delete"),
                             QStringLiteral("2026-12-08"), QStringLiteral("06:00")});
    EXPECT_EQ(u.kod, 0) << u.bledy.toStdString();
    EXPECT_EQ(Tresc(QStringLiteral("kalendarz.dat")), QByteArray());
    EXPECT_EQ(Tresc(QStringLiteral("notreaded.dat")), QByteArray("20261208_K\r\n"));
    EXPECT_EQ(Tresc(QStringLiteral("infos.dat")), QByteArray("20261208_K\r\n20261203_K\r\n"));
    const TWynikCli d =
        Cli({QStringLiteral("organizer"), QStringLiteral("day"), QStringLiteral("2026-12-09")});
    EXPECT_EQ(d.kod, 0);
    EXPECT_EQ(d.wyjscie, QString());
}

TEST_F(CliOrganizer, RefusalsAndUsageErrors) {
    struct Przypadek {
        QStringList argumenty;
        int kod;
    };
    const Przypadek przypadki[] = {
        // The entry dialog's check: a blank topic or no type.
        {{QStringLiteral("set"), QStringLiteral("2026-12-08"), QStringLiteral("1"), QStringLiteral("0"),
          QStringLiteral("  "), QStringLiteral("t")},
         1},
        {{QStringLiteral("set"), QStringLiteral("2026-12-08"), QStringLiteral("1"), QStringLiteral("9"),
          QStringLiteral("T"), QStringLiteral("t")},
         1},
        {{QStringLiteral("set"), QStringLiteral("2026-12-08"), QStringLiteral("36"), QStringLiteral("0"),
          QStringLiteral("T"), QStringLiteral("t")},
         2},
        {{QStringLiteral("set"), QStringLiteral("2026-12-08"), QStringLiteral("1"), QStringLiteral("0"),
          QStringLiteral("a|b"), QStringLiteral("t")},
         2},
        {{QStringLiteral("set"), QStringLiteral("2026-02-30"), QStringLiteral("1"), QStringLiteral("0"),
          QStringLiteral("T"), QStringLiteral("t")},
         2},
        {{QStringLiteral("day"), QStringLiteral("20261208")}, 2},
        {{QStringLiteral("delete"), QStringLiteral("2026-12-08")}, 2},
    };
    for (const Przypadek& p : przypadki) {
        const TWynikCli w = Cli(QStringList{QStringLiteral("organizer")} + p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty.join(u' ').toStdString() << "\n" << w.bledy.toStdString();
    }
    const TWynikCli w = Cli({QStringLiteral("organizer"), QStringLiteral("set"), QStringLiteral("2026-12-08"),
                             QStringLiteral("1"), QStringLiteral("0"), QString(), QStringLiteral("t")});
    EXPECT_EQ(w.bledy, QStringLiteral("info: Musisz podać temat, który będzie identyfikowany z wiadomością,\n"
                                      "oraz typ danej informacji!\n"));
    EXPECT_EQ(Tresc(QStringLiteral("kalendarz.dat")), QByteArray("<brak>"));
    EXPECT_EQ(Tresc(QStringLiteral("notreaded.dat")), QByteArray("20261208_K\r\n"));
}

TEST_F(CliOrganizer, ReadAndUnreadSetTheMarkersAndTheNewsState) {
    // Each step with the two marker files after it, their lines joined by " | ".
    const auto pliki = [this] {
        QString t;
        for (const char* nazwa : {"notreaded.dat", "rdkal.dat"}) {
            QString tresc = ZCp1250(Tresc(QString::fromLatin1(nazwa)));
            tresc.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
            t += QStringLiteral("  %1: %2\n").arg(QString::fromLatin1(nazwa), tresc);
        }
        return t;
    };
    const QStringList kroki[] = {
        {QStringLiteral("read"), QStringLiteral("2026-12-08")},
        // Already read: nothing changes.
        {QStringLiteral("read"), QStringLiteral("2026-12-08")},
        {QStringLiteral("unread"), QStringLiteral("2026-12-08")},
        {QStringLiteral("set"), QStringLiteral("2026-12-08"), QStringLiteral("5"), QStringLiteral("0"),
         QStringLiteral("Biuro"), QStringLiteral("x")},
        {QStringLiteral("read"), QStringLiteral("2026-12-08"), QStringLiteral("--slot"),
         QStringLiteral("08:30")},
        // A slot without an entry has a marker too, as the header button gives it one.
        {QStringLiteral("unread"), QStringLiteral("2026-12-08"), QStringLiteral("--slot"),
         QStringLiteral("35")},
        {QStringLiteral("read"), QStringLiteral("2026-12-08"), QStringLiteral("--news"),
         QStringLiteral("Wyniki kwartalne")},
        {QStringLiteral("read"), QStringLiteral("2026-12-08"), QStringLiteral("--news"),
         QStringLiteral("Łódź - walne")},
        {QStringLiteral("unread"), QStringLiteral("2026-12-08"), QStringLiteral("--news"),
         QStringLiteral("Dywidenda")},
        {QStringLiteral("day"), QStringLiteral("2026-12-08")},
    };
    QString transkrypt = QStringLiteral("before\n") + pliki();
    for (const QStringList& krok : kroki) {
        const TWynikCli w = Cli(QStringList{QStringLiteral("organizer")} + krok);
        EXPECT_EQ(w.kod, 0) << krok.join(u' ').toStdString() << "\n" << w.bledy.toStdString();
        EXPECT_EQ(w.bledy, QString()) << krok.join(u' ').toStdString();
        transkrypt +=
            QStringLiteral("$ organizer ") + krok.join(u' ') + QLatin1Char('\n') + w.wyjscie + pliki();
    }
    EXPECT_EQ(transkrypt, ZlotyPlik(QStringLiteral("organizer-read.txt"), transkrypt));
}

TEST_F(CliOrganizer, ReadRefusalsChangeNoFile) {
    const QByteArray nieprzeczytane = Tresc(QStringLiteral("notreaded.dat"));
    const QByteArray przeczytane = Tresc(QStringLiteral("rdkal.dat"));
    struct {
        QStringList argumenty;
        int kod;
        QString bledy; // the start of stderr
    } const przypadki[] = {
        {{QStringLiteral("read"), QStringLiteral("2026-12-08"), QStringLiteral("--news"),
          QStringLiteral("Brak")},
         1,
         QStringLiteral("info: Nie ma wiadomości \"Brak\" w dniu 2026-12-08!\n")},
        // Titles are matched as the list shows them.
        {{QStringLiteral("unread"), QStringLiteral("2026-12-08"), QStringLiteral("--news"),
          QStringLiteral("dywidenda")},
         1,
         QStringLiteral("info: Nie ma wiadomości \"dywidenda\"")},
        {{QStringLiteral("read"), QStringLiteral("2026-12-09"), QStringLiteral("--news"),
          QStringLiteral("Dywidenda")},
         1,
         QStringLiteral("info: Nie ma wiadomości \"Dywidenda\" w dniu 2026-12-09!\n")},
        {{QStringLiteral("read"), QStringLiteral("2026-12-08"), QStringLiteral("--slot"),
          QStringLiteral("36")},
         2,
         QStringLiteral("merkat-cli organizer read: SLOT")},
        {{QStringLiteral("read"), QStringLiteral("2026-12-08"), QStringLiteral("--slot"), QStringLiteral("1"),
          QStringLiteral("--news"), QStringLiteral("Dywidenda")},
         2,
         QStringLiteral("merkat-cli organizer read: --slot albo --news")},
        {{QStringLiteral("unread"), QStringLiteral("2026-12-08"), QStringLiteral("--slot")},
         2,
         QStringLiteral("merkat-cli organizer unread: opcja --slot wymaga wartości")},
        {{QStringLiteral("read"), QStringLiteral("08.12.2026")},
         2,
         QStringLiteral("merkat-cli organizer read: to nie jest data")},
        {{QStringLiteral("unread")}, 2, QStringLiteral("merkat-cli organizer unread: oczekiwano 1")},
    };
    for (const auto& p : przypadki) {
        const TWynikCli w = Cli(QStringList{QStringLiteral("organizer")} + p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty.join(u' ').toStdString();
        EXPECT_TRUE(w.bledy.startsWith(p.bledy)) << p.argumenty.join(u' ').toStdString() << "\n"
                                                 << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, QString()) << p.argumenty.join(u' ').toStdString();
        EXPECT_EQ(Tresc(QStringLiteral("notreaded.dat")), nieprzeczytane);
        EXPECT_EQ(Tresc(QStringLiteral("rdkal.dat")), przeczytane);
        EXPECT_EQ(Tresc(QStringLiteral("kalendarz.dat")), QByteArray("<brak>"));
    }
}

} // namespace
} // namespace merkat::test
