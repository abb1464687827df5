/*
 * Checks that a download is kept only when it is whole and within its bounds. The test server
 * cuts, stretches or slows its answers, and each attempt is judged by its outcome, by the stored
 * file and by what is left in the scratch folder. Limits such as the largest answer and the room
 * for records are set on the fixture and take effect with the next `openContext`. The last test
 * needs no server and asks isCutPicture directly about JPEG, PNG and GIF bytes.
 */
#include "state/local_records.h"
#include "state/picture_ends.h"
#include "support/pictures.h"
#include "support/served_context.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>

namespace kob::test {
namespace {

using Content = Downloader::Content;

// Nine bytes 7,000 times make 63,000, the right size in the cases below that give this document's
// own.
const QByteArray kDocument = QByteArray("%PDF-1.4 ").repeated(7'000);

/// A picture of 400 × 300 pixels whose bytes are mostly those of its pixels, as a photo's are.
QByteArray photo(const char* format)
{
    QImage image(400, 300, QImage::Format_RGB32);
    // Neighbouring pixels differ, so the formats can't shrink the picture to almost nothing. The
    // pixel at x = 10, y = 20 gets red 90, green 60 and blue 200.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((7 * x + y) % 256, 3 * y % 256, x * y % 256));
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

/// A way in which a file arrives cut, however its answer is framed.
struct Cut {
    const char* what;
    QByteArray file;
    Fault fault;
    Content content;
    // Empty where the record gives no size, which leaves only the repeated end and the format
    // itself to judge by.
    std::optional<qint64> recordSize;
};

class WholeAndBoundedOffThread : public ServedContext {
protected:
    /// One attempt at the file served at `path`, kept as `name`: whether it succeeded.
    bool fetch(const QString& path, const QString& name, Content content, std::optional<qint64> recordSize)
    {
        // The callbacks below refer to this local variable, so the download must be settled before
        // the method returns. A download that told no outcome makes `value` throw.
        std::optional<bool> outcome;
        context->downloader.fetch(
            owner, {.serverPath = path,
                    .name = FileName::own(name),
                    .onProgress = [this](qint64 transferred,
                                         qint64) { mostArrived = std::max(mostArrived, transferred); },
                    .onOutcome = [&](bool succeeded) { outcome = succeeded; },
                    .content = content,
                    .recordSize = recordSize});
        settle();
        return outcome.value();
    }

    /// The most bytes that a download has told of.
    qint64 mostArrived = 0;
};

TEST_F(WholeAndBoundedOffThread, AFileIsKeptOnlyWholeWhateverTheCutAndItsFraming)
{
    // Qt decodes both cuts, filling in what is missing.
    const QByteArray jpeg = photo("JPEG");
    const QByteArray png = photo("PNG");
    // Each cut would deceive a simpler check: two ends at the same byte look like agreement, a
    // partial answer arrives without an error, and a cut gzip is framed as if complete. The
    // pictures have no size to compare, so their own end has to show that something is missing.
    const Cut cuts[] = {
        {"at the same byte twice under a right size", kDocument, Fault::cutAtSameByte(16 << 10),
         Content::Document, kDocument.size()},
        {"206 Partial Content", kDocument, Fault::partial(206), Content::Document, std::nullopt},
        {"200 with a Content-Range", kDocument, Fault::partial(200), Content::Document, kDocument.size()},
        {"a gzip cut but framed cleanly", kDocument, Fault::cutGzip(), Content::Document, kDocument.size()},
        {"a JPEG without a size, at the same byte twice", jpeg, Fault::cutAtSameByte(jpeg.size() / 3),
         Content::Picture, std::nullopt},
        {"a PNG without a size, cut in its last chunk twice", png, Fault::cutAtSameByte(4), Content::Picture,
         std::nullopt},
        {"a JPEG document without a size, at the same byte twice", jpeg, Fault::cutAtSameByte(2),
         Content::Document, std::nullopt},
    };
    int number = 0;
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.what);
        // Every cut gets its own path and name, so that ends remembered from one case can't count
        // in the next.
        const QString path = "/w/" + QString::number(++number);
        const QString name = QString::number(number) + "_file";
        server.putFile(path, cut.file);
        server.fail(path, cut.fault);
        // Without a size, a second end at the same byte would pass for a whole file, so one
        // attempt proves too little. The third shows that the refusal lasts.
        for (int attempt = 1; attempt <= 3; ++attempt)
            EXPECT_FALSE(fetch(path, name, cut.content, cut.recordSize)) << "attempt " << attempt;
        EXPECT_FALSE(holds(name));

        // The same file whole is taken at once.
        server.heal(path);
        EXPECT_TRUE(fetch(path, name, cut.content, cut.recordSize));
        EXPECT_EQ(stored(name), cut.file);
        // No compression is asked for, so the bytes that arrive can be compared with the size in
        // the record.
        EXPECT_EQ(server.requests(path).back().headers.value("accept-encoding"), "identity");
    }
}

TEST_F(WholeAndBoundedOffThread, ADownloadStopsAtItsBoundAndGivesItsRoomBackButASlowLinkWithinItGoesOn)
{
    constexpr qint64 kRecordSize = 30 << 10;
    constexpr qint64 kMargin = qint64{1} << 20;
    // The limit is set before the context is opened again, because the context that is already
    // running would not take it up.
    largestAnswer = qint64{2} << 20;
    openContext();
    const struct {
        const char* what;
        Fault fault;
        std::optional<qint64> recordSize;
        qint64 bound;
    } endless[] = {
        {"twice the record's size and a margin", Fault::endless(qint64{64} << 20), kRecordSize,
         2 * kRecordSize + kMargin},
        {"the largest answer without a size", Fault::endless(qint64{64} << 20), {}, largestAnswer},
        {"a length beyond the bound", Fault::oversized(qint64{64} << 20), kRecordSize,
         2 * kRecordSize + kMargin},
    };
    int number = 0;
    for (const auto& [what, fault, recordSize, bound] : endless) {
        SCOPED_TRACE(what);
        const QString name = QString::number(++number) + "_doc.pdf";
        server.putFile("/e/" + name, kDocument.left(kRecordSize));
        server.fail("/e/", fault);
        mostArrived = 0;
        // The log is captured around this one fetch, because the outcome alone says that it failed
        // but not that the bound was the reason.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(fetch("/e/" + name, name, Content::Document, recordSize));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr(name.toStdString() + " is stopped at its bound of " +
                                            std::to_string(bound) + " bytes"));
        // What Qt reads at once goes beyond it by a buffer at most.
        EXPECT_LE(mostArrived, bound + (qint64{1} << 20));
        EXPECT_FALSE(holds(name));
    }
    // Whatever its bound, no download takes the room kept for the user's records.
    server.heal();
    server.putFile("/room.pdf", kDocument);
    // One GiB more than the disk has free, so even this small document would leave too little room
    // and must be stopped.
    roomForRecords = freeRoomOn(folder.path()).value() + (qint64{1} << 30);
    openContext();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(fetch("/room.pdf", "room.pdf", Content::Document, kDocument.size()));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("room.pdf is stopped at " + std::to_string(kDocument.size()) +
                                   " bytes: it would leave less than the " + std::to_string(roomForRecords) +
                                   " bytes of free room kept for the user's records"));
    EXPECT_FALSE(holds("room.pdf"));

    // The stopped downloads leave no draft behind, and what the user records next is kept.
    QDirIterator drafts(folder.filePath("app/scratch"), QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(drafts.hasNext()) << drafts.next().toStdString();
    // The room is kept from downloads only. The user's own record is written under the same
    // setting that has just stopped a document.
    EXPECT_TRUE(context->database.write([](Connection& db) {
        kLocalInspections.insert(db, kLocalInspections.nextNumber(db), {{"Checklist_pk", "Pier 9"}});
    }));
    {
        Connection db = context->database.open();
        EXPECT_EQ(kLocalInspections.all(db).size(), 1U);
    }

    // A stale size is forgiven, and a slow link is given the time that its bytes earn.
    roomForRecords = Settings::kDefaultRoomForRecords;
    openContext();
    // The file has 126,000 bytes while the record still says 63,000. That is within the bound of 2
    // * 63,000 + 1,048,576, so the difference alone must not fail it.
    const QByteArray grown = kDocument.repeated(2);
    server.putFile("/slow.pdf", grown);
    server.fail("/slow.pdf", Fault::slowLink(20ms, 4 << 10));
    std::optional<bool> outcome;
    context->downloader.fetch(owner, {.serverPath = "/slow.pdf",
                                      .name = FileName::own("slow.pdf"),
                                      .onOutcome = [&](bool succeeded) { outcome = succeeded; },
                                      .recordSize = kDocument.size()});
    passSlowly(90s);
    settle();
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(stored("slow.pdf"), grown);
}

