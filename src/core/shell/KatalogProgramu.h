#pragma once

#include <QString>
#include <QStringList>

// Which folder a run of the program takes as its root (the folder of dane/ and tmp/), and the
// first start that makes it.
namespace merkat {

// What the choice of the root depends on, read from the process by OtoczenieProcesu and given
// whole by the tests.
struct TOtoczenieStartu {
    QString ZmiennaMerkatHome; // $MERKAT_HOME, empty when unset
    QString KatalogAplikacji;  // the executable's folder
    QString DaneUzytkownika;   // the per-user data folder: $XDG_DATA_HOME, else ~/.local/share
    // The folders of the program's shared files (the skeleton root and the demo), in the order
    // they are tried: the install tree's share/merkat beside the executable, then any given.
    QStringList MiejscaUdostepnione;
    bool Demo = false; // `merkat --demo`
};

enum class TRodzajKatalogu {
    Zmienna,     // $MERKAT_HOME
    Przenosny,   // the executable's folder holds dane/: a portable installation
    Uzytkownika, // $XDG_DATA_HOME/merkat
    Demo,        // the user's own copy of the demo, $XDG_DATA_HOME/merkat-demo
};

struct TKatalogStartu {
    QString Katalog;
    TRodzajKatalogu Rodzaj = TRodzajKatalogu::Uzytkownika;
    // Only where the program makes the root itself (the per-user root and the demo copy): the
    // installed folder it is copied from when it holds no root yet. Empty for the per-user root
    // when no skeleton is installed (it is then written by ZapiszSzkielet); for the demo copy when
    // no demo is installed (UtworzKatalogStartu then fails).
    QString Wzor;
    bool Tworzony = false; // the program makes this root when it is missing
};

// The rule: `--demo` takes the user's copy of the demo; else $MERKAT_HOME when set; else the
// executable's folder when it holds dane/; else the per-user root.
TKatalogStartu UstalKatalogStartu(const TOtoczenieStartu& otoczenie);

// Where the build that made the program put its executables and its shared files. A program run
// from there (not an installed copy) tries those shared files after the install tree's.
struct TBudowa {
    QString KatalogWykonywalnych;
    QString Udostepnione;
};

// The environment of this process.
TOtoczenieStartu OtoczenieProcesu(const QString& katalogAplikacji, bool demo = false,
                                  const TBudowa& budowa = {});

// The running executable's folder while no application object exists yet (which gives it as
// QCoreApplication::applicationDirPath()); empty where the system does not tell.
QString KatalogWykonywalnegoProcesu();

// The root of merkat-cli and of every run without `--demo`.
QString UstalKatalogProgramu(const QString& katalogAplikacji);

// A folder holds a program root once it has dane/ or the pack file mk.dat.
bool MaKatalogProgramu(const QString& katalog);

// The first start: a root the program makes (Tworzony) that holds no root yet is filled from its
// pattern, or written by ZapiszSzkielet when a per-user root has none. The copy is made beside
// the root and moved in with dane/ last, so a start cut short leaves no half root that a later
// start would take as made. Files already there are kept; copies are writable by their owner
// even when the installed files are not. Returns true when the root was made now; throws
// TBladWeWy when it cannot be (no demo installed, a folder or file that cannot be written).
bool UtworzKatalogStartu(const TKatalogStartu& katalog);

} // namespace merkat
