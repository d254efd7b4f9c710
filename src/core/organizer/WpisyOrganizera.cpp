#include "core/organizer/WpisyOrganizera.h"

#include <QDir>
#include <QLocale>

#include <array>

namespace merkat {
namespace {

constexpr int PierwszaMinuta = 6 * 60;
constexpr int DlugoscSlotu = 30;

QString Godzina(int minuty) {
    minuty %= 24 * 60;
    return QStringLiteral("%1:%2")
        .arg(minuty / 60, 2, 10, QLatin1Char('0'))
        .arg(minuty % 60, 2, 10, QLatin1Char('0'));
}

const std::array<const char*, LiczbaTypowWpisu> NazwyTypow = {"INFORMACJA", "PRZYPOMNIENIE", "ROCZNICA",
                                                              "SPOTKANIE"};

} // namespace

bool PoprawnySlot(int slot) {
    return slot >= 0 && slot < LiczbaSlotow;
}

QString OpisSlotu(int slot) {
    if (!PoprawnySlot(slot)) {
        return {};
    }
    const int od = PierwszaMinuta + slot * DlugoscSlotu;
    return Godzina(od) + QStringLiteral(" - ") + Godzina(od + DlugoscSlotu);
}

int SlotGodziny(const QString& godzina) {
    for (int n = 0; n < LiczbaSlotow; ++n) {
        if (OpisSlotu(n).left(5) == godzina) {
            return n;
        }
    }
    return -1;
}

bool SlotPozaGodzinamiSesji(int slot) {
    const int godzina = OpisSlotu(slot).left(2).toInt();
    return godzina < 8 || godzina >= 20;
}

QString NazwaTypu(int typ) {
    if (typ < 0 || typ >= LiczbaTypowWpisu) {
        return {};
    }
    return QString::fromLatin1(NazwyTypow[static_cast<std::size_t>(typ)]);
}

int TypZTekstu(const QString& tekst) {
    for (int typ = 0; typ < LiczbaTypowWpisu; ++typ) {
        if (tekst == QString::number(typ) || tekst.compare(NazwaTypu(typ), Qt::CaseInsensitive) == 0) {
            return typ;
        }
    }
    return -1;
}

QString DzienKlucza(const QDate& dzien) {
    return dzien.toString(QStringLiteral("yyyyMMdd"));
}

QString NazwaWpisu(const QDate& dzien, int slot, char litera) {
    return QLatin1Char('[') + DzienKlucza(dzien) + QLatin1Char('_') + QString::number(slot) +
           QLatin1Char(litera) + QLatin1Char(']');
}

QString KluczWpisu(const QDate& dzien, int slot) {
    return DzienKlucza(dzien) + QLatin1Char('_') + QString::number(slot);
}

QString KluczWiadomosciDnia(const QDate& dzien) {
    return DzienKlucza(dzien) + QStringLiteral("_K");
}

QString KluczPrzeczytanej(const QDate& dzien, const QString& tytul) {
    return dzien.toString(QStringLiteral("yyyy-MM-dd")) + tytul;
}

QDate DzienZNazwyWiadomosci(const QString& nazwaPliku) {
    const QString d = nazwaPliku.left(8);
    if (d.size() != 8) {
        return {};
    }
    for (const QChar z : d) {
        if (z < QLatin1Char('0') || z > QLatin1Char('9')) {
            return {};
        }
    }
    return QDate::fromString(d, QStringLiteral("yyyyMMdd"));
}

QString SciezkaWiadomosci(const QString& katalogProgramu, const QDate& dzien) {
    return QDir(katalogProgramu)
        .filePath(QStringLiteral("dane/news/") + DzienKlucza(dzien) + QStringLiteral(".dat"));
}

QString TekstZZapisu(const QString& zapisany) {
    QString w = zapisany;
    w.replace(QChar(11), QStringLiteral("\r\n"));
    return w;
}

QString TekstDoZapisu(const QString& tekst) {
    QString w;
    w.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        if (z == QLatin1Char('\r')) {
            w += QChar(11);
            if (i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
        } else if (z == QLatin1Char('\n')) {
            w += QChar(11);
        } else {
            w += z;
        }
    }
    return w;
}

bool ZnakDozwolonyWTemacie(QChar znak) {
    return znak != QLatin1Char('|');
}

QString TematDoZapisu(const QString& temat) {
    QString w;
    w.reserve(temat.size());
    for (qsizetype i = 0; i < temat.size(); ++i) {
        const QChar z = temat[i];
        if (z == QLatin1Char('\r') || z == QLatin1Char('\n')) {
            if (z == QLatin1Char('\r') && i + 1 < temat.size() && temat[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            w += QLatin1Char(' ');
        } else if (ZnakDozwolonyWTemacie(z)) {
            w += z;
        }
    }
    return w;
}

QString TekstDnia(const QDate& dzien) {
    const QLocale pl(QLocale::Polish);
    return pl.dayName(dzien.dayOfWeek()) + QStringLiteral(", ") + QString::number(dzien.day()) +
           QLatin1Char(' ') + pl.monthName(dzien.month()) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(dzien.year(), 4, 10, QLatin1Char('0')) + QStringLiteral(" r.");
}

QString NaglowekDnia(const QDate& dzien) {
    return QStringLiteral("DZIEŃ: ") + TekstDnia(dzien);
}

QString Podpowiedz(const QString& tekst) {
    if (tekst.size() <= DlugoscPodpowiedzi) {
        return tekst;
    }
    return tekst.left(DlugoscPodpowiedzi) + QStringLiteral("...");
}

} // namespace merkat
