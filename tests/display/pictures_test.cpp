/*
 * Decodes small generated pictures from a file and reads back the colours at a few points as
 * letters. The source is three squares side by side, red, green and blue, so the letters show what
 * was cropped, stretched or turned. Every picture is written to the same file name, whatever its
 * format.
 */
#include "display/pictures.h"
#include "support/pictures.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace kob::test {
namespace {

class Pictures : public testing::Test {
protected:
    QString fileOf(const QByteArray& bytes)
    {
        QFile file(folder.filePath("picture.jpg"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file is closed as the function returns, so its bytes are on disk before the caller
        // decodes them.
        return file.fileName();
    }

    QTemporaryDir folder;
};

TEST_F(Pictures, CoverCutsOppositeEdgesEquallyAndStretchCutsNothing)
{
    for (const char* format : {"JPEG", "PNG"})
        for (const int side : {30, 300}) {
            // The sides lie below and above the stored height of 40. Covering a square keeps the
            // middle 40 of 120 columns, all green; a strip 6 high is wider in proportion than the
            // picture, so it loses rows instead and keeps all three colours.
            const QString path = fileOf(threeSquares(format));
            const QList<QPoint> across{{side / 10, 5}, {side / 2, 5}, {side * 9 / 10, 5}};
            EXPECT_EQ(colorsAt(decodePicture(path, {side, side}, Fit::Cover), across), "ggg");
            EXPECT_EQ(colorsAt(decodePicture(path, {side, side}, Fit::Stretch), across), "rgb");
            EXPECT_EQ(colorsAt(decodePicture(path, {side, 6}, Fit::Cover), across), "rgb");
        }
}

TEST_F(Pictures, APhotoIsTurnedAsItsExifOrientationSays)
{
    const QByteArray quarterTurnClockwise = QByteArray::fromHex(
        "ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00060000 00000000");
    // The segment goes in at offset 2, directly after the JPEG's two-byte start marker.
    const QString path = fileOf(threeSquares("JPEG").insert(2, quarterTurnClockwise));

    EXPECT_EQ(pictureSize(path), QSize(40, 120));
    const QImage shown = decodePicture(path, {20, 60}, Fit::Cover);
    EXPECT_EQ(shown.size(), QSize(20, 60));
    EXPECT_EQ(colorsAt(shown, {{10, 5}, {10, 30}, {10, 55}}), "rgb");
}

TEST_F(Pictures, WhatIsDamagedEnormousOrNoPictureIsRefused)
{
    QByteArray enormous = threeSquares("JPEG");
    // Height and width start five bytes after the frame marker's first byte; both become 0xea60,
    // or 60000.
    enormous.replace(enormous.indexOf("\xff\xc0") + 5, 4, QByteArray::fromHex("ea60 ea60"));

    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("<h1>Not found</h1>"), enormous,
          QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"),
          threeSquares("PNG").chopped(40)}) {
        EXPECT_TRUE(decodePicture(fileOf(bytes), {30, 30}, Fit::Cover).isNull());
        EXPECT_EQ(pictureAsJpeg(fileOf(bytes)), std::nullopt);
    }
}

TEST_F(Pictures, AJpegIsStoredByteForByteAndAnyOtherPictureBecomesOne)
{
    EXPECT_EQ(pictureAsJpeg(fileOf(threeSquares("JPEG"))), threeSquares("JPEG"));

    const QImage converted =
        QImage::fromData(pictureAsJpeg(fileOf(threeSquares("PNG"))).value_or(""), "JPEG");
    EXPECT_EQ(colorsAt(converted, {{20, 20}, {60, 20}, {100, 20}}), "rgb");
}

} // namespace
} // namespace kob::test
