#include "core/tools/Ustawienia.h"

#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace merkat {
namespace {

const QString Grupa = QStringLiteral("Ustawienia");
const QString KluczKopie = QStringLiteral("Automatyczne kopie zapasowe");
const QString KluczMinuty = QStringLiteral("AKZ co minut");
const QString KluczPodpowiedzi = QStringLiteral("Podpowiedzi");
const QString KluczTekst = QStringLiteral("Tekst na przyciskach");
const QString KluczMonitor = QStringLiteral("Monitor");

// QSettings hands back what was set in this run with its type, and text from the file otherwise.
std::optional<bool> CzytajLogiczna(const QSettings& s, const QString& klucz) {
    const QVariant v = s.value(klucz);
    if (v.typeId() == QMetaType::Bool) {
        return v.toBool();
    }
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString();
        if (t == QLatin1String("true")) {
            return true;
        }
        if (t == QLatin1String("false")) {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<int> CzytajCalkowita(const QSettings& s, const QString& klucz) {
    const QVariant v = s.value(klucz);
    bool ok = false;
    int w = 0;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
        w = v.toString().toInt(&ok);
        break;
    default:
        break;
    }
    return ok ? std::optional<int>(w) : std::nullopt;
}

// A desktop-entry Exec argument: quoted, with the characters the quoting reserves escaped, '%'
// doubled (field codes), then the value escapes of every string key.
QString ArgumentExec(const QString& sciezka) {
    QString w = QStringLiteral("\"");
    for (const QChar z : sciezka) {
        if (z == QLatin1Char('"') || z == QLatin1Char('`') || z == QLatin1Char('$') ||
            z == QLatin1Char('\\')) {
            w += QLatin1Char('\\');
        }
        w += z;
        if (z == QLatin1Char('%')) {
            w += QLatin1Char('%');
        }
    }
    return w + QLatin1Char('"');
}

QString WartoscWpisu(const QString& tekst) {
    QString w;
    for (const QChar z : tekst) {
        switch (z.unicode()) {
        case u'\\':
            w += QStringLiteral("\\\\");
            break;
        case u'\n':
            w += QStringLiteral("\\n");
            break;
        case u'\r':
            w += QStringLiteral("\\r");
            break;
        case u'\t':
            w += QStringLiteral("\\t");
            break;
        default:
            w += z;
        }
    }
    return w;
}

void ZapiszAutostart(const QString& katalogProgramu) {
    const QString plik = PlikAutostartu();
    if (!QDir().mkpath(QFileInfo(plik).absolutePath())) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć folderu %1").arg(QFileInfo(plik).absolutePath()));
    }
    ZapiszAtomowo(plik, TrescAutostartu(katalogProgramu).toUtf8());
}

} // namespace

TUstawienia CzytajUstawienia(QSettings& ustawienia, TDomyslneUstawien domyslne,
                             const TUstawienia& kontrolki) {
    if (ustawienia.status() != QSettings::NoError) {
        return kontrolki;
    }
    ustawienia.beginGroup(Grupa);
    TUstawienia u;
    u.AutomatyczneKopie = CzytajLogiczna(ustawienia, KluczKopie).value_or(true);
    u.AkzCoMinut = std::clamp(CzytajCalkowita(ustawienia, KluczMinuty).value_or(3), TUstawienia::MinMinut,
                              TUstawienia::MaksMinut);
    u.Podpowiedzi = CzytajLogiczna(ustawienia, KluczPodpowiedzi).value_or(true);
    u.TekstNaPrzyciskach =
        CzytajLogiczna(ustawienia, KluczTekst).value_or(domyslne == TDomyslneUstawien::Wypelnianie);
    const int monitor = CzytajCalkowita(ustawienia, KluczMonitor).value_or(TUstawienia::MonitorZProgramem);
    u.Monitor = monitor >= TUstawienia::MonitorNieUruchamiaj && monitor <= TUstawienia::MonitorZProgramem
                    ? monitor
                    : TUstawienia::MonitorZProgramem;
    ustawienia.endGroup();
    return u;
}

