#include "core/shell/Logowanie.h"

#include "core/common/Cp1250.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"
#include "core/shell/PlikPakowany.h"

#include <QDir>
#include <QFileInfo>

#include <sodium.h>

#include <stdexcept>

namespace merkat {
namespace {

const QString PrefiksNazwy = QStringLiteral("Login name: ");
const QString PrefiksHasla = QStringLiteral("Password: ");
const QString NiePytajTekst = QStringLiteral("NIE_PYTAJ");

void InicjujSodium() {
    static const int wynik = sodium_init();
    if (wynik < 0) {
        throw std::runtime_error("nie można zainicjować biblioteki libsodium");
    }
}

bool JestHashem(const QString& tekst) {
    return tekst.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)) ||
           tekst.startsWith(QLatin1String(crypto_pwhash_argon2i_STRPREFIX));
}

// The check costs what the stored hash asks for ("$argon2id$v=19$m=65536,t=2,p=1$..."): a damaged
// or planted user file must not make the login take hours or gigabytes. The program writes hashes
// with the interactive limits; a cost above the moderate limits of the algorithm is refused.
bool KosztDopuszczalny(const QByteArray& hash) {
    const bool id = hash.startsWith(crypto_pwhash_argon2id_STRPREFIX);
    const qulonglong maksPamieci =
        id ? crypto_pwhash_argon2id_MEMLIMIT_MODERATE : crypto_pwhash_argon2i_MEMLIMIT_MODERATE;
    const qulonglong maksPrzebiegow =
        id ? crypto_pwhash_argon2id_OPSLIMIT_MODERATE : crypto_pwhash_argon2i_OPSLIMIT_MODERATE;
    for (const QByteArray& pole : hash.split('$')) {
        // The field is exactly "m=M,t=T,p=P", as the library reads it.
        const QList<QByteArray> p = pole.split(',');
        if (p.size() != 3 || !p[0].startsWith("m=") || !p[1].startsWith("t=") || !p[2].startsWith("p=")) {
            continue;
        }
        bool okM = false;
        bool okT = false;
        const qulonglong m = p[0].mid(2).toULongLong(&okM); // kibibytes
        const qulonglong t = p[1].mid(2).toULongLong(&okT);
        return okM && okT && m <= maksPamieci / 1024 && t <= maksPrzebiegow;
    }
    return false;
}

// The pack file may still carry the older user file packed at the end of the last run. Its entry
// gets the rewritten file too, so that the password in the clear leaves the disk now, not at the
// next shutdown (a crash before that would keep it). A pack that does not read whole is left to
// the shutdown, which writes it anew from the loose files.
void ZastapWPaczce(const QString& katalogProgramu, const QByteArray& plikUzytkownika) {
    const QString mk = SciezkaPlikuPakowanego(katalogProgramu);
    if (!QFileInfo(mk).isFile()) {
        return;
    }
    QString blad;
    std::vector<TWpisPaczki> wpisy = CzytajWpisyPaczkiZPliku(mk, 0, &blad);
    if (!blad.isEmpty()) {
        return;
    }
    bool zastapiony = false;
    QByteArray paczka;
    for (TWpisPaczki& w : wpisy) {
        if (w.Nazwa == QLatin1String("usr.dat")) {
            w.Dane = plikUzytkownika;
            zastapiony = true;
        }
        paczka += PiszWpisPaczki(w.Nazwa, w.Dane);
    }
    if (zastapiony) {
        ZapiszAtomowo(mk, paczka);
    }
}

} // namespace

QString HashHasla(const QString& haslo) {
    InicjujSodium();
    const QByteArray b = haslo.toUtf8();
    char wynik[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(wynik, b.constData(), static_cast<unsigned long long>(b.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("brak pamięci na skrót hasła");
    }
    return QString::fromLatin1(wynik);
}

bool SprawdzHaslo(const QString& hash, const QString& haslo) {
    InicjujSodium();
    const QByteArray h = hash.toLatin1();
    if (!JestHashem(hash) || h.size() >= crypto_pwhash_STRBYTES || !KosztDopuszczalny(h)) {
        return false;
    }
    const QByteArray b = haslo.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), b.constData(),
                                    static_cast<unsigned long long>(b.size())) == 0;
}

TPlikUzytkownika TPlikUzytkownika::ZBajtow(const QByteArray& tresc) {
    TPlikUzytkownika p;
    if (tresc.isEmpty()) {
        return p;
    }
    p.Linie = ZCp1250(tresc).split(QLatin1Char('\n'));
    if (p.Linie.last().isEmpty()) {
        p.Linie.removeLast(); // the line end of the last line
    }
    for (QString& l : p.Linie) {
        if (l.endsWith(QLatin1Char('\r'))) {
            l.chop(1);
        }
    }
    return p;
}

QByteArray TPlikUzytkownika::DoBajtow() const {
    QString t;
    for (const QString& l : Linie) {
        t += l + QStringLiteral("\r\n");
    }
    return DoCp1250(t);
}

QString TPlikUzytkownika::Linia(int numer) const {
    return numer >= 1 && numer <= Linie.size() ? Linie[numer - 1] : QString();
}

QString TPlikUzytkownika::Uzytkownik() const {
    return Linia(1).mid(PrefiksNazwy.size());
}

bool TPlikUzytkownika::NiePytaj() const {
    return Linia(2).trimmed() == NiePytajTekst;
}

bool TPlikUzytkownika::HasloJawne() const {
    const QString l = Linia(3);
    return l.startsWith(PrefiksHasla) && !JestHashem(l.mid(PrefiksHasla.size()));
}

