#pragma once

#include "state/file_name.h"

#include <QHash>

#include <optional>

namespace kob {

/// Tells whether an answer that gave no length of its own brought the whole of a file.
///
/// Such an answer ends as its connection closes, whether the server closed it or the network broke it, so
/// its length alone proves nothing. The size that the file's record gives decides where the answer meets it
/// to the byte, and where it says that more is to come: then the answer is cut, however often it ended
/// there. Only where there is no size to go by, or the answer has outgrown a stale one, is an answer whole
/// when the answer before it for the same file ended at the very same byte: a broken connection mostly ends
/// at another byte each time, while the server's own close comes at the same byte again. An empty answer is
/// never whole, however often it comes.
class AnswerEnds {
public:
    /// For an answer for `name` that ended after `length` bytes; `recordSize` is the size that the file's
    /// record gives, if it gives one. Each answer counts once, in the order in which they end.
    [[nodiscard]] bool isWhole(const FileName& name, qint64 length, std::optional<qint64> recordSize);
    /// The answers so far of this name have no say over the next.
    void forget(const FileName& name) { lastEnds_.remove(name.text()); }

private:
    /// By name, where the last answer that was not taken for whole ended.
    QHash<QString, qint64> lastEnds_;
};

} // namespace kob
