// A game for measuring starts: writes the steady clock's reading at its start, in nanoseconds,
// as 8 bytes to the FIFO its first argument names, then ends, or first sleeps for the seconds
// its second argument gives.
//   tovi_tiny_game FIFO [SECONDS]

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

int main(int argc, char** argv) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::int64_t stamp = std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
    if (argc < 2) return 2;
    int fd = ::open(argv[1], O_WRONLY | O_CLOEXEC);
    bool said = fd >= 0 && ::write(fd, &stamp, sizeof stamp) == sizeof stamp;
    if (fd >= 0) ::close(fd);
    if (argc > 2) ::sleep(static_cast<unsigned>(std::atoi(argv[2])));
    return said ? 0 : 1;
}
