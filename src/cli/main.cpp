// merkat-cli: the program's core from the command line.

#include "cli/Cli.h"
#include "cli/PdfRaportu.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/shell/KatalogProgramu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

using namespace merkat;
using namespace merkat::cli;

namespace {

void Pomoc(QTextStream& out) {
    out << "usage: merkat-cli [--root DIR] [--yes] COMMAND ...\n"
           "       merkat-cli COMMAND --help\n"
           "       merkat-cli --help-all   (every command with its description)\n\n"
           "  --root DIR   the program root (default: $MERKAT_HOME, the executable's folder when it\n"
           "               holds dane/, else the per-user root $XDG_DATA_HOME/merkat)\n"
           "  --yes        answer every question yes (default: no)\n\ncommands:\n";
    for (const TPolecenie& p : Polecenia()) {
        out << "  " << QString::fromUtf8(p.skladnia).replace(QLatin1Char('\n'), QStringLiteral("\n  "))
            << "\n";
    }
}

// --help-all, the source of the manual page: the usage, the global options as --help gives them,
// then every command with its description under it.
void PomocPelna(QTextStream& out) {
    QString tekst;
    QTextStream t(&tekst);
    Pomoc(t);
    t.flush();
    const qsizetype opcje = tekst.indexOf(QStringLiteral("\n\n")) + 2;
    const qsizetype polecenia = tekst.indexOf(QStringLiteral("commands:\n"));
    out << "Usage: merkat-cli [--root DIR] [--yes] COMMAND ...\n\n"
           "The core of the Merkat portfolio manager from the command line, on the files of the program\n"
           "root. \"merkat-cli COMMAND --help\" shows the usage and the description of one command.\n\n"
        << tekst.mid(opcje, polecenia - opcje) << "Commands:\n";
    for (const TPolecenie& p : Polecenia()) {
        out << "  " << QString::fromUtf8(p.skladnia).replace(QLatin1Char('\n'), QStringLiteral("\n  "))
            << "\n      " << QString::fromUtf8(p.opis).replace(QLatin1Char('\n'), QStringLiteral("\n      "))
            << "\n";
    }
}

void PomocPolecenia(QTextStream& out, const TPolecenie& p) {
    out << "usage: merkat-cli [--root DIR] [--yes] "
        << QString::fromUtf8(p.skladnia)
               .replace(QLatin1Char('\n'), QStringLiteral("\n       merkat-cli ... "))
        << "\n\n"
        << QString::fromUtf8(p.opis) << "\n";
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing needs a GUI application: a report printed to PDF the fonts of one, a chart picture
    // (--png) the widgets Qt Charts draws with. Nothing is ever shown, so the offscreen platform
    // serves where no other is chosen; every other command runs on the core alone.
    const bool obrazy =
        std::any_of(argv + 1, argv + argc, [](const char* a) { return std::strcmp(a, "--png") == 0; });
    std::unique_ptr<QCoreApplication> app;
    if (obrazy || PotrzebujeRysowania(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Valdor"));
    QCoreApplication::setApplicationName(QStringLiteral("MK"));
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    QTextStream err(stderr);
    err.setEncoding(QStringConverter::Utf8);

    QStringList argumenty = QCoreApplication::arguments().mid(1);
    QString root;
    bool tak = false;
    try {
        // Global options stand before the command.
        while (!argumenty.isEmpty() && argumenty.first().startsWith(QStringLiteral("--"))) {
            const QString o = argumenty.takeFirst();
            if (o == QLatin1String("--root") && !argumenty.isEmpty()) {
                root = argumenty.takeFirst();
            } else if (o == QLatin1String("--yes")) {
                tak = true;
            } else if (o == QLatin1String("--help")) {
                Pomoc(out);
                return WyjscieOk;
            } else if (o == QLatin1String("--help-all")) {
                PomocPelna(out);
                return WyjscieOk;
            } else {
                throw TBladUzycia{QStringLiteral("nieznana opcja %1").arg(o)};
            }
        }
    } catch (const TBladUzycia& b) {
        err << "merkat-cli: " << b.tekst << "\n";
        Pomoc(err);
        return WyjscieUzycie;
    }
    if (argumenty.isEmpty()) {
        Pomoc(err);
        return WyjscieUzycie;
    }
    const QString pierwsze = argumenty.first();
    const TPolecenie* polecenie = ZnajdzPolecenie(argumenty);
    if (polecenie == nullptr) {
        err << "merkat-cli: nieznane polecenie " << pierwsze << "\n";
        Pomoc(err);
        return WyjscieUzycie;
    }
    if (argumenty.contains(QStringLiteral("--help"))) {
        PomocPolecenia(out, *polecenie);
        return WyjscieOk;
    }

    TKomunikatyKonsoli komunikaty(tak);
    TKontekst kontekst{root.isEmpty() ? UstalKatalogProgramu(QCoreApplication::applicationDirPath()) : root,
                       komunikaty, out};
    try {
        const int wynik = polecenie->uruchom(kontekst, argumenty);
        out.flush();
        return wynik;
    } catch (const TBladUzycia& b) {
        out.flush();
        err << "merkat-cli " << QString::fromUtf8(polecenie->nazwa) << ": " << b.tekst << "\n";
        PomocPolecenia(err, *polecenie);
        return WyjscieUzycie;
    } catch (const std::exception& e) {
        // What no operation handled: the application-wide handler's report.
        out.flush();
        komunikaty.PokazBlad(TekstBleduWewnetrznego(QString::fromUtf8(e.what())), QStringLiteral("MK001"));
        return WyjscieBlad;
    }
}
