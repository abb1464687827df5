#pragma once

#include "platform/device.h"

#include <QCache>
#include <QImage>

namespace kob {

enum class Fit;

/// The pictures that ship with the app, each drawn from the variant for the screen's density.
class Artwork {
public:
    explicit Artwork(const Device& device);

    /// The picture's own size in points; square if it is missing.
    [[nodiscard]] QSizeF naturalSize(const QString& name) const;
    /// As `decodePicture`. An icon that stands in every row of a list is decoded once.
    [[nodiscard]] QImage decode(const QString& name, QSize pixels, Fit fit, double pixelsPerPoint);
    /// The file of the plain variant.
    [[nodiscard]] QString path(const QString& name) const { return folder_ + name; }

private:
    [[nodiscard]] QString variantPath(const QString& name, double pixelsPerPoint) const;

    const Device& device_;
    QString folder_;
    QCache<QString, QImage> decoded_;
};

} // namespace kob
