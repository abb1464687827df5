/*
 * Feeds lengths of successive answers to an AnswerEnds and checks, answer by answer, when the file
 * counts as whole. The object remembers earlier ends, so the order within a sequence matters and
 * each sequence starts with a fresh object. The second test shows that this memory is kept per
 * file name and can be dropped.
 */
#include "state/answer_ends.h"

namespace kob::test {
namespace {

struct Ending {
    qint64 length;
    // Empty when the record gives no size, which is not the same as a size of 0.
    std::optional<qint64> recordSize;
    bool whole;
};

struct Case {
    const char* what;
    std::vector<Ending> endings;
};

TEST(AnswerEnds, AreWholeWhereTheRecordsSizeIsMetOrWithoutOneTwoInARowEndAtTheSameByte)
{
    // In the case of breaks at other bytes, 150 and 200 fall short of 300. The first 250 has no
    // size and differs from the 200 before it, and only the second 250 agrees with its
    // predecessor.
    const Case cases[] = {
        {"the record's size met", {{300, 300, true}}},
        {"a size below what came", {{300, 100, false}, {300, 100, true}}},
        {"no size", {{300, {}, false}, {300, {}, true}}},
        {"a size that says more is to come, however often",
         {{250, 300, false}, {250, 300, false}, {250, 300, false}}},
        {"breaks at other bytes", {{150, 300, false}, {200, 300, false}, {250, {}, false}, {250, {}, true}}},
        {"empty, however often", {{0, {}, false}, {0, {}, false}, {0, 0, false}, {300, {}, false}}},
        {"agreement counts once", {{300, {}, false}, {300, {}, true}, {300, {}, false}}},
        {"an empty answer between", {{300, {}, false}, {0, {}, false}, {300, {}, false}, {300, {}, true}}},
    };
    for (const Case& test : cases) {
        AnswerEnds ends;
        for (std::size_t i = 0; i < test.endings.size(); ++i) {
            const Ending& ending = test.endings[i];
            EXPECT_EQ(ends.isWhole(FileName::outside("a.pdf"), ending.length, ending.recordSize),
                      ending.whole)
                << test.what << ", answer " << i + 1;
        }
    }
}

TEST(AnswerEnds, OfOneFileSayNothingOfAnotherOrOnceForgotten)
{
    AnswerEnds ends;
    const FileName a = FileName::outside("a.png");
    const FileName b = FileName::outside("b.png");
    EXPECT_FALSE(ends.isWhole(a, 300, {}));
    EXPECT_FALSE(ends.isWhole(b, 300, {}));
    EXPECT_TRUE(ends.isWhole(a, 300, {}));

    // One end at 300 is already remembered for b. Once it is forgotten, the next 300 counts as a
    // first one again.
    ends.forget(b);
    EXPECT_FALSE(ends.isWhole(b, 300, {}));
    EXPECT_TRUE(ends.isWhole(b, 300, {}));
}

} // namespace
} // namespace kob::test
