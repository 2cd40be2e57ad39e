/*
 * Sleeps the full time despite signals: nanosleep puts the unslept rest in `left`, and the loop
 * continues with that.
 */
#include <errno.h>
#include <time.h>

#include "sleeper.h"

namespace tovi::platform {

void SystemSleeper::Sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace tovi::platform
