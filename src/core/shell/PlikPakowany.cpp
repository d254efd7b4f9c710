#include "core/shell/PlikPakowany.h"

#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace merkat {
namespace {

QString KatalogDanych(const QString& katalogProgramu) {
    return QDir(katalogProgramu).filePath(QStringLiteral("dane"));
}

// Delphi's Trim: characters up to the space go at both ends.
QString Przytnij(const QString& t) {
    qsizetype a = 0;
    qsizetype b = t.size();
    while (a < b && t[a].unicode() <= 0x20) {
        ++a;
    }
    while (b > a && t[b - 1].unicode() <= 0x20) {
        --b;
    }
    return t.mid(a, b - a);
}

QStringList ZapiszWpisyPlikuPakowanego(const QString& katalogProgramu, bool tylkoBaner) {
    const QString mk = SciezkaPlikuPakowanego(katalogProgramu);
    QString blad;
    std::vector<TWpisPaczki> wpisy = CzytajWpisyPaczkiZPliku(mk, 0, &blad);
    if (tylkoBaner) {
        std::erase_if(wpisy, [](const TWpisPaczki& w) {
            return Przytnij(w.Nazwa).toUpper() != QLatin1String("BANNER.SWF");
        });
    }
    QDir(katalogProgramu).mkpath(QStringLiteral("dane"));
    const QStringList zapisane = ZapiszWpisy(wpisy, KatalogDanych(katalogProgramu), mk);
    if (!blad.isEmpty()) {
        throw TBladWeWy(blad);
    }
    return zapisane;
}

} // namespace

const QStringList& PlikiPakowane() {
    static const QStringList lista = {
        QStringLiteral("Split.dat"),   QStringLiteral("pobr.dat"),       QStringLiteral("U_INFO.dat"),
        QStringLiteral("usr.dat"),     QStringLiteral("NDK.dat"),        QStringLiteral("baza.psw"),
        QStringLiteral("depozyt.tab"), QStringLiteral("asymilacje.txt"), QStringLiteral("serwinfo.dat"),
        QStringLiteral("banner.swf"),  QStringLiteral("pobrane.bnr"),
    };
    return lista;
}

QString SciezkaPlikuPakowanego(const QString& katalogProgramu) {
    return QDir(katalogProgramu).filePath(QStringLiteral("mk.dat"));
}

QStringList Spakuj(const QString& katalogProgramu) {
    const QDir dane(KatalogDanych(katalogProgramu));
    QByteArray paczka;
    QStringList spakowane;
    for (const QString& nazwa : PlikiPakowane()) {
        const QString sciezka = dane.filePath(nazwa);
        if (QFileInfo(sciezka).isFile()) {
            paczka += PiszWpisPaczki(nazwa, CzytajCalyPlik(sciezka));
            spakowane << nazwa;
        }
    }
    // Atomic: the loose files are deleted on the strength of this write.
    ZapiszAtomowo(SciezkaPlikuPakowanego(katalogProgramu), paczka);
    for (const QString& nazwa : spakowane) {
        // A file that cannot be deleted only stays loose; the next unpack replaces it.
        QFile::remove(dane.filePath(nazwa));
    }
    return spakowane;
}

QStringList Rozpakuj(const QString& katalogProgramu) {
    return ZapiszWpisyPlikuPakowanego(katalogProgramu, false);
}

QStringList RozpakujBaner(const QString& katalogProgramu) {
    return ZapiszWpisyPlikuPakowanego(katalogProgramu, true);
}

QStringList PrzygotujPlikPakowany(const QString& katalogProgramu) {
    if (!QFileInfo(SciezkaPlikuPakowanego(katalogProgramu)).isFile()) {
        Spakuj(katalogProgramu);
    }
    return Rozpakuj(katalogProgramu);
}

QStringList Przepakuj(const QString& katalogProgramu) {
    Spakuj(katalogProgramu);
    return Rozpakuj(katalogProgramu);
}

} // namespace merkat
