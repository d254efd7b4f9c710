#include "gui/shell/PoleceniaGlowne.h"

#include "gui/shell/OknoPortfela.h"

#include <QHash>

namespace merkat::gui {
namespace {

// Filled while the program's files load, before main() runs: function-local statics, so the
// order in which the files load does not matter.
std::vector<TPolecenieGlowne>& Polecenia() {
    static std::vector<TPolecenieGlowne> p;
    return p;
}

QHash<QString, TUtworzOkno>& Okna() {
    static QHash<QString, TUtworzOkno> o;
    return o;
}

TUtworzOknoPortfela& Portfela() {
    static TUtworzOknoPortfela o;
    return o;
}

} // namespace

bool RejestrujPoleceniaGlowne(std::initializer_list<TPolecenieGlowne> polecenia) {
    Polecenia().insert(Polecenia().end(), polecenia.begin(), polecenia.end());
    return true;
}

const std::vector<TPolecenieGlowne>& PoleceniaGlowne() {
    return Polecenia();
}

bool RejestrujOknoProgramu(const char* nazwa, TUtworzOkno utworz) {
    Okna().insert(QString::fromLatin1(nazwa), std::move(utworz));
    return true;
}

const QStringList& KolejnoscOkien() {
    static const QStringList k = {
        QStringLiteral("TLoginForm"),
        QStringLiteral("TInfoForm"),
        QStringLiteral("TFormDodajPapier"),
        QStringLiteral("TWybPortfForm"),
        QStringLiteral("TFormNazwa"),
        QStringLiteral("TWyborDlg"),
        QStringLiteral("TFormBaza"),
        QStringLiteral("TYesNoBottomDlg"),
        QStringLiteral("TYesNoCancelBottomDlg"),
        QStringLiteral("TUstRapDlg"),
        QStringLiteral("TPasswordDlgWer"),
        QStringLiteral("TPytKurDlg"),
        QStringLiteral("TFormKalkPopUp"),
        QStringLiteral("TFormSplit"),
        QStringLiteral("TFormInformacjaWWW"),
        QStringLiteral("TFormOp"),
        QStringLiteral("TFormArchiwe"),
        QStringLiteral("TFormKalendarz"),
        QStringLiteral("TFormOrganizer"),
        QStringLiteral("TFormDInfo"),
        QStringLiteral("TFormCzekaj"),
        QStringLiteral("TFormKonwersja"),
        QStringLiteral("TFormClean"),
        QStringLiteral("TFormUstawienia"),
        QStringLiteral("TFormReklama"),
        QStringLiteral("TFormAktualizuj"),
        QStringLiteral("TOkDlg"),
        QStringLiteral("TErrorDlg"),
    };
    return k;
}

std::vector<TUtworzOkno> OknaDoUtworzenia() {
    std::vector<TUtworzOkno> w;
    for (const QString& nazwa : KolejnoscOkien()) {
        const auto o = Okna().constFind(nazwa);
        if (o != Okna().cend()) {
            w.push_back(*o);
        }
    }
    return w;
}

bool RejestrujOknoPortfela(TUtworzOknoPortfela utworz) {
    Portfela() = std::move(utworz);
    return true;
}

const TUtworzOknoPortfela& OknoPortfela() {
    return Portfela();
}

} // namespace merkat::gui
