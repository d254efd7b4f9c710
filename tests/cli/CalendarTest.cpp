#include "core/common/Pliki.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

TEST(CliCalendar, TheMonthGridWithTheMarksOfItsDays) {
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("dane"));
    // Unread news on the 8th, read news on the 3rd, an unread entry on the 8th, a read entry on the
    // 31st, read news on January 2nd (in the grid's last row) and a marker of another month.
    ZapiszAtomowo(root.filePath(QStringLiteral("dane/notreaded.dat")), "20261208_K\r\n20261208_12\r\n");
    ZapiszAtomowo(root.filePath(QStringLiteral("dane/infos.dat")),
                  "20261208_K\r\n20261203_K\r\n20261231_0\r\n20270102_K\r\n20261101_K\r\n");
    const TWynikCli w = UruchomCli(
        {QStringLiteral("--root"), root.path(), QStringLiteral("calendar"), QStringLiteral("2026-12")});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(QStringLiteral("calendar-2026-12.txt"), w.wyjscie));

    // A month starting on a Sunday begins in cell 7; without organizer files every mark is 0.
    QTemporaryDir pusty;
    const TWynikCli m = UruchomCli(
        {QStringLiteral("--root"), pusty.path(), QStringLiteral("calendar"), QStringLiteral("2026-03")});
    EXPECT_EQ(m.kod, 0) << m.bledy.toStdString();
    const QStringList linie = m.wyjscie.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 42);
    EXPECT_EQ(linie[0], QStringLiteral("1\t2026-02-23\t0\t0"));
    EXPECT_EQ(linie[6], QStringLiteral("7\t2026-03-01\t0\t0"));
    EXPECT_EQ(linie[41], QStringLiteral("42\t2026-04-05\t0\t0"));

    for (const char* zly : {"2026-13", "2026-1", "2026-12-01", "grudzień"}) {
        EXPECT_EQ(UruchomCli({QStringLiteral("--root"), pusty.path(), QStringLiteral("calendar"),
                              QString::fromUtf8(zly)})
                      .kod,
                  2)
            << zly;
    }
}

} // namespace
} // namespace merkat::test
