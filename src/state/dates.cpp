/*
 * Converts between date text and `DateRecord` by formats made of tokens. `getTimeTable` reads each
 * field at its token's place, `getDate` normalizes a record and replaces the tokens, and
 * `shownDate` chains the two.
 */
#include "state/dates.h"

#include <QLocale>

#include <array>

namespace kob {
namespace {

QString padded(int number, int digits)
{
    return QString::number(number).rightJustified(digits, '0');
}

} // namespace

DateRecord DateRecord::of(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

// Counts on from 1 January, so an excess carries over: month 14 of 2023 is 13 months on, in
// February 2024. A year below 1 counts as 1.
DateRecord DateRecord::normalized() const
{
    // In UTC, where no hour is skipped or repeated.
    const QDate date = QDate(std::max(year, 1), 1, 1).addMonths(month - 1).addDays(day - 1);
    return of(date.startOfDay(Qt::UTC).addSecs((hour * 60 + min) * 60 + sec));
}

DateRecord getTimeTable(const QString& data, const QString& format, const DateRecord& now)
{
    // With each token as long as its digits, a place in the picture is a place in the data.
    const QString picture = QString(format).replace("min", "ii").replace("sec", "ss");
    // In "aaaa-mm-dd hh:ii:ss" the token "ii" stands at place 14, where "2024-05-07 09:30:00" has
    // "30". Past the end of shorter data the piece is empty and the fallback holds.
    const auto field = [&](const QString& token, int fallback) {
        const qsizetype place = picture.indexOf(token);
        bool isNumber = false;
        const int number = place < 0 ? 0 : data.mid(place, token.size()).toInt(&isNumber);
        return isNumber ? number : fallback;
    };
    return {field("aaaa", now.year), field("mm", now.month), field("dd", now.day),
            field("hh", now.hour),   field("ii", now.min),   field("ss", now.sec)};
}

QString getDate(const DateRecord& date, QString format)
{
    const DateRecord t = date.normalized();
    // "dd" goes before "d", which would otherwise replace each half of it: day 5 would read "55".
    return format.replace("aaaa", padded(t.year, 4))
        .replace("mm", padded(t.month, 2))
        .replace("MM", monthName(t.month).left(3))
        .replace("dd", padded(t.day, 2))
        .replace("d", QString::number(t.day))
        .replace("hh", padded(t.hour, 2))
        .replace("min", padded(t.min, 2))
        .replace("sec", padded(t.sec, 2));
}

QString shownDate(const QString& stored, const QString& format)
{
    // The empty record makes unreadable fields 0, so a missing time reads as midnight.
    const DateRecord date = getTimeTable(stored, kStoredDateTime, {});
    return date.year > 0 && date.month > 0 && date.day > 0 ? getDate(date, format) : QString();
}

bool isYearBisestile(int year)
{
    return year % 100 == 0 ? year % 400 == 0 : year % 4 == 0;
}

int daysInMonth(int year, int month)
{
    constexpr std::array kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isYearBisestile(year) ? 29 : kDays.at(month - 1);
}

QString monthName(int month)
{
    return QLocale::c().monthName(month);
}

} // namespace kob
