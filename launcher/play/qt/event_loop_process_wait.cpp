#include "event_loop_process_wait.h"

#include <QEventLoop>
#include <QSocketNotifier>

namespace tovi {

bool EventLoopProcessWait::WaitForExit(platform::GameProcess& process) {
    int fd = process.WaitHandle();
    if (fd < 0) return false;
    if (process.HasEnded()) return true;
    QEventLoop loop;
    QSocketNotifier notifier(fd, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    loop.exec();
    return process.HasEnded();
}

}  // namespace tovi
