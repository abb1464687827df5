#pragma once

#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace kob {

/// One open SQLite database.
///
/// Values go in as bound parameters and keep their type: a QString is text and a whole number is an
/// integer. A failure sticks: later statements are skipped and `failed` reports it, so a caller writes
/// its statements in a row and asks once.
class Connection {
public:
    using Row = QVariantList;

    /// How long a statement waits for a lock that another connection holds before it fails.
    enum class Patience {
        /// For the statements of the running app, which the screen waits for.
        Short,
        /// For the start, which may meet a program that holds the file a moment.
        Long,
    };

    /// Opens a file that exists.
    explicit Connection(const QString& path, Patience patience = Patience::Short);

    void run(const QString& sql, const QVariantList& parameters = {});
    /// Empty after a failure too: ask `failed` before acting on "there is none".
    [[nodiscard]] std::vector<Row> rows(const QString& sql, const QVariantList& parameters = {});
    /// The first column of the first row; invalid without one.
    [[nodiscard]] QVariant value(const QString& sql, const QVariantList& parameters = {});

    /// Runs the statements of `body` all or not at all, and says which.
    [[nodiscard]] bool transaction(const std::function<void()>& body);

    [[nodiscard]] bool failed() const { return !error_.isEmpty(); }
    [[nodiscard]] const QString& error() const { return error_; }

private:
    bool succeeds(int status, int expected);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    QString error_;
};

} // namespace kob
