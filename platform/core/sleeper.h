#pragma once
// Pauses of the drive control (the tray's travel, the tries for a disc); tests count them instead.

namespace tovi::platform {

class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void Sleep(int milliseconds) = 0;
};

class SystemSleeper final : public Sleeper {
public:
    void Sleep(int milliseconds) override;
};

}  // namespace tovi::platform
