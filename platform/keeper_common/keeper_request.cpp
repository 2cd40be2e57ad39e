/*
 * Packs what a game is started with into one block of bytes and unpacks it on the other side. The
 * strings carry no lengths: their order, their NULs and the head's counts alone tell which is
 * which. Encoding therefore refuses what would not read back the same, and decoding checks the
 * counts before it assigns a string to a field.
 */
#include "keeper_request.h"

#include <cstring>

namespace tovi::platform {

std::optional<std::string> EncodeKeeperRequest(const KeeperRequest& request) {
    if (request.arguments.empty()) return std::nullopt;
    std::string strings;
    auto add = [&strings](const std::string& s) {
        // A NUL inside a string would read back as the end of one string and the start of another.
        if (s.find('\0') != std::string::npos) return false;
        strings += s;
        strings += '\0';
        return true;
    };
    bool ok = add(request.notePath) && add(request.folder);
    for (const auto& a : request.arguments) ok = ok && add(a);
    for (const auto& v : request.environment) ok = ok && add(v);
    // The limit also keeps the casts below lossless: each string adds at least its NUL, so neither
    // count exceeds the bytes.
    if (!ok || strings.size() > kMostRequestBytes) return std::nullopt;
    KeeperRequestHead head;
    head.bytes = static_cast<std::uint32_t>(strings.size());
    head.arguments = static_cast<std::uint32_t>(request.arguments.size());
    head.variables = static_cast<std::uint32_t>(request.environment.size());
    std::string out(sizeof head, '\0');
    std::memcpy(out.data(), &head, sizeof head);
    return out + strings;
}

std::optional<KeeperRequest> DecodeKeeperRequest(const KeeperRequestHead& head,
                                                 std::string_view strings) {
    if (strings.size() != head.bytes || head.bytes > kMostRequestBytes || head.arguments == 0 ||
        (!strings.empty() && strings.back() != '\0'))
        return std::nullopt;
    // Every string ends with its NUL, so there are as many strings as NULs.
    std::vector<std::string_view> all;
    for (std::size_t at = 0; at < strings.size();) {
        std::size_t end = strings.find('\0', at);
        all.push_back(strings.substr(at, end - at));
        at = end + 1;
    }
    // An empty note path, the folder "/g" and the program "/g/a" take 1 + 3 + 5 = 9 bytes and give
    // 3 strings, which equals 2 + 1 + 0.
    if (all.size() != std::size_t{2} + head.arguments + head.variables) return std::nullopt;
    KeeperRequest request;
    request.notePath = all[0];
    request.folder = all[1];
    request.arguments.assign(all.begin() + 2, all.begin() + 2 + head.arguments);
    request.environment.assign(all.begin() + 2 + head.arguments, all.end());
    return request;
}

}  // namespace tovi::platform
