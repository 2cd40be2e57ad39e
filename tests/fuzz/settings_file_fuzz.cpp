// The whole settings file: the catalogue built from any "Tovi.ini", saved, and read back; then
// the commands that turn its names into folders and logs. The catalogue read back must mean
// what was saved, the file must keep its 8 blocks of 166 lines, and no name may lead outside
// the program folder.

#include <algorithm>

#include "catalogue_meaning.h"
#include "fuzz_support.h"
#include "launcher/catalogue/document.h"
#include "launcher/catalogue/group_block.h"

namespace tovi::fuzz {
namespace {

const std::string kIni = std::string(kProgramFolder) + "Tovi.ini";

// Every command that changes files for each game: its log created, a play recorded, the log
// renamed and initialised, the game cut and pasted into the next group, then deleted.
void ChangeEveryGame(Document& document) {
    Catalogue& doc = document.Catalogue();
    const DateTimeStamp start{21, 5, 9, 2002, 5, 3, 0};
    const DateTimeStamp end{22, 15, 40, 2002, 5, 3, 0};
    for (int g = 0; g < kGroupCount; ++g) {
        doc.CreateGroupFolder(g);
        doc.LoadGroupIcons(g);
    }
    Clipboard& clipboard = document.Clipboard();
    for (int g = 0; g < kGroupCount; ++g) {
        for (int s = 0; s < kSlotsPerGroup; ++s) {
            GameSlot& slot = doc.Slot(g, s);
            if (!slot.IsRegistered()) continue;
            slot.CreateLog();
            slot.LoadHistory();
            slot.RecordPlay(start, end, TimeSpanHms{1, 10, 31});
            slot.RenameLog(slot.Title() + "2");
            slot.InitHistory();
            if (clipboard.Cut(slot, doc.GroupFolder(g))) {
                int next = (g + 1) % kGroupCount;
                int pastedIn = next;
                if (!clipboard.Paste(doc.Slot(next, s), doc.GroupFolder(next))) {
                    pastedIn = g;
                    clipboard.Paste(slot, doc.GroupFolder(g));
                }
                doc.Slot(pastedIn, s).DeleteEntry();
            }
        }
        document.Settings().SaveAfterChange();
    }
}

}  // namespace
}  // namespace tovi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    FuzzEnv env;
    env.files.AddFile(kIni, std::string(Bytes(data, size)));
    std::string meaning;
    {
        Document doc(env.services, kProgram);
        meaning = CatalogueMeaning(doc.Catalogue());
        doc.Settings().Save();
    }
    const std::string saved = env.files.Content(kIni).value_or("");
    Require(std::count(saved.begin(), saved.end(), '\n') == kGroupCount * kLinesPerGroupBlock,
            "the saved file has 8 blocks of 166 lines");
    {
        Document doc(env.services, kProgram);
        Require(CatalogueMeaning(doc.Catalogue()) == meaning,
                "the saved catalogue reads back as it was");
        ChangeEveryGame(doc);
        doc.Settings().Save();
    }
    return 0;
}
