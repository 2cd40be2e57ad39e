#pragma once
// Spans as the pictures and the CSV table give them: whole seconds without the 32-bit
// wrap-around of the log's own arithmetic (a span read from a log can hold any number of hours),
// and "h:mm:ss" with the hours as wide as they need.

#include <cstdint>
#include <string>

#include "launcher/history/time_span_hms.h"

namespace tovi {

std::int64_t SecondsOf(const TimeSpanHms& span);
// "0:00:30", "12:34:56", "1234:00:00"; a negative span "-0:00:30".
std::string HmsText(std::int64_t seconds);

}  // namespace tovi
