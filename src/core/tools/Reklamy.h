#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace merkat {

class IKomunikaty;

// One message of dane/pic/other/: its text file (identifier, headline, optional seconds, optional
// "READED" marker) and its content file of the same name with the extension .swf.
struct TReklama {
    QString Identyfikator;
    QString Naglowek;
    QString Sciezka; // the text file
    // Seconds the row must still stay selected; also the index of its state picture. Unread while
    // above 0; -1 and below has no picture.
    int Odliczanie = 0;

    bool Nieprzeczytana() const { return Odliczanie > 0; }
    // The text file's path with its last three characters replaced by "swf".
    QString SciezkaTresci() const;
};

// The countdown of a message from the lines of its text file, and whether it counts as new.
struct TStanReklamy {
    int Odliczanie = 0;
    bool Nowa = false;
};
TStanReklamy StanReklamy(const QStringList& linie);

// The message list of the advertising window. The window's one-second timer calls Tik for the
// selected row; the list owns no widget and no timer.
class TReklamy {
public:
    enum class TWynikTiku {
        Nic,         // no row selected, or its countdown already below 0
        Odliczono,   // the countdown went down
        Przeczytana, // it reached 0: the file now carries "READED"; redraw and enable "Usuń"
    };

    // Reads every *.txt of `katalogReklam` (name order, letter case ignored). Throws TBladWeWy when
    // a file cannot be read; the list is then unchanged.
    void Przeladuj(const QString& katalogReklam);
    const std::vector<TReklama>& Wiersze() const { return wiersze_; }
    bool HasNew() const { return hasNew_; }
    bool SaNieprzeczytane() const;

    // One timer step for the row `wybrany` (-1: none). When marking the file read fails, the
    // countdown stays as it was, so the next tick tries again.
    TWynikTiku Tik(int wybrany);

    // Only a read row (countdown 0 or less) can be deleted.
    bool MoznaUsunac(int wiersz) const;
    // After the question, deletes the row's two files and the row. Returns the row to select next
    // (-1 when the list is empty), or nothing when nothing was deleted (an unread row, the answer
    // no, or a text file that could not be removed).
    std::optional<int> Usun(int wiersz, IKomunikaty& komunikaty);

    // What the browser pane shows for the row `wybrany` (-1: none).
    QString Strona(int wybrany) const;
    // Closing is refused, with the message, while any row is unread.
    bool MoznaZamknac(IKomunikaty& komunikaty) const;

private:
    QString katalog_;
    std::vector<TReklama> wiersze_;
    bool hasNew_ = false;
};

// The folder of the messages below the program root.
QString KatalogReklam(const QString& katalogProgramu);

} // namespace merkat
