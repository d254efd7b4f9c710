#include "core/shell/DaneProgramu.h"

#include "core/common/Cp1250.h"
#include "core/common/Komunikaty.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/shell/Kodowanie.h"
#include "core/shell/PlikPakowany.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace merkat {
namespace {

QString SciezkaListyBanerow(const QString& katalogProgramu) {
    return QDir(katalogProgramu).filePath(QStringLiteral("dane/pobrane.bnr"));
}

// Runs one step; what it throws is shown as the application-wide handler would show it.
template <typename F> bool Krok(IKomunikaty& komunikaty, F&& krok) {
    try {
        krok();
        return true;
    } catch (const std::exception& e) {
        komunikaty.PokazBlad(TekstBleduWewnetrznego(QString::fromUtf8(e.what())), NumerBleduWewnetrznego());
        return false;
    }
}

} // namespace

TDaneStartu PrzygotujDaneProgramu(const QString& katalogProgramu, IKomunikaty& komunikaty) {
    TDaneStartu d;
    d.PierwszeUruchomienie = !QFileInfo(SciezkaPlikuPakowanego(katalogProgramu)).isFile();
    Krok(komunikaty, [&] { PrzygotujPlikPakowany(katalogProgramu); });
    Krok(komunikaty, [&] { d.Banery = WczytajListeBanerow(katalogProgramu); });
    Krok(komunikaty, [&] { d.Proxy = WczytajProxy(katalogProgramu); });
    Krok(komunikaty, [&] { d.ListaDni = DekodujListeDni(katalogProgramu); });
    return d;
}

void OproznijTmp(const QString& katalogProgramu) {
    const QDir tmp(QDir(katalogProgramu).filePath(QStringLiteral("tmp")));
    if (!tmp.exists()) {
        return;
    }
    const QStringList pliki = tmp.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& p : pliki) {
        QFile::remove(tmp.filePath(p));
    }
}

QStringList ZapiszDaneProgramu(const QString& katalogProgramu, const QStringList& banery,
                               IKomunikaty& komunikaty) {
    if (QFileInfo(SciezkaPlikuPakowanego(katalogProgramu)).isFile()) {
        Krok(komunikaty, [&] { RozpakujBaner(katalogProgramu); });
    }
    Krok(komunikaty, [&] { ZapiszListeBanerow(katalogProgramu, banery); });
    QStringList spakowane;
    Krok(komunikaty, [&] { spakowane = Spakuj(katalogProgramu); });
    return spakowane;
}

QStringList WczytajListeBanerow(const QString& katalogProgramu) {
    const QString sciezka = SciezkaListyBanerow(katalogProgramu);
    if (!QFileInfo(sciezka).isFile()) {
        return {};
    }
    QString tekst = ZCp1250(CzytajCalyPlik(sciezka));
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linie = tekst.split(QLatin1Char('\n'));
    if (linie.last().isEmpty()) {
        linie.removeLast();
    }
    return linie;
}

void ZapiszListeBanerow(const QString& katalogProgramu, const QStringList& banery) {
    QString tekst;
    for (const QString& b : banery) {
        tekst += b + QStringLiteral("\r\n");
    }
    QDir(katalogProgramu).mkpath(QStringLiteral("dane"));
    ZapiszAtomowo(SciezkaListyBanerow(katalogProgramu), DoCp1250(tekst));
}

bool ZapiszKopieZapasowa(TPlikPortfela& portfel, const QString& sciezkaPortfela,
                         const QString& katalogProgramu) {
    const QString kopie = QDir(katalogProgramu).filePath(QStringLiteral("dane/kopie"));
    // The folder belongs to the installation, but without it every tick would fail.
    if (!QDir().mkpath(kopie)) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć katalogu %1").arg(kopie));
    }
    return portfel.Zapisz(QDir(kopie).filePath(QFileInfo(sciezkaPortfela).fileName()));
}

} // namespace merkat
