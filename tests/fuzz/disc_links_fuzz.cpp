// "tovi-disc-links" in a Wine prefix, as a crash, the user or another build may have left it.
// What is read, written again, reads back the same: the letters our drives' links took, each
// letter lent once with the folder it led to, and a later build's lines kept as they stand.
// Only the first line, which earlier builds read, holds lower-case letters of ours.

#include <algorithm>

#include "fuzz_support.h"
#include "platform/wine/disc_links_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    const platform::DiscLinksRecord record = platform::ParseDiscLinks(Bytes(data, size));
    for (std::size_t i = 0; i < record.lent.size(); ++i) {
        const platform::LentLetter& lent = record.lent[i];
        Require(lent.letter >= 'd' && lent.letter <= 'q', "a lent letter is one from D to Q");
        Require(!lent.root.empty(), "a lent letter leads somewhere");
        for (std::size_t k = 0; k < i; ++k)
            Require(record.lent[k].letter != lent.letter, "a letter is lent once");
    }
    for (char letter : record.ourLetters)
        Require(letter >= 'a' && letter <= 'z', "our letters are drive letters");
    const std::string written = platform::FormatDiscLinks(record);
    const platform::DiscLinksRecord again = platform::ParseDiscLinks(written);
    Require(again.ourLetters == record.ourLetters, "our letters read back the same");
    Require(again.lent == record.lent, "the lent letters read back the same");
    Require(again.laterLines == record.laterLines, "a later build's lines are kept");
    // The lines of ours after the first: those an earlier build reads as nothing.
    std::string_view ours(written);
    ours.remove_prefix(ours.find('\n') + 1);
    std::size_t laterBytes = 0;
    for (const auto& line : record.laterLines) laterBytes += line.size() + 1;
    ours.remove_suffix(laterBytes);
    Require(std::none_of(ours.begin(), ours.end(), [](char c) { return c >= 'a' && c <= 'z'; }),
            "a lent letter's line holds no lower-case letter");
    return 0;
}
