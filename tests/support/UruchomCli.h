#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace merkat::test {

struct TWynikCli {
    int kod = -1;
    QString wyjscie; // stdout, UTF-8
    QString bledy;   // stderr, UTF-8
};

// Runs merkat-cli with the arguments (and optionally bytes on stdin) and waits for it.
TWynikCli UruchomCli(const QStringList& argumenty, const QByteArray& wejscie = {});

// The text of a golden file below tests/cli/golden. With MERKAT_UPDATE_GOLDEN=1 in the
// environment, `aktualny` is first written as the new golden text (review the diff before committing).
QString ZlotyPlik(const QString& nazwa, const QString& aktualny = {});

} // namespace merkat::test
