#pragma once

#include <QImage>

#include <optional>

namespace kob {

// Picture files come from outside and may be anything. They are known by their content, not their name,
// and are always turned as their EXIF orientation says.

/// How a picture fills a box of other proportions.
enum class Fit {
    Stretch,
    /// It keeps its proportions, and two opposite edges are cut off equally.
    Cover,
};

/// The size in pixels, from the header alone. Nothing if the file holds no picture that can be shown.
[[nodiscard]] std::optional<QSize> pictureSize(const QString& path);

/// Whether the file holds a picture that can be shown and that decodes. It decodes it, so it belongs off the
/// app's thread. A JPEG cut short may still decode, its missing part filled in.
[[nodiscard]] bool pictureDecodes(const QString& path);

/// The picture at exactly `pixels`, without ever holding a large photo at its full size. Null on failure.
[[nodiscard]] QImage decodePicture(const QString& path, QSize pixels, Fit fit);

/// The picture as a JPEG file's content: a JPEG byte for byte, any other picture converted.
[[nodiscard]] std::optional<QByteArray> pictureAsJpeg(const QString& path);

} // namespace kob
