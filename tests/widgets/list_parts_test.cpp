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

    show({"a1", "b1", "b2", "c1"});
    show({"b3", "d1", "b4"});
    EXPECT_EQ(made, 5);
    EXPECT_EQ(list.children().size(), 3);
    const auto reads = [](const char* text) { return testing::Property(&Text::text, text); };
    EXPECT_THAT(std::vector(rows.begin(), rows.end()),
                testing::ElementsAre(reads("b3"), reads("d1"), reads("b4")));
}

} // namespace
} // namespace kob::test
