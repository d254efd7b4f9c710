#include "core/safety/WejsciaFuzz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace merkat::test {

const std::vector<TCelFuzz>& CeleFuzz() {
    static const std::vector<TCelFuzz> cele = {
        {"portfel", FuzzPortfel},
        {"tabela", FuzzTabela},
        {"depozyty", FuzzDepozyty},
        {"split", FuzzSplit},
        {"wgpw", FuzzWgpw},
        {"odsetki", FuzzOdsetki},
        {"nominaly", FuzzNominaly},
        {"eksport", FuzzEksport},
        {"zakres", FuzzZakres},
        {"dzien", FuzzDzien},
        {"paczka", FuzzPaczka},
        {"pakiet", FuzzPakiet},
        {"import", FuzzImport},
        {"notowania", FuzzNotowania},
        {"mk", FuzzMk},
        {"archiwum", FuzzArchiwum},
        {"kodowanie", FuzzKodowanie},
        {"uzytkownik", FuzzUzytkownik},
        {"organizer", FuzzOrganizer},
        {"wiadomosci", FuzzWiadomosci},
        {"rtf", FuzzRtf},
        {"reklamy", FuzzReklamy},
        {"ustawienia", FuzzUstawienia},
    };
    return cele;
}

const TCelFuzz* ZnajdzCelFuzz(std::string_view nazwa) {
    for (const TCelFuzz& c : CeleFuzz()) {
        if (nazwa == c.Nazwa) {
            return &c;
        }
    }
    return nullptr;
}

QList<QByteArray> CzesciWejscia(const QByteArray& dane, int ile) {
    const QByteArray separator(SeparatorCzesci.data(), static_cast<qsizetype>(SeparatorCzesci.size()));
    QList<QByteArray> czesci;
    qsizetype od = 0;
    while (czesci.size() + 1 < ile) {
        const qsizetype koniec = dane.indexOf(separator, od);
        if (koniec < 0) {
            break;
        }
        czesci << dane.mid(od, koniec - od);
        od = koniec + separator.size();
    }
    czesci << dane.mid(od);
    while (czesci.size() < ile) {
        czesci << QByteArray();
    }
    return czesci;
}

QByteArray ZlozCzesci(const QList<QByteArray>& czesci) {
    const QByteArray separator(SeparatorCzesci.data(), static_cast<qsizetype>(SeparatorCzesci.size()));
    return czesci.join(separator);
}

void Wymagaj(bool warunek, const char* co) {
    if (!warunek) {
        std::fprintf(stderr, "Naruszona własność: %s\n", co);
        std::fflush(stderr);
        std::abort();
    }
}

namespace {

QTemporaryDir& KatalogProcesu() {
    static QTemporaryDir katalog;
    return katalog;
}

} // namespace

QString NowyKatalogFuzz() {
    const QString root = KatalogProcesu().filePath(QStringLiteral("root"));
    QDir(root).removeRecursively();
    // A stray file beside the root (a write that escaped an earlier input) goes too, so one
    // escape is reported once, by the input that made it.
    const QDir proces(KatalogProcesu().path());
    for (const QFileInfo& i : proces.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (i.isDir()) {
            QDir(i.filePath()).removeRecursively();
        } else {
            QFile::remove(i.filePath());
        }
    }
    Wymagaj(QDir().mkpath(root), "katalog wejścia");
    return root;
}

bool NicPozaKatalogiem() {
    return QDir(KatalogProcesu().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) ==
           QStringList{QStringLiteral("root")};
}

void ZapiszPlikFuzz(const QString& katalog, const QString& sciezka, const QByteArray& dane) {
    const QString pelna = QDir(katalog).filePath(sciezka);
    QDir().mkpath(QFileInfo(pelna).absolutePath());
    QFile f(pelna);
    Wymagaj(f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size(), "zapis pliku wejścia");
}

QByteArray CzytajPlikFuzz(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace merkat::test
