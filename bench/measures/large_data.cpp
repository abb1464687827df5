/*
 * Grows sample lists to the size of a large operator's, and draws the documents that go with them.
 * The list builders take the sample by value, change their copy and return it, and where they copy
 * a sample record they keep the keys that they do not set. Words, grain and ids come from fixed
 * seeds and counters, so every run builds the same lists and pixels. An id starts at its parent's
 * number times a stride no smaller than the number of children, which keeps the children of
 * different parents apart.
 */
#include "measures/large_data.h"

#include "state/json.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>

namespace kob::bench {
namespace {

constexpr int kGroups = 10;
constexpr int kQuestionsPerGroup = 30;
constexpr int kInspections = 2000;
constexpr int kChapters = 20;
constexpr int kPagesPerChapter = 20;
constexpr int kRowsPerPage = 5;
// The book's size follows from these counts: 20 chapters × 20 pages × 5 rows × 118 words make
// 236,000 words of body text.
constexpr int kWordsPerRow = 118;
constexpr QSize kPhotoPixels{4000, 3000};
constexpr int kPhotoQuality = 90;
constexpr int kScannedPages = 40;
constexpr int kTextPages = 300;
/// A4 at 150 dots per inch, as an office scanner gives it.
constexpr QSize kScanPixels{1240, 1754};
constexpr int kScanDpi = 150;
constexpr int kLinesPerPage = 48;
/// Clear of the sample's ids.
constexpr int kFirstId = 10'000;

/// The same seed gives the same words.
QString words(int count, int seed)
{
    static const QStringList kWords =
        QString("the a of and before after every all site deck crane ladder scaffold harness permit trench "
                "guardrail load signal check keep wear report inspect secure lifting access edge cable "
                "concrete weather supervisor worker equipment barrier helmet excavation più sicurezza")
            .split(' ');
    // A negative seed wraps to a large unsigned one, so `-id` is as repeatable as `id` but starts
    // another sequence. With one seed, a shorter text is the beginning of a longer one.
    QRandomGenerator random(seed);
    QStringList chosen;
    while (chosen.size() < count)
        chosen << kWords[random.bounded(kWords.size())];
    return chosen.join(' ');
}

/// `make(first)` and the `count - 1` after it.
template <class Make>
QJsonArray listOf(int count, int first, Make make)
{
    // The numbers run up to but not including `first + count`: a count of 10 from 1 makes 1 to 10.
    QJsonArray list;
    for (int i = first; i < first + count; ++i)
        list << make(i);
    return list;
}

void append(QJsonObject& object, const QString& key, const QJsonArray& more)
{
    // `toArray` gives a copy, so the grown list has to be stored back. A key that is absent starts
    // as an empty list and is created by that store.
    QJsonArray list = object.value(key).toArray();
    for (const QJsonValue element : more)
        list << element;
    object[key] = list;
}

QJsonObject question(int id)
{
    return {{"Checklist_v_id", QString::number(id)},
            {"Checklist_v_pubblicato", "S"},
            {"Checklist_v_l_nome", QJsonArray{words(12, id)}}};
}

QJsonObject questionGroup(int number)
{
    const QJsonObject header{{"Checklist_v_c_l_nome", QJsonArray{QString("Group %1").arg(number)}}};
    // Group 1 takes the ids 10030 to 10059 and group 2 goes on from 10060, so no question id
    // occurs twice in the type.
    return {{"testata", QJsonArray{header}},
            {"voci", listOf(kQuestionsPerGroup, kFirstId + number * kQuestionsPerGroup, question)}};
}

// Builds the files of one category from a model record. Category 11 numbers its files from 110000
// and category 12 from 120000, so a category has room for 10,000 files before it runs into the
// next.
QJsonArray category(const QString& title, int count, int id, QJsonObject file)
{
    file["Fileshare_c_id"] = QString::number(id);
    file["Fileshare_c_nome"] = title;
    // The lambda overwrites the same two keys of one shared record and returns a copy of it each
    // time. The title's seed drops the category's part of the id, so file 120007 has the same
    // title as file 110007.
    return listOf(count, id * kFirstId, [&](int fileId) {
        file["Fileshare_id"] = QString::number(fileId);
        file["Fileshare_titolo"] = words(4, fileId % kFirstId);
        return file;
    });
}

QJsonObject bookRow(int id)
{
    // The subtitle is seeded with `-id`, since with `id` it would open with the four words of the
    // title. The body does share the title's seed and so begins with those words.
    return {{"Riga_id", QString::number(id)},
            {"Riga_tipo", "1"},
            {"Riga_titolo", words(4, id)},
            {"Riga_sottotitolo", words(6, -id)},
            {"Riga_testo1", QString("<p>%1, see rule %2.</p>").arg(words(kWordsPerRow, id)).arg(id)},
            {"Riga_testo2", ""},
            {"Riga_foto", ""}};
}

QJsonObject bookPage(int id)
{
    // Pages number their rows as chapters number their pages: chapter 1 has pages 20 to 39, and
    // page 20 has rows 100 to 104. Page 21 goes on at 105, so the ids are unique across the book.
    return {{"Pagina_id", QString::number(id)},
            {"Pagina_titolo", words(5, id)},
            {"Righe", listOf(kRowsPerPage, id * kRowsPerPage, bookRow)}};
}

QJsonObject chapter(int id)
{
    return {{"Capitolo_id", QString::number(id)},
            {"Capitolo_titolo", words(3, id)},
            {"Capitolo_sottotitolo", words(8, -id)},
            {"Pagine", listOf(kPagesPerChapter, id * kPagesPerChapter, bookPage)}};
}

} // namespace

QJsonObject largeCatalogue(QJsonObject sample)
{
    const QJsonObject header{{"Checklist_t_id", kLargeTypeId},
                             {"Checklist_t_pubblicato", "S"},
                             {"Checklist_t_l_lingua", QJsonArray{"EN"}},
                             {"Checklist_t_l_nome", QJsonArray{"Full audit"}}};
    const QJsonObject type{{"testata", QJsonArray{header}}, {"categorie", listOf(kGroups, 1, questionGroup)}};
    append(sample, "tipologie", {type});
    return sample;
}

QJsonObject largeInspections(QJsonObject sample)
{
    // The models are taken out before the records are replaced. Unlike the other lists, this one
    // does not keep the sample's own entries: the 2,000 copies take their place, with ids 10000 to
    // 11999. The sample must hold at least one record, for the models are dealt out in turn by the
    // remainder of the id.
    const std::vector<QJsonObject> models = viewsOf(sample.value("records"));
    sample["records"] = listOf(kInspections, kFirstId, [&](int id) {
        return withHeaderValue(models[id % models.size()], "Checklist_id", QString::number(id));
    });
    return sample;
}

QJsonObject largeFileShare(QJsonObject sample)
{
    // The model is read before anything is appended, and all three categories are made from it, so
    // the new files share whatever keys are not set here.
    const QJsonObject model = firstOf(sample.value("records"));
    append(sample, "records", category(kLongCategory, 500, 11, model));
    append(sample, "records", category(kShortCategory, 50, 12, model));
    QJsonArray viewed;
    for (const ViewerFile& file : kViewerFiles) {
        // Each record starts again from the model. Its id, title and extension are the ones from
        // which `ViewerFile::localName` forms the name in the documents folder, so they have to
        // come from the same entry.
        QJsonObject record = model;
        record["Fileshare_c_id"] = "13";
        record["Fileshare_c_nome"] = kViewerCategory;
        record["Fileshare_id"] = file.id;
        record["Fileshare_titolo"] = file.title;
        record["Fileshare_nome"] = file.title;
        record["Fileshare_estensione"] = file.extension;
        viewed << record;
    }
    append(sample, "records", viewed);
    return sample;
}

QJsonObject largeBooks(QJsonObject sample)
{
    // The new book keeps the first book's other keys; only its id, title and chapters are
    // replaced.
    QJsonObject book = firstOf(sample.value("libri"));
    book["Libro_id"] = kLargeBookId;
    book["Libro_titolo"] = kLargeBook;
    book["Capitoli"] = listOf(kChapters, 1, chapter);
    append(sample, "libri", {book});
    return sample;
}

QByteArray largePhoto()
{
    constexpr int kGrain = 24;
    // Leaves room for the grain above the brightest shade: at most 232 + 23 = 255, so no channel
    // overflows.
    constexpr int kShades = 256 - kGrain;
    QImage photo(kPhotoPixels, QImage::Format_RGB32);
    QRandomGenerator random(1);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // One value serves all three channels, so the grain changes the brightness and not the
            // hue. It differs from pixel to pixel, which keeps the JPEG from shrinking as a smooth
            // gradient would.
            const int grain = random.bounded(kGrain);
            line[x] = qRgb(kShades * x / photo.width() + grain, kShades * y / photo.height() + grain,
                           kShades / 2 + grain);
        }
    }
    QBuffer jpeg;
    photo.save(&jpeg, "JPEG", kPhotoQuality);
    return jpeg.data();
}

