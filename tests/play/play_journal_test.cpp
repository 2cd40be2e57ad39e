#include "launcher/play/play_journal.h"

#include <gtest/gtest.h>

namespace tovi {
namespace {

constexpr const char* kBoot = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";

PlayJournal Example() {
    PlayJournal j;
    j.group = 2;
    j.slot = 14;
    j.title = "\x83\x5c\x83\x74\x83\x67";  // ソフト in CP932, its trail byte a backslash
    j.logPath = "/home/u/Tovi/ＲＰＧ/ソフト.Log";
    j.start = DateTimeStamp{2, 50, 0, 2024, 10, 27, 0};
    j.steadyStart = 123456789012;
    j.waitsForGame = true;
    return j;
}

std::string Ended(int pid, std::uint64_t ticks, std::int64_t realtime, std::int64_t steady) {
    return platform::FormatKeeperNote({{pid, ticks, kBoot}, realtime, steady});
}

TEST(PlayJournal, HeadGameAndEndReadBack) {
    PlayJournal j = Example();
    std::string bytes = FormatJournalHead(j);
    EXPECT_EQ(ParseJournal(bytes), j);  // before the game runs: no game, no end
    platform::ProcessIdentity game{4321, 987654, kBoot};
    bytes += FormatJournalGame(game);
    j.game = game;
    EXPECT_EQ(ParseJournal(bytes), j);
    // A keeper of an earlier play noted its own game's end here: passed over. This game's first
    // end counts.
    bytes += Ended(99, 5, 1700000000, 7) + Ended(4321, 987654, 1730001000, 200000000000) +
             Ended(4321, 987654, 1730002000, 300000000000);
    j.end = platform::KeeperNote{game, 1730001000, 200000000000};
    EXPECT_EQ(ParseJournal(bytes), j);
    // A last line cut short (the power went during a write) changes nothing.
    EXPECT_EQ(ParseJournal(bytes + "ended 4321 98"), j);
}

TEST(PlayJournal, TheKeeperIsTheProcessWhoseEndCountsInWhateverOrderTheLinesCame) {
    PlayJournal j = Example();
    platform::ProcessIdentity keeper{4300, 987650, kBoot}, game{4321, 987654, kBoot};
    j.keeper = keeper;
    j.game = game;
    const std::string head = FormatJournalHead(Example());
    const std::string named = FormatJournalKeeper(keeper) + FormatJournalGame(game);
    // The game's own end is no end of the play; the keeper's is.
    const std::string gameEnded = Ended(4321, 987654, 1730000500, 100000000000);
    const std::string keeperEnded = Ended(4300, 987650, 1730001000, 200000000000);
    j.end = platform::KeeperNote{keeper, 1730001000, 200000000000};
    EXPECT_EQ(ParseJournal(head + named + gameEnded + keeperEnded), j);
    // A quick play's keeper noted its end before the launcher named it.
    EXPECT_EQ(ParseJournal(head + keeperEnded + named), j);
    EXPECT_EQ(
        ParseJournal(head + FormatJournalGame(game) + keeperEnded + FormatJournalKeeper(keeper)),
        j);
    // A last line without its end is never taken, though it reads as one.
    std::string cut = keeperEnded.substr(0, keeperEnded.size() - 3);
    j.end.reset();
    EXPECT_EQ(ParseJournal(head + named + cut), j);
}

TEST(PlayJournal, DamagedOrForeignJournalsAreRefused) {
    std::string good = FormatJournalHead(Example());
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::string cases[] = {
        "",
        "garbage\n",
        good.substr(0, good.size() / 2),
        with("tovi-play 1", "tovi-play 2"),
        with("group 2", "group 8"),
        with("slot 14", "slot -1"),
        with("title ", "title x"),
        with("start 2024-10-27,002:50:00", "start yesterday"),
        with("steady 123456789012", "steady 12x"),
        with("mode auto", "mode fast"),
        good + "game 0 1 " + kBoot + "\n",
        good + "game 12 3 not-a-boot-id\n",
        good + "nonsense\n" + Ended(1, 2, 3, 4),
        good + "nonsense\n",  // a whole line is no line cut short
        good + "keeper 12 3 " + kBoot + "\nkeeper 12 3 " + kBoot + "\n",
        good + "game 12 3 " + kBoot + "\ngame 13 3 " + kBoot + "\n",
        good + "keeper 12 x " + kBoot + "\n",
    };
    for (const std::string& bytes : cases) EXPECT_EQ(ParseJournal(bytes), std::nullopt) << bytes;
}

}  // namespace
}  // namespace tovi
