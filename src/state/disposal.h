#pragma once

#include "platform/clock.h"

#include <QJsonValue>

namespace kob {

/// Lets go of large JSON a slice per frame. The list of a few MB that an answer replaces holds tens of
/// thousands of objects and arrays, and freeing them all at once takes longer than a frame.
class Disposal final : public Owner {
public:
    /// The objects and arrays looked at in one frame.
    static constexpr int kPerFrame = 2'000;

    explicit Disposal(Clock& clock) : clock_(clock) {}

    /// Frees, over the next frames, what of `value` nothing else holds.
    void letGo(QJsonValue value);

    [[nodiscard]] bool isUnderWay() const { return !held_.empty(); }

private:
    void freeSome();

    Clock& clock_;
    /// What is still to be let go, each part held once, nearest the end the next to go.
    std::vector<QJsonValue> held_;
    Timer next_;
};

} // namespace kob
