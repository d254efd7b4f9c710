#include "cli/Cli.h"
#include "core/shell/Kodowanie.h"

#include <QFileInfo>

namespace merkat::cli {
namespace {

struct TArgumentyKodowania {
    QString klucz;
    QString zrodlo;
    QString cel;
};

TArgumentyKodowania Argumenty(const QStringList& argumenty) {
    QStringList a = argumenty;
    TArgumentyKodowania w;
    w.klucz = WezOpcje(a, QStringLiteral("--key"));
    if (w.klucz.isEmpty()) {
        throw TBladUzycia{QStringLiteral("podaj niepusty klucz --key")};
    }
    if (a.size() != 2) {
        throw TBladUzycia{QStringLiteral("oczekiwano plików IN i OUT")};
    }
    w.zrodlo = a[0];
    w.cel = a[1];
    return w;
}

int Scramble(TKontekst&, const QStringList& argumenty) {
    const TArgumentyKodowania a = Argumenty(argumenty);
    KodujPlik(a.zrodlo, a.cel, a.klucz);
    return WyjscieOk;
}

int Unscramble(TKontekst& k, const QStringList& argumenty) {
    const TArgumentyKodowania a = Argumenty(argumenty);
    if (!QFileInfo(a.zrodlo).isFile()) {
        k.Komunikaty.PokazInfo(QStringLiteral("Nie ma pliku %1").arg(a.zrodlo));
        return WyjscieBlad;
    }
    if (!DekodujPlik(a.zrodlo, a.cel, a.klucz)) {
        k.Komunikaty.PokazInfo(QStringLiteral("Nagłówek pliku %1 nie pasuje do klucza").arg(a.zrodlo));
        return WyjscieBlad;
    }
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"scramble", "scramble --key KEY IN OUT",
     "Writes the scrambled form of IN to OUT (KodujPlik): the 3-byte check header, then the content XORed "
     "with the key.\nThe program's keys: \"Q7wRt.xLm2\" (dane/usr.dat), \"QX\" (dane/pobr.dat).",
     Scramble},
    {"unscramble", "unscramble --key KEY IN OUT",
     "Writes the plain content of the scrambled IN to OUT (DekodujPlik). Exit 1 when IN is missing or its "
     "header does not match the key (OUT is then left empty).",
     Unscramble},
});

} // namespace
} // namespace merkat::cli
