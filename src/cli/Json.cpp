#include "cli/Json.h"

#include "core/common/Daty.h"
#include "core/common/Liczby.h"

#include <cmath>

namespace merkat::cli {
namespace {

QString Cytuj(const QString& t) {
    QString w = QStringLiteral("\"");
    for (const QChar z : t) {
        switch (z.unicode()) {
        case '"':
            w += QStringLiteral("\\\"");
            break;
        case '\\':
            w += QStringLiteral("\\\\");
            break;
        case '\n':
            w += QStringLiteral("\\n");
            break;
        case '\r':
            w += QStringLiteral("\\r");
            break;
        case '\t':
            w += QStringLiteral("\\t");
            break;
        default:
            if (z.unicode() < 0x20) {
                w += QStringLiteral("\\u%1").arg(z.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                w += z;
            }
        }
    }
    return w + QLatin1Char('"');
}

} // namespace

void TJson::Wciecie() {
    wynik_ += QLatin1Char('\n') + QString(static_cast<qsizetype>(pierwszy_.size()) * 2, QLatin1Char(' '));
}

void TJson::Klucz(const QString& klucz) {
    if (!pierwszy_.empty()) {
        if (!pierwszy_.back()) {
            wynik_ += QLatin1Char(',');
        }
        pierwszy_.back() = false;
        Wciecie();
    }
    if (!klucz.isEmpty()) {
        wynik_ += Cytuj(klucz) + QStringLiteral(": ");
    }
}

TJson& TJson::Obiekt() {
    Klucz({});
    wynik_ += QLatin1Char('{');
    pierwszy_.push_back(true);
    return *this;
}

TJson& TJson::KoniecObiektu() {
    const bool pusty = pierwszy_.back();
    pierwszy_.pop_back();
    if (!pusty) {
        Wciecie();
    }
    wynik_ += QLatin1Char('}');
    return *this;
}

TJson& TJson::Tablica(const QString& klucz) {
    Klucz(klucz);
    wynik_ += QLatin1Char('[');
    pierwszy_.push_back(true);
    return *this;
}

TJson& TJson::KoniecTablicy() {
    const bool pusty = pierwszy_.back();
    pierwszy_.pop_back();
    if (!pusty) {
        Wciecie();
    }
    wynik_ += QLatin1Char(']');
    return *this;
}

TJson& TJson::Tekst(const QString& klucz, const QString& wartosc) {
    Klucz(klucz);
    wynik_ += Cytuj(wartosc);
    return *this;
}

TJson& TJson::Liczba(const QString& klucz, double wartosc) {
    Klucz(klucz);
    if (!std::isfinite(wartosc)) {
        wynik_ += QStringLiteral("null");
        return *this;
    }
    wynik_ += LiczbaNajkrotszaZKropka(wartosc);
    return *this;
}

TJson& TJson::Calkowita(const QString& klucz, long long wartosc) {
    Klucz(klucz);
    wynik_ += QString::number(wartosc);
    return *this;
}

TJson& TJson::Data(const QString& klucz, double dni) {
    const QString t = TekstDaty(dni);
    if (t.isEmpty()) {
        Klucz(klucz);
        wynik_ += QStringLiteral("null");
        return *this;
    }
    return Tekst(klucz, t);
}

} // namespace merkat::cli
