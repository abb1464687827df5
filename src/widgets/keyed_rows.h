#pragma once

#include "widgets/page.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

namespace kob {

/// What becomes of the rows whose records a rebuild leaves out.
enum class Leftovers {
    Remove,
    /// They are hidden and kept, and a later rebuild that brings their records back shows them again
    /// rather than making them anew.
    Hide,
};

/// The rows or cards of a list, kept across rebuilds by the key of their record. Iterating gives pointers
/// to them, in the order of the records.
///
/// Given its page, the list makes its rows only as they come near the screen: at once those that the screen
/// shows, and in the frames that follow those that reach a screen's height below it, and then more as the
/// page is scrolled towards them. A record has no row until then, and the page ends after the last row made.
/// A rebuild keeps at least as many rows as there were, so the page keeps its place. Since rows are then made
/// after `show` has returned, its `make` and `update` capture what they need by value.
template <class Row>
class KeyedRows {
public:
    /// Makes every row at once.
    KeyedRows() = default;
    explicit KeyedRows(Page& page) : page_(&page)
    {
        page.laidOut.connect(owner_, [this] { makeRowsInReach(); });
    }

    /// Leaves one row for each record: the one that had its key before, or else `make(record)`, which
    /// adds a new row to the page and returns it. Either is then handed to `update(row, record)`.
    /// A record that is left out has no row here, and none is made for it.
    template <class Records, class KeyOf, class Make, class Update>
    void show(const Records& records, KeyOf keyOf, Make make, Update update,
              Leftovers leftovers = Leftovers::Remove)
    {
        using Record = std::ranges::range_value_t<Records>;
        const std::size_t madeAtOnce = page_ ? std::max<std::size_t>(rows_.size(), 1) : std::size(records);

        std::multimap<QString, Row*> spare = std::exchange(byKey_, {});
        rows_.clear();
        auto later = std::make_shared<std::vector<Record>>();
        for (const Record& record : records) {
            if (rows_.size() == madeAtOnce) {
                later->push_back(record);
                continue;
            }
            const QString key = std::invoke(keyOf, record);
            const auto shown = spare.extract(key);
            add(key, record, shown ? *shown.mapped() : keptOrMade(key, record, make), update);
        }
        // Until their turn comes, the rows kept for the records after these stand somewhere else.
        std::multimap<QString, Row*> waiting;
        for (const Record& record : *later) {
            const QString key = std::invoke(keyOf, record);
            if (auto row = spare.extract(key)) {
                row.mapped()->setShown(false);
                waiting.insert(std::move(row));
            } else if (auto hidden = hidden_.extract(key))
                waiting.insert(std::move(hidden));
        }
        if (leftovers == Leftovers::Hide) {
            for (const auto& [key, row] : spare)
                row->setShown(false);
            hidden_.merge(spare);
        } else {
            spare.merge(hidden_);
            for (const auto& [key, row] : spare)
                row->removeSelf();
        }
        hidden_.merge(waiting);

        makeNext_ = {};
        frames_.cancel();
        if (!later->empty()) {
            makeNext_ = [this, later, next = std::size_t{0}, keyOf, make, update]() mutable {
                const Record& record = (*later)[next++];
                const QString key = std::invoke(keyOf, record);
                add(key, record, keptOrMade(key, record, make), update);
                return next < later->size();
            };
            frames_ = page_->clock().everyFrame(owner_, [this] { makeRowsInReach(); });
        }
    }

    [[nodiscard]] auto begin() const { return rows_.begin(); }
    [[nodiscard]] auto end() const { return rows_.end(); }
    [[nodiscard]] std::size_t size() const { return rows_.size(); }
    [[nodiscard]] bool empty() const { return rows_.empty(); }

private:
    /// The hidden row of this key, shown again, or else a new one.
    template <class Record, class Make>
    [[nodiscard]] Row& keptOrMade(const QString& key, const Record& record, Make& make)
    {
        const auto hidden = hidden_.extract(key);
        if (!hidden)
            return make(record);
        hidden.mapped()->setShown(true);
        return *hidden.mapped();
    }

    template <class Record, class Update>
    void add(const QString& key, const Record& record, Row& row, Update& update)
    {
        update(row, record);
        rows_.push_back(&row);
        byKey_.emplace(key, &row);
    }

    /// Makes at once the rows that the screen shows, and those below it a few in each frame, until the page's
    /// end lies a screen's height below the screen. Each time it makes about as many as would reach that far
    /// if they were as high as those before, and lays the page out again.
    void makeRowsInReach()
    {
        constexpr std::size_t kRowsAheadPerFrame = 4;
        if (making_)
            return;
        making_ = true;
        while (makeNext_ && shortfall() > 0) {
            const double screenShortfall = shortfall() - page_->stage().size().height();
            const std::size_t rows = screenShortfall > 0
                                         ? rowsToCover(screenShortfall)
                                         : std::min(rowsToCover(shortfall()), kRowsAheadPerFrame);
            for (std::size_t row = rows; row > 0 && makeNext_; --row)
                if (!makeNext_())
                    makeNext_ = {};
            page_->aggiorna();
            if (screenShortfall <= 0)
                break;
        }
        if (!makeNext_)
            frames_.cancel();
        making_ = false;
    }

    [[nodiscard]] double shortfall() const
    {
        return 2 * page_->stage().size().height() - page_->screenFrame().bottom();
    }

    [[nodiscard]] std::size_t rowsToCover(double gap) const
    {
        constexpr std::size_t kWithoutMeasure = 8;
        double height = 0;
        for (const Row* row : rows_)
            height += row->isShown() ? row->height() : 0;
        return height > 0
                   ? static_cast<std::size_t>(std::ceil(gap * static_cast<double>(rows_.size()) / height))
                   : kWithoutMeasure;
    }

    Page* page_ = nullptr;
    std::vector<Row*> rows_;
    std::multimap<QString, Row*> byKey_;
    /// Those of the records that a rebuild left out, and those kept for records whose turn has not come.
    std::multimap<QString, Row*> hidden_;
    /// Makes the row of the next record that has none, and tells whether another is left.
    std::function<bool()> makeNext_;
    bool making_ = false;
    Timer frames_;
    Tag owner_;
};

} // namespace kob
