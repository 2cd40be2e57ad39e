#pragma once
// A drive that answers every call, or as the test decides; each request is recorded.

#include <functional>
#include <vector>

#include "platform/drives/drive_control.h"

namespace tovi::platform {

class FakeDriveControl final : public DriveControl {
public:
    int Call(int, unsigned long request, unsigned long) override {
        requests_.push_back(request);
        return answer_ ? answer_(request) : 0;
    }
    // From now on a request is answered so (zero or more, or minus an error number); until
    // then every call succeeds.
    void Answer(std::function<int(unsigned long request)> answer) { answer_ = std::move(answer); }
    // The requests since the last take, in order.
    std::vector<unsigned long> TakeRequests() {
        std::vector<unsigned long> taken;
        taken.swap(requests_);
        return taken;
    }

private:
    std::function<int(unsigned long request)> answer_;
    std::vector<unsigned long> requests_;
};

}  // namespace tovi::platform
