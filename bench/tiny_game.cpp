// A game for measuring starts: writes the steady clock's reading at its start, in nanoseconds,
// as 8 bytes on its standard output, then ends, or first sleeps for the seconds its argument
// gives.

#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

int main(int argc, char** argv) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::int64_t stamp = std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
    bool said = ::write(1, &stamp, sizeof stamp) == sizeof stamp;
    if (argc > 1) ::sleep(static_cast<unsigned>(std::atoi(argv[1])));
    return said ? 0 : 1;
}
