#pragma once
// Answers a real modal dialog from the event loop, one showing after another: each act gets
// the dialog as it is shown and ends it. A showing beyond the acts is cancelled and fails the
// test, and so does an act whose dialog never appeared.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

namespace tovi::test {

template <typename Dialog>
class ModalScript {
public:
    using Act = std::function<void(Dialog&)>;

    explicit ModalScript(std::vector<Act> acts) : acts_(std::move(acts)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(5);
    }
    ~ModalScript() {
        EXPECT_EQ(next_, acts_.size()) << "the dialog was shown fewer times than scripted";
    }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

private:
    void Poll() {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        if (next_ == acts_.size()) {
            ADD_FAILURE() << "the dialog was shown once more than scripted";
            dialog->reject();
            return;
        }
        acts_[next_++](*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "showing " << next_ << " was left open";
            dialog->reject();
        }
    }

    std::vector<Act> acts_;
    std::size_t next_ = 0;
    QTimer timer_;
};

}  // namespace tovi::test