TUstawienia CzytajUstawienia(TDomyslneUstawien domyslne, const TUstawienia& kontrolki) {
    QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
    return CzytajUstawienia(s, domyslne, kontrolki);
}

bool ZapiszUstawienia(QSettings& ustawienia, const TUstawienia& u) {
    if (ustawienia.status() != QSettings::NoError || !ustawienia.isWritable()) {
        return false;
    }
    ustawienia.beginGroup(Grupa);
    ustawienia.setValue(KluczKopie, u.AutomatyczneKopie);
    ustawienia.setValue(KluczMinuty, u.AkzCoMinut);
    ustawienia.setValue(KluczPodpowiedzi, u.Podpowiedzi);
    ustawienia.setValue(KluczTekst, u.TekstNaPrzyciskach);
    ustawienia.setValue(KluczMonitor, u.Monitor);
    ustawienia.endGroup();
    ustawienia.sync();
    return ustawienia.status() == QSettings::NoError;
}

bool ZapiszUstawienia(const TUstawienia& u) {
    QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
    return ZapiszUstawienia(s, u);
}

void UruchomWTle(const QString& program, const QString& katalogRoboczy) {
    // The program outlives this one: it must not keep this one's terminal or output pipe open (a
    // shell pipe or a test runner reading it would wait for it to end).
    QProcess p;
    p.setProgram(program);
    p.setWorkingDirectory(katalogRoboczy);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.startDetached();
}

TStanPoUstawieniach ZastosujUstawienia(const TUstawienia& u, const QString& katalogProgramu,
                                       const TUruchomProgram& uruchom) {
    TStanPoUstawieniach stan;
    if (u.Monitor == TUstawienia::MonitorNieUruchamiaj) {
        const QString plik = PlikAutostartu();
        if (QFileInfo::exists(plik) && !QFile::remove(plik)) {
            stan.BladAutostartu = QStringLiteral("Nie można usunąć pliku %1").arg(plik);
        }
    } else if (u.Monitor == TUstawienia::MonitorZeStartemSystemu ||
               u.Monitor == TUstawienia::MonitorZProgramem) {
        uruchom(SciezkaMonitora(katalogProgramu), katalogProgramu);
        if (u.Monitor == TUstawienia::MonitorZeStartemSystemu) {
            try {
                ZapiszAutostart(katalogProgramu);
            } catch (const TBladWeWy& b) {
                stan.BladAutostartu = b.Tekst();
            }
        }
    }
    stan.KopieWlaczone = u.AutomatyczneKopie;
    stan.OkresKopiiMs = u.AkzCoMinut * 60000;
    stan.TekstNaPrzyciskach = u.TekstNaPrzyciskach;
    return stan;
}

bool MoznaEdytowacUstawienia(bool saOknaPotomne, IKomunikaty& komunikaty) {
    return !saOknaPotomne ||
           komunikaty.PytajTakNie(QStringLiteral("Program musi zamknąć wszystkie otwarte okna portfeli i "
                                                 "kursów!\rCzy zrobić to teraz?")) == mrYes;
}

QString SciezkaMonitora(const QString& katalogProgramu) {
    const QString wlasny = QDir(katalogProgramu).filePath(QStringLiteral("monitor"));
    if (QFileInfo::exists(wlasny) || QCoreApplication::instance() == nullptr) {
        return wlasny;
    }
    const QString obok =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("merkat-monitor"));
    return QFileInfo(obok).isExecutable() ? obok : wlasny;
}

QString PlikAutostartu() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation))
        .filePath(QStringLiteral("autostart/MonitorMK.desktop"));
}

QString TrescAutostartu(const QString& katalogProgramu) {
    const QString katalog = QDir(katalogProgramu).absolutePath();
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=MonitorMK\n"
                          "Comment=Merkat - MK organizer monitor\n"
                          "Exec=") +
           WartoscWpisu(ArgumentExec(SciezkaMonitora(katalog))) + QStringLiteral("\nPath=") +
           WartoscWpisu(katalog) + QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
}

} // namespace merkat
