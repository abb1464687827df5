#pragma once

#include <QSizeF>
#include <QStringList>

#include <optional>

namespace kob {

/// What a phone or tablet reports about itself. Sizes are those of the upright device.
struct Hardware {
    QString model;
    QString architecture;
    QString platform;
    QString platformVersion;
    QSize pixels;
    std::optional<double> dpi;
    int statusBarPixels = 0;
    bool simulator = false;
};

/// A device and what follows from its class: the content area in points, the frame rate and the
/// density of its pictures.
class Device {
public:
    explicit Device(Hardware hardware);

    /// One of the devices that the desktop window can stand for.
    [[nodiscard]] static std::optional<Device> named(const QString& name);
    [[nodiscard]] static QStringList names();
    /// Stable for one machine, and says nothing about it.
    [[nodiscard]] static QString identifier();

    [[nodiscard]] const Hardware& hardware() const { return hardware_; }
    [[nodiscard]] bool isAndroid() const { return hardware_.platform == "Android"; }
    [[nodiscard]] bool isTablet() const;

    /// The content area of the upright device. It has the proportions of the screen.
    [[nodiscard]] QSizeF contentSize() const { return contentSize_; }
    [[nodiscard]] int frameRate() const { return frameRate_; }
    [[nodiscard]] double pixelsPerPoint() const { return hardware_.pixels.width() / contentSize_.width(); }
    /// The suffix of the picture variant to draw at this density, such as "@2x", or "".
    [[nodiscard]] QString pictureSuffix(double pixelsPerPoint) const;
    /// Every suffix of a variant, "" first, from the smallest picture to the largest.
    [[nodiscard]] QStringList pictureSuffixes() const;

    /// The height of the status bar in points; 0 where it is hidden.
    [[nodiscard]] double sb_height() const;
    /// The width of a hairline in points.
    [[nodiscard]] double lh() const;

private:
    struct Variant {
        const char* suffix;
        double threshold;
    };

    [[nodiscard]] double diagonalInches() const;
    void classifyPhone();

    Hardware hardware_;
    QSizeF contentSize_;
    int frameRate_ = 60;
    std::vector<Variant> variants_;
};

} // namespace kob
