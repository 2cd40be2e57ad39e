/*
 * Takes a single game slot through loading its log, recording plays, copying and clearing, with
 * real log files in a temporary folder. A slot finds its log from its folder and title, so both
 * are set before LoadHistory. Loading fills a table with the plays read and leaves room for five
 * more; RecordPlay then adds to both the log and that table. Where the bytes on disk matter, a
 * test reads the file back or loads it into a second slot. Messages are gathered by the prompter
 * until a test takes them.
 */
#include "launcher/catalogue/game_slot.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "launcher/history/play_log.h"
#include "tests/support/huge_files.h"
#include "tests/support/temp_folder.h"

namespace tovi {
namespace {
using test::J;
using test::ReadFile;
using test::WriteFile;

// A record is 66 bytes: two stamps of 21, two time spans of 10 and a count of 4, line ends
// included. Offsets in the tests below rest on these sizes.
constexpr const char* kRecord1 =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n";
constexpr const char* kRecord2 =
    "2002-05-04,010:00:00\n2002-05-04,010:00:30\n000:00:30\n000:10:30\n002\n";

class GameSlotTest : public testing::Test {
protected:
    // The slot uses the services of env, so env must be built first; members are built in the
    // order of their declaration, not of this list.
    GameSlotTest() : slot(env.services) {
        slot.RestoreEntry(SlotEntry{J("テスト"), {}, {}, kNoDrive, 0});
        // Title and folder together give the path of the log; with either missing there is nothing
        // to load.
        slot.SetFolder(folder.Path());
    }
    std::string Log() const { return folder / "テスト.Log"; }
    // A play of the given length, recorded after the ones before it.
    AppendResult Play(TimeSpanHms duration) {
        // The stamps lie an hour apart whatever the duration is: the running total grows by the
        // duration passed in, not by end minus start. The fields of a stamp run hour, minute,
        // second, year, month, day, so this start is written as 2003-01-02,010:00:00.
        return slot.RecordPlay(DateTimeStamp{10, 0, 0, 2003, 1, 2, 0},
                               DateTimeStamp{11, 0, 0, 2003, 1, 2, 0}, duration);
    }

