#include "core/import/ImportPakiety.h"

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"
#include "core/import/ImportListaDni.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace merkat {
namespace {

bool SameCyfry(const QString& t) {
    return std::all_of(t.begin(), t.end(),
                       [](QChar z) { return z >= QLatin1Char('0') && z <= QLatin1Char('9'); });
}

} // namespace

QString PodpisPakietu(const QByteArray& naglowek) {
    const QString rok = ZCp1250(naglowek.mid(2, 4));
    const QString miesiac = ZCp1250(naglowek.mid(6, 2));
    const QString dzien = ZCp1250(naglowek.mid(8, 2));
    QString podpis = rok + QLatin1Char('-') + miesiac + QLatin1Char('-') + dzien;
    if (rok.size() == 4 && miesiac.size() == 2 && dzien.size() == 2 && SameCyfry(rok + miesiac + dzien)) {
        const QDate data(rok.toInt(), miesiac.toInt(), dzien.toInt());
        if (data.isValid()) {
            podpis +=
                QStringLiteral(" (") + QLocale(QLocale::Polish).dayName(data.dayOfWeek()) + QLatin1Char(')');
        }
    }
    return podpis;
}

std::optional<QString> CzytajPodpisPakietu(const QString& sciezka) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray naglowek = plik.read(DlugoscNaglowkaPakietu);
    if (naglowek.size() != DlugoscNaglowkaPakietu || naglowek[0] != ZnacznikPakietu) {
        return std::nullopt;
    }
    return PodpisPakietu(naglowek);
}

std::vector<TPakiet> ListujPakiety(const QString& folder, const TListaDni& listaDni, const TPostep& postep) {
    const QDir dir(folder);
    const QStringList pliki =
        dir.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    std::vector<TPakiet> pakiety;
    for (qsizetype i = 0; i < pliki.size(); ++i) {
        const QString sciezka = QFileInfo(dir.filePath(pliki[i])).absoluteFilePath();
        const std::optional<QString> podpis = CzytajPodpisPakietu(sciezka);
        if (podpis && !listaDni.Zawiera(DzienZNazwy(pliki[i]))) {
            pakiety.push_back({*podpis, sciezka});
        }
        if (postep && !postep(i + 1, pliki.size())) {
            break;
        }
    }
    std::stable_sort(pakiety.begin(), pakiety.end(), [](const TPakiet& a, const TPakiet& b) {
        return a.Podpis.compare(b.Podpis, Qt::CaseInsensitive) < 0;
    });
    return pakiety;
}

QStringList RozpakujPakiet(const QString& sciezka, const QString& katalogBz) {
    if (!QDir().mkpath(katalogBz)) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć katalogu %1").arg(katalogBz));
    }
    // A file that ends inside its header holds no entries (the header is skipped, then the end of
    // the file is reached); anything after the header must be whole entries.
    std::vector<TWpisPaczki> wpisy;
    if (QFileInfo(sciezka).size() > PoczatekWpisowPakietu) {
        wpisy = CzytajWpisyPaczkiZPliku(sciezka, PoczatekWpisowPakietu);
    } else if (!QFileInfo(sciezka).isFile()) {
        throw TBladWeWy(QStringLiteral("Nie można otworzyć pliku %1").arg(sciezka));
    }
    return ZapiszWpisy(wpisy, katalogBz, sciezka);
}

} // namespace merkat
