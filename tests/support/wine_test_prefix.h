#pragma once
// The Wine prefix the suite keeps for its tests of real Windows programs under real Wine, made
// once with wineboot (Wine takes its seconds to make one). A test holds it for its whole run:
// the tests that use it take turns, so one test's Wine server and services never serve
// another's game, and two never make the prefix at once.

#include <string>

namespace tovi::test {

class WineTestPrefix {
public:
    // Waits for the prefix, sets WINEPREFIX to it and WINEDEBUG=-all, and makes it when it is
    // not there yet.
    explicit WineTestPrefix(std::string path);
    // Puts the environment back and lets the next test have the prefix.
    ~WineTestPrefix();
    WineTestPrefix(const WineTestPrefix&) = delete;
    WineTestPrefix& operator=(const WineTestPrefix&) = delete;

    // Why the prefix cannot be used here (Wine missing, no prefix could be made); empty when it
    // is ready.
    const std::string& Unavailable() const { return unavailable_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string unavailable_;
    int lock_ = -1;
};

}  // namespace tovi::test
