#include "state/answer_ends.h"

namespace kob {

bool AnswerEnds::isWhole(const FileName& name, qint64 length, std::optional<qint64> recordSize)
{
    if (length <= 0) {
        // Two empty answers agree on nothing: a server that sends nothing says nothing about the file.
        forget(name);
        return false;
    }
    // A size that says more is to come outweighs any agreement of ends: a link that breaks where TLS's
    // records meet breaks at the same byte again and again.
    if (recordSize && *recordSize > length) {
        forget(name);
        return false;
    }
    const auto lastEnd = lastEnds_.constFind(name.text());
    const bool whole = length == recordSize || (lastEnd != lastEnds_.cend() && *lastEnd == length);
    if (whole)
        forget(name);
    else
        lastEnds_.insert(name.text(), length);
    return whole;
}

} // namespace kob
