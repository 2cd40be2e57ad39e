#pragma once
// What every benchmark program takes besides its own arguments:
//   --cores=LIST   the processors it and every process it starts run on, in taskset's list form
//                  ("2,3", "4-7"), so the timed processes keep to cores of their own
//   --rounds=N     how many rounds each figure is measured for, each round by turns with its
//                  floor
// and the line every program starts its output with: the machine's load and the pinning.

#include <sched.h>

#include <optional>
#include <string>

namespace tovi::bench {

struct BenchOptions {
    std::optional<cpu_set_t> cores;
    std::string coresText;  // as given
    int rounds = 0;
};

// Takes the options out of argv (the rest stay, in order), pins this process when asked and
// prints the first line; ends the program with a message on a bad option.
BenchOptions TakeBenchOptions(int& argc, char** argv, int defaultRounds);

// The system's load average over the last minute, five and fifteen, as /proc/loadavg says.
std::string LoadAverage();

}  // namespace tovi::bench
