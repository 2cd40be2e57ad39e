// A new group and a renamed group: the group's name and its folder change together, so that
// no game of the group ever looks for its log in a folder that is not there.

#include "platform/core/cp932.h"
#include "tovi_doc.h"

namespace tovi {
namespace {
constexpr const char* kCreateFolderFailed = "【 %s 】 のフォルダを作成できませんでした．";
constexpr const char* kMoveFolderFailed = "【 %s 】 のフォルダ名を変更できませんでした．";

bool IsFolder(platform::FileKind kind) {
    return kind == platform::FileKind::WritableFolder || kind == platform::FileKind::ReadOnlyFolder;
}
}  // namespace

void ToviDoc::SayFolderFault(const char* utf8Pattern, const std::string& name,
                             const std::string& paths, const std::string& reason) const {
    std::string text = platform::Cp932Sub(utf8Pattern, name);
    text += "\n\n" + platform::Utf8ToCp932(paths).value_or(paths);
    text += "\n" + platform::Utf8ToCp932(reason).value_or(reason);
    env_->prompter.Show(text);
}

bool ToviDoc::EnsureGroupFolder(int g) {
    std::string reason;
    // A folder of that name is used as it is, said when it is a plain one.
    if (CreateGroupFolder(g, &reason) || IsFolder(env_->files.Kind(GroupFolder(g)))) return true;
    SayFolderFault(kCreateFolderFailed, GroupName(g), GroupFolder(g), reason);
    return false;
}

bool ToviDoc::MakeNewGroup(int g, const std::string& name) {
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

bool ToviDoc::RenameGroup(int g, const std::string& name) {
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
            SayFolderFault(kMoveFolderFailed, oldName, from + "\n→ " + GroupFolder(g), reason);
        SetGroupName(g, oldName);
        return false;
    }
    for (auto& slot : slots_[Index(g, kGroupCount)])
        if (slot.IsRegistered()) slot.SetFolder(GroupFolder(g));
    if (clipFull_ && clipFolder_ == from) clipFolder_ = GroupFolder(g);
    return true;
}

}  // namespace tovi
