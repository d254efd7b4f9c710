#include "cli/Cli.h"

#include <QTextStream>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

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

void TKomunikatyKonsoli::PokazInfo(const QString& tekst) {
    NaStderr(QStringLiteral("info: ") + Linie(tekst));
}

int TKomunikatyKonsoli::PytajTakNie(const QString& tekst) {
    NaStderr(QStringLiteral("question: ") + Linie(tekst) +
             (zawszeTak_ ? QStringLiteral(" -> tak") : QStringLiteral(" -> nie")));
    return zawszeTak_ ? mrYes : mrNo;
}

int TKomunikatyKonsoli::PytajTakNieAnuluj(const QString& tekst) {
    return PytajTakNie(tekst);
}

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

bool WezFlage(QStringList& argumenty, const QString& nazwa) {
    return argumenty.removeAll(nazwa) > 0;
}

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

namespace {
std::vector<TPolecenie>& Rejestr() {
    static std::vector<TPolecenie> rejestr;
    return rejestr;
}
} // namespace

bool RejestrujPolecenia(std::initializer_list<TPolecenie> polecenia) {
    for (const TPolecenie& p : polecenia) {
        Rejestr().push_back(p);
    }
    return true;
}

std::vector<TPolecenie> Polecenia() {
    std::vector<TPolecenie> w = Rejestr();
    std::sort(w.begin(), w.end(),
              [](const TPolecenie& a, const TPolecenie& b) { return std::strcmp(a.nazwa, b.nazwa) < 0; });
    return w;
}

const TPolecenie* ZnajdzPolecenie(QStringList& argumenty) {
    const TPolecenie* znalezione = nullptr;
    int slow = 0;
    for (const TPolecenie& p : Rejestr()) {
        const QStringList czesci = QString::fromUtf8(p.nazwa).split(QLatin1Char(' '));
        if (czesci.size() > argumenty.size() || czesci.size() <= slow) {
            continue;
        }
        if (argumenty.mid(0, czesci.size()) == czesci) {
            znalezione = &p;
            slow = static_cast<int>(czesci.size());
        }
    }
    argumenty.remove(0, slow);
    return znalezione;
}

} // namespace merkat::cli
