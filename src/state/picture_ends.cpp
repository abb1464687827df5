#include "state/picture_ends.h"

#include <QFile>

#include <array>

namespace kob {
namespace {

constexpr QByteArrayView kJpegStart("\xFF\xD8\xFF");
constexpr QByteArrayView kPngStart("\x89PNG\r\n\x1A\n");
constexpr QByteArrayView kPngEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
constexpr std::array<QByteArrayView, 2> kGifStarts{"GIF87a", "GIF89a"};
constexpr char kGifTrailer = ';';
/// As many as the longest start.
constexpr qint64 kLongestStart = 8;

/// JPEG's markers, each after a byte 0xFF.
enum Marker : unsigned char {
    kStuffed = 0x00,
    kTemporary = 0x01,
    kFirstRestart = 0xD0,
    kLastRestart = 0xD7,
    kEndOfImage = 0xD9,
    kStartOfScan = 0xDA,
    kFill = 0xFF,
};

unsigned char at(QByteArrayView bytes, qsizetype i)
{
    return static_cast<unsigned char>(bytes[i]);
}

/// Walks the segments from the start of the image to its end marker, over the data of each scan. A length or
/// a scan that runs past the last byte means that the end is missing.
bool jpegReachesItsEnd(QByteArrayView bytes)
{
    qsizetype i = 2;
    while (i + 1 < bytes.size()) {
        if (at(bytes, i) != 0xFF)
            return false;
        const unsigned char marker = at(bytes, i + 1);
        if (marker == kEndOfImage)
            return true;
        if (marker == kFill) {
            ++i;
            continue;
        }
        if (marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) {
            i += 2;
            continue;
        }
        if (i + 3 >= bytes.size())
            return false;
        i += 2 + (at(bytes, i + 2) << 8 | at(bytes, i + 3));
        if (marker != kStartOfScan)
            continue;
        // The scan's data runs to the next marker that is neither a stuffed 0xFF nor a restart.
        for (; i + 1 < bytes.size(); ++i) {
            const unsigned char next = at(bytes, i + 1);
            if (at(bytes, i) == 0xFF && next != kStuffed && next != kFill &&
                (next < kFirstRestart || next > kLastRestart))
                break;
        }
    }
    return false;
}

} // namespace

bool beginsAsPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(kLongestStart);
    return start.startsWith(kJpegStart) || start.startsWith(kPngStart) ||
           std::ranges::any_of(kGifStarts, [&](QByteArrayView gif) { return start.startsWith(gif); });
}

bool isCutPicture(QByteArrayView bytes)
{
    if (bytes.startsWith(kJpegStart))
        return !jpegReachesItsEnd(bytes);
    if (bytes.startsWith(kPngStart))
        return bytes.size() < kPngStart.size() + kPngEnd.size() || !bytes.endsWith(kPngEnd);
    if (std::ranges::any_of(kGifStarts, [&](QByteArrayView gif) { return bytes.startsWith(gif); }))
        return bytes.size() <= kGifStarts[0].size() || !bytes.endsWith(kGifTrailer);
    return false;
}

} // namespace kob
