/*
 * Checks three parts of list pages: the footer that asks for more, the count badge and the rows
 * kept by key. The first tests work on a sample page; the last compares a ListPage that makes its
 * rows while it is scrolled with one that makes them all at once.
 */
#include "support/sample_page.h"
#include "widgets/badge.h"
#include "widgets/keyed_rows.h"
#include "widgets/load_more_footer.h"

namespace kob::test {
namespace {

using ListParts = SamplePageTest;

TEST_F(ListParts, TheFooterFiresOnceWhenThreeQuartersOfItAreInView)
{
    int loads = 0;
    LoadMoreFooter& footer = creaCaricamentoFondo(openSample(kLong));
    footer.funct = [&] { ++loads; };
    footer.aggiorna({375, 100});
    footer.setTop(kScreenHeight);
    footer.setArmed(true);

    press();
    // The footer is 100 high and starts just below the screen. A drag of 75 does not fire it yet;
    // the slight one after it does, and just once.
    move(-75);
    EXPECT_EQ(loads, 0);
    move(-1, 5);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(footer.isShown());

    footer.setArmed(true);
    footer.setArmed(false);
    passFrames(5);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(footer.isShown());
}

TEST_F(ListParts, ABadgeWidensAboutItsCentreAndHidesAtZero)
{
    Badge& badge = creaNotifica(openSample(), 1);
    badge.setCenter({100, 300});
    badge.setCount(1234);
    EXPECT_DOUBLE_EQ(badge.width(), frameOf("1234").width() + 10);
    EXPECT_EQ(frameOf("1234").center(), QPointF(100, 300));

    badge.setCount(1);
    // A single digit gets the least width, 20, and the centre (100, 300) puts the left edge back
    // at 90.
    EXPECT_EQ(badge.frame(), QRectF(90, 290, 20, 20));
    for (const int none : {0, -1}) {
        badge.setCount(none);
        EXPECT_FALSE(badge.isShown());
    }
}

TEST_F(ListParts, RowsAreKeptByKeyAlsoWhenAKeyRepeats)
{
    Group& list = creaGruppo(openSample());
    KeyedRows<Text> rows;
    int made = 0;
    const auto show = [&](const QStringList& records) {
        rows.show(
            records, [](const QString& record) { return record.left(1); },
            [&](const QString&) -> Text& { return ++made, creaText(list, {}, 12); },
            [](Text& row, const QString& record) { row.aggiornaText(record); });
    };

    // The key is the first letter. This call makes four rows, two of them for b. The next reuses
    // both b rows in order, makes one for d and removes a and c, hence five made and three left.
    show({"a1", "b1", "b2", "c1"});
    show({"b3", "d1", "b4"});
    EXPECT_EQ(made, 5);
    EXPECT_EQ(list.children().size(), 3);
    const auto reads = [](const char* text) { return testing::Property(&Text::text, text); };
    EXPECT_THAT(std::vector(rows.begin(), rows.end()),
                testing::ElementsAre(reads("b3"), reads("d1"), reads("b4")));
}

/// A page with a text row for each of its records.
class ListPage final : public Page {
public:
    // Given the page, KeyedRows makes rows as they come near the screen; built without it, it
    // makes them all in the first show().
    ListPage(Scene& scene, QStringList records, bool makeAsTheyCome)
        : Page(scene, {}),
          records_(std::move(records)),
          rows_(makeAsTheyCome ? Rows(std::in_place, *this) : Rows(std::in_place))
    {}

    void readData() override
    {
        rows_->show(
            records_, std::identity(),
            [this](const QString&) -> Text& { return ++made, creaText(*this, {}, 12); },
            [](Text& row, const QString& record) { row.aggiornaText(record); });
    }

    void layOut(Column& column) override
    {
        for (Text* row : *rows_)
            column.place(*row, kHalfGap);
    }

    [[nodiscard]] std::vector<QRectF> frames() const
    {
        std::vector<QRectF> frames;
        for (const Text* row : *rows_)
            frames.push_back(row->frame());
        return frames;
    }

    QStringList records_;
    int made = 0;

private:
    using Rows = std::optional<KeyedRows<Text>>;
    Rows rows_;
};

TEST_F(ListParts, ALongListMakesItsRowsAsTheyComeNearTheScreenAndLaysThemOutAsIfAtOnce)
{
    QStringList records;
    for (int i = 0; i < 300; ++i)
        records << "Row " + QString::number(i);
    const ListPage& atOnce = open(std::make_unique<ListPage>(scene(), records, false));
    ListPage& page = open(std::make_unique<ListPage>(scene(), records, true));
    EXPECT_EQ(atOnce.made, 300);
    EXPECT_LT(page.made, 150);
    EXPECT_GE(page.screenFrame().bottom(), 2 * kScreenHeight);

    const auto dragUp = [this] {
        press();
        move(-200, 2);
        stopAndLift();
        user->wait(1s);
    };
    for (int drags = 0; drags < 5; ++drags)
        dragUp();

    // A rebuild keeps the rows, and the page where it stood.
    const int made = page.made;
    const double top = page.top();
    page.aggiornaDati();
    passFrames(5);
    EXPECT_EQ(page.made, made);
    EXPECT_EQ(page.top(), top);
    // Shows that the page had really scrolled; at the top, the comparison before it would prove
    // little.
    EXPECT_LT(top, -1000);

    // The limit of 100 drags ends the loop even if the rows never all appear.
    for (int drags = 0; drags < 100 && page.made < 300; ++drags)
        dragUp();
    EXPECT_EQ(page.made, 300);
    EXPECT_EQ(page.frames(), atOnce.frames());
}

} // namespace
} // namespace kob::test
