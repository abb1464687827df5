/*
 * Opens single pages on records that the tests put straight into the context's stores, then checks
 * the texts and frames on the screen. Data set before a page opens tests its first layout. Data
 * set afterwards goes through a refresh of the matching view group and tests how the open page
 * follows. Several tests also turn the device, to compare the narrow layout with the wide one.
 */
#include "documents/books_page.h"
#include "documents/category_page.h"
#include "documents/contents_page.h"
#include "documents/manager_tools_page.h"
#include "documents/reader_page.h"
#include "documents/shared_experiences_page.h"
#include "support/screen_test.h"

#include <QRegularExpression>

namespace kob::test {
namespace {

using testing::ElementsAre;

/// Single pages on data that the test puts in place. The device is 375 × 667 points.
class DocumentPages : public SceneTest {
protected:
    /// The texts on the screen that begin so, from the top.
    [[nodiscard]] QStringList textsLike(const QString& start) const
    {
        // The start goes into the pattern unescaped, so it has to be free of characters that are
        // special there.
        return texts().filter(QRegularExpression('^' + start));
    }

    /// The frame of the row or card that shows this text.
    [[nodiscard]] QRectF frameAround(const QString& text) const
    {
        // Goes up one level only, so the text must be a direct child of its row or card.
        return user->find(text).object->parent()->screenFrame();
    }

    void turnDevice()
    {
        user->rotate();
        user->comeToRest();
    }

    void setFiles(const QByteArray& records)
    {
        // Replaces the whole list, so files of an earlier call are gone. The refresh is what lets
        // a page that is already open take up the new ones.
        context().stores.dati_fileshare = json(R"({"records": [)" + records + "]}");
        context().views.groups_fileshare.refresh();
    }

    /// Stores a book of one page with these rows.
    /// As a read of the book does.
    void setRows(const QByteArray& rows)
    {
        const QByteArray book =
            R"({"Capitoli": [{"Capitolo_id": "c", "Pagine": [{"Righe": [)" + rows + "]}]}]}";
        // The book goes both into the stored document and into the contents held in memory, so
        // that the two agree.
        ASSERT_TRUE(context().documents.write(bookFileName("1"), R"({"libri": [)" + book + "]}"));
        context().stores.bookContents.insert("1", json(book));
        context().views.groups_libri.refresh();
    }

    // The place is the chapter id and page number that setRows() stores, so that has to be called
    // first.
    void openReader() { open(creaPaginaCapitoloLibro(scene(), sync, "1", {"c", 1}, {})); }

    /// Stores a book of so many chapters of so many pages, each page of one row, and gives the text that only
    /// the last page holds.
    QString storeBookFoundAtItsEnd(int chapters, int pages)
    {
        const QString term = "needle";
        QJsonArray chapterList;
        for (int c = 1; c <= chapters; ++c) {
            QJsonArray pageList;
            for (int p = 1; p <= pages; ++p) {
                // With the term on the last page alone, a search has to get through the whole book
                // before it has a hit. Page numbers start over in each chapter.
                const bool last = c == chapters && p == pages;
                pageList << QJsonObject{
                    {"Pagina_id", QString::number(p)},
                    {"Pagina_titolo", QString("Page %1").arg(p)},
                    {"Righe", QJsonArray{QJsonObject{{"Riga_testo1", last ? term : "hay"}}}}};
            }
            chapterList << QJsonObject{{"Capitolo_id", QString::number(c)},
                                       {"Capitolo_titolo", QString("Chapter %1").arg(c)},
                                       {"Pagine", pageList}};
        }
        const QJsonObject book{{"Libro_titolo", "Long"}, {"Capitoli", chapterList}};
        // An ASSERT would not compile here, as it returns without a value.
        EXPECT_TRUE(
            context().documents.write(bookFileName("1"), encode(QJsonObject{{"libri", QJsonArray{book}}})));
        context().stores.bookContents.insert("1", book);
        return term;
    }

    /// Whether the screen shows, within its bounds, a text or picture of this name.
    [[nodiscard]] bool inView(const QString& name)
    {
        const QRectF screen(QPointF(), user->stage().size());
        // The name has to match in full. An item that merely touches the edge of the screen from
        // outside does not count.
        return std::ranges::any_of(user->screen(), [&](const ScreenItem& item) {
            return item.name == name && screen.intersects(item.frame);
        });
    }

    Sync sync{context()};
};

// The title also serves as the id, so titles within one list must differ. The keys are raw JSON
// members placed after a comma, so there must be at least one.
QByteArray file(const QByteArray& title, const QByteArray& keys)
{
    return R"({"Fileshare_id": ")" + title + R"(", "Fileshare_titolo": ")" + title +
           R"(", "Fileshare_lingua": "AA", )" + keys + '}';
}

