#pragma once
// What every fuzz target shares: the services around a program folder held in memory, which
// ends the run on any path outside that folder, and the check that ends it on a broken rule.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/services.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_icon_source.h"
#include "platform/fake/memory_file_system.h"

namespace tovi::fuzz {

inline constexpr const char* kProgramFolder = "/tovi/";
inline constexpr const char* kProgram = "/tovi/tovi";

// Ends the run, so libFuzzer keeps the input, when `ok` is false.
void Require(bool ok, const char* rule);

// Prints the path, its bytes escaped, and ends the run.
[[noreturn]] void AbortOnStray(const std::string& path);

// Says nothing and answers Yes, so the commands that ask go on to change files.
class YesPrompter final : public platform::Prompter {
public:
    void Show(const std::string&) override {}
    bool Ask(const std::string&) override { return true; }
};

// The program folder "/tovi" in memory and the services around it.
struct FuzzEnv {
    explicit FuzzEnv(const std::string& folder = kProgramFolder) : files(folder, AbortOnStray) {}
    FuzzEnv(const FuzzEnv&) = delete;
    FuzzEnv& operator=(const FuzzEnv&) = delete;

    platform::MemoryFileSystem files;
    YesPrompter prompter;
    platform::FakeIconSource icons;
    platform::FakeClock clock;
    platform::Services services{files, prompter, icons, clock};
};

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tovi::fuzz
