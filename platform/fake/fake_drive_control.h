#pragma once
// A drive that answers every call, or as the test decides; each request is recorded.

#include <functional>
#include <vector>

#include "platform/drives/drive_control.h"

namespace tovi::platform {

class FakeDriveControl final : public DriveControl {
public:
    int Call(int, unsigned long request, unsigned long) override {
        requests.push_back(request);
        return answer ? answer(request) : 0;
    }
    // The answer to a request (zero or more, or minus an error number); null: every call succeeds.
    std::function<int(unsigned long request)> answer;
    std::vector<unsigned long> requests;
};

}  // namespace tovi::platform
