#pragma once

#include "platform/device.h"

#include <QCache>
#include <QHash>
#include <QImage>

#include <optional>

namespace kob {

enum class Fit;

/// The pictures that ship with the app. Each is rendered at several densities, and drawn from the smallest
/// rendering that fills its box without being enlarged, up to the one for the screen's density.
class Artwork {
public:
    explicit Artwork(const Device& device);

    /// The picture's own size in points; square if it is missing.
    [[nodiscard]] QSizeF naturalSize(const QString& name);
    /// As `decodePicture`. An icon that stands in every row of a list is decoded once.
    [[nodiscard]] QImage decode(const QString& name, QSize pixels, Fit fit, double pixelsPerPoint);
    /// What `decode` would give from memory, without reading the file; nothing if it would read it.
    [[nodiscard]] std::optional<QImage> decoded(const QString& name, QSize pixels, Fit fit) const;
    /// The file that `decode` would read; empty if the picture is missing.
    [[nodiscard]] QString source(const QString& name, QSize pixels, Fit fit, double pixelsPerPoint);
    /// Takes in what was decoded from `source` elsewhere, so that `decode` gives it from memory. A null
    /// image tells that the picture could not be decoded.
    void keep(const QString& name, QSize pixels, Fit fit, const QImage& image);
    /// The file to decode off the app's thread, since that would take longer than a frame may; empty if
    /// `decode` is quick.
    [[nodiscard]] QString slowSource(const QString& name, QSize pixels, Fit fit, double pixelsPerPoint);
    /// Tells that a picture could not be decoded.
    static void reportMissing(const QString& name);
    /// The file of the plain rendering.
    [[nodiscard]] QString path(const QString& name) const { return folder_ + name; }

private:
    struct Rendering {
        QString suffix;
        QString path;
        QSize pixels;
    };

    /// Those that exist, smallest first.
    [[nodiscard]] const std::vector<Rendering>& renderings(const QString& name);
    /// Null if the picture is missing.
    [[nodiscard]] const Rendering* sourceFor(const QString& name, QSize pixels, Fit fit,
                                             double pixelsPerPoint);

    const Device& device_;
    QString folder_;
    QHash<QString, std::vector<Rendering>> renderings_;
    QCache<QString, QImage> decoded_;
};

} // namespace kob
