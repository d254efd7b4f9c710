#pragma once

#include <QString>
#include <QStringList>

namespace merkat {

// One of the portfolio window's lists of operation names: sorted, letter case ignored both in
// the order and in telling names apart, no name twice.
class TListaNazw {
public:
    // Adds the trimmed name at its place; nothing when it is already there. True when added.
    bool Dodaj(const QString& nazwa);
    // The trimmed name is in the list (letter case ignored).
    bool Zawiera(const QString& nazwa) const;
    const QStringList& Nazwy() const { return nazwy_; }
    void Wyczysc() { nazwy_.clear(); }

private:
    QStringList nazwy_;
};

} // namespace merkat
