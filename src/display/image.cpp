/*
 * Turns a picture, with its mask and mirroring, into one texture at the screen's pixel size. A
 * present compares the box in pixels with the one last decoded for; on a change, photos and slow
 * artwork go to a worker, while other artwork waits for the item's polish and uses pixels already
 * in memory if it can. A new picture, mask or mirroring goes through decodeAgain, which cancels
 * the running decoding and asks for another present. Photos that leave the screen are entered in
 * the stage's HiddenPictures, which may drop their pixels.
 */
#include "display/image.h"

#include "display/artwork.h"
#include "display/pictures.h"
#include "display/stage.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>

namespace kob {
namespace {

class ImageItem final : public QQuickItem {
public:
    ImageItem() { setFlag(ItemHasContents); }

    /// Asked for just before a frame is drawn, so artwork that is never drawn is never decoded.
    Action decode;

    void show(QImage image, const QRectF& rect)
    {
        image_ = std::move(image);
        rect_ = rect;
        update();
    }
    /// Stretches what is shown over another rectangle.
    void place(const QRectF& rect)
    {
        if (std::exchange(rect_, rect) != rect && !image_.isNull())
            update();
    }

    [[nodiscard]] qsizetype bytes() const { return image_.sizeInBytes(); }

private:
    void updatePolish() override { decode(); }

    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override
    {
        // Each update builds a new node; the old texture goes with the old node, which owns it.
        // Returning null leaves the item without a node, so nothing is drawn.
        delete previous;
        if (image_.isNull())
            return nullptr;
        QSGImageNode* node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image_));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setSourceRect(image_.rect());
        node->setRect(rect_);
        return node;
    }

    QImage image_;
    QRectF rect_;
};

/// The last steps of a decoding, on whichever thread decoded. `mask` is only read.
QImage finished(QImage image, bool mirrored, const QImage& mask)
{
    if (image.isNull())
        return image;
    if (mirrored)
        image.mirror(true, false);
    if (mask.isNull())
        return image;
    // DestinationIn multiplies the picture by the mask's alpha, so the picture needs an alpha
    // channel. The mask is laid on unscaled and after the mirroring: it must have the picture's
    // pixel size, and is not mirrored itself.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    return image;
}

} // namespace

Image::Image(Stage& stage, Picture picture, QSizeF size)
    : DisplayObject(stage, std::make_unique<ImageItem>()), picture_(std::move(picture))
{
    static_cast<ImageItem&>(item()).decode = [this] { decodeArtwork(); };
    QObject::connect(&item(), &QQuickItem::visibleChanged, &item(), [this] { visibilityChanged(); });
    setSize(size);
}

Image::~Image()
{
    // The base class owns the item, which therefore outlives this destructor; a late visibility
    // change must not reach an Image that is gone.
    item().disconnect();
    stage().hiddenPictures().remove(*this);
}

void Image::aggiornaImage(Picture picture)
{
    // The same artwork needs no work, but a photo is decoded again even under the same name; its
    // old pixels stay up until the new ones come.
    if (picture == picture_ && picture.source == Picture::Source::Artwork)
        return;
    // Another photo never stands in for this one, even for a frame.
    if (picture_.source == Picture::Source::File && picture.name != picture_.name) {
        static_cast<ImageItem&>(item()).show({}, {});
        stage().hiddenPictures().remove(*this);
    }
    picture_ = std::move(picture);
    decodeAgain();
}

void Image::setSize(QSizeF size)
{
    size_ = size.expandedTo({0, 0});
    boundsChanged();
}

void Image::mirror()
{
    mirrored_ = !mirrored_;
    decodeAgain();
}

void Image::setMask(const QString& name)
{
    mask_ = name;
    decodeAgain();
}

void Image::decodeAgain()
{
    decoding_.cancel();
    awaitingPixels_ = false;
    // The cleared value equals no box, so the next present decodes even though the size is the
    // same.
    decodedFor_ = {};
    stage().presentSoon();
}

void Image::visibilityChanged()
{
    auto& shown = static_cast<ImageItem&>(item());
    // A picture that scrolls away before its turn on the worker is not decoded until it returns.
    if (!shown.isVisible() && awaitingPixels_)
        decodeAgain();
    const bool holdsPhoto = picture_.source == Picture::Source::File && shown.bytes() > 0;
    if (shown.isVisible() || !holdsPhoto || !lifetime())
        return stage().hiddenPictures().remove(*this);
    // The next present after this decodes again, because decodeAgain forgets the box. The action
    // must not take the picture off the list: HiddenPictures does that right after.
    stage().hiddenPictures().add(*this, shown.bytes(), [this, &shown] {
        shown.show({}, {});
        decodeAgain();
    });
}

QRectF Image::pictureRect() const
{
    if (picture_.coverScale.value_or(1) == 1)
        return bounds();
    // For example, a 200 by 100 picture covers a 100 by 100 box at 200 by 100; a coverScale of 0.5
    // makes that 100 by 50, centred from y 25 to 75. A scale above 1 is cut back to the box.
    const QSizeF covering =
        stage().artwork().naturalSize(picture_.name).scaled(size_, Qt::KeepAspectRatioByExpanding);
    QRectF rect(QPointF(), covering * picture_.coverScale.value_or(1));
    rect.moveCenter(bounds().center());
    return rect & bounds();
}

