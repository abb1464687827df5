#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace kob {

/// One picture file to make. The suffix of `path` chooses between PNG and JPEG.
struct Raster {
    QByteArray svg;
    /// Pixels for each point of the SVG's width and height.
    double density = 1;
    QString path;
};

/// Draws and writes the pictures, on all cores. Throws when any of them could not be made.
void writeRasters(const std::vector<Raster>& rasters);

} // namespace kob
