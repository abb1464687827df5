#pragma once

#include <QDateTime>

#include <optional>

namespace kob {

// A date format is literal text with the tokens aaaa (year), mm (month), MM (its English abbreviation),
// dd (day), d (day without a leading zero), hh, min and sec.
constexpr auto kStoredDateTime = "aaaa-mm-dd hh:min:sec";
constexpr auto kStoredDate = "aaaa-mm-dd";
constexpr auto kShownDateTime = "d MM aaaa - hh:min";
constexpr auto kShownDate = "d MM aaaa";

/// A date and time as a wall clock shows them, with no time zone. A field may be out of range.
struct DateRecord {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;

    [[nodiscard]] static DateRecord of(const QDateTime& moment);
    /// The same moment with every field in range: 31 April becomes 1 May.
    [[nodiscard]] DateRecord normalized() const;

    bool operator==(const DateRecord&) const = default;
};

/// Reads `data` by the places that `format` gives its fields. A field that the format lacks, or that
/// does not read as a number, keeps its value of `now`.
[[nodiscard]] DateRecord getTimeTable(const QString& data, const QString& format, const DateRecord& now);

/// Writes the date in a format.
[[nodiscard]] QString getDate(const DateRecord& date, QString format);

/// A stored date, with or without a time, in a format for the screen. Empty if it holds no date, as ""
/// and the server's "0000-00-00" do.
[[nodiscard]] QString shownDate(const QString& stored, const QString& format);

[[nodiscard]] bool isYearBisestile(int year);
[[nodiscard]] int daysInMonth(int year, int month);
/// In English, whatever the device's language. `month` is 1 to 12.
[[nodiscard]] QString monthName(int month);

} // namespace kob
