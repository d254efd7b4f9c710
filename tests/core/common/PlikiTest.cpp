#include "core/common/Pliki.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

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

} // namespace
} // namespace merkat
