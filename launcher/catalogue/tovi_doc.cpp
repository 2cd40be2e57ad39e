#include "tovi_doc.h"

#include <utility>

#include "platform/core/cp932.h"
#include "platform/core/paths.h"
#include "platform/core/safe_name.h"

namespace tovi {
namespace {
constexpr const char* kFolderExists = "そのディレクトリは既に存在します.";
constexpr const char* kGroupLoaded = "このグループは既に読み込まれています.";

// Builds the fixed arrays of slots, each bound to the services, in index order.
template <typename T, typename Make, std::size_t... I>
std::array<T, sizeof...(I)> MakeArray(Make&& make, std::index_sequence<I...>) {
    return {{(static_cast<void>(I), make())...}};
}
}  // namespace

ToviDoc::ToviDoc(platform::Services& env, const std::string& executablePath,
                 std::function<bool()> stopLoading)
    : env_(&env),
      slots_(MakeArray<std::array<GameSlot, kSlotsPerGroup>>(
          [&] {
              return MakeArray<GameSlot>([&] { return GameSlot(env); },
                                         std::make_index_sequence<kSlotsPerGroup>());
          },
          std::make_index_sequence<kGroupCount>())),
      clip_(env),
      stopLoading_(std::move(stopLoading)) {
    InitPaths(executablePath);
    if (!LoadSettings()) {
        // Nothing was read: every slot is empty, with no drive at all.
        for (auto& group : slots_)
            for (auto& slot : group) slot.RestoreEntry(SlotEntry{{}, {}, {}, 0, slot.Mode()});
    }
    for (int g = 0; g < kGroupCount; ++g)
        for (auto& slot : slots_[static_cast<std::size_t>(g)])
            if (slot.IsRegistered() && !LoadingStopped()) LoadSlotHistory(slot, GroupFolder(g));
    LoadingStopped();
    stopLoading_ = nullptr;  // only the start-up can be stopped
}

ToviDoc::~ToviDoc() {
    if (!stopped_) SaveSettings();
}

bool ToviDoc::LoadingStopped() {
    if (!stopped_ && stopLoading_) stopped_ = stopLoading_();
    return stopped_;
}

void ToviDoc::Say(const char* utf8Text) const { env_->prompter.Show(platform::Cp932(utf8Text)); }

void ToviDoc::SelectGroup(int g) {
    if (g >= 0 && g < kGroupCount) currentGroup_ = g;
}

void ToviDoc::SelectSlot(int s) {
    if (s >= 0 && s < kSlotsPerGroup) currentSlot_ = s;
}

void ToviDoc::LoadSlotHistory(GameSlot& slot, const std::string& folder) {
    slot.SetFolder(folder);
    slot.LoadHistory();
}

void ToviDoc::InitPaths(const std::string& executablePath) {
    // The folder of the program file, whatever the file is called, as the file system names it.
    exeFolder_ = platform::ContainingFolder(executablePath);
    iniPath_ = exeFolder_ + "Tovi.ini";
}

void ToviDoc::SetGroupName(int g, std::string name) {
    std::size_t gi = Index(g, kGroupCount);
    groupNames_[gi] = std::move(name);
    groupFolders_[gi] = platform::JoinSafe(exeFolder_, groupNames_[gi]).value_or("");
}

void ToviDoc::FormatGroupFolders() {
    for (std::size_t g = 0; g < kGroupCount; ++g)
        groupFolders_[g] = platform::JoinSafe(exeFolder_, groupNames_[g]).value_or("");
}

bool ToviDoc::CreateGroupFolder(int g, std::string* reason) {
    std::size_t gi = Index(g, kGroupCount);
    auto path = platform::JoinSafe(exeFolder_, groupNames_[gi]);
    groupFolders_[gi] = path.value_or("");
    if (!path) return false;
    if (env_->files.Kind(*path) == platform::FileKind::WritableFolder) {
        Say(kFolderExists);
        return false;
    }
    return env_->files.MakeDirectory(*path, reason);
}

bool ToviDoc::IsGroupNameFree(const std::string& name, int except) {
    // Compared as the file system will see them: CP932 holds some characters twice (0x81E0 and
    // 0x8790 are both "≒"), and two such names would share one folder. Bytes that are not CP932
    // name no folder and are compared as they are.
    auto asFolder = [](const std::string& n) { return platform::Cp932ToUtf8(n).value_or(n); };
    std::string wanted = asFolder(name);
    for (int g = 0; g < kGroupCount; ++g) {
        if (g != except && asFolder(groupNames_[static_cast<std::size_t>(g)]) == wanted) {
            Say(kGroupLoaded);
            return false;
        }
    }
    return true;
}

bool ToviDoc::CreateSlotLog() {
    GameSlot& slot = CurrentSlot();
    slot.SetFolder(GroupFolder(currentGroup_));
    if (!slot.CreateLog()) return false;
    slot.AllocHistory();
    return true;
}

void ToviDoc::ClearGroup(int g) {
    for (auto& slot : slots_[Index(g, kGroupCount)]) slot.Clear();
}

void ToviDoc::ReloadGroup(int g) {
    FormatGroupFolders();
    std::size_t gi = Index(g, kGroupCount);
    for (auto& slot : slots_[gi])
        if (slot.IsRegistered()) LoadSlotHistory(slot, groupFolders_[gi]);
}

void ToviDoc::LoadGroupIcons(int g) {
    std::size_t gi = Index(g, kGroupCount);
    if (iconsLoaded_[gi]) return;
    for (auto& slot : slots_[gi]) slot.LoadIcon();
    iconsLoaded_[gi] = true;
}

bool ToviDoc::CutSlot() {
    GameSlot& slot = CurrentSlot();
    if (!slot.IsRegistered() || clipFull_) return false;
    clip_.CopyFrom(slot);
    slot.Clear();
    clipFolder_ = GroupFolder(currentGroup_);
    clipFull_ = true;
    return true;
}

bool ToviDoc::PasteSlot() {
    GameSlot& slot = CurrentSlot();
    if (slot.IsRegistered() || !clipFull_) return false;
    slot.CopyFrom(clip_);
    if (clipFolder_ != GroupFolder(currentGroup_)) {
        auto from = platform::JoinSafe(clipFolder_, clip_.Title(), ".Log");
        auto to = platform::JoinSafe(GroupFolder(currentGroup_), clip_.Title(), ".Log");
        // A log of that title already in the target stays, and the pasted game uses it.
        if (from && to) env_->files.Move(*from, *to);
    }
    slot.SetFolder(GroupFolder(currentGroup_));
    clipFull_ = false;
    return true;
}

}  // namespace tovi