TEST_F(DocumentPages, ACategoryListsOnlyFilesWithANumericLevelWithinTheUsers)
{
    // Opened while the category is still empty, so the files below have to reach a page that is
    // already on the screen.
    open(creaPaginaFiles(scene(), sync, {.id = "7"}));
    EXPECT_TRUE(shows("No files"));

    // Category and level each come both as numbers and as texts. "1" lies above the user's level
    // and "all" is no number, so both files are left out.
    setFiles(file("File b", R"("Fileshare_c_id": 7, "Fileshare_livello": "0")") + ',' +
             file("File above", R"("Fileshare_c_id": "7", "Fileshare_livello": "1")") + ',' +
             file("File odd", R"("Fileshare_c_id": "7", "Fileshare_livello": "all")") + ',' +
             file("File elsewhere", R"("Fileshare_c_id": "8", "Fileshare_livello": "0")") + ',' +
             file("File a", R"("Fileshare_c_id": "7", "Fileshare_livello": -1)"));

    // The order is that of the records, not of the alphabet.
    EXPECT_THAT(textsLike("File"), ElementsAre("File b", "File a"));
    EXPECT_FALSE(shows("No files"));
}

TEST_F(DocumentPages, TheColumnHeaderStaysInViewAndGainsTheDateWhenWide)
{
    QByteArrayList files;
    for (int i = 0; i < 30; ++i)
        files << file("File " + QByteArray::number(i), R"("Fileshare_c_id": 1, "Fileshare_livello": 0)");
    setFiles(files.join(','));
    open(creaPaginaFiles(scene(), sync, {.id = "1"}));
    EXPECT_FALSE(shows("Date"));

    // Thirty rows do not fit on the screen. Reaching the last one scrolls the list, which puts the
    // first above the top edge while the header has to stay.
    tap("File 29");
    EXPECT_LT(frameOf("File 0").bottom(), 0);
    EXPECT_GT(frameOf("Name").top(), 0);

    turnDevice();
    EXPECT_TRUE(shows("Date"));
    // The header and the rows must agree on where their columns start.
    EXPECT_EQ(frameOf("Name").left(), frameOf("File 29").left());
}

TEST_F(DocumentPages, ARowThatKeepsItsFileButNotItsTitleIsLaidOutAgain)
{
    // The id stays "a" whatever the title, which file() could not offer, as it makes the id from
    // the title. A row matched by its id thus still has to notice that its text has changed.
    const auto files = [](const QByteArray& title) {
        const QByteArray inCategory = R"("Fileshare_c_id": 1, "Fileshare_livello": 0)";
        return R"({"Fileshare_id": "a", "Fileshare_lingua": "AA", "Fileshare_titolo": ")" + title + R"(", )" +
               inCategory + "}, " + file("File b", inCategory);
    };
    setFiles(files("File a"));
    open(creaPaginaFiles(scene(), sync, {.id = "1"}));
    const double oneLine = frameAround("File a").height();

    const QString renamed = "File a" + QString(" renamed").repeated(20);
    setFiles(files(renamed.toUtf8()));
    EXPECT_GT(frameAround(renamed).height(), oneLine);
    // The row below has to move down by as much as the renamed one grew, with neither gap nor
    // overlap.
    EXPECT_EQ(frameAround("File b").top(), frameAround(renamed).bottom());
}

TEST_F(DocumentPages, CategoriesComeInTheOrderOfTheirNumbersHoweverLarge)
{
    // 9e15 is far beyond a 32-bit integer but still exact in a double, which holds whole numbers
    // up to 2^53, about 9.007e15. An order that went through int would go wrong here. The category
    // numbered 0 is not expected on the page at all.
    context().stores.dati_fileshare_categorie = {
        {9e15, {"9000000000000000", "Category huge"}}, {0, {"0", "Category zero"}}, {3, {"3", "Category 3"}}};
    open(creaPaginaSafetyMoments(scene(), sync));

    EXPECT_THAT(textsLike("Category"), ElementsAre("Category 3", "Category huge"));
}

TEST_F(DocumentPages, AToolAboveTheUsersLevelGetsNoCardAndOneWithoutALevelDoes)
{
    // The description has 60 characters but 61 bytes in UTF-8, as é takes two. The card is to show
    // the 59 x and three dots, so the cut has to fall before the é and leave no half character.
    setFiles(file("Tool above", R"("Fileshare_tipo": "F", "Fileshare_livello": "1")") + ',' +
             file("Tool of another kind", R"("Fileshare_tipo": "G")") + ',' +
             file("Tool for all", R"("Fileshare_tipo": "F", "Fileshare_descrizione": ")" +
                                      QByteArray(59, 'x') +
                                      R"(é", "Fileshare_data_caricamento": "2026-03-05 14:07:00")"));
    open(creaPaginaManagerTools(scene(), sync));

    EXPECT_THAT(textsLike("Tool"), ElementsAre("Tool for all"));
    EXPECT_TRUE(shows(QString(59, 'x') + "..."));
    EXPECT_TRUE(shows("5 Mar 2026"));
}

