#pragma once

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace kob::test {

/// A file of 120 × 40 pixels: a red, a green and a blue square, from the left.
inline QByteArray threeSquares(const char* format)
{
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter(&image).fillRect(0, 0, 40, 40, Qt::red);
    QPainter(&image).fillRect(80, 0, 40, 40, Qt::blue);
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

/// The initials of the strongest colours at these pixels, such as "rgb".
inline std::string colorsAt(const QImage& image, const QList<QPoint>& pixels)
{
    std::string initials;
    for (const QPoint pixel : pixels) {
        const QColor color = image.pixelColor(pixel);
        const auto dominates = [&](int part) {
            return 2 * part > color.red() + color.green() + color.blue();
        };
        initials += dominates(color.red())     ? 'r'
                    : dominates(color.green()) ? 'g'
                    : dominates(color.blue())  ? 'b'
                                               : '-';
    }
    return initials;
}

} // namespace kob::test
