// A game's log: its play count from the last four bytes and its history, loaded from any bytes,
// shown as the statistics texts, then one more play recorded. The counts stay within the table,
// a recorded play is appended exactly as written, so it reads back, and one not recorded is not
// counted.

#include "fuzz_support.h"
#include "launcher/catalogue/document.h"
#include "launcher/history/play_log.h"
#include "launcher/view/figure_texts.h"
#include "platform/core/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    FuzzEnv env;
    Document document(env.services, kProgram);  // the first start: 8 new groups and their folders
    Catalogue& doc = document.Catalogue();
    GameSlot& slot = doc.Slot(0, 0);
    slot.RestoreEntry(SlotEntry{platform::Cp932("ゲーム"), "/games/run", "", kNoDrive, 1});
    slot.SetFolder(doc.GroupFolder(0));
    const std::string log = *slot.LogPath();
    env.files.AddFile(log, std::string(Bytes(data, size)));

    slot.LoadHistory();
    const int count = slot.PlayCount();
    Require(count >= 0 && count <= slot.Capacity(), "the count lies within the table");
    Require(slot.Plays().size() == static_cast<std::size_t>(count), "every counted play is shown");
    for (std::size_t i = 0; i < slot.Plays().size(); ++i) {
        PlayRecord play = slot.Plays()[i];
        FormatStartText(play.start);
        FormatHmsText(play.duration);
        FormatHmsText(play.runningTotal);
    }
    for (Figure f : {Figure::ThisPlay, Figure::Total, Figure::Average, Figure::Count})
        FigureText(slot, f);

    const DateTimeStamp start{23, 59, 59, 2002, 12, 31, 0};
    const DateTimeStamp end{0, 0, 1, 2003, 1, 1, 2};
    const std::string before = *env.files.Content(log);
    const AppendResult result = slot.RecordPlay(start, end, TimeSpanHms{0, 0, 2});
    const std::string after = *env.files.Content(log);
    if (result == AppendResult::Written) {
        const PlayRecord record = slot.Plays()[slot.Plays().size() - 1];
        Require(slot.PlayCount() == count + 1, "a recorded play is counted");
        Require(after == before + play_log::FormatRecord(record, count + 1),
                "a recorded play is appended as written");
        Require(play_log::CountFromTail(after) == count + 1, "the log's count follows the play");
    } else {
        Require(after == before, "a play that is not recorded leaves the log as it was");
        Require(slot.PlayCount() == count, "a play that is not recorded is not counted");
    }
    return 0;
}
