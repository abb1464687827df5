/*
 * Derives from the raw hardware data how large the content is in points, which picture variants
 * suit it and whether it counts as a tablet. The constructor settles size and variants once, by
 * one of three routes: iPad, large screen or phone. The screen's diagonal, worked out with an
 * assumed dpi where none is known, decides between the last two.
 */
#include "platform/device.h"

#include <QCryptographicHash>
#include <QSysInfo>

#include <cmath>

namespace kob {
namespace {

constexpr double kAssumedDpi = 170;
constexpr double kLargeScreenInches = 6;
constexpr double kTabletInches = 7.5;
constexpr double kLargeScreenPointsPerInch = 120;
constexpr double kIPadHeight = 1024;

std::vector<std::pair<QString, Hardware>> knownDevices()
{
    return {
        {"iphone", {"iPhone", "iPhone7,2", "iPhone OS", "12.5", {750, 1334}, {}, 40}},
        {"ipad", {"iPad", "iPad7,5", "iPhone OS", "17.7", {1536, 2048}, {}, 40}},
        {"android", {"Phone", "arm64", "Android", "13", {720, 1280}, 320, 45}},
        {"android-tablet", {"Tablet", "arm64", "Android", "13", {800, 1280}, 160, 24}},
    };
}

} // namespace

Device::Device(Hardware hardware) : hardware_(std::move(hardware))
{
    const QSizeF pixels = hardware_.pixels;
    if (hardware_.model.startsWith("iPad")) {
        contentSize_ = {kIPadHeight * pixels.width() / pixels.height(), kIPadHeight};
        variants_ = {{"@15x", 0.1}, {"@2x", 0.8}, {"@3x", 1.5}};
    } else if (diagonalInches() > kLargeScreenInches && !hardware_.model.startsWith("iP") &&
               !hardware_.simulator) {
        // An 800 by 1280 screen at 160 dpi measures 9.4 inches and gets 600 by 960 points. The
        // test for "iP" matters because an iPhone without a dpi value would count as large too:
        // 750 by 1334 pixels at the assumed 170 dpi make 9 inches.
        contentSize_ = pixels * kLargeScreenPointsPerInch / hardware_.dpi.value_or(kAssumedDpi);
        variants_ = {{"@15x", 1.2}, {"@2x", 1.7}};
    } else {
        classifyPhone();
    }
}

void Device::classifyPhone()
{
    double width = 320;
    if (hardware_.model.startsWith("iP")) {
        // "iPhone7,2" splits into "iPhone7" and "2", which gives a width of 375 and, for 750 by
        // 1334 pixels, a height of 667.
        const QString family = hardware_.architecture.left(7);
        const QString size = hardware_.architecture.mid(8, 1);
        if (family == "iPhone7" || family == "iPhone8")
            width = size == "2" ? 375 : size == "1" ? 414 : width;
        else if (family != "iPhone5" && family != "iPhone6" && !hardware_.simulator)
            frameRate_ = 30;
    }
    contentSize_ = {width, width * hardware_.pixels.height() / hardware_.pixels.width()};
    variants_ = {{"@15x", 1.5}, {"@2x", 2}, {"@3x", 2.3}};
}

std::optional<Device> Device::named(const QString& name)
{
    for (const auto& [knownName, hardware] : knownDevices())
        if (knownName == name)
            return Device(hardware);
    return std::nullopt;
}

QStringList Device::names()
{
    QStringList names;
    for (const auto& device : knownDevices())
        names << device.first;
    return names;
}

// Stays the same while the machine id and the host name do; renaming the host gives another
// identifier. Of the hash's 64 hex digits the first 32 are kept.
QString Device::identifier()
{
    const QByteArray machine = "kob" + QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
    return QCryptographicHash::hash(machine, QCryptographicHash::Sha256).toHex().left(32);
}

bool Device::isTablet() const
{
    return hardware_.model == "iPad" || hardware_.model == "iPad Simulator" ||
           (isAndroid() && diagonalInches() > kTabletInches);
}

QString Device::pictureSuffix(double pixelsPerPoint) const
{
    // The last threshold reached wins, so variants_ must be in ascending order. On a phone, 2.25
    // pixels per point select "@2x"; below 1.5 the suffix stays empty.
    QString suffix;
    for (const Variant& variant : variants_)
        if (pixelsPerPoint >= variant.threshold)
            suffix = variant.suffix;
    return suffix;
}

QStringList Device::pictureSuffixes() const
{
    QStringList suffixes{""};
    for (const Variant& variant : variants_)
        suffixes << variant.suffix;
    return suffixes;
}

double Device::sb_height() const
{
    // A missing dpi value makes this false, so a diagonal that rests on the assumed dpi doesn't
    // hide the bar.
    const bool hidden = hardware_.dpi && diagonalInches() > kLargeScreenInches;
    return hidden ? 0 : hardware_.statusBarPixels / pixelsPerPoint();
}

double Device::lh() const
{
    // 1.5 pixels in points, within limits: 0.75 at 2 pixels per point, but 1 at 1 and 0.5 at 4.
    return std::clamp(1.5 / pixelsPerPoint(), 0.5, 1.0);
}

double Device::diagonalInches() const
{
    return std::hypot(hardware_.pixels.width(), hardware_.pixels.height()) /
           hardware_.dpi.value_or(kAssumedDpi);
}

} // namespace kob