bool TPlikUzytkownika::Pasuje(const QString& uzytkownik, const QString& haslo) const {
    if (Linia(1) != PrefiksNazwy + uzytkownik || !Linia(3).startsWith(PrefiksHasla)) {
        return false;
    }
    if (HasloJawne()) {
        return Linia(3) == PrefiksHasla + haslo;
    }
    return SprawdzHaslo(Linia(3).mid(PrefiksHasla.size()), haslo);
}

TPlikUzytkownika TPlikUzytkownika::Nowy(const QString& uzytkownik, bool niePytaj, const QString& haslo) {
    TPlikUzytkownika p;
    p.Linie = QStringList{PrefiksNazwy + uzytkownik, niePytaj ? NiePytajTekst : QStringLiteral("PYTAJ"),
                          PrefiksHasla + HashHasla(haslo)};
    return p;
}

void TPlikUzytkownika::ZahaszujHaslo() {
    if (HasloJawne()) {
        Linie[2] = PrefiksHasla + HashHasla(Linie[2].mid(PrefiksHasla.size()));
    }
}

TLogowanie::TLogowanie(const QString& katalogProgramu, IKomunikaty& komunikaty, const QString& klucz)
    : katalog_(katalogProgramu), komunikaty_(komunikaty), klucz_(klucz) {}

QString TLogowanie::SciezkaPliku() const {
    return QDir(katalog_).filePath(QStringLiteral("dane/usr.dat"));
}

QString TLogowanie::SciezkaKopiiJawnej() const {
    return QDir(katalog_).filePath(QStringLiteral("tmp/usr.dat"));
}

TPlikUzytkownika TLogowanie::CzytajPlik() {
    QDir(katalog_).mkpath(QStringLiteral("tmp"));
    // Unscrambled in memory, so that an older file's password never reaches the plain copy.
    const std::optional<QByteArray> tresc = DekodujBajty(CzytajCalyPlik(SciezkaPliku()), DoCp1250(klucz_));
    if (!tresc) {
        // A header that does not match: an empty copy, a name that stays empty, no password accepted.
        ZapiszAtomowo(SciezkaKopiiJawnej(), QByteArray());
        return {};
    }
    TPlikUzytkownika plik = TPlikUzytkownika::ZBajtow(*tresc);
    if (plik.HasloJawne()) {
        plik.ZahaszujHaslo();
        ZapiszPlik(plik);
        ZastapWPaczce(katalog_, CzytajCalyPlik(SciezkaPliku()));
    } else {
        ZapiszAtomowo(SciezkaKopiiJawnej(), *tresc);
    }
    return plik;
}

void TLogowanie::ZapiszPlik(const TPlikUzytkownika& plik) {
    QDir(katalog_).mkpath(QStringLiteral("tmp"));
    QDir(katalog_).mkpath(QStringLiteral("dane"));
    ZapiszAtomowo(SciezkaKopiiJawnej(), plik.DoBajtow());
    KodujPlik(SciezkaKopiiJawnej(), SciezkaPliku(), klucz_);
}

bool TLogowanie::Rozpocznij() {
    if (!QFileInfo(SciezkaPliku()).isFile()) {
        return false;
    }
    const TPlikUzytkownika plik = CzytajPlik();
    uzytkownik_ = plik.Uzytkownik();
    return plik.NiePytaj();
}

TLogowanie::TWynik TLogowanie::Zatwierdz(const QString& uzytkownik, const QString& haslo, bool niePytaj) {
    uzytkownik_ = uzytkownik;
    niePytaj_ = niePytaj;
    // A line break would split the name's line, and a character outside Windows-1250 would be
    // stored as '?': either name could never log in again.
    const bool nazwaZapisywalna = !uzytkownik.contains(QLatin1Char('\r')) &&
                                  !uzytkownik.contains(QLatin1Char('\n')) && MiesciSieWCp1250(uzytkownik);
    if (nazwaZapisywalna && QFileInfo(SciezkaPliku()).isFile()) {
        if (CzytajPlik().Pasuje(uzytkownik, haslo)) {
            ZapiszPlik(TPlikUzytkownika::Nowy(uzytkownik, niePytaj, haslo));
            return TWynik::Zalogowano;
        }
    } else if (nazwaZapisywalna) {
        haslo_ = haslo;
        return TWynik::Weryfikacja;
    }
    komunikaty_.PokazInfo(QStringLiteral("Niewłaściwe hasło!"));
    return TWynik::Odmowa;
}

bool TLogowanie::ZatwierdzWeryfikacje(const QString& hasloA, const QString& hasloB) {
    if (hasloA != hasloB) {
        return false;
    }
    ZapiszPlik(TPlikUzytkownika::Nowy(uzytkownik_, niePytaj_, haslo_));
    haslo_.clear();
    return true;
}

bool Zaloguj(TLogowanie& logowanie, const TOknaLogowania& okna) {
    if (logowanie.Rozpocznij()) {
        return true;
    }
    for (;;) {
        QString uzytkownik = logowanie.Uzytkownik();
        QString haslo;
        bool niePytaj = false;
        if (!okna.Logowanie(uzytkownik, haslo, niePytaj)) {
            return false;
        }
        switch (logowanie.Zatwierdz(uzytkownik, haslo, niePytaj)) {
        case TLogowanie::TWynik::Zalogowano:
            return true;
        case TLogowanie::TWynik::Odmowa:
            break;
        case TLogowanie::TWynik::Weryfikacja:
            for (;;) {
                QString hasloA = haslo;
                QString hasloB;
                if (!okna.Weryfikacja(hasloA, hasloB)) {
                    return false;
                }
                if (logowanie.ZatwierdzWeryfikacje(hasloA, hasloB)) {
                    return true;
                }
            }
        }
    }
}

} // namespace merkat
