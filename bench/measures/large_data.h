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
constexpr auto kViewerCategory = "Documents to view";

/// A file of that category, which the document viewer opens.
struct ViewerFile {
    const char* title;
    const char* id;
    const char* extension;

    /// Its name in the documents folder.
    [[nodiscard]] QString localName() const { return QString("%1_%2.%3").arg(id, title, extension); }
};

inline constexpr ViewerFile kScannedDocument{"Forty scanned pages", "13001", "pdf"};
inline constexpr ViewerFile kLongDocument{"Three hundred pages", "13002", "pdf"};
inline constexpr ViewerFile kPhotoFile{"A photo of twelve megapixels", "13003", "jpg"};
inline constexpr ViewerFile kViewerFiles[] = {kScannedDocument, kLongDocument, kPhotoFile};

/// Adds a type of 300 questions in 10 groups.
[[nodiscard]] QJsonObject largeCatalogue(QJsonObject sample);
/// 2,000 completed inspections.
[[nodiscard]] QJsonObject largeInspections(QJsonObject sample);
/// Adds a category of 500 files, one of 50 and that of the viewer's files.
[[nodiscard]] QJsonObject largeFileShare(QJsonObject sample);
/// Adds a book of 2 MB and 400 pages.
[[nodiscard]] QJsonObject largeBooks(QJsonObject sample);

/// A JPEG of 4000 × 3000 pixels, with enough grain to be as heavy as a camera's.
[[nodiscard]] QByteArray largePhoto();
/// The content of one of the viewer's files: a PDF document of 40 pages, each a scan of its own, one of 300
/// pages of text, or the large photo.
[[nodiscard]] QByteArray contentOf(const ViewerFile& file);

/// The record with one key of its `testata` set.
[[nodiscard]] QJsonObject withHeaderValue(QJsonObject record, const QString& key, const QString& value);

} // namespace kob::bench
