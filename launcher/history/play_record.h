#pragma once

#include "date_time_stamp.h"
#include "time_span_hms.h"

namespace tovi {

// One play: five lines of a log file.
struct PlayRecord {
    DateTimeStamp start;
    DateTimeStamp end;
    TimeSpanHms duration;      // end minus start
    TimeSpanHms runningTotal;  // this play and every play before it

    bool operator==(const PlayRecord&) const = default;
};

}  // namespace tovi
