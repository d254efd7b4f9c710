// The source tree reads bottom-up: every include names its layer (core/, demo/, cli/, gui/), a
// layer includes only those below it, and the core's folders include each other one way only, in
// the order below. A new include against the order fails here with the file that made it.

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <iostream>

namespace merkat::test {
namespace {

const QString Zrodla = QStringLiteral(MERKAT_SOURCE_DIR "/src");

// Each layer of src/ with the layers its files may include. The core stands on nothing else; the
// generated demo data on the core alone, so the benchmarks and tests take it without a front end;
// the drawing of documents (QtGui, no widgets) on the core alone, so the command line prints what
// the windows print; the command line on those; the windows are the top.
const QMap<QString, QStringList>& Warstwy() {
    static const QMap<QString, QStringList> w = {
        {QStringLiteral("core"), {QStringLiteral("core")}},
        {QStringLiteral("demo"), {QStringLiteral("core"), QStringLiteral("demo")}},
        {QStringLiteral("render"), {QStringLiteral("core"), QStringLiteral("render")}},
        {QStringLiteral("charts"), {QStringLiteral("core"), QStringLiteral("charts")}},
        {QStringLiteral("cli"),
         {QStringLiteral("core"), QStringLiteral("demo"), QStringLiteral("render"), QStringLiteral("charts"),
          QStringLiteral("cli")}},
        {QStringLiteral("gui"),
         {QStringLiteral("core"), QStringLiteral("demo"), QStringLiteral("render"), QStringLiteral("charts"),
          QStringLiteral("cli"), QStringLiteral("gui")}},
        // The reminder monitor is a program of its own over the core.
        {QStringLiteral("monitor"), {QStringLiteral("core"), QStringLiteral("monitor")}},
    };
    return w;
}

// A folder may include the folders of lower levels and its own; nothing of its level or above.
const QMap<QString, int>& PoziomyRdzenia() {
    static const QMap<QString, int> p = {
        {QStringLiteral("common"), 0},    {QStringLiteral("fees"), 1},      {QStringLiteral("report"), 1},
        {QStringLiteral("tools"), 1},     {QStringLiteral("organizer"), 2}, {QStringLiteral("market"), 3},
        {QStringLiteral("portfolio"), 4}, {QStringLiteral("shell"), 5},     {QStringLiteral("import"), 6},
    };
    return p;
}

struct TWlaczenie {
    QString Plik; // relative to src/
    QString Cel;  // as written between the quotes
};

std::vector<TWlaczenie> Wlaczenia(const QString& podfolder) {
    static const QRegularExpression wzor(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                         QRegularExpression::MultilineOption);
    std::vector<TWlaczenie> w;
    QDirIterator it(Zrodla + QLatin1Char('/') + podfolder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
            continue;
        }
        const QString tresc = QString::fromUtf8(f.readAll());
        const QString plik = f.fileName().mid(Zrodla.size() + 1);
        for (auto m = wzor.globalMatch(tresc); m.hasNext();) {
            w.push_back({plik, m.next().captured(1)});
        }
    }
    return w;
}

TEST(Warstwy, EveryIncludeNamesItsLayer) {
    const std::vector<TWlaczenie> w = Wlaczenia(QString());
    ASSERT_FALSE(w.empty()) << "no sources under " << Zrodla.toStdString();
    for (const TWlaczenie& i : w) {
        // Generated moc files sit beside the build, not in a layer.
        if (i.Cel.endsWith(QLatin1String(".moc"))) {
            continue;
        }
        const QString skad = i.Plik.section(QLatin1Char('/'), 0, 0);
        const QString warstwa = i.Cel.section(QLatin1Char('/'), 0, 0);
        ASSERT_TRUE(Warstwy().contains(skad)) << "folder of src/ without a layer: " << i.Plik.toStdString();
        EXPECT_TRUE(i.Cel.contains(QLatin1Char('/')) && Warstwy().contains(warstwa))
            << i.Plik.toStdString() << " includes \"" << i.Cel.toStdString() << "\"";
        EXPECT_TRUE(QFile::exists(Zrodla + QLatin1Char('/') + i.Cel))
            << i.Plik.toStdString() << " includes \"" << i.Cel.toStdString() << "\", not in src/";
        EXPECT_TRUE(Warstwy().value(skad).contains(warstwa))
            << i.Plik.toStdString() << " includes \"" << i.Cel.toStdString() << "\", above its layer";
    }
}

TEST(Warstwy, CoreFoldersIncludeOneWay) {
    QMap<QString, QSet<QString>> graf;
    for (const TWlaczenie& i : Wlaczenia(QStringLiteral("core"))) {
        const QString z = i.Plik.section(QLatin1Char('/'), 1, 1);
        const QString do_ = i.Cel.section(QLatin1Char('/'), 1, 1);
        ASSERT_TRUE(PoziomyRdzenia().contains(z)) << "core folder without a level: " << z.toStdString();
        ASSERT_TRUE(PoziomyRdzenia().contains(do_)) << i.Plik.toStdString() << ": " << i.Cel.toStdString();
        if (z == do_) {
            continue;
        }
        graf[z].insert(do_);
        EXPECT_LT(PoziomyRdzenia().value(do_), PoziomyRdzenia().value(z))
            << i.Plik.toStdString() << " includes \"" << i.Cel.toStdString() << "\" against the order";
    }
    // The graph, for whoever reads the test's output.
    for (auto it = graf.cbegin(); it != graf.cend(); ++it) {
        QStringList cele(it.value().begin(), it.value().end());
        cele.sort();
        std::cout << "  " << it.key().toStdString() << " -> " << cele.join(QStringLiteral(", ")).toStdString()
                  << '\n';
    }
}

} // namespace
} // namespace merkat::test
