#pragma once

#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace kob {

/// The rows or cards of a list, kept across rebuilds by the key of their record. Iterating gives pointers
/// to them, in the order of the records.
template <class Row>
class KeyedRows {
public:
    /// Leaves one row for each record: the one that had its key before, or else `make(record)`, which
    /// adds a new row to the page and returns it. Either is then handed to `update(row, record)`.
    /// The rows that are left over are removed.
    template <class Records, class KeyOf, class Make, class Update>
    void show(const Records& records, KeyOf keyOf, Make make, Update update)
    {
        std::multimap<QString, Row*> spare = std::exchange(byKey_, {});
        rows_.clear();
        for (const auto& record : records) {
            const QString key = std::invoke(keyOf, record);
            const auto kept = spare.extract(key);
            Row& row = kept ? *kept.mapped() : make(record);
            update(row, record);
            rows_.push_back(&row);
            byKey_.emplace(key, &row);
        }
        for (const auto& [key, row] : spare)
            row->removeSelf();
    }

    [[nodiscard]] auto begin() const { return rows_.begin(); }
    [[nodiscard]] auto end() const { return rows_.end(); }
    [[nodiscard]] std::size_t size() const { return rows_.size(); }
    [[nodiscard]] bool empty() const { return rows_.empty(); }

private:
    std::vector<Row*> rows_;
    std::multimap<QString, Row*> byKey_;
};

} // namespace kob
