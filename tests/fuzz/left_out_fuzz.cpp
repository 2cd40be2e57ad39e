// "Tovi.cut", the note of games a session's end left out of the catalogue, as an earlier start
// that was stopped, a crash or the user may have left it. A game noted is added after what the
// note held; at the next start only games noted are told, one message each, and the note goes;
// a start stopped while a message is up leaves the note as it was. Where the note held whole
// pairs of lines, as the launcher writes them, the game noted is told last.

#include "fuzz_support.h"
#include "launcher/catalogue/catalogue.h"
#include "launcher/catalogue/left_out_games.h"
#include "platform/core/cp932.h"
#include "platform/core/prompter.h"

namespace tovi::fuzz {
namespace {

const std::string kNote = std::string(kProgramFolder) + kLeftOutFileName;
constexpr std::size_t kMostNoteBytes = 64 * 1024;
constexpr const char* kToldStart = "前回の終了時, 切り取った【 ";

// Keeps every text shown as it is, in CP932.
class RecordingPrompter final : public platform::Prompter {
public:
    void Show(const std::string& text) override { shown.push_back(text); }
    bool Ask(const std::string&) override { return true; }
    std::vector<std::string> shown;
};

// Whole pairs of lines ended by line feeds, as the launcher writes the note.
bool IsWrittenNote(std::string_view note) {
    if (note.size() > kMostNoteBytes / 2 || note.find('\r') != std::string_view::npos) return false;
    std::size_t lines = 0;
    for (char c : note) lines += c == '\n';
    return (note.empty() || note.back() == '\n') && lines % 2 == 0;
}

}  // namespace
}  // namespace tovi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    const std::string old(Bytes(data, size));
    const bool withLog = size % 2 == 0;
    const std::string title = platform::Cp932("一作目");
    const std::string log = withLog ? std::string(kProgramFolder) + "アクション//一作目.Log" : "";
    const std::string tidyLog =
        withLog ? std::string(kProgramFolder) + "アクション/一作目.Log" : "";
    const std::string told =
        withLog ? platform::Cp932(
                      "前回の終了時, 切り取った【 一作目 】を貼り付ける場所がなかったため, "
                      "このゲームはメニューから外れました．\n\nログは次の場所に残っています．\n" +
                      tidyLog)
                : platform::Cp932(
                      "前回の終了時, 切り取った【 一作目 】を貼り付ける場所がなかったため, "
                      "このゲームはメニューから外れました．");

    FuzzEnv env;
    RecordingPrompter prompter;
    platform::Services services{env.files, prompter, env.icons, env.clock};
    Catalogue catalogue(services, kProgramFolder);
    LeftOutGames games(catalogue);
    if (!old.empty()) env.files.AddFile(kNote, old);

    Require(games.Note(title, log), "a game is noted");
    const std::string noted = env.files.Content(kNote).value_or("");
    if (old.size() <= kMostNoteBytes)
        Require(noted.compare(0, old.size(), old) == 0, "what the note held stays first");
    const std::string ours = title + "\n" + tidyLog + "\n";
    Require(noted.size() >= ours.size() &&
                noted.compare(noted.size() - ours.size(), ours.size(), ours) == 0,
            "the game is noted last, its title and its log on lines of their own");

    // Stopped while the first message is up: nothing more, and the note stays for the next start.
    games.Tell([&] { return !prompter.shown.empty(); });
    if (!prompter.shown.empty()) {
        Require(env.files.Content(kNote) == noted, "a stopped start leaves the note as it was");
        prompter.shown.clear();
        games.Tell(nullptr);
    }
    const std::vector<std::string>& shown = prompter.shown;
    Require(!env.files.Content(kNote).has_value(), "the note goes once told");
    for (const auto& text : shown)
        Require(text.starts_with(platform::Cp932(kToldStart)), "only games left out are told");
    if (IsWrittenNote(old))
        Require(!shown.empty() && shown.back() == told, "the game noted is told last");
    return 0;
}
