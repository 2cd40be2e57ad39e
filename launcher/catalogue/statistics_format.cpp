// The texts of the statistics fields and the history list, for the current slot.

#include <cstdio>

#include "tovi_doc.h"

namespace tovi {
namespace {
std::string Hms(const TimeSpanHms& t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%3d:%02d:%02d", t.hours, t.minutes, t.seconds);
    return buf;
}
}  // namespace

const PlayRecord& CToviDoc::Play(int n) const {
    static const PlayRecord kNone{};
    const auto& history = CurrentSlot().m_history;
    if (n < 1 || static_cast<std::size_t>(n) > history.size()) return kNone;
    return history[static_cast<std::size_t>(n - 1)];
}

std::string CToviDoc::FormatStartStamp(int n) const {
    const DateTimeStamp& s = Play(n).start;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d,%3d:%02d:%02d", s.year, s.month, s.day, s.hour,
                  s.minute, s.second);
    return buf;
}

std::string CToviDoc::FormatPlayTime(int n) const { return Hms(Play(n).duration); }

std::string CToviDoc::FormatTotalTime(int n) const { return Hms(Play(n).runningTotal); }

std::string CToviDoc::FormatAverageTime(int n) const {
    return Hms(TimeSpanHms::Average(Play(n).runningTotal, n));
}

std::string CToviDoc::FormatPlayCount() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", CurrentSlot().m_nPlayCount);
    return buf;
}

}  // namespace tovi
