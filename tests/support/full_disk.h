#pragma once

#include <sys/resource.h>

#include <csignal>

namespace kob::test {

/// While it lives, no file that this process writes grows past a few bytes, as on a disk that is full: the
/// system refuses the write itself. A test has no other way to fill a disk where it may not mount one.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &room_);
        // Otherwise the system ends the process at the first refusal.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{.rlim_cur = kBytesLeft, .rlim_max = room_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &room_);
        std::signal(SIGXFSZ, previous_);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static constexpr rlim_t kBytesLeft = 16;

    rlimit room_{};
    void (*previous_)(int) = nullptr;
};

} // namespace kob::test
