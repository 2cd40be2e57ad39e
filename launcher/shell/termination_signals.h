#pragma once
// The end of the desktop session (SIGTERM, SIGHUP, SIGINT) as an ordinary event: the signal
// only writes a byte to a pipe, and the event loop calls the handler, which closes the
// launcher the normal way so the catalogue is saved.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tovi {

class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals() override;
    // False when the pipe or a handler could not be set up; the signals then end the
    // program as they would without it.
    bool Active() const { return notifier_ != nullptr; }

private:
    void OnReadable();
    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    int pipe_[2] = {-1, -1};
};

}  // namespace tovi
