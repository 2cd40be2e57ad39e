#pragma once
// Permissions as an ordinary user meets them. Tests run as root on the build machines, and root
// writes any folder and file; while an OrdinaryUser lives, this thread sets aside the rights that
// let it do so, so a folder or file without write permission for its owner refuses it.

namespace tovi::test {

class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    unsigned effective_[2] = {0, 0};  // the rights in force before, given back at the end
    bool lowered_ = false;
};

}  // namespace tovi::test
