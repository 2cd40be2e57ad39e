#pragma once
// A busy sign that only records: whether it is up now, how often it went up, and whether it was
// ever lifted more often than shown.

#include "platform/core/busy_sign.h"

namespace tovi::platform {

class FakeBusySign final : public BusySign {
public:
    void Show() override {
        ++depth_;
        ++shows_;
    }
    void Hide() override {
        if (depth_ == 0) {
            unmatchedHide_ = true;
            return;
        }
        --depth_;
    }

    bool IsShown() const { return depth_ > 0; }
    int Shows() const { return shows_; }
    bool HadUnmatchedHide() const { return unmatchedHide_; }

private:
    int depth_ = 0;
    int shows_ = 0;
    bool unmatchedHide_ = false;
};

}  // namespace tovi::platform