TEST_F(DocumentPages, TheNextRowOfTheGridStartsBelowItsTallestCard)
{
    // Long enough to wrap over many lines, so that its card outgrows the 120 points of an ordinary
    // one.
    const QString longTitle = QString("Long title ").repeated(30);
    const auto book = [](const QString& title) {
        return QJsonObject{{"Libro_id", title}, {"Libro_titolo", title}};
    };
    context().stores.dati_libri = {{"libri", QJsonArray{book(longTitle), book("Second"), book("Third")}}};
    open(creaPaginaManagerTools2(scene(), sync));
    turnDevice();

    const QRectF tall = frameAround(longTitle);
    EXPECT_GT(tall.height(), 120);
    // The neighbour keeps its own height and is not stretched to that of the tall card. The gap
    // between cards is 25 points both ways.
    EXPECT_EQ(frameAround("Second"), QRectF(tall.right() + 25, tall.top(), tall.width(), 120));
    // Measured from the tall card in the left column, not from the shorter one beside it.
    EXPECT_EQ(frameAround("Third").topLeft(), tall.bottomLeft() + QPointF(0, 25));
}

TEST_F(DocumentPages, AMissingBookIsAskedForAndShownWhenItArrives)
{
    // The book is listed, but its contents are not there yet.
    context().stores.dati_libri = json(R"({"libri": [{"Libro_id": "2"}]})");
    server.stop();
    open(creaPaginaManagerTools3(scene(), sync, "2"));
    EXPECT_TRUE(shows("car_centro.png"));

    server.start();
    // The first request met a stopped server, so the text can only come from a later one that the
    // page sets off without any input.
    user->wait(11s);
    EXPECT_TRUE(shows("Raising the alarm"));
    EXPECT_FALSE(shows("car_centro.png"));
}

TEST_F(DocumentPages, EveryFrameOfASearchShowsAHitOrTheSpinner)
{
    // Both books have 400 pages, once spread over many chapters and once over few, as the work and
    // the layout may depend on either number.
    for (const auto& [chapters, pages] : {std::pair{400, 1}, {40, 10}}) {
        const QString term = storeBookFoundAtItsEnd(chapters, pages);
        open(creaPaginaManagerTools3(scene(), sync, "1"));
        tap("icon_lente_white1.png");
        user->type(term);

        const QString hit = QString("%1. Page %1").arg(pages);
        // Goes frame by frame from the last keystroke on. A single frame with neither hit nor
        // spinner ends the test and is named in the message.
        for (int frame = 0; frame < 120; ++frame) {
            ASSERT_TRUE(inView(hit) || inView("car_centro.png"))
                << chapters << " chapters of " << pages << " pages, frame " << frame;
            user->wait(context().clock.frameLength());
        }
        // By now the search must be over: the hit stands under the heading of its own chapter, and
        // chapters without a hit are gone.
        EXPECT_TRUE(inView(hit) && inView(QString("Chapter %1").arg(chapters)));
        EXPECT_FALSE(shows("Chapter 1"));
        // Leaves the search and the page, so that the second book starts on a new one.
        tap("icon_close.png");
        goBack();
    }
}

TEST_F(DocumentPages, PiecesStackWhenNarrowAndStandSideBySideWhenWide)
{
    const QString picture = "icon_no_image.png";
    setRows(
        R"({"Riga_tipo": "6", "Riga_testo1": "<b>One</b>", "Riga_testo2": "Two", "Riga_foto_ratio": "1.25"})");
    openReader();
    // The picture is 50 points narrower than the screen, 375 - 50 = 325, and its height follows
    // from the ratio: 325 / 1.25 = 260.
    EXPECT_EQ(frameOf(picture).size(), QSizeF(325, 260));
    EXPECT_EQ(frameOf("<b>One</b>").topLeft(), frameOf(picture).bottomLeft() + QPointF(0, 25));
    EXPECT_FALSE(shows("Two"));

    turnDevice();
    // Side by side, the tops are level and the gap is 50 points instead of the 25 between stacked
    // pieces.
    EXPECT_EQ(frameOf("<b>One</b>").topLeft(), frameOf(picture).topRight() + QPointF(50, 0));
}

TEST_F(DocumentPages, ARefreshAppliesAChangedKindAndOddRowsStayReadable)
{
    setRows(R"({"Riga_id": 1, "Riga_tipo": "1", "Riga_testo1": "One"})");
    openReader();
    EXPECT_FALSE(shows("icon_no_image.png"));

    // The first row keeps its id but changes its kind, so it has to be built anew and its text
    // must go. Kind 9 stands for one that the reader does not know.
    setRows(
        R"({"Riga_id": 1, "Riga_tipo": "7", "Riga_testo1": "One", "Riga_foto_ratio": 1e-9, "Riga_foto2_ratio": -2},
               {"Riga_id": 2, "Riga_tipo": "9", "Riga_titolo": "Title", "Riga_sottotitolo": "Subtitle",
                "Riga_testo1": "One"})");
    EXPECT_FALSE(shows("One"));
    // Both pictures come out as with a ratio of 2, 325 / 2 = 162.5. Taken literally, 1e-9 would
    // make one 325 billion points high, and -2 would give a negative height.
    for (const int ordinal : {1, 2})
        EXPECT_EQ(frameOf("icon_no_image.png", ordinal).size(), QSizeF(325, 162.5));
    EXPECT_TRUE(frameAround("Title").contains(frameOf("Subtitle")));
}

} // namespace
} // namespace kob::test
