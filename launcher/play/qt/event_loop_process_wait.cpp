#include "event_loop_process_wait.h"

#include <QEventLoop>
#include <QSocketNotifier>

namespace tovi {
namespace {

// A notifier on `fd` that quits `loop`; none for -1.
std::unique_ptr<QSocketNotifier> Waking(int fd, QEventLoop& loop) {
    if (fd < 0) return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    return notifier;
}

// Runs the loop until `done` holds, waking on the play's end and, while it can tell more, on
// its going-on handle; false when the loop was ended otherwise.
template <class Done>
bool WaitUntil(platform::GameProcess& play, bool watchGoingOn, Done done) {
    if (play.WaitHandle() < 0) return false;
    while (!done()) {
        QEventLoop loop;
        auto ended = Waking(play.WaitHandle(), loop);
        auto goesOn = watchGoingOn ? Waking(play.GoesOnHandle(), loop) : nullptr;
        // A quit of the whole program ends this loop too: the wait has failed then.
        bool woken = false;
        QObject::connect(ended.get(), &QSocketNotifier::activated, [&woken] { woken = true; });
        if (goesOn)
            QObject::connect(goesOn.get(), &QSocketNotifier::activated, [&woken] { woken = true; });
        loop.exec();
        if (!woken) return done();
    }
    return true;
}

}  // namespace

EventLoopProcessWait::EventLoopProcessWait() : letGo_(std::make_unique<QObject>()) {}

EventLoopProcessWait::~EventLoopProcessWait() = default;

bool EventLoopProcessWait::WaitForExit(platform::GameProcess& play) {
    return WaitUntil(play, false, [&play] { return play.HasEnded(); });
}

bool EventLoopProcessWait::WaitForExitOrGoingOn(platform::GameProcess& play) {
    return WaitUntil(play, true, [&play] { return play.HasEnded() || play.GoesOn(); });
}

void EventLoopProcessWait::LetGo(std::unique_ptr<platform::GameProcess> play,
                                 std::function<void()> ended) {
    if (!play) return;
    if (play->HasEnded()) {
        if (ended) ended();
        return;
    }
    if (play->WaitHandle() < 0) return;
    auto* notifier = new QSocketNotifier(play->WaitHandle(), QSocketNotifier::Read, letGo_.get());
    std::shared_ptr<platform::GameProcess> kept = std::move(play);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, kept, ended = std::move(ended)] {
                         notifier->setEnabled(false);
                         notifier->deleteLater();  // the play with it, reaped as it goes
                         // What follows may show a message: the notifier is quiet by then.
                         if (ended) ended();
                     });
}

}  // namespace tovi
