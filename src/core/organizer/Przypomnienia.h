#pragma once

#include "core/organizer/ListyOrganizera.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QTime>

#include <vector>

// What the reminder monitor announces from the user's entries: meetings and reminders of today
// shortly before their slot starts, and anniversaries of today's month and day from earlier years
// once on the day. It only reads the calendar list; nothing here writes a file.
namespace merkat {

// A meeting or a reminder is announced when its slot starts within this many minutes.
inline constexpr int MinutyPrzypomnienia = 15;
// Anniversaries are announced from the start of the day's first slot on: 06:00.
inline constexpr int GodzinaPoczatkuDnia = 6;

// One entry of dane/kalendarz.dat gathered from its N, W and T lines.
struct TWpisKalendarza {
    QDate Dzien;
    int Slot = -1;
    int Typ = -1;
    QString Temat;
    QString Tekst; // line breaks as CR LF
    bool operator==(const TWpisKalendarza&) const = default;
};

// Every entry of the list with a topic or a text, by day and slot. Lines of other names, of days
// that do not exist or of slots outside 0 to 35 are passed over.
std::vector<TWpisKalendarza> WpisyKalendarza(const TListaKalendarza& lista);

// When a slot starts on its day: 06:00 for slot 0 ... 23:30 for slot 35.
QTime PoczatekSlotu(int slot);

// Whether the entry is due at `teraz`: a reminder or a meeting of that day starting in 0 to 15
// minutes; an anniversary whose month and day are today's, of an earlier year, from 06:00 on.
bool NalezyPrzypomniec(const TWpisKalendarza& wpis, const QDateTime& teraz);

// The monitor's state: each entry is announced at most once a day.
class TPrzypomnienia {
public:
    void Ustaw(std::vector<TWpisKalendarza> wpisy) { wpisy_ = std::move(wpisy); }
    // The entries due at `teraz` that were not announced yet today; they count as announced now.
    std::vector<TWpisKalendarza> Sprawdz(const QDateTime& teraz);
    // The text of the notification: the type, the hour and the topic; the text below.
    static QString Tytul(const TWpisKalendarza& wpis);

private:
    std::vector<TWpisKalendarza> wpisy_;
    QDate dzien_;
    QSet<QString> pokazane_;
};

} // namespace merkat
