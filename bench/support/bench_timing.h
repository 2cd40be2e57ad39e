#pragma once
// Every benchmark prints its figure beside a floor measured in the same loop, taking turns with
// it, so both see the same machine: the means, the launcher's worst case and the ratio.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <string>

namespace tovi::bench {

// Seconds on the steady clock.
inline double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class FloorAndMeasured {
public:
    void Add(double floorSeconds, double measuredSeconds) {
        floor_ += floorSeconds;
        measured_ += measuredSeconds;
        worst_ = std::max(worst_, measuredSeconds);
        ++count_;
    }
    // Counters floor_<unit>, tovi_<unit>, tovi_max_<unit> and ratio, in `unit` (`scale` of them
    // a second).
    void Report(benchmark::State& state, const std::string& unit, double scale) const {
        if (count_ == 0 || floor_ <= 0) return;
        state.counters["floor_" + unit] = floor_ / count_ * scale;
        state.counters["tovi_" + unit] = measured_ / count_ * scale;
        state.counters["tovi_max_" + unit] = worst_ * scale;
        state.counters["ratio"] = measured_ / floor_;
    }

private:
    double floor_ = 0, measured_ = 0, worst_ = 0;
    int count_ = 0;
};

}  // namespace tovi::bench
