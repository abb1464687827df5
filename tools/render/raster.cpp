#include "raster.h"

#include "failure.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtConcurrentFilter>

namespace kob {
namespace {

// High enough to keep flat colours exact, so that the intro's edges cannot be told from the splash.
constexpr int kJpegQuality = 92;
constexpr int kDefaultQuality = -1;

bool write(const Raster& raster)
{
    QSvgRenderer renderer(raster.svg);
    if (!renderer.isValid())
        return false;

    QImage image(renderer.defaultSize() * raster.density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(raster.path, nullptr, raster.path.endsWith(".jpg") ? kJpegQuality : kDefaultQuality);
}

} // namespace

void writeRasters(const std::vector<Raster>& rasters)
{
    const std::vector<Raster> failed =
        QtConcurrent::blockingFiltered(rasters, [](const Raster& raster) { return !write(raster); });
    if (!failed.empty())
        throw Failure("cannot make " + failed.front().path);
}

} // namespace kob
