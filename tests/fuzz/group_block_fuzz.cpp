// One group block, as a group file or "Tovi.ini" holds it, read into any group of a catalogue:
// written out it keeps its 166 lines, read back it means the same, the other groups stay as
// they were, and its names never lead outside the program folder.

#include <algorithm>

#include "catalogue_meaning.h"
#include "fuzz_support.h"
#include "launcher/catalogue/document.h"
#include "launcher/catalogue/group_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    if (size == 0) return 0;
    const int g = data[0] % kGroupCount;
    FuzzEnv env;
    Document document(env.services, kProgram);  // the first start: 8 new groups and their folders
    Catalogue& doc = document.Catalogue();
    std::string others[kGroupCount];
    for (int other = 0; other < kGroupCount; ++other) others[other] = GroupMeaning(doc, other);

    platform::LineReader block(Bytes(data + 1, size - 1), kMaxSettingsLine);
    ReadGroupBlock(block, doc, g);
    doc.ReloadGroup(g);
    doc.LoadGroupIcons(g);
    doc.CreateGroupFolder(g);
    const std::string meaning = GroupMeaning(doc, g);

    std::string written;
    WriteGroupBlock(written, doc, g);
    Require(std::count(written.begin(), written.end(), '\n') == kLinesPerGroupBlock,
            "a written block has 166 lines");
    platform::LineReader again(written, kMaxSettingsLine);
    ReadGroupBlock(again, doc, g);
    Require(GroupMeaning(doc, g) == meaning, "a written block reads back as it was");
    Require(again.AtEnd(), "a block is read to its end");
    for (int other = 0; other < kGroupCount; ++other)
        Require(other == g || GroupMeaning(doc, other) == others[other],
                "the other groups stay as they were");
    return 0;
}
