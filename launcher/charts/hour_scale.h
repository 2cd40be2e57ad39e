#pragma once
// The hours axis of the month picture: ticks at a round step, from 0 up to the first tick at
// or above the longest month, at most a handful of them. Under an hour a step is a number of
// minutes and reads "0:15"; from an hour on it reads as whole hours.

#include <cstdint>
#include <string>

namespace tovi {

struct HourScale {
    std::int64_t step = 0;  // seconds from one tick to the next
    int ticks = 0;          // above the 0 line

    static HourScale For(std::int64_t longestSeconds);
    std::int64_t Top() const { return step * ticks; }
    // The text beside tick n (0 is the base line).
    std::string Label(int n) const;
};

}  // namespace tovi
