#pragma once

#include "core/shell/Kodowanie.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace merkat {

class IKomunikaty;

// The plain user file (tmp/usr.dat), text lines ending in CR LF:
//   "Login name: " + user name
//   "PYTAJ" (ask for the password at start-up) or "NIE_PYTAJ"
//   "Password: " + a crypto_pwhash_str hash of the password
// Further lines are ignored. A file whose third line holds the password itself (the older form)
// is rewritten with its hash as soon as it is read, so no password stays readable on disk.
struct TPlikUzytkownika {
    QStringList Linie;

    static TPlikUzytkownika ZBajtow(const QByteArray& tresc); // Windows-1250 text
    QByteArray DoBajtow() const;

    // Line 1 without its first 12 characters (the length of "Login name: ").
    QString Uzytkownik() const;
    // Line 2, trimmed, is "NIE_PYTAJ".
    bool NiePytaj() const;
    // Line 1 is "Login name: " + `uzytkownik` and line 3 holds the hash of `haslo` (exact, case-sensitive).
    bool Pasuje(const QString& uzytkownik, const QString& haslo) const;
    // Line 3 is "Password: " followed by something that is not a password hash.
    bool HasloJawne() const;

    static TPlikUzytkownika Nowy(const QString& uzytkownik, bool niePytaj, const QString& haslo);
    // Replaces a password stored in the clear by its hash; other lines stay.
    void ZahaszujHaslo();

    QString Linia(int numer) const; // from 1; empty beyond the end
};

// A crypto_pwhash_str hash of the password's UTF-8 bytes (interactive limits, so a login takes a
// fraction of a second), and its check.
QString HashHasla(const QString& haslo);
bool SprawdzHaslo(const QString& hash, const QString& haslo);

// The login decision of start-up, without its windows. The login window and the verification
// window drive it:
//   Rozpocznij()            true: "NIE_PYTAJ" is stored, the login has succeeded without a question
//   Zatwierdz(...)          the login window was confirmed with OK
//   ZatwierdzWeryfikacje()  the verification window (first start) was confirmed with OK
// Uzytkownik() is the text of the login window's user field: pre-filled from the user file, then
// whatever the user confirmed; the new-portfolio wizard takes it as owner.
class TLogowanie {
public:
    enum class TWynik {
        Zalogowano,  // the user file has been written
        Weryfikacja, // first start: show the verification window, its first field pre-filled
        Odmowa,      // "Niewłaściwe hasło!" has been shown; show the login window again
    };

    TLogowanie(const QString& katalogProgramu, IKomunikaty& komunikaty,
               const QString& klucz = WczytajKlucze().Uzytkownika);

    bool Rozpocznij();
    const QString& Uzytkownik() const { return uzytkownik_; }
    TWynik Zatwierdz(const QString& uzytkownik, const QString& haslo, bool niePytaj);
    // True when the two fields agree: the user file is written with the login window's password
    // (the verification only confirms it) and the login has succeeded. False: show the window again.
    bool ZatwierdzWeryfikacje(const QString& hasloA, const QString& hasloB);

    QString SciezkaPliku() const;       // dane/usr.dat
    QString SciezkaKopiiJawnej() const; // tmp/usr.dat

private:
    // Unscrambles dane/usr.dat (converting an older file), leaving its plain copy in tmp/.
    TPlikUzytkownika CzytajPlik();
    void ZapiszPlik(const TPlikUzytkownika& plik);

    QString katalog_;
    IKomunikaty& komunikaty_;
    QString klucz_;
    QString uzytkownik_;
    QString haslo_; // the login window's password while the verification window is open
    bool niePytaj_ = false;
};

// The two windows of the login, as the caller shows them.
struct TOknaLogowania {
    // The login window with the user field pre-filled; false unless confirmed with OK.
    std::function<bool(QString& uzytkownik, QString& haslo, bool& niePytaj)> Logowanie;
    // The verification window with its first field pre-filled and the second empty; false when
    // cancelled.
    std::function<bool(QString& hasloA, QString& hasloB)> Weryfikacja;
};

// The whole login of start-up: returns whether the program goes on. The number of attempts is
// not limited; cancelling either window ends the login with false.
bool Zaloguj(TLogowanie& logowanie, const TOknaLogowania& okna);

} // namespace merkat
