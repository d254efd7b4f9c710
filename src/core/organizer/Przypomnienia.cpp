#include "core/organizer/Przypomnienia.h"

#include "core/organizer/WpisyOrganizera.h"

#include <QMap>
#include <QRegularExpression>

#include <utility>

namespace merkat {

std::vector<TWpisKalendarza> WpisyKalendarza(const TListaKalendarza& lista) {
    static const QRegularExpression nazwa(QStringLiteral("^\\[(\\d{8})_(\\d{1,2})([NWT])\\]$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QMap<std::pair<QDate, int>, TWpisKalendarza> wpisy;
    QSet<QString> widziane;
    for (const QString& linia : lista.Linie()) {
        const qsizetype rowna = linia.indexOf(QLatin1Char('='));
        if (rowna < 0) {
            continue;
        }
        const QRegularExpressionMatch m = nazwa.match(linia.left(rowna));
        if (!m.hasMatch()) {
            continue;
        }
        const QDate dzien = QDate::fromString(m.captured(1), QStringLiteral("yyyyMMdd"));
        const int slot = m.captured(2).toInt();
        if (!dzien.isValid() || !PoprawnySlot(slot)) {
            continue;
        }
        // The first line of a name counts, as the organizer looks names up.
        const QString klucz = linia.left(rowna).toUpper();
        if (widziane.contains(klucz)) {
            continue;
        }
        widziane.insert(klucz);
        TWpisKalendarza& w = wpisy[{dzien, slot}];
        w.Dzien = dzien;
        w.Slot = slot;
        const QString wartosc = linia.mid(rowna + 1);
        switch (m.captured(3).toUpper().at(0).toLatin1()) {
        case 'N':
            w.Temat = wartosc;
            break;
        case 'W':
            w.Tekst = TekstZZapisu(wartosc);
            break;
        default: {
            bool ok = false;
            const int typ = wartosc.trimmed().toInt(&ok);
            w.Typ = ok ? typ : -1;
        }
        }
    }
    std::vector<TWpisKalendarza> w;
    for (const TWpisKalendarza& wpis : std::as_const(wpisy)) {
        if (!wpis.Temat.trimmed().isEmpty() || !wpis.Tekst.trimmed().isEmpty()) {
            w.push_back(wpis);
        }
    }
    return w;
}

QTime PoczatekSlotu(int slot) {
    return PoprawnySlot(slot) ? QTime(GodzinaPoczatkuDnia, 0).addSecs(slot * 30 * 60) : QTime();
}

bool NalezyPrzypomniec(const TWpisKalendarza& wpis, const QDateTime& teraz) {
    const QDate dzis = teraz.date();
    switch (wpis.Typ) {
    case 1:   // PRZYPOMNIENIE
    case 3: { // SPOTKANIE
        if (wpis.Dzien != dzis) {
            return false;
        }
        const int doPoczatku = teraz.time().secsTo(PoczatekSlotu(wpis.Slot));
        return doPoczatku >= 0 && doPoczatku <= MinutyPrzypomnienia * 60;
    }
    case 2: // ROCZNICA
        return wpis.Dzien.year() < dzis.year() && wpis.Dzien.month() == dzis.month() &&
               wpis.Dzien.day() == dzis.day() && teraz.time() >= QTime(GodzinaPoczatkuDnia, 0);
    default:
        return false;
    }
}

std::vector<TWpisKalendarza> TPrzypomnienia::Sprawdz(const QDateTime& teraz) {
    if (teraz.date() != dzien_) {
        dzien_ = teraz.date();
        pokazane_.clear();
    }
    std::vector<TWpisKalendarza> w;
    for (const TWpisKalendarza& wpis : wpisy_) {
        const QString klucz = KluczWpisu(wpis.Dzien, wpis.Slot);
        if (!pokazane_.contains(klucz) && NalezyPrzypomniec(wpis, teraz)) {
            pokazane_.insert(klucz);
            w.push_back(wpis);
        }
    }
    return w;
}

QString TPrzypomnienia::Tytul(const TWpisKalendarza& wpis) {
    return NazwaTypu(wpis.Typ) + QStringLiteral(" ") +
           PoczatekSlotu(wpis.Slot).toString(QStringLiteral("HH:mm")) + QStringLiteral(": ") + wpis.Temat;
}

} // namespace merkat
