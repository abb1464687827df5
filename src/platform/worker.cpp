#include "platform/worker.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace kob {

Worker::Worker(int threads)
{
    if (pipe2(wakeUp_.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "the worker's pipe");
    woken_ = std::make_unique<QSocketNotifier>(wakeUp_[0], QSocketNotifier::Read);
    QObject::connect(woken_.get(), &QSocketNotifier::activated, [this] {
        // One wake-up may stand for many results, and many wake-ups for one delivery.
        std::array<char, 64> bytes{};
        while (read(wakeUp_[0], bytes.data(), bytes.size()) > 0) {
        }
        deliver();
    });
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

Worker::~Worker()
{
    {
        const std::scoped_lock lock(mutex_);
        queue_.clear();
    }
    threads_.clear(); // Asks each thread to stop, and joins it.
    woken_.reset();
    close(wakeUp_[0]);
    close(wakeUp_[1]);
}

void Worker::submit(const Owner& owner, std::function<void()> work, Callback<> done)
{
    const std::uint64_t number = ++lastNumber_;
    waiting_.emplace(number, std::move(done));
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back({.number = number, .owner = owner.lifetime(), .work = std::move(work)});
    }
    wake_.notify_one();
}

void Worker::serve(const std::stop_token& stop)
{
    while (true) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); }))
                return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        if (task.owner)
            task.work();
        // What the task captured goes before its result is handed over, so that only the app's thread
        // touches the result from then on.
        task.work = nullptr;
        {
            const std::scoped_lock lock(mutex_);
            finished_.push_back(task.number);
        }
        // A full pipe already holds a wake-up.
        constexpr char kReady = 1;
        [[maybe_unused]] const auto written = write(wakeUp_[1], &kReady, 1);
    }
}

void Worker::deliver()
{
    std::vector<std::uint64_t> finished;
    {
        const std::scoped_lock lock(mutex_);
        finished.swap(finished_);
    }
    for (const std::uint64_t number : finished) {
        const auto found = waiting_.find(number);
        if (found == waiting_.end())
            continue;
        const Callback<> done = std::move(found->second);
        waiting_.erase(found);
        done();
    }
}

} // namespace kob
