#pragma once
// What a menu item's update pass may change before its popup opens.

namespace tovi {

class CommandState {
public:
    explicit CommandState(int id) : id_(id) {}
    int Id() const { return id_; }
    bool Enabled() const { return enabled_; }
    void Enable(bool enabled) { enabled_ = enabled; }

private:
    int id_;
    bool enabled_ = true;
};

}  // namespace tovi
