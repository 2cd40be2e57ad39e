#pragma once
// The texts of the statistics fields and the history list: hours padded with blanks to three
// places and printed in full beyond them.

#include <string>

#include "launcher/history/date_time_stamp.h"
#include "launcher/history/time_span_hms.h"

namespace tovi {

// "2002-10-04,  9:05:07"
std::string FormatStartText(const DateTimeStamp& start);
// "  1:02:03"
std::string FormatHmsText(const TimeSpanHms& span);
// "  3"
std::string FormatCountText(int count);

}  // namespace tovi
