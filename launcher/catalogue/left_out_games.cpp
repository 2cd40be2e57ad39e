#include "left_out_games.h"

#include "catalogue.h"
#include "platform/core/cp932.h"
#include "platform/core/line_reader.h"
#include "say.h"

namespace tovi {
namespace {
constexpr const char* kLeftOut =
    "前回の終了時, 切り取った【 %s 】を貼り付ける場所がなかったため, "
    "このゲームはメニューから外れました．\n\nログは次の場所に残っています．";
constexpr const char* kLeftOutNoLog =
    "前回の終了時, 切り取った【 %s 】を貼り付ける場所がなかったため, "
    "このゲームはメニューから外れました．";
// A note of more games than a run can leave is no note of ours: what follows is not read.
constexpr std::size_t kMostNoteBytes = 64 * 1024;

// The path as the user reads it: a folder joined to one ending in '/' has no doubled '/'.
std::string Tidy(std::string path) {
    for (std::size_t at; (at = path.find("//")) != std::string::npos;) path.erase(at, 1);
    return path;
}
}  // namespace

LeftOutGames::LeftOutGames(Catalogue& catalogue)
    : catalogue_(catalogue), path_(catalogue.ProgramFolder() + kLeftOutFileName) {}

bool LeftOutGames::Note(const std::string& cp932Title, const std::string& logPath) {
    platform::FileSystem& files = catalogue_.Env().files;
    // A note the last start could not tell of stays in it.
    std::string note;
    if (files.Kind(path_) == platform::FileKind::File)
        note = files.ReadNoFollow(path_, kMostNoteBytes).value_or("");
    if (!note.empty() && note.back() != '\n') note += '\n';
    note += cp932Title + '\n' + Tidy(logPath) + '\n';
    return files.Replace(path_, note);
}

void LeftOutGames::Tell(const std::function<bool()>& stopped) {
    platform::Services& env = catalogue_.Env();
    if (env.files.Kind(path_) != platform::FileKind::File) return;
    std::string note = env.files.ReadNoFollow(path_, kMostNoteBytes).value_or("");
    platform::LineReader reader(note, kMostNoteBytes);
    while (auto title = reader.Next()) {
        if (stopped && stopped()) return;
        std::string log = reader.Next().value_or("");
        if (title->empty()) continue;
        if (log.empty())
            Say(env.prompter, kLeftOutNoLog, *title);
        else
            SayWithPath(env.prompter, kLeftOut, *title, log);
    }
    if (stopped && stopped()) return;
    std::string reason;
    env.files.Remove(path_, &reason);
}

}  // namespace tovi
