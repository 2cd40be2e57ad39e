#include "clock.h"

namespace tovi::platform {

std::tm SystemClock::NowLocal() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace tovi::platform
