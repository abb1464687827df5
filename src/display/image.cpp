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

    /// Asked for just before a frame is drawn, so a picture that is never drawn is never decoded.
    Action decode;

    void show(QImage image, const QRectF& rect)
    {
        image_ = std::move(image);
        rect_ = rect;
        update();
    }

    [[nodiscard]] qsizetype bytes() const { return image_.sizeInBytes(); }

private:
    void updatePolish() override { decode(); }

    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override
    {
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

QImage masked(const QImage& image, const QImage& mask)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    return result;
}

} // namespace

Image::Image(Stage& stage, Picture picture, QSizeF size)
    : DisplayObject(stage, std::make_unique<ImageItem>()), picture_(std::move(picture))
{
    static_cast<ImageItem&>(item()).decode = [this] { decode(); };
    QObject::connect(&item(), &QQuickItem::visibleChanged, &item(), [this] { visibilityChanged(); });
    setSize(size);
}

Image::~Image()
{
    item().disconnect();
    stage().hiddenPictures().remove(*this);
}

void Image::aggiornaImage(Picture picture)
{
    if (picture == picture_ && picture.source == Picture::Source::Artwork)
        return;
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
    decodedFor_ = {};
    stage().presentSoon();
}

void Image::visibilityChanged()
{
    auto& shown = static_cast<ImageItem&>(item());
    const bool holdsPhoto = picture_.source == Picture::Source::File && shown.bytes() > 0;
    if (shown.isVisible() || !holdsPhoto || !lifetime())
        return stage().hiddenPictures().remove(*this);
    stage().hiddenPictures().add(*this, shown.bytes(), [this, &shown] {
        shown.show({}, {});
        decodeAgain();
    });
}

QRectF Image::pictureRect() const
{
    if (picture_.coverScale.value_or(1) == 1)
        return bounds();
    const QSizeF covering =
        stage().artwork().naturalSize(picture_.name).scaled(size_, Qt::KeepAspectRatioByExpanding);
    QRectF rect(QPointF(), covering * picture_.coverScale.value_or(1));
    rect.moveCenter(bounds().center());
    return rect & bounds();
}

void Image::presentContent(const QRectF&)
{
    const QSize box = (size_ * stage().pixelsPerPoint()).toSize();
    if (std::exchange(decodedFor_, box) != box)
        item().polish();
}

void Image::decode()
{
    const double density = stage().pixelsPerPoint();
    const QRectF rect = pictureRect();
    const QSize pixels = (rect.size() * density).toSize().expandedTo({1, 1});
    const Fit fit = picture_.coverScale ? Fit::Cover : Fit::Stretch;
    Artwork& artwork = stage().artwork();
    QImage image = picture_.source == Picture::Source::File
                       ? decodePicture(picture_.name, pixels, fit)
                       : artwork.decode(picture_.name, pixels, fit, density);
    if (image.isNull() && picture_.source == Picture::Source::File)
        decodingFailed();
    if (mirrored_)
        image.mirror(true, false);
    if (!mask_.isEmpty() && !image.isNull())
        image = masked(image, artwork.decode(mask_, pixels, Fit::Stretch, density));
    static_cast<ImageItem&>(item()).show(std::move(image), rect);
}

} // namespace kob
