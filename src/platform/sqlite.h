#pragma once

#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kob {

/// One open SQLite database.
///
/// Values go in as bound parameters and keep their type: a QString is text and a whole number is an
/// integer. A failure sticks: later statements are skipped and `failed` reports it, so a caller writes
/// its statements in a row and asks once. A statement is prepared once for the life of the connection, so
/// the same one run for each of many rows costs only its binding and its step.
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
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// The statement of this text, ready to bind; null after a failure.
    [[nodiscard]] sqlite3_stmt* prepared(const QString& sql);
    bool succeeds(int status, int expected);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    // After the handle, so that they are finalized before it is closed.
    std::map<QString, Statement> statements_;
    QString error_;
};

} // namespace kob
