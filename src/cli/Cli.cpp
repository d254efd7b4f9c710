#include "cli/Cli.h"

#include <QTextStream>

#include <array>
#include <charconv>
#include <cstdio>

namespace merkat::cli {
namespace {

QString Linie(QString tekst) {
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return tekst;
}

void NaStderr(const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace

void TKomunikatyKonsoli::PokazBlad(const QString& tekst, const QString& numer) {
    ++bledy_;
    NaStderr(QStringLiteral("error ") + Linie(numer) + QStringLiteral(": ") + Linie(tekst));
}

void TKomunikatyKonsoli::PokazInfo(const QString& tekst) { NaStderr(QStringLiteral("info: ") + Linie(tekst)); }

int TKomunikatyKonsoli::PytajTakNie(const QString& tekst) {
    NaStderr(QStringLiteral("question: ") + Linie(tekst) + (zawszeTak_ ? QStringLiteral(" -> tak") : QStringLiteral(" -> nie")));
    return zawszeTak_ ? mrYes : mrNo;
}

int TKomunikatyKonsoli::PytajTakNieAnuluj(const QString& tekst) { return PytajTakNie(tekst); }

QString WezOpcje(QStringList& argumenty, const QString& nazwa) {
    const qsizetype i = argumenty.indexOf(nazwa);
    if (i < 0) {
        return {};
    }
    if (i + 1 >= argumenty.size()) {
        throw TBladUzycia{QStringLiteral("opcja %1 wymaga wartości").arg(nazwa)};
    }
    const QString w = argumenty[i + 1];
    argumenty.remove(i, 2);
    return w;
}

bool WezFlage(QStringList& argumenty, const QString& nazwa) { return argumenty.removeAll(nazwa) > 0; }

double LiczbaArgumentu(const QString& tekst) {
    std::string s = tekst.trimmed().toStdString();
    for (char& z : s) {
        if (z == ',') {
            z = '.';
        }
    }
    double w = 0;
    const char* p = s.data();
    if (!s.empty() && *p == '+') {
        ++p;
    }
    const auto r = std::from_chars(p, s.data() + s.size(), w);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        throw TBladUzycia{QStringLiteral("to nie jest liczba: %1").arg(tekst)};
    }
    return w;
}

std::span<const TPolecenie> Polecenia() {
    static const std::array Lista = {
        TPolecenie{"portfolio",
                   "portfolio dump FILE.prt\n"
                   "portfolio resave IN.prt OUT.prt\n"
                   "portfolio header FILE.prt [--rtf OUT.rtf]",
                   "dump: the file as JSON; resave: load and save again; header: the header report",
                   PoleceniePortfolio},
        TPolecenie{"commission", "commission (--table FILE.prw | --linear RATE) --kind A|O|F|W AMOUNT...",
                   "the commission of each amount (contracts for F): AMOUNT<TAB>commission", PolecenieCommission},
    };
    return Lista;
}

} // namespace merkat::cli
