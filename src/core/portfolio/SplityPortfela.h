#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace merkat {

// The split list read once for a whole rebuild, answering as WspolczynnikSplitu answers (which
// reads the file on every call): the product of the factors of every split of the name (only
// a..z compared without case) dated on or after the day, factors below 1 left out, saturated at
// the largest 32-bit integer.
class TSplityPortfela {
public:
    struct TSplitDnia {
        double Data;
        int Wspolczynnik;
    };
    using TSplityNazwy = std::vector<TSplitDnia>;

    // Reads the split file; a missing file means no splits. Throws TBladWeWy when it exists but
    // cannot be read.
    explicit TSplityPortfela(const QString& sciezkaSplitow);

    // The splits of a (trimmed) name, or null when it has none.
    const TSplityNazwy* Splity(const QString& nazwa) const;
    static int Wspolczynnik(const TSplityNazwy* splity, double dzien);
    int Wspolczynnik(const QString& nazwa, double dzien) const { return Wspolczynnik(Splity(nazwa), dzien); }

private:
    QHash<QByteArray, TSplityNazwy> splity_;
};

} // namespace merkat
