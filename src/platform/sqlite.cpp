/*
 * Runs SQL on one SQLite handle and converts values between QVariant and SQLite's types. `run` and
 * `value`, and through them BEGIN and COMMIT, rely on `rows`, which takes a compiled statement
 * from `prepared`, binds it, steps it to its end and collects what it returns. The outcomes of
 * opening, preparing, binding and stepping pass through `succeeds`, which stores the message that
 * makes `prepared` return null from then on. The ROLLBACK alone goes straight to the handle.
 */
#include "platform/sqlite.h"

#include <sqlite3.h>

#include <chrono>

namespace kob {
namespace {

constexpr std::chrono::milliseconds kShortPatience{100};
constexpr std::chrono::milliseconds kLongPatience{5000};

int bind(sqlite3_stmt* statement, int position, const QVariant& value)
{
    if (!value.isValid())
        return sqlite3_bind_null(statement, position);
    if (value.typeId() == QMetaType::Double)
        return sqlite3_bind_double(statement, position, value.toDouble());
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray)
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    const QByteArray text = value.toByteArray();
    // SQLITE_TRANSIENT has SQLite copy the bytes, as `text` is gone before the statement is
    // stepped.
    return sqlite3_bind_text64(statement, position, text.constData(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

QVariant column(sqlite3_stmt* statement, int position)
{
    switch (sqlite3_column_type(statement, position)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, position);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, position);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, position));
        // The length is asked for after sqlite3_column_text, which may convert the value and so
        // change it.
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, position));
    }
}

} // namespace

Connection::Connection(const QString& path, Patience patience) : handle_(nullptr, sqlite3_close)
{
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(path.toUtf8(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // A failed open mostly yields a handle too: taken over before the status is checked, it is
    // closed in the end and can give `succeeds` its message.
    handle_.reset(handle);
    if (succeeds(status, SQLITE_OK))
        sqlite3_busy_timeout(handle, (patience == Patience::Long ? kLongPatience : kShortPatience).count());
}

void Connection::run(const QString& sql, const QVariantList& parameters)
{
    std::ignore = rows(sql, parameters);
}

std::vector<Connection::Row> Connection::rows(const QString& sql, const QVariantList& parameters)
{
    sqlite3_stmt* const statement = prepared(sql);
    if (statement == nullptr)
        return {};
    // Ready for its next run, whatever the outcome of this one.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> reset(statement, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        // A reset keeps the bindings, so without this a later run with fewer parameters would see
        // old values.
        sqlite3_clear_bindings(used);
    });

    for (int i = 0; i < parameters.size(); ++i)
        if (!succeeds(bind(statement, i + 1, parameters[i]), SQLITE_OK))
            return {};

    std::vector<Row> result;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = result.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            row << column(statement, i);
    }
    if (!succeeds(status, SQLITE_DONE))
        return {};
    return result;
}

QVariant Connection::value(const QString& sql, const QVariantList& parameters)
{
    const std::vector<Row> found = rows(sql, parameters);
    return found.empty() ? QVariant() : found.front().value(0);
}

bool Connection::transaction(const std::function<void()>& body)
{
    // Takes the write lock at once, so a wait for another writer comes here, before `body` has
    // done anything.
    run("BEGIN IMMEDIATE");
    if (failed())
        return false;
    body();
    run("COMMIT");
    // After a failure in `body` the COMMIT was skipped and the transaction is still open; `run`
    // would skip a ROLLBACK just the same.
    if (failed())
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return !failed();
}

sqlite3_stmt* Connection::prepared(const QString& sql)
{
    if (failed())
        return nullptr;
    if (const auto kept = statements_.find(sql); kept != statements_.end())
        return kept->second.get();
    sqlite3_stmt* statement = nullptr;
    if (!succeeds(sqlite3_prepare_v2(handle_.get(), sql.toUtf8(), -1, &statement, nullptr), SQLITE_OK)) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statements_.emplace(sql, Statement(statement, sqlite3_finalize)).first->second.get();
}

bool Connection::succeeds(int status, int expected)
{
    if (status != expected)
        error_ = sqlite3_errmsg(handle_.get());
    return status == expected;
}

} // namespace kob
