#include "span_text.h"

#include <cstdio>

namespace tovi {

std::int64_t SecondsOf(const TimeSpanHms& span) {
    return std::int64_t{span.hours} * 3600 + std::int64_t{span.minutes} * 60 + span.seconds;
}

std::string HmsText(std::int64_t seconds) {
    // The magnitude in unsigned arithmetic: the most negative count has no positive twin.
    std::uint64_t s =
        seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    char text[40];
    std::snprintf(text, sizeof text, "%s%llu:%02u:%02u", seconds < 0 ? "-" : "",
                  static_cast<unsigned long long>(s / 3600), static_cast<unsigned>(s % 3600 / 60),
                  static_cast<unsigned>(s % 60));
    return text;
}

}  // namespace tovi
