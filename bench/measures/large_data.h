#pragma once

#include <QJsonObject>

namespace kob::bench {

// The server's lists at the size of a large operator, each grown from the sample list that it is given.

constexpr auto kLargeTypeId = "300";
/// The place of the one inspection of that type, by which its card is found.
constexpr auto kLargeInspectionPlace = "Whole site";
constexpr auto kFirstGroup = "GROUP 1";
constexpr auto kLongCategory = "Five hundred files";
constexpr auto kShortCategory = "Fifty files";
constexpr auto kLargeBook = "Complete Safety Manual";
constexpr auto kLargeBookId = "400";

/// Adds a type of 300 questions in 10 groups.
[[nodiscard]] QJsonObject largeCatalogue(QJsonObject sample);
/// 2,000 completed inspections.
[[nodiscard]] QJsonObject largeInspections(QJsonObject sample);
/// Adds a category of 500 files and one of 50.
[[nodiscard]] QJsonObject largeFileShare(QJsonObject sample);
/// Adds a book of 2 MB and 400 pages.
[[nodiscard]] QJsonObject largeBooks(QJsonObject sample);

/// A JPEG of 4000 × 3000 pixels, with enough grain to be as heavy as a camera's.
[[nodiscard]] QByteArray largePhoto();

/// The record with one key of its `testata` set.
[[nodiscard]] QJsonObject withHeaderValue(QJsonObject record, const QString& key, const QString& value);

} // namespace kob::bench
