/*
 * Shows generated PDFs and pictures in a document view and judges it by the colours at chosen
 * points. The helpers build files whose pages or halves have one plain colour, so a single pixel
 * tells which part is where. One fixture can block the worker's threads, to observe a page before
 * its drawing arrives.
 */
#include "display/document_view.h"
#include "display/native_view_test.h"
#include "display/pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>

#include <future>

namespace kob::test {
namespace {

/// Square pages, each of one colour.
QByteArray pdfOf(const QList<QColor>& colors)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    writer.setPageSize(QPageSize(QSize(500, 500)));
    writer.setPageMargins({});
    QPainter painter(&writer);
    for (const QColor& color : colors) {
        painter.fillRect(painter.viewport(), color);
        // The address identifies the last element even when colours repeat; a new page after it
        // would add a blank one.
        if (&color != &colors.back())
            writer.newPage();
    }
    // The PDF is completed only when painting ends, so the bytes must not be read earlier.
    painter.end();
    return bytes.data();
}

/// As stored, twice as wide as high: red on the left, green on the right.
QByteArray pictureOf(const QByteArray& format, QImageIOHandler::Transformations turn = {})
{
    QImage picture(800, 400, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The temporary painter is destroyed at the end of this statement, so the picture is finished
    // before it is written.
    QPainter(&picture).fillRect(400, 0, 400, 400, Qt::green);
    QBuffer bytes;
    QImageWriter writer(&bytes, format);
    writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(picture));
    return bytes.data();
}

/// Its header is sound, but names a quantisation table that the file does not hold.
QByteArray undecodableJpeg()
{
    QByteArray jpeg = pictureOf("jpeg");
    jpeg[jpeg.indexOf("\xFF\xC0") + 12] = 3;
    return jpeg;
}

using DocumentViewTest = NativeViewTest;

/// The view's pages are read and drawn on the worker's threads.
class DocumentViewOffThread : public NativeViewTest {
protected:
    ~DocumentViewOffThread() override { free(); }

    /// Keeps both of the worker's threads busy with other work until `free`.
    void holdTheWorker()
    {
        // One job per thread blocks on its own copy of the shared future, so a single `set_value`
        // releases them all.
        for (int thread = 0; thread < Context::kWorkerThreads; ++thread)
            user->context().worker.run<int>(
                held_, [freed = freed_] { return (freed.wait(), 0); }, [](int) {});
    }
    void free()
    {
        // A promise can be fulfilled only once, and both a test and the destructor call this. The
        // destructor's call keeps a test that ends early from leaving the threads blocked.
        if (!std::exchange(free_, true))
            release_.set_value();
    }

    /// As `colorAt`, without waiting for any drawing.
    [[nodiscard]] QColor colorNowAt(QPoint point)
    {
        const QColor seen = user->stage().screenshot().pixelColor(point);
        return QColor::fromRgbF(std::round(seen.redF()), std::round(seen.greenF()), std::round(seen.blueF()));
    }

private:
    Tag held_;
    std::promise<void> release_;
    std::shared_future<void> freed_ = release_.get_future().share();
    bool free_ = false;
};

TEST_F(DocumentViewTest, PdfPagesFillTheWidthFollowAResizeAndScroll)
{
    auto& view =
        show<DocumentView>(write("100% #1?.png", pdfOf({Qt::red, Qt::green, Qt::yellow, Qt::magenta})));
    EXPECT_EQ(colorAt({370, 370}), Qt::red);
    EXPECT_EQ(colorAt({5, 400}), Qt::green);

    view.setSize({200, 667});
    // At a width of 200 the first two pages and their gaps end shortly after 400, so 450 lies in
    // the third.
    awaitColor({195, 450}, Qt::yellow);

    view.setSize(user->stage().size());
    awaitColor({370, 370}, Qt::red);
    for (int drags = 0; drags < 2; ++drags)
        user->drag({100, 650}, {100, 10});
    awaitColor({100, 330}, Qt::magenta);
}

TEST_F(DocumentViewOffThread, APageIsAWhiteSheetInItsShapeUntilItsDrawingComes)
{
    // Square pages: the first fills the screen's width down to 375, the second starts at 383.
    show<DocumentView>(write("two.pdf", pdfOf({Qt::red, Qt::green})));
    holdTheWorker();
    // The first page was asked for before the threads were held, so it still arrives; the second
    // one's drawing has to wait for `free`.
    waitUntil([&] { return colorNowAt({370, 370}) == Qt::red; });
    EXPECT_EQ(colorNowAt({370, 500}), Qt::white);
    EXPECT_EQ(colorNowAt({5, 660}), Qt::white);
    // Between the sheets.
    EXPECT_NE(user->stage().screenshot().pixelColor(370, 379), QColor(Qt::white));

    free();
    awaitColor({370, 500}, Qt::green);
    EXPECT_EQ(colorAt({5, 660}), Qt::green);
}

TEST_F(DocumentViewTest, APhotoIsTurnedAsItsExifSays)
{
    show<DocumentView>(write("photo.pdf", pictureOf("jpeg", QImageIOHandler::TransformationRotate90)));
    // Turned, the picture is twice as high as wide: 375 by 750 on the screen, red down to 375 and
    // green below.
    EXPECT_EQ(colorAt({370, 100}), Qt::red);
    EXPECT_EQ(colorAt({5, 600}), Qt::green);
}

TEST_F(DocumentViewTest, BadFilesLeaveItEmptyAndPassAsNoPhoto)
{
    const QByteArray pdf = pdfOf({Qt::red});
    const QByteArray hash = QByteArray(64, 'a');
    const QByteArray lock =
        "/Encrypt <</Filter /Standard /V 1 /R 2 /P -4 /O <" + hash + "> /U <" + hash + ">>> /Root";
    const std::map<QString, QByteArray> files{
        {"empty.pdf", ""},
        {"error page.pdf", "<h1>Not found</h1>"},
        {"cut short.pdf", pdf.left(pdf.size() / 4)},
        {"locked.pdf", QByteArray(pdf).replace("/Root", lock)},
        {"cut short.png", pictureOf("png").left(100)},
        {"damaged.jpg", undecodableJpeg()},
        {"enormous.png", pictureOf("bmp").replace(18, 8, QByteArray::fromHex("0070000000700000"))},
    };
    const QImage empty = user->screenshot();
    for (const auto& [name, bytes] : files) {
        const QString path = write(name, bytes);
        show<DocumentView>(path);
        EXPECT_TRUE(user->screenshot() == empty) << qPrintable(name);
        EXPECT_FALSE(pictureAsJpeg(path)) << qPrintable(name);
    }
}

} // namespace
} // namespace kob::test
