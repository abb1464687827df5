#pragma once

#include "display/display_object.h"
#include "display/pictures.h"

namespace kob {

/// What an Image shows.
struct Picture {
    enum class Source { Artwork, File };

    /// A picture that ships with the app, stretched over its box.
    [[nodiscard]] static Picture artwork(QString name) { return {Source::Artwork, std::move(name)}; }
    /// A picture that ships with the app, covering its box at `sc` 1 and centred in it below that.
    [[nodiscard]] static Picture covering(QString name, double sc = 1)
    {
        return {Source::Artwork, std::move(name), std::clamp(sc, 0.1, 1.0)};
    }
    /// Any picture file, covering its box.
    [[nodiscard]] static Picture file(QString path) { return {Source::File, std::move(path), 1}; }

    Source source = Source::Artwork;
    QString name;
    std::optional<double> coverScale;

    bool operator==(const Picture&) const = default;
};

/// A picture in a box. It is decoded when it is first seen, at the size of the box, off the app's thread:
/// until the pixels are ready the box shows the artwork that it showed before, or nothing. Artwork that has
/// been decoded at that size before, and is small, is shown at once. A file that has long been out of sight
/// is decoded again when it returns.
class Image : public DisplayObject {
public:
    Image(Stage& stage, Picture picture, QSizeF size);
    ~Image() override;

    [[nodiscard]] const Picture& picture() const { return picture_; }
    /// Shows another picture in the same box. A file is read again even if its path is the same.
    void aggiornaImage(Picture picture);
    void setSize(QSizeF size);
    /// Swaps left and right.
    void mirror();
    /// Shows the picture only where this artwork, stretched over it, is opaque.
    void setMask(const QString& name);

    [[nodiscard]] QRectF bounds() const override { return {QPointF(), size_}; }

private:
    /// Called when a file turns out to be damaged behind its header.
    virtual void decodingFailed() {}

    void presentContent(const QRectF& view) override;
    void endCallbacks() override;
    /// What a decoding is asked for.
    struct Drawing {
        QRectF rect;
        QSize pixels;
        Fit fit;
    };
    [[nodiscard]] Drawing drawing() const;
    [[nodiscard]] QRectF pictureRect() const;
    [[nodiscard]] QImage maskFor(QSize pixels) const;
    void decodeArtwork();
    void decodeArtworkOffThread(const Drawing& asked);
    void decodeOffThread(const QString& path);
    void showDecoded(QImage image, const QRectF& rect);
    void decodeAgain();
    void visibilityChanged();

    Picture picture_;
    QSizeF size_;
    QString mask_;
    bool mirrored_ = false;
    /// The size of the box, in pixels, that the picture was decoded for.
    QSize decodedFor_;
    /// Owns the decoding that is under way off the app's thread. A newer one, or leaving the screen, calls
    /// it off.
    Tag decoding_;
    bool awaitingPixels_ = false;
};

} // namespace kob
