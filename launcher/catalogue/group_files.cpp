// Group files: one group block of the settings file's layout in "<name>.tvg" of the program
// folder. A group's file is written whenever the group is about to be replaced, and a group
// file chosen by the user is read back into a tab.

#include "platform/core/cp932.h"
#include "platform/core/safe_name.h"
#include "tovi_doc.h"

namespace tovi {
namespace {
constexpr const char* kTvgFilter = "Tvgﾌｧｲﾙ(*.tvg)";
constexpr const char* kTvgReadFailed = "Tvgファイルの読み込みに失敗しました.";

// The file's name without its extension: the name of the group the file was written for.
std::string FileStem(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}
}  // namespace

bool ToviDoc::ExportGroup(int g) {
    auto path = platform::JoinSafe(exeFolder_, GroupName(g), ".tvg");
    if (!path) return false;
    platform::FileSystem& files = env_->files;
    // A group file that may not be written stays as it is. One that is a link is replaced by
    // the new file; what it pointed to is never written.
    if (files.Kind(*path) != platform::FileKind::Missing && !files.CanWrite(*path)) return false;
    std::string block;
    WriteGroupBlock(block, g);
    return files.Replace(*path, block);
}

std::optional<std::string> ToviDoc::OpenGroupFile(platform::FileChooser& chooser) {
    EnterProgramFolder();
    platform::OpenFileRequest request{
        exeFolder_, "tvg", {{platform::Cp932(kTvgFilter), {"*.tvg"}}}};
    auto chosen = chooser.ChooseFileToOpen(request);
    if (!chosen) return std::nullopt;
    // A file name CP932 cannot hold is no group's name.
    auto name = platform::Utf8ToCp932(FileStem(*chosen));
    if (name && !IsGroupNameFree(*name)) return std::nullopt;
    // The user's own choice may be a link to the file; what follows the block is never read.
    auto bytes = env_->files.Read(
        *chosen, platform::MostBytesOfLines(kLinesPerGroupBlock, kMaxSettingsLine));
    if (!bytes) Say(kTvgReadFailed);
    return bytes;
}

bool ToviDoc::LoadGroupFile(int g, const std::string& bytes) {
    // The file's name was checked when it was chosen; the name it gives the group is checked
    // here, before anything is cleared. The group's own name may come back.
    auto header = platform::LineReader(bytes, kMaxSettingsLine).Next();
    if (header && !header->empty() && header->front() == '@' &&
        !IsGroupNameFree(header->substr(1), g))
        return false;
    ClearGroup(g);
    platform::LineReader reader(bytes, kMaxSettingsLine);
    ReadGroupBlock(reader, g);
    ReloadGroup(g);
    return true;
}

}  // namespace tovi