TEST(PictureEnds, AreWhereTheFormatPutsThemWhateverFollows)
{
    // Qt writes no GIF; this is one of a single black pixel.
    const QByteArray gif =
        QByteArray::fromHex("4749463839610100010080000000000000ffffff2c000000000100010000020144003b");
    const QByteArray jpeg = photo("JPEG");
    QByteArray withThumbnail = jpeg;
    // An APP1 segment that holds a whole small JPEG of its own, as a photo's thumbnail.
    const QByteArray thumbnail = QByteArray("Exif\0\0", 6) + threeSquares("JPEG");
    // The segment goes in after the two bytes that open a JPEG. Its length is written high byte
    // first and counts its own two bytes: 1,000 bytes of content give 1,002, written as 03 EA.
    withThumbnail.insert(2, "\xFF\xE1" + QByteArray(1, char((thumbnail.size() + 2) >> 8)) +
                                QByteArray(1, char((thumbnail.size() + 2) & 0xFF)) + thumbnail);
    // The thumbnail has an end marker of its own, which must not pass for the photo's. The segment
    // ends at byte thumbnail.size() + 6, so the cut at + 200 leaves 194 bytes of the photo behind
    // it. Bytes that are no picture, or none at all, are not called cut, since no format tells
    // where they should end.
    const struct {
        const char* what;
        QByteArray bytes;
        bool cut;
    } files[] = {
        {"a JPEG", jpeg, false},
        {"a JPEG less its last byte", jpeg.chopped(1), true},
        {"a JPEG cut in its scan", jpeg.left(jpeg.size() / 2), true},
        {"a JPEG with more after its end", jpeg + "video", false},
        {"a JPEG with a thumbnail, cut after it", withThumbnail.left(thumbnail.size() + 200), true},
        {"a JPEG with a thumbnail", withThumbnail, false},
        {"a PNG", photo("PNG"), false},
        {"a PNG cut in its last chunk", photo("PNG").chopped(1), true},
        {"a GIF", gif, false},
        {"a GIF without its trailer", gif.chopped(1), true},
        {"a document", kDocument, false},
        {"nothing", "", false},
    };
    for (const auto& [what, bytes, cut] : files)
        EXPECT_EQ(isCutPicture(bytes), cut) << what;
}

} // namespace
} // namespace kob::test
