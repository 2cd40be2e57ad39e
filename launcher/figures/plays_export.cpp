#include "plays_export.h"

#include "platform/core/cp932.h"
#include "platform/core/safe_name.h"
#include "plays_csv.h"

namespace tovi {
namespace {
constexpr const char* kCsvFilter = "CSVﾌｧｲﾙ(*.csv)";
constexpr const char* kWriteFailed = "CSVファイルの書き出しに失敗しました．";
}  // namespace

std::string SuggestedCsvName(const std::string& cp932Title) {
    if (!platform::IsSafeName(cp932Title)) return {};
    auto name = platform::Cp932ToUtf8(cp932Title);
    return name ? *name + ".csv" : std::string();
}

std::optional<std::string> ExportPlays(const GameSlot& game, platform::Services& env,
                                       platform::FileChooser& chooser,
                                       const std::string& startFolder) {
    platform::SaveFileRequest request{startFolder,
                                      SuggestedCsvName(game.Title()),
                                      "csv",
                                      {{platform::Cp932(kCsvFilter), {"*.csv"}}}};
    auto path = chooser.ChooseFileToSave(request);
    if (!path) return std::nullopt;
    // A file there is replaced only with the user's consent, and only one the user may write:
    // the folder alone would let a read-only file, a folder or a device be renamed over.
    bool exists = env.files.Kind(*path) != platform::FileKind::Missing;
    if (!exists || env.files.CanWrite(*path)) {
        if (exists && !env.prompter.Ask(platform::Cp932(kOverwriteQuestion))) return std::nullopt;
        if (env.files.Replace(*path, PlaysCsv(game.Plays()))) return path;
    }
    env.prompter.Show(platform::Cp932(kWriteFailed));
    return std::nullopt;
}

}  // namespace tovi
