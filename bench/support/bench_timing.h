#pragma once
// Every benchmark prints its figure beside a floor measured in the same loop, taking turns with
// it, so both see the same machine: the means, the launcher's worst case and the ratio.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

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
        floor_.push_back(floorSeconds);
        measured_.push_back(measuredSeconds);
    }
    // Counters floor_<unit>, tovi_<unit> (means), tovi_max_<unit> and ratio (of the means),
    // and the medians' ratio, which a few turns the machine gave to others sway less; in `unit`
    // (`scale` of them a second).
    void Report(benchmark::State& state, const std::string& unit, double scale) const {
        if (floor_.empty() || Mean(floor_) <= 0 || Median(floor_) <= 0) return;
        state.counters["floor_" + unit] = Mean(floor_) * scale;
        state.counters["tovi_" + unit] = Mean(measured_) * scale;
        state.counters["tovi_max_" + unit] =
            *std::max_element(measured_.begin(), measured_.end()) * scale;
        state.counters["ratio"] = Mean(measured_) / Mean(floor_);
        state.counters["ratio_median"] = Median(measured_) / Median(floor_);
    }

private:
    static double Mean(const std::vector<double>& v) {
        double sum = 0;
        for (double x : v) sum += x;
        return sum / static_cast<double>(v.size());
    }
    static double Median(std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    }
    std::vector<double> floor_, measured_;
};

}  // namespace tovi::bench