namespace {

/// Grey paper with a little grain, and lines of text that are only pixels.
QImage scannedPage(int number)
{
    constexpr int kGrain = 12;
    QImage page(kScanPixels, QImage::Format_RGB32);
    QRandomGenerator random(number);
    for (int y = 0; y < page.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            // Gives shades from 236 to 247; blue is 4 lower, which tints the paper slightly
            // yellow.
            const int shade = 236 + random.bounded(kGrain);
            line[x] = qRgb(shade, shade, shade - 4);
        }
    }
    QPainter painter(&page);
    QFont font;
    // Integer arithmetic: 1754 / 72 gives letters of 24 pixels, and the rows below are one and a
    // half times that, 36 pixels, apart.
    font.setPixelSize(page.height() / (kLinesPerPage * 3 / 2));
    painter.setFont(font);
    const int margin = page.width() / 10;
    for (int row = 0; row < kLinesPerPage; ++row)
        painter.drawText(QRect(margin, margin + row * font.pixelSize() * 3 / 2, page.width() - 2 * margin,
                               font.pixelSize() * 3 / 2),
                         Qt::AlignLeft | Qt::AlignVCenter, words(12, number * kLinesPerPage + row));
    return page;
}

/// A4 pages, drawn in turn.
template <class DrawPage>
QByteArray pdfOf(int pages, DrawPage drawPage)
{
    // Sets up the page before the painter begins, because the painter takes its coordinates from
    // the writer. Without margins, A4 at 150 dots per inch has about the 1240 × 1754 pixels of a
    // scan, so a scan fills its page at its own resolution.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins({});
    writer.setResolution(kScanDpi);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // The writer begins with a page already open; a new one before the first drawing would
        // leave a blank sheet in front.
        if (page > 0)
            writer.newPage();
        drawPage(painter, page);
    }
    // Ending the painter writes the closing part of the PDF. The buffer must not be read before
    // that.
    painter.end();
    return pdf.data();
}

} // namespace

QByteArray contentOf(const ViewerFile& file)
{
    // The view makes the comparisons below go by the characters; two `const char*` would be
    // compared by address.
    const std::string_view id = file.id;
    if (id == kPhotoFile.id)
        return largePhoto();
    if (id == kScannedDocument.id)
        return pdfOf(kScannedPages, [](QPainter& painter, int page) {
            painter.drawImage(painter.viewport(), scannedPage(page));
        });
    // Whatever is neither the photo nor the scan becomes the text document. Its border of 150
    // units is one inch at the writer's resolution.
    return pdfOf(kTextPages, [](QPainter& painter, int page) {
        const QRect area = painter.viewport().adjusted(150, 150, -150, -150);
        QFont font;
        font.setPointSize(10);
        painter.setFont(font);
        painter.drawText(area, Qt::TextWordWrap, words(500, page));
    });
}

QJsonObject withHeaderValue(QJsonObject record, const QString& key, const QString& value)
{
    // Works on copies from the inside out, so the header is put back into the record at the end.
    // `testata` then holds this one header and nothing else.
    QJsonObject header = firstOf(record.value("testata"));
    header[key] = value;
    record["testata"] = QJsonArray{header};
    return record;
}

} // namespace kob::bench
