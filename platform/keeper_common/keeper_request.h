#pragma once
// The one request the launcher sends a keeper waiting for it (keeper/keeper_protocol.h): what
// the game is started with. On the socket it is a head of three 32-bit counts in the machine's
// order (the bytes of the strings, the arguments, the variables) followed by the strings, each
// ended by a NUL: the note path, the folder, the program with its arguments, the environment.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovi::platform {

struct KeeperRequest {
    std::string notePath;                  // absolute, or empty for no note
    std::string folder;                    // absolute
    std::vector<std::string> arguments;    // the program's path first
    std::vector<std::string> environment;  // "name=value" entries

    bool operator==(const KeeperRequest&) const = default;
};

struct KeeperRequestHead {
    std::uint32_t bytes = 0;
    std::uint32_t arguments = 0;
    std::uint32_t variables = 0;
};

// A request larger than this is none: the system's own limit on a program's arguments and
// environment is far below it.
inline constexpr std::uint32_t kMostRequestBytes = 16u << 20;

// The head and the strings, as sent; nullopt when a string holds a NUL, there is no program or
// the whole is too large.
std::optional<std::string> EncodeKeeperRequest(const KeeperRequest& request);
// The head's strings read back; nullopt unless they are exactly what the head counts, each
// ended by its NUL, with a program.
std::optional<KeeperRequest> DecodeKeeperRequest(const KeeperRequestHead& head,
                                                 std::string_view strings);

}  // namespace tovi::platform
