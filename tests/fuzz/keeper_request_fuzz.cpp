// The request a keeper waiting for its play reads from its socket, whatever comes there: its
// head (the first 12 bytes) and the strings after it. A request that reads as one has a program,
// holds no NUL inside a string, and sent again is the same bytes.

#include <cstring>

#include "fuzz_support.h"
#include "platform/keeper_common/keeper_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    platform::KeeperRequestHead head;
    if (size < sizeof head) return 0;
    std::memcpy(&head, data, sizeof head);
    std::string_view strings = Bytes(data, size).substr(sizeof head);
    auto request = platform::DecodeKeeperRequest(head, strings);
    if (!request) return 0;
    Require(!request->arguments.empty(), "a request names a program");
    auto sent = platform::EncodeKeeperRequest(*request);
    Require(sent.has_value(), "a request read is one that can be sent");
    Require(sent && *sent == Bytes(data, size), "sent again it is the same bytes");
    return 0;
}
