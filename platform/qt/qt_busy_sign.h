#pragma once
// The busy sign as the wait cursor over every window of the program: the application's override
// cursor, which Qt keeps as a stack, so each Show is undone by its own Hide.

#include "platform/core/busy_sign.h"

namespace tovi::platform {

class QtBusySign final : public BusySign {
public:
    void Show() override;
    void Hide() override;
};

}  // namespace tovi::platform
