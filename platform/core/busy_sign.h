#pragma once
// The sign that the window is busy: shown while an operation blocks it (the CD tray and disc
// checks take up to some 20 seconds), so the window never looks hung. A message or question of
// the operation is shown with the sign lifted, since the user is expected to act on it.

namespace tovi::platform {

class BusySign {
public:
    virtual ~BusySign() = default;
    virtual void Show() = 0;
    // Lifts the sign of the matching Show.
    virtual void Hide() = 0;
};

// The sign is up for as long as this lives, whichever way the operation ends.
class BusyScope {
public:
    explicit BusyScope(BusySign& sign) : sign_(sign) { sign_.Show(); }
    ~BusyScope() { sign_.Hide(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusySign& sign_;
};

// The sign is lifted for as long as this lives: around a message inside a busy operation.
class BusyPause {
public:
    explicit BusyPause(BusySign& sign) : sign_(sign) { sign_.Hide(); }
    ~BusyPause() { sign_.Show(); }
    BusyPause(const BusyPause&) = delete;
    BusyPause& operator=(const BusyPause&) = delete;

private:
    BusySign& sign_;
};

}  // namespace tovi::platform