    test::TempFolder folder;
    test::TestEnv env;
    // Stays last, so that it is built after env and destroyed before it.
    GameSlot slot;
};

TEST_F(GameSlotTest, NewSlotIsEmptyWithNoDrive) {
    GameSlot fresh(env.services);
    EXPECT_FALSE(fresh.IsRegistered());
    // A new slot holds 'R' and yet gives no disc letter; a cleared one holds 0xFF instead.
    EXPECT_EQ(fresh.Entry().drive, 'R');
    EXPECT_EQ(fresh.Capacity(), 0);
    EXPECT_EQ(fresh.DiscLetter(), std::nullopt);
}

// Zero bytes is a valid log, unlike a missing one: the load succeeds and shows no failure, and the
// room is 0 + 5.
TEST_F(GameSlotTest, AnEmptyLogIsAGameNotYetPlayedWithRoomForFive) {
    WriteFile(Log(), "");
    EXPECT_TRUE(slot.LoadHistory());
    EXPECT_EQ(slot.PlayCount(), 0);
    EXPECT_EQ(slot.Capacity(), 5);
}

TEST_F(GameSlotTest, LoadsRecordsAndTheirValues) {
    WriteFile(Log(), std::string(kRecord1) + kRecord2);
    slot.LoadHistory();
    ASSERT_EQ(slot.PlayCount(), 2);
    // Two plays read plus five to come.
    EXPECT_EQ(slot.Capacity(), 7);
    EXPECT_EQ(slot.Plays()[1].start, (DateTimeStamp{10, 0, 0, 2002, 5, 4, 0}));
    EXPECT_EQ(slot.Plays()[1].duration, (TimeSpanHms{0, 0, 30}));
    EXPECT_EQ(slot.Plays()[1].runningTotal, (TimeSpanHms{0, 10, 30}));
}

// The count is taken from the last four bytes of the file. After "123\r\n" these are "23\r\n", so
// 23 plays are loaded although the log holds 123 whole records.
TEST_F(GameSlotTest, CrLfLogLoadsItsRecordsButCountsFromTheLastTwoDigits) {
    std::string crlf;
    // More than 99 records are needed, since the lost digit of a shorter log would be a zero and
    // change nothing.
    for (int i = 1; i <= 123; ++i) {
        char count[8];
        std::snprintf(count, sizeof count, "%03d", i);
        crlf += "2002-05-03,021:05:09\r\n2002-05-03,021:15:09\r\n000:10:00\r\n000:10:00\r\n";
        crlf += std::string(count) + "\r\n";
    }
    WriteFile(Log(), crlf);
    slot.LoadHistory();
    EXPECT_EQ(slot.PlayCount(), 23);
    // The last of the 23 plays: the carriage returns do not spoil the values of a record.
    EXPECT_EQ(slot.Plays()[22].duration, (TimeSpanHms{0, 10, 0}));
}

// A log that is missing or read-only shows both load messages and leaves no plays with room
// for five.
class UnreadableLog : public GameSlotTest, public testing::WithParamInterface<bool> {};

TEST_P(UnreadableLog, ShowsBothLoadMessages) {
    // True writes a sound log and takes its write permission away, so the refusal comes from the
    // mode and not from the content. False leaves the log missing.
    if (GetParam()) {
        WriteFile(Log(), kRecord1);
        chmod(Log().c_str(), 0444);
    }
    EXPECT_FALSE(slot.LoadHistory());
    EXPECT_EQ(env.prompter.Take(),
              (std::vector<std::string>{
                  "申し訳ございません．\n\n【 テスト 】 プレイ回数のロードに失敗しました．",
                  "申し訳ございません．\n\n【 テスト 】の履歴ロードに失敗しました．"}));
    EXPECT_EQ(slot.PlayCount(), 0);
    // The table is made even when the load fails.
    EXPECT_EQ(slot.Capacity(), 5);
}

INSTANTIATE_TEST_SUITE_P(MissingOrReadOnly, UnreadableLog, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& c) {
                             return c.param ? "ReadOnly" : "Missing";
                         });

TEST_F(GameSlotTest, ALogOfOneToThreeBytesIsUnreadable) {
    // Three bytes are too few for the four of a count line. Only the message about the count
    // appears, where a missing log gives two.
    WriteFile(Log(), "01\n");
    slot.LoadHistory();
    EXPECT_EQ(env.prompter.Take(),
              (std::vector<std::string>{
                  "申し訳ございません．\n\n【 テスト 】 プレイ回数のロードに失敗しました．"}));
    EXPECT_EQ(slot.PlayCount(), 0);
}

TEST_F(GameSlotTest, FewerRecordsThanTheCountClaimsInventNoPlays) {
    std::string bytes = std::string(kRecord1) + kRecord2;
    // Overwrites the three digits of the last count line and leaves its line end, so the size of
    // the log stays the same.
    bytes.replace(bytes.size() - 4, 3, "005");  // the count line says five
    WriteFile(Log(), bytes);
    slot.LoadHistory();
    EXPECT_EQ(slot.PlayCount(), 2);
    // The next play is numbered after the plays really there and reads back as such.
    ASSERT_EQ(Play({0, 1, 0}), AppendResult::Written);
    // A second slot with the same entry and folder knows only what is on disk, so it shows what
    // was really written.
    GameSlot again(env.services);
    again.RestoreEntry(slot.Entry());
    again.SetFolder(folder.Path());
    again.LoadHistory();
    // Two real records plus the new one; the false five has no part in the numbering.
    EXPECT_EQ(again.PlayCount(), 3);
    EXPECT_EQ(again.Plays()[2].duration, (TimeSpanHms{0, 1, 0}));
}

TEST_F(GameSlotTest, AppendWritesOne66ByteRecordPerPlay) {
    WriteFile(Log(), "");
    slot.LoadHistory();
    ASSERT_EQ(Play({0, 10, 30}), AppendResult::Written);
    std::string after1 = ReadFile(Log());
    // 21 + 21 + 10 + 10 + 4 bytes, the last four being the count line at offset 62.
    EXPECT_EQ(after1.size(), 66u);
    EXPECT_EQ(after1.substr(62), "001\n");
    // Four more plays use up the room for five that loading an empty log gave.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(Play({0, 0, 1}), AppendResult::Written);
    EXPECT_EQ(ReadFile(Log()).size(), 5 * 66u);
    EXPECT_EQ(ReadFile(Log()).substr(5 * 66 - 4), "005\n");
    // 10:30 from the first play plus four times one second. Each total builds on the one before
    // it.
    EXPECT_EQ(slot.Plays()[4].runningTotal, (TimeSpanHms{0, 10, 34}));
    // The table is full: nothing more is recorded.
    EXPECT_EQ(Play({0, 0, 1}), AppendResult::NotRecordable);
    // The room is set when the log is loaded and does not grow while plays are recorded. A refused
    // play leaves the count as it was.
    EXPECT_EQ(slot.PlayCount(), 5);
}

TEST_F(GameSlotTest, TheTenthPlayEndsIn010) {
    std::string nine;
    PlayRecord r;
    r.start = r.end = DateTimeStamp{1, 2, 3, 2002, 5, 6, 0};
    // Builds nine records with the program's own formatter, numbered 1 to 9, so that the play
    // recorded next is the first with two digits.
    for (int i = 1; i <= 9; ++i) nine += play_log::FormatRecord(r, i);
    WriteFile(Log(), nine);
    slot.LoadHistory();
    ASSERT_EQ(Play({0, 0, 5}), AppendResult::Written);
    // The count is padded to three digits, since the reader relies on its line being four bytes
    // long.
    EXPECT_EQ(ReadFile(Log()).substr(10 * 66 - 4), "010\n");
}

TEST_F(GameSlotTest, ATotalOf1000HoursIsWrittenWidenedReadsBackAndGrowsOn) {
    // Chosen so that one more hour crosses the limit of three digits: 999:30:00 + 1:00:00 =
    // 1000:30:00.
    WriteFile(Log(), "2002-05-03,021:05:09\n2002-05-03,021:15:09\n999:00:00\n999:30:00\n001\n");
    slot.LoadHistory();
    ASSERT_EQ(Play({1, 0, 0}), AppendResult::Written);
    // Skips the first record (66) and the two stamps of the second (42). The wider total makes
    // this record 67 bytes long, so code must not find records by multiples of 66.
    EXPECT_EQ(ReadFile(Log()).substr(66 + 42), "001:00:00\n1000:30:00\n002\n");
    GameSlot again(env.services);
    again.RestoreEntry(slot.Entry());
    again.SetFolder(folder.Path());
    again.LoadHistory();
    ASSERT_EQ(again.PlayCount(), 2);
    EXPECT_EQ(again.Plays()[1].runningTotal, (TimeSpanHms{1000, 30, 0}));
    ASSERT_EQ(again.RecordPlay({}, {}, {0, 45, 10}), AppendResult::Written);
    // 1000:30:00 + 0:45:10 = 1001:15:10. The empty stamps passed in do not matter to the total.
    EXPECT_EQ(again.Plays()[2].runningTotal, (TimeSpanHms{1001, 15, 10}));
}

TEST_F(GameSlotTest, OnlyAFullLogRefusesARecordAndSaysSo) {
    std::string full;
    // Fills the log up to 999, the highest number that three digits can hold. A count line of 1000
    // would leave "000" in the last four bytes and read back as no plays.
    for (int i = 1; i <= 999; ++i) full += play_log::FormatRecord(PlayRecord{}, i);
    WriteFile(Log(), full);
    slot.LoadHistory();
    ASSERT_EQ(slot.PlayCount(), 999);
    EXPECT_EQ(Play({0, 1, 0}), AppendResult::NotRecordable);  // a 1000th count would not read back
    EXPECT_EQ(slot.PlayCount(), 999);
    // The refusal comes before anything is written: the log is the same byte for byte.
    EXPECT_EQ(ReadFile(Log()), full);
    EXPECT_EQ(env.prompter.Take(),
              (std::vector<std::string>{
                  "申し訳ございません．\n\n【 テスト 】の履歴はこれ以上記録できません．"}));
}

TEST_F(GameSlotTest, APlayWhoseRecordCannotBeAppendedIsNotCountedAndLeavesItsRoom) {
    WriteFile(Log(), kRecord1);
    slot.LoadHistory();
    // The log goes after the load, so the slot has a table with room and only the append can fail.
    std::remove(Log().c_str());
    EXPECT_EQ(Play({0, 1, 0}), AppendResult::LogNotWritable);
    EXPECT_EQ(slot.PlayCount(), 1);
    // One play plus five, as after the load: the play that failed used up no room.
    EXPECT_EQ(slot.Capacity(), 6);
    EXPECT_FALSE(test::Exists(Log())) << "an append never creates the log";
    EXPECT_EQ(env.prompter.Take(),
              (std::vector<std::string>{
                  "申し訳ございません．\n\n【 テスト 】の履歴の記録に失敗しました."}));
    // Once the log is back, the next play is numbered after the plays really in it.
    WriteFile(Log(), kRecord1);
    ASSERT_EQ(Play({0, 0, 30}), AppendResult::Written);
    // 10:00 + 0:30. The minute of the failed play is not in the total, so memory and log still
    // agree.
    EXPECT_EQ(slot.Plays()[1].runningTotal, (TimeSpanHms{0, 10, 30}));
    EXPECT_EQ(ReadFile(Log()).substr(std::string(kRecord1).size()),
              "2003-01-02,010:00:00\n2003-01-02,011:00:00\n000:00:30\n000:10:30\n002\n");
}

// Without a title the slot has no log to belong to, so it gets no table at all, not even the room
// for five.
TEST_F(GameSlotTest, AllocHistoryGivesAnUntitledSlotNoTable) {
    GameSlot untitled(env.services);
    EXPECT_FALSE(untitled.AllocHistory());
    EXPECT_EQ(untitled.Capacity(), 0);
    EXPECT_TRUE(untitled.Plays().empty());
}

// The three outcomes are no icon for an empty path, the shared stock icon for a file that yields
// none, and an icon of its own. A caller must expect null only as the first of these.
TEST_F(GameSlotTest, IconsEmptyPathNoneUnreadableStockImageItsOwn) {
    EXPECT_EQ(slot.LoadIcon(), nullptr);
    slot.RestoreEntry(SlotEntry{J("テスト"), {}, "/games/x/game.exe", kNoDrive, 0});
    EXPECT_EQ(slot.LoadIcon(), env.icons.Stock());
    slot.RestoreEntry(SlotEntry{J("テスト"), {}, "/games/x/game.ico", kNoDrive, 0});
    ASSERT_NE(slot.LoadIcon(), nullptr);
    EXPECT_NE(slot.Icon(), env.icons.Stock());
}

TEST_F(GameSlotTest, CopyFromSharesTheIconOwnsItsHistoryAndKeepsItsFolder) {
    WriteFile(Log(), std::string(kRecord1) + kRecord2);
    slot.RestoreEntry(SlotEntry{J("テスト"), "/g/a", "/g/a.ico", 'E', 1});
    slot.LoadIcon();
    slot.LoadHistory();

    GameSlot copy(env.services);
    test::MakeDir(folder / "elsewhere");
    // The copy needs a log in its own folder, because RecordPlay does not create one.
    WriteFile(folder / "elsewhere/テスト.Log", std::string(kRecord1) + kRecord2);
    // Set before CopyFrom, to show that copying the entry does not bring the original's folder
    // along.
    copy.SetFolder(folder / "elsewhere");
    copy.CopyFrom(slot);
    EXPECT_EQ(copy.Title(), slot.Title());
    EXPECT_EQ(copy.ProgramPath(), "/g/a");
    EXPECT_EQ(copy.Entry().drive, 'E');
    EXPECT_EQ(copy.Entry().mode, 1);
    // The same icon object, not a second one loaded from the path.
    EXPECT_EQ(copy.Icon(), slot.Icon());
    EXPECT_EQ(copy.Folder(), folder / "elsewhere");
    EXPECT_EQ(copy.PlayCount(), 2);
    EXPECT_EQ(copy.Capacity(), 7);
    EXPECT_EQ(copy.Plays()[1], slot.Plays()[1]);
    // The copy has its own table, with its room left.
    ASSERT_EQ(copy.RecordPlay({}, {}, {0, 0, 1}), AppendResult::Written);
    // 10:30 + 0:01 = 10:31, built on the copied plays. The next line shows that the original's
    // table did not grow with it.
    EXPECT_EQ(copy.Plays()[2].runningTotal, (TimeSpanHms{0, 10, 31}));
    EXPECT_EQ(slot.PlayCount(), 2);

    auto icon = slot.Icon();
    copy.Clear();
    EXPECT_EQ(slot.Icon(), icon);  // emptying the copy leaves the original's icon
    EXPECT_EQ(slot.PlayCount(), 2);
}

TEST_F(GameSlotTest, ClearEmptiesTheSlotAndLeavesTheLogOnDisk) {
    WriteFile(Log(), kRecord1);
    slot.SetMode(PlayMode::Auto);
    slot.LoadHistory();
    slot.Clear();
    EXPECT_FALSE(slot.IsRegistered());
    // Plain char may be signed, where 0xFF would compare as -1; the cast makes the check hold
    // either way.
    EXPECT_EQ(static_cast<unsigned char>(slot.Entry().drive), 0xFF);
    EXPECT_EQ(slot.PlayCount(), 0);
    // No table is left, unlike after a failed load, which keeps room for five.
    EXPECT_EQ(slot.Capacity(), 0);
    EXPECT_EQ(slot.Icon(), nullptr);
    // The mode set above survives, as does the folder: Clear does not put the slot back to the
    // state of a new one.
    EXPECT_EQ(slot.Entry().mode, 1);
    EXPECT_EQ(slot.Folder(), folder.Path());
    EXPECT_EQ(ReadFile(Log()), kRecord1);
}

TEST_F(GameSlotTest, ALogLargerThanMemoryIsReadNoFurtherThanItsPlaysNeed) {
    // 4 GiB, most of it a hole: two records at the start, their count in the last four bytes.
    constexpr off_t kSize = off_t{4} << 30;
    test::WriteSparseFile(Log(), std::string(kRecord1) + kRecord2, kSize);
    int fd = ::open(Log().c_str(), O_WRONLY);
    // Puts the count at the very end, far from the records it counts, so the load has to read both
    // ends of the file without the hole between them.
    ASSERT_EQ(::pwrite(fd, "002\n", 4, kSize - 4), 4);
    ::close(fd);
    // Runs in the child process of EXPECT_EXIT, so the memory limit does not reach the other
    // tests. The child reports through its exit code, as its changes to the slot are lost to the
    // parent.
    auto loadWithLittleMemory = [this] {
        // 1 GiB of address space cannot hold or map the 4 GiB file as a whole.
        test::LimitAddressSpace(std::size_t{1} << 30);
        bool loaded = slot.LoadHistory() && slot.PlayCount() == 2 && env.prompter.Take().empty();
        std::_Exit(loaded ? 0 : 1);
    };
    EXPECT_EXIT(loadWithLittleMemory(), testing::ExitedWithCode(0), "");
    // Loaded again because the load above happened in the child and left this slot untouched.
    EXPECT_TRUE(slot.LoadHistory());
    ASSERT_EQ(slot.PlayCount(), 2);
    EXPECT_EQ(slot.Plays()[1].runningTotal, (TimeSpanHms{0, 10, 30}));
}

TEST_F(GameSlotTest, AnUnsafeTitleNeverBecomesAPath) {
    test::MakeDir(folder / "sub");
    WriteFile(folder / "outside.Log", kRecord1);
    slot.SetFolder(folder / "sub");
    // From "sub" this title would lead to outside.Log, which holds one play; the count of 0 shows
    // that it was not opened.
    slot.RestoreEntry(SlotEntry{"../outside", {}, {}, kNoDrive, 0});
    slot.LoadHistory();
    EXPECT_EQ(slot.PlayCount(), 0);
    EXPECT_EQ(env.prompter.Take().size(), 2u);  // reported like a missing log
    // The table has room, so it is the missing path that stops the play, and it is not counted
    // either.
    EXPECT_EQ(Play({0, 1, 0}), AppendResult::LogNotWritable);
    EXPECT_EQ(slot.PlayCount(), 0);
    env.prompter.Take();
    EXPECT_EQ(ReadFile(folder / "outside.Log"), kRecord1);
}

}  // namespace
}  // namespace tovi
