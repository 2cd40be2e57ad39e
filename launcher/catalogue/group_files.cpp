#include "group_files.h"

#include "catalogue.h"
#include "group_block.h"
#include "platform/core/cp932.h"
#include "platform/core/safe_name.h"
#include "say.h"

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

bool GroupFiles::Export(int g) {
    auto path = platform::JoinSafe(catalogue_.ProgramFolder(), catalogue_.GroupName(g), ".tvg");
    if (!path) return false;
    platform::FileSystem& files = catalogue_.Env().files;
    // A group file that may not be written stays as it is. One that is a link is replaced by
    // the new file; what it pointed to is never written.
    if (files.Kind(*path) != platform::FileKind::Missing && !files.CanWrite(*path)) return false;
    std::string block;
    WriteGroupBlock(block, catalogue_, g);
    return files.Replace(*path, block);
}

std::optional<std::string> GroupFiles::Open(platform::FileChooser& chooser) {
    catalogue_.EnterProgramFolder();
    platform::OpenFileRequest request{
        catalogue_.ProgramFolder(), "tvg", {{platform::Cp932(kTvgFilter), {"*.tvg"}}}};
    auto chosen = chooser.ChooseFileToOpen(request);
    if (!chosen) return std::nullopt;
    // A file name CP932 cannot hold is no group's name.
    auto name = platform::Utf8ToCp932(FileStem(*chosen));
    if (name && !catalogue_.IsGroupNameFree(*name)) return std::nullopt;
    // The user's own choice may be a link to the file; what follows the block is never read.
    auto bytes = catalogue_.Env().files.Read(
        *chosen, platform::MostBytesOfLines(kLinesPerGroupBlock, kMaxSettingsLine));
    if (!bytes) Say(catalogue_.Env().prompter, kTvgReadFailed);
    return bytes;
}

bool GroupFiles::Load(int g, const std::string& bytes) {
    // The file's name was checked when it was chosen; the name it gives the group is checked
    // here, before anything is cleared. The group's own name may come back.
    auto header = platform::LineReader(bytes, kMaxSettingsLine).Next();
    if (header && !header->empty() && header->front() == '@' &&
        !catalogue_.IsGroupNameFree(header->substr(1), g))
        return false;
    catalogue_.ClearGroup(g);
    platform::LineReader reader(bytes, kMaxSettingsLine);
    ReadGroupBlock(reader, catalogue_, g);
    catalogue_.ReloadGroup(g);
    return true;
}

}  // namespace tovi
