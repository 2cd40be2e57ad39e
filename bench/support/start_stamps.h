#pragma once
// The standard output replaced by a pipe while a benchmark runs, so each tiny game's start stamp
// (the steady clock in nanoseconds, written first thing) is read back.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

namespace tovi::bench {

class StartStamps {
public:
    StartStamps() {
        if (pipe2(ends_, O_CLOEXEC) != 0) return;
        saved_ = fcntl(1, F_DUPFD_CLOEXEC, 3);
        dup2(ends_[1], 1);
    }
    ~StartStamps() {
        if (saved_ >= 0) dup2(saved_, 1), close(saved_);
        close(ends_[0]);
        close(ends_[1]);
    }
    StartStamps(const StartStamps&) = delete;
    StartStamps& operator=(const StartStamps&) = delete;

    // The next game's start on the steady clock, in seconds; nullopt when none came.
    std::optional<double> Next() const {
        std::int64_t stamp = 0;
        if (read(ends_[0], &stamp, sizeof stamp) != sizeof stamp) return std::nullopt;
        return static_cast<double>(stamp) * 1e-9;
    }

private:
    int ends_[2] = {-1, -1};
    int saved_ = -1;
};

}  // namespace tovi::bench
