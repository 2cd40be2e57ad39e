#pragma once
// The start stamps of tiny games (tiny_game.cpp): a FIFO in a folder of its own that each game
// writes the steady clock's reading at its start to, read back here. A FIFO and not the
// standard output, so the stamp finds its way whoever started the game and with what.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace tovi::bench {

class StartStamps {
public:
    StartStamps() {
        char folder[] = "/tmp/tovi-stamps-XXXXXX";
        if (!::mkdtemp(folder)) return;
        folder_ = folder;
        path_ = folder_ + "/stamps";
        // Held open for reading and writing, so a game's open never waits for a reader.
        if (::mkfifo(path_.c_str(), 0600) == 0) fd_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    }
    ~StartStamps() {
        if (fd_ >= 0) ::close(fd_);
        ::unlink(path_.c_str());
        ::rmdir(folder_.c_str());
    }
    StartStamps(const StartStamps&) = delete;
    StartStamps& operator=(const StartStamps&) = delete;

    // The FIFO's path, the tiny game's first argument.
    const std::string& Path() const { return path_; }
    // The next game's start on the steady clock, in seconds; nullopt when none came within 20 s.
    std::optional<double> Next() const {
        pollfd p{fd_, POLLIN, 0};
        if (fd_ < 0 || ::poll(&p, 1, 20000) != 1) return std::nullopt;
        std::int64_t stamp = 0;
        if (::read(fd_, &stamp, sizeof stamp) != sizeof stamp) return std::nullopt;
        return static_cast<double>(stamp) * 1e-9;
    }

private:
    std::string folder_, path_;
    int fd_ = -1;
};

}  // namespace tovi::bench
