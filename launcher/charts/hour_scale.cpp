/*
 * Chooses the tick step and the number of ticks for a longest time in seconds, and writes the tick
 * labels. For takes the step from StepFor, then rounds the number of ticks up so that the top tick
 * reaches the longest time: 5400 s gives a step of 1800 and 3 ticks.
 */
#include "hour_scale.h"

#include <cstdint>
#include <cstdio>

namespace tovi {
namespace {
constexpr int kMostTicks = 5;
constexpr std::int64_t kMinuteSteps[] = {5 * 60, 10 * 60, 15 * 60, 30 * 60};
constexpr std::int64_t kHour = 3600;

// The first round step that reaches `longest` within kMostTicks ticks: 5, 10, 15, 30 minutes,
// then 1, 2, 5, 10, 20, 50 ... hours.
std::int64_t StepFor(std::int64_t longest) {
    for (std::int64_t step : kMinuteSteps)
        if (step * kMostTicks >= longest) return step;
    std::int64_t decade = kHour;
    // The bound keeps decade * 5 * kMostTicks and the next decade * 10 within 64 bits.
    for (; decade <= INT64_MAX / 100; decade *= 10)
        for (std::int64_t factor : {1, 2, 5})
            if (decade * factor * kMostTicks >= longest) return decade * factor;
    return decade;
}
}  // namespace

HourScale HourScale::For(std::int64_t longestSeconds) {
    HourScale scale;
    scale.step = StepFor(longestSeconds);
    // Zero seconds still gets one tick, because the axis is divided by the number of ticks.
    scale.ticks = longestSeconds <= scale.step
                      ? 1
                      : static_cast<int>((longestSeconds + scale.step - 1) / scale.step);
    return scale;
}

std::string HourScale::Label(int n) const {
    std::int64_t seconds = step * n;
    char text[40];
    // Steps from an hour up are whole hours, so nothing is lost in the division. With a step of
    // 900, tick 5 is 4500 s and reads "1:15".
    if (step >= kHour)
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(seconds / kHour));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / kHour),
                      static_cast<long long>(seconds % kHour / 60));
    return text;
}

}  // namespace tovi
