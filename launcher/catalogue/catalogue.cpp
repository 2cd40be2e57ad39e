#include "catalogue.h"

#include <cstdio>
#include <utility>

#include "platform/core/cp932.h"
#include "platform/core/safe_name.h"
#include "say.h"

namespace tovi {
namespace {
constexpr const char* kFolderExists = "そのディレクトリは既に存在します.";
constexpr const char* kGroupLoaded = "このグループは既に読み込まれています.";
constexpr const char* kCreateFolderFailed = "【 %s 】 のフォルダを作成できませんでした．";
constexpr const char* kMoveFolderFailed = "【 %s 】 のフォルダ名を変更できませんでした．";

// Builds the fixed arrays of slots, each bound to the services, in index order.
template <typename T, typename Make, std::size_t... I>
std::array<T, sizeof...(I)> MakeArray(Make&& make, std::index_sequence<I...>) {
    return {{(static_cast<void>(I), make())...}};
}

bool IsFolder(platform::FileKind kind) {
    return kind == platform::FileKind::WritableFolder || kind == platform::FileKind::ReadOnlyFolder;
}
}  // namespace

Catalogue::Catalogue(platform::Services& env, std::string programFolder)
    : env_(&env),
      programFolder_(std::move(programFolder)),
      slots_(MakeArray<std::array<GameSlot, kSlotsPerGroup>>(
          [&] {
              return MakeArray<GameSlot>([&] { return GameSlot(env); },
                                         std::make_index_sequence<kSlotsPerGroup>());
          },
          std::make_index_sequence<kGroupCount>())) {}

void Catalogue::SetGroupName(int g, std::string name) {
    std::size_t gi = Index(g, kGroupCount);
    groupNames_[gi] = std::move(name);
    groupFolders_[gi] = platform::JoinSafe(programFolder_, groupNames_[gi]).value_or("");
}

void Catalogue::NameGroupsByDefault() {
    for (int g = 0; g < kGroupCount; ++g) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", g + 1);
        SetGroupName(g, platform::Cp932("無題") + number);
    }
}

void Catalogue::NameGroupFolders() {
    for (int g = 0; g < kGroupCount; ++g) SetGroupName(g, GroupName(g));
}

bool Catalogue::CreateGroupFolder(int g, std::string* reason) {
    const std::string& path = GroupFolder(g);
    if (path.empty()) return false;
    if (env_->files.Kind(path) == platform::FileKind::WritableFolder) {
        Say(env_->prompter, kFolderExists);
        return false;
    }
    return env_->files.MakeDirectory(path, reason);
}

int Catalogue::GroupNamed(const std::string& name, int except) const {
    // Compared as the file system will see them: CP932 holds some characters twice (0x81E0 and
    // 0x8790 are both "≒"), and two such names would share one folder. Bytes that are not CP932
    // name no folder and are compared as they are.
    auto asFolder = [](const std::string& n) { return platform::Cp932ToUtf8(n).value_or(n); };
    std::string wanted = asFolder(name);
    for (int g = 0; g < kGroupCount; ++g)
        if (g != except && asFolder(GroupName(g)) == wanted) return g;
    return -1;
}

bool Catalogue::IsGroupNameFree(const std::string& name, int except) {
    if (GroupNamed(name, except) < 0) return true;
    Say(env_->prompter, kGroupLoaded);
    return false;
}

void Catalogue::LoadHistories(const std::function<bool()>& stopped) {
    for (int g = 0; g < kGroupCount; ++g) {
        for (GameSlot& slot : slots_[static_cast<std::size_t>(g)]) {
            if (!slot.IsRegistered()) continue;
            if (stopped && stopped()) return;
            slot.SetFolder(GroupFolder(g));
            // Of each log the start-up reads only what it shows and checks; the plays are read
            // when they are first asked for.
            if (!slot.OpenHistory() && !(stopped && stopped())) MakeMissingLog(g, slot);
        }
    }
}

void Catalogue::ClearGroup(int g) {
    for (GameSlot& slot : slots_[Index(g, kGroupCount)]) slot.Clear();
}

void Catalogue::ReloadGroup(int g) {
    NameGroupFolders();
    for (GameSlot& slot : slots_[Index(g, kGroupCount)])
        if (slot.IsRegistered()) LoadHistory(g, slot);
}

void Catalogue::LoadHistory(int g, GameSlot& slot) {
    slot.SetFolder(GroupFolder(g));
    if (!slot.LoadHistory()) MakeMissingLog(g, slot);
}

void Catalogue::MakeMissingLog(int g, GameSlot& slot) {
    // Only a log that is not there at all: one that cannot be read is left to the user. Neither
    // is made for a name that gives no safe path.
    auto log = slot.LogPath();
    if (!log || env_->files.Kind(*log) != platform::FileKind::Missing) return;
    const std::string& folder = GroupFolder(g);
    if (env_->files.Kind(folder) == platform::FileKind::Missing &&
        !env_->files.MakeDirectory(folder))
        return;
    env_->files.CreateEmpty(*log);
}

bool Catalogue::CreateSlotLog(int g, int s) {
    GameSlot& slot = Slot(g, s);
    slot.SetFolder(GroupFolder(g));
    if (!slot.CreateLog()) return false;
    slot.AllocHistory();
    return true;
}

bool Catalogue::EnsureGroupFolder(int g) {
    std::string reason;
    // A folder of that name is used as it is, said when it is a plain one.
    if (CreateGroupFolder(g, &reason) || IsFolder(env_->files.Kind(GroupFolder(g)))) return true;
    SayFailure(env_->prompter, kCreateFolderFailed, GroupName(g), GroupFolder(g), reason);
    return false;
}

bool Catalogue::MakeNewGroup(int g, const std::string& name) {
    std::string oldName = GroupName(g);
    SetGroupName(g, name);
    if (!EnsureGroupFolder(g)) {
        SetGroupName(g, oldName);
        return false;
    }
    // The old group's folder stays on disk, and its slots in its group file.
    ClearGroup(g);
    ReloadGroup(g);
    return true;
}

bool Catalogue::RenameGroup(int g, const std::string& name) {
    std::string oldName = GroupName(g);
    std::string from = GroupFolder(g);
    // A name that gives no folder of its own (empty, or unsafe as read from a file) has
    // nothing to move, and neither has a folder that is gone.
    bool nothingToMove =
        oldName.empty() || from.empty() || env_->files.Kind(from) == platform::FileKind::Missing;
    SetGroupName(g, name);
    std::string reason;
    if (nothingToMove ? !EnsureGroupFolder(g) : !env_->files.Move(from, GroupFolder(g), &reason)) {
        if (!nothingToMove)
            SayFailure(env_->prompter, kMoveFolderFailed, oldName, from + "\n→ " + GroupFolder(g),
                       reason);
        SetGroupName(g, oldName);
        return false;
    }
    for (GameSlot& slot : slots_[Index(g, kGroupCount)])
        if (slot.IsRegistered()) slot.SetFolder(GroupFolder(g));
    return true;
}

void Catalogue::LoadGroupIcons(int g) {
    std::size_t gi = Index(g, kGroupCount);
    if (iconsLoaded_[gi]) return;
    for (GameSlot& slot : slots_[gi]) slot.LoadIcon();
    iconsLoaded_[gi] = true;
}

}  // namespace tovi