void Image::presentContent(const QRectF&)
{
    const QSize box = (size_ * stage().pixelsPerPoint()).toSize();
    if (std::exchange(decodedFor_, box) == box)
        return;
    // A decoding for the old box must not end later and put its pixels in the new one.
    decoding_.cancel();
    awaitingPixels_ = false;
    if (picture_.source == Picture::Source::File)
        return decodeOffThread(picture_.name);
    const Drawing asked = drawing();
    const QString slow =
        stage().artwork().slowSource(picture_.name, asked.pixels, asked.fit, stage().pixelsPerPoint());
    if (slow.isEmpty())
        item().polish();
    else
        decodeOffThread(slow);
}

Image::Drawing Image::drawing() const
{
    const QRectF rect = pictureRect();
    // A rectangle of 100 by 50 points at 2 pixels per point asks for 200 by 100 pixels. An empty
    // one still asks for one pixel each way.
    return {.rect = rect,
            .pixels = (rect.size() * stage().pixelsPerPoint()).toSize().expandedTo({1, 1}),
            .fit = picture_.coverScale ? Fit::Cover : Fit::Stretch};
}

void Image::endCallbacks()
{
    DisplayObject::endCallbacks();
    // Once removed, the picture is not decoded, and a decoding that has ended is not shown.
    decoding_.cancel();
}

QImage Image::maskFor(QSize pixels) const
{
    return mask_.isEmpty() ? QImage()
                           : stage().artwork().decode(mask_, pixels, Fit::Stretch, stage().pixelsPerPoint());
}

void Image::decodeArtwork()
{
    if (picture_.source != Picture::Source::Artwork || awaitingPixels_)
        return;
    const Drawing asked = drawing();
    const Artwork& artwork = stage().artwork();
    const std::optional<QImage> image = artwork.decoded(picture_.name, asked.pixels, asked.fit);
    const std::optional<QImage> mask =
        mask_.isEmpty() ? std::optional(QImage()) : artwork.decoded(mask_, asked.pixels, Fit::Stretch);
    if (!image || !mask)
        return decodeArtworkOffThread(asked);
    static_cast<ImageItem&>(item()).show(finished(*image, mirrored_, *mask), asked.rect);
}

void Image::decodeArtworkOffThread(const Drawing& asked)
{
    // Even a small picture is decoded elsewhere the first time: a new page brings many at once, and
    // together they would take longer than a frame may.
    awaitingPixels_ = true;
    Artwork& artwork = stage().artwork();
    const double pixelsPerPoint = stage().pixelsPerPoint();
    // The sources are looked up here, so that the worker's function holds only copies and touches
    // neither this Image nor the Artwork.
    const QString picture = artwork.source(picture_.name, asked.pixels, asked.fit, pixelsPerPoint);
    const QString mask =
        mask_.isEmpty() ? QString() : artwork.source(mask_, asked.pixels, Fit::Stretch, pixelsPerPoint);
    stage().artworkWorker().run<std::pair<QImage, QImage>>(
        decoding_,
        [picture, mask, asked] {
            const auto decoded = [&asked](const QString& path, Fit fit) {
                return path.isEmpty() ? QImage() : decodePicture(path, asked.pixels, fit);
            };
            return std::pair(decoded(picture, asked.fit), decoded(mask, Fit::Stretch));
        },
        [this, asked](const std::pair<QImage, QImage>& decoded) {
            awaitingPixels_ = false;
            const auto& [image, mask] = decoded;
            // Kept as decoded, before mirroring and masking, so that the same pixels serve plain,
            // mirrored and masked uses. The names still match what was asked for, since changing
            // them cancels this decoding.
            stage().artwork().keep(picture_.name, asked.pixels, asked.fit, image);
            if (!mask_.isEmpty())
                stage().artwork().keep(mask_, asked.pixels, Fit::Stretch, mask);
            static_cast<ImageItem&>(item()).show(finished(image, mirrored_, mask), asked.rect);
        });
}

void Image::decodeOffThread(const QString& path)
{
    decoding_.cancel();
    awaitingPixels_ = true;
    const Drawing asked = drawing();
    // What the box showed until now stretches over it until the new pixels are ready.
    static_cast<ImageItem&>(item()).place(asked.rect);
    Worker& worker = picture_.source == Picture::Source::Artwork ? stage().artworkWorker() : stage().worker();
    // The mask is decoded here, as the captures are made; only the picture is decoded on the
    // worker.
    worker.run<QImage>(
        decoding_,
        [path, asked, mirrored = mirrored_, mask = maskFor(asked.pixels)] {
            return finished(decodePicture(path, asked.pixels, asked.fit), mirrored, mask);
        },
        [this, rect = asked.rect](QImage image) { showDecoded(std::move(image), rect); });
}

void Image::showDecoded(QImage image, const QRectF& rect)
{
    // Cleared before visibilityChanged, which would otherwise take a hidden picture for one still
    // waiting and have it decoded again.
    awaitingPixels_ = false;
    const bool failed = image.isNull();
    static_cast<ImageItem&>(item()).show(std::move(image), rect);
    visibilityChanged();
    if (failed && picture_.source == Picture::Source::Artwork)
        Artwork::reportMissing(picture_.name);
    else if (failed)
        decodingFailed();
}

} // namespace kob
