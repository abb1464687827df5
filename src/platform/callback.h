#pragma once

#include "platform/owner.h"

#include <functional>
#include <vector>

namespace kob {

using Action = std::function<void()>;

/// Runs a hook if it is set. It runs a copy, so the hook may replace itself.
inline void run(const Action& hook)
{
    if (const Action copy = hook)
        copy();
}

/// A function that does nothing once its owner is gone.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(const Owner& owner, Function function)
        : lifetime_(owner.lifetime()), function_(std::make_shared<Function>(std::move(function)))
    {}

    explicit operator bool() const { return lifetime_ && *function_; }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        const auto function = function_; // The call may destroy this callback.
        (*function)(args...);
    }

private:
    Lifetime lifetime_;
    std::shared_ptr<Function> function_;
};

/// An event with any number of listeners, told in the order in which they connected.
template <class... Args>
class Signal {
public:
    void connect(const Owner& owner, std::function<void(Args...)> listener)
    {
        std::erase_if(listeners_, [](const auto& callback) { return !callback; });
        listeners_.emplace_back(owner, std::move(listener));
    }

    /// A listener that connects meanwhile hears the next event, not this one.
    void operator()(Args... args) const
    {
        for (const auto& listener : std::vector(listeners_))
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

} // namespace kob
