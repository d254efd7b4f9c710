#include "core/shell/OpcjeProgramu.h"

#include <algorithm>
#include <array>

namespace merkat {
namespace {

// The options Qt's application object takes for itself (-style fusion, -platform xcb...), with
// one dash or two, the value after them or after "=": passed over here, Qt reads them.
constexpr std::array OpcjeQtZWartoscia{"platform",        "platformpluginpath",
                                       "platformtheme",   "plugin",
                                       "qwindowgeometry", "geometry",
                                       "qwindowtitle",    "title",
                                       "qwindowicon",     "icon",
                                       "display",         "name",
                                       "style",           "stylesheet",
                                       "session",         "qmljsdebugger"};
constexpr std::array OpcjeQtBezWartosci{"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

bool JestWsrod(const auto& lista, const QString& nazwa) {
    return std::any_of(lista.begin(), lista.end(), [&](const char* o) { return nazwa == QLatin1String(o); });
}

} // namespace

QString PomocProgramu() {
    return QStringLiteral(
        "Usage: merkat [--demo] [--organizer]\n"
        "\n"
        "Merkat - MK: portfolios of a private investor on the Warsaw stock exchange, valued against\n"
        "a local database of daily quotes. The windows are in Polish.\n"
        "\n"
        "  --demo       start on your own copy of the demo installation, made from the installed\n"
        "               demo the first time ($XDG_DATA_HOME/merkat-demo); the demo user is logged\n"
        "               in without a question (his password is demo)\n"
        "  --organizer  show the organizer once logged in; when the program runs already, ask it to\n"
        "               show its organizer and end (the organizer monitor starts it so)\n"
        "  --help       show this text and end\n"
        "  --version    show the version and end\n"
        "\n"
        "Qt's own options (-style NAME, -platform NAME, -reverse...) are taken as well.\n"
        "\n"
        "The program root, the folder of dane/ and tmp/, is $MERKAT_HOME when set, else the\n"
        "executable's folder when it holds dane/ (a portable installation), else\n"
        "$XDG_DATA_HOME/merkat (~/.local/share/merkat), made from the installed skeleton on the\n"
        "first start, which then asks for the user's name and password.\n"
        "\n"
        "See also merkat-cli(1), the same core from the command line.\n");
}

TOpcjeProgramu CzytajOpcjeProgramu(const QStringList& argumenty, const QString& wersja) {
    TOpcjeProgramu o;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("--help") &&
            a != QLatin1String("--version") && a != QLatin1String("--demo") &&
            a != QLatin1String("--organizer")) {
            QString nazwa = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
            const qsizetype rowna = nazwa.indexOf(QLatin1Char('='));
            if (rowna >= 0) {
                nazwa.truncate(rowna);
            }
            if (JestWsrod(OpcjeQtZWartoscia, nazwa)) {
                i += rowna >= 0 ? 0 : 1;
                continue;
            }
            if (rowna < 0 && JestWsrod(OpcjeQtBezWartosci, nazwa)) {
                continue;
            }
        }
        if (a == QLatin1String("--demo")) {
            o.Demo = true;
        } else if (a == QLatin1String("--organizer")) {
            o.Organizer = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            return {.Koniec = true, .KodWyjscia = 0, .Tekst = PomocProgramu()};
        } else if (a == QLatin1String("--version")) {
            return {.Koniec = true, .KodWyjscia = 0, .Tekst = QStringLiteral("merkat %1\n").arg(wersja)};
        } else {
            return {.Koniec = true,
                    .KodWyjscia = 2,
                    .Tekst = QStringLiteral("merkat: nieznana opcja %1\n\n").arg(a) + PomocProgramu()};
        }
    }
    return o;
}

} // namespace merkat
