// The settings updater on any older "Tovi.ini": it reads the file, writes "Tovi.110" and renames
// the folders Group00 to Group07 after their groups. The old file stays as it was, no name
// leads outside the program folder, and the launcher reads "Tovi.110" back with every group
// and game the updater carried, each in mode 0. An empty file or one of the current layout
// writes nothing.

#include <algorithm>

#include "fuzz_support.h"
#include "launcher/catalogue/document.h"
#include "launcher/catalogue/group_block.h"
#include "updater/old_settings.h"
#include "updater/settings_update.h"

namespace tovi::fuzz {
namespace {

const std::string kOld = std::string(kProgramFolder) + "Tovi.ini";
const std::string kNew = std::string(kProgramFolder) + "Tovi.110";

// The launcher's catalogue from "Tovi.110" holds what the updater read.
void RequireLauncherReads(FuzzEnv& env, const updater::Catalogue& carried) {
    env.files.Remove(kOld, nullptr);
    env.files.Move(kNew, kOld);
    Document document(env.services, kProgram);
    const Catalogue& doc = document.Catalogue();
    for (int g = 0; g < kGroupCount; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        Require(doc.GroupName(g) == carried.groupNames[gi], "the launcher reads each group name");
        for (int s = 0; s < kSlotsPerGroup; ++s) {
            const updater::Slot& want = carried.gameSlots[gi][static_cast<std::size_t>(s)];
            const GameSlot& got = doc.Slot(g, s);
            Require(got.Title() == want.title, "the launcher reads each title");
            if (!got.IsRegistered()) continue;
            Require(got.ProgramPath() == want.exePath && got.IconPath() == want.iconPath &&
                        got.Entry().drive == want.drive && !got.IsAuto(),
                    "the launcher reads each game as carried, in mode 0");
        }
    }
}

}  // namespace
}  // namespace tovi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    FuzzEnv env;
    const std::string old(Bytes(data, size));
    env.files.AddFile(kOld, old);
    for (int g = 0; g < kGroupCount; ++g)
        env.files.AddFolder(std::string(kProgramFolder) + "Group0" + std::to_string(g));

    // The files are in memory: there is no real folder to lock.
    updater::SettingsUpdate update(env.files, env.prompter, std::string(kProgramFolder) + "mig110",
                                   updater::SettingsUpdate::Lock::None);
    update.Run();
    Require(env.files.Content(kOld) == old, "the old file stays as it was");
    // A file that needs no update is refused before anything is written.
    if (old.empty() || updater::HasCurrentLayout(old)) {
        Require(!env.files.Content(kNew), "a file that needs no update writes nothing");
        return 0;
    }
    const std::string written = env.files.Content(kNew).value_or("");
    Require(
        std::count(written.begin(), written.end(), '\n') == kGroupCount * kLinesPerGroupBlock &&
            std::count(written.begin(), written.end(), '\r') == kGroupCount * kLinesPerGroupBlock,
        "the new file has 8 blocks of 166 lines ending in CR LF");
    RequireLauncherReads(env, update.Contents());
    return 0;
}
