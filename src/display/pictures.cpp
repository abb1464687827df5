#include "display/pictures.h"

#include "platform/files.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace kob {
namespace {

// A JPEG is scaled down while it is decoded; the other formats are decoded whole first.
constexpr qint64 kMostJpegPixels = 250'000'000;
constexpr qint64 kMostOtherPixels = 32'000'000;
constexpr int kJpegQuality = 90;

/// Empty for any other content. Left to find out for itself, Qt would load every image plugin, and with them
/// the PDF library.
QByteArray formatOf(QFile& file)
{
    static constexpr std::pair<QByteArrayView, const char*> kSignatures[] = {
        {"\xFF\xD8", "jpeg"}, {"\x89PNG", "png"}, {"GIF8", "gif"}, {"BM", "bmp"}, {"RIFF", "webp"}};
    for (const auto& [signature, format] : kSignatures)
        if (file.peek(signature.size()).startsWith(signature))
            return format;
    return {};
}

class PictureReader : public QImageReader {
public:
    explicit PictureReader(const QString& path) : file_(path)
    {
        // Through a device, so that the reader tries no other file names.
        if (!path.isEmpty() && file_.open(QIODevice::ReadOnly)) {
            setDevice(&file_);
            setFormat(formatOf(file_));
        }
        setAutoDetectImageFormat(false);
        setAutoTransform(true);
    }
    ~PictureReader() { setDevice(nullptr); }

    /// The size before the picture is turned.
    [[nodiscard]] std::optional<QSize> storedSize() const
    {
        if (format().isEmpty())
            return std::nullopt;
        const QSize stored = size();
        const qint64 limit = format() == "jpeg" ? kMostJpegPixels : kMostOtherPixels;
        const bool showable =
            !stored.isEmpty() && static_cast<qint64>(stored.width()) * stored.height() <= limit;
        return showable ? std::optional(stored) : std::nullopt;
    }

    /// Converts between sizes as stored and as shown, either way.
    [[nodiscard]] QSize turned(QSize size) const
    {
        return transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    }

private:
    QFile file_;
};

QImage middleOf(const QImage& image, QSize proportions)
{
    const QSize kept = proportions.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    return image.copy((image.width() - kept.width()) / 2, (image.height() - kept.height()) / 2, kept.width(),
                      kept.height());
}

} // namespace

std::optional<QSize> pictureSize(const QString& path)
{
    const PictureReader reader(path);
    const auto stored = reader.storedSize();
    return stored ? std::optional(reader.turned(*stored)) : std::nullopt;
}

QImage decodePicture(const QString& path, QSize pixels, Fit fit)
{
    PictureReader reader(path);
    const auto stored = reader.storedSize();
    if (!stored)
        return {};
    const QSize box = reader.turned(pixels);
    const QSize needed = fit == Fit::Cover ? stored->scaled(box, Qt::KeepAspectRatioByExpanding) : box;
    if (needed.width() < stored->width() && needed.height() < stored->height())
        reader.setScaledSize(needed);

    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (fit == Fit::Cover)
        image = middleOf(image, pixels);
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                 : QImage::Format_RGB32);
}

bool pictureDecodes(const QString& path)
{
    // At a single pixel, which a JPEG reaches cheaply while every byte of it is still read.
    return !decodePicture(path, {1, 1}, Fit::Stretch).isNull();
}

std::optional<QByteArray> pictureAsJpeg(const QString& path)
{
    PictureReader reader(path);
    if (!reader.storedSize())
        return std::nullopt;
    if (reader.format() == "jpeg")
        return pictureDecodes(path) ? readFile(path) : std::nullopt;

    const QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), picture);
    QBuffer jpeg;
    return opaque.save(&jpeg, "JPEG", kJpegQuality) ? std::optional(jpeg.data()) : std::nullopt;
}

} // namespace kob
