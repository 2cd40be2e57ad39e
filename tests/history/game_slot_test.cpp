/*
 * Runs a game slot against real log files in a temporary folder. A test writes a log's bytes,
 * loads them through the fixture, and then checks the slot's fields, the bytes on disk and the
 * texts handed to the prompter. Loading goes in a fixed order: the count sizes the table, and the
 * table then takes the records. Plays are added at the index m_nPlayCount, so that count ties the
 * table in memory to the numbers written in the log.
 */
#include "launcher/history/game_slot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "launcher/history/play_log.h"
#include "tests/support/temp_folder.h"

namespace tovi {
namespace {
using test::J;
using test::ReadFile;
using test::WriteFile;

// One whole record of 66 bytes: two stamps of 21 with their line feeds, two spans of 10, and a
// count line of 4.
constexpr const char* kRecord1 =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n";
// Follows kRecord1: its running total is 10:00 plus this play's 0:30, and its count line is 002.
constexpr const char* kRecord2 =
    "2002-05-04,010:00:00\n2002-05-04,010:00:30\n000:00:30\n000:10:30\n002\n";

class GameSlotTest : public testing::Test {
protected:
    // The title is set through J, while Log() spells the file name as a plain literal, so these
    // tests also rely on the slot turning its title into that name.
    GameSlotTest() : slot(env.services) {
        slot.m_szTitle = J("テスト");
        slot.SetFolder(dir.Path());
    }
    std::string Log() const { return dir / "テスト.Log"; }
    // The order matters: AllocHistory sizes the table from the count, and LoadHistory needs that
    // table and may lower the count to the records it finds.
    void Load() {
        slot.LoadPlayCount();
        slot.AllocHistory();
        slot.LoadHistory();
    }
    // Fills the next entry the way a finished play does and appends it.
    int Play(TimeSpanHms duration) {
        // Needs a loaded slot with room left, since the entry at m_nPlayCount must already exist
        // in the table.
        PlayRecord& e = slot.m_history[static_cast<std::size_t>(slot.m_nPlayCount)];
        // Start and end lie an hour apart whatever the duration, so a duration read back from the
        // log can only come from its own line.
        e.start = DateTimeStamp{10, 0, 0, 2003, 1, 2, 0};
        e.end = DateTimeStamp{11, 0, 0, 2003, 1, 2, 0};
        e.duration = duration;
        // The first play's total is its own duration; a later one adds to the entry before it,
        // which must therefore be filled already.
        e.runningTotal =
            slot.m_nPlayCount == 0
                ? duration
                : TimeSpanHms::Add(duration, slot.m_history[slot.m_nPlayCount - 1].runningTotal);
        int r = slot.AppendRecord();
        // The count moves on only after a successful append, so a refused or failed play leaves
        // its entry to be used again.
        if (r == 1) ++slot.m_nPlayCount;
        return r;
    }

    test::TempFolder dir;
    // Declared before the slot, which is built from env.services: members are built in this order
    // and destroyed in reverse.
    test::TestEnv env;
    GameSlot slot;
};

TEST_F(GameSlotTest, NewSlotIsEmptyWithNoDrive) {
    GameSlot fresh(env.services);
    EXPECT_FALSE(fresh.IsRegistered());
    EXPECT_EQ(fresh.m_cDrive, 'R');
    EXPECT_EQ(fresh.m_nCapacity, 0);
    EXPECT_FALSE(fresh.NeedsDisc());
}

// An empty log is a valid state and not a failure: the count is 0, the table gets 0 + 5 entries,
// and no message is shown.
TEST_F(GameSlotTest, AnEmptyLogIsAGameNotYetPlayedWithRoomForFive) {
    WriteFile(Log(), "");
    EXPECT_EQ(slot.LoadPlayCount(), 0);
    EXPECT_EQ(slot.AllocHistory(), 1);
    EXPECT_EQ(slot.m_nCapacity, 5);
    EXPECT_EQ(slot.LoadHistory(), 1);
    EXPECT_EQ(slot.m_nPlayCount, 0);
    EXPECT_TRUE(env.prompter.texts.empty());
}

TEST_F(GameSlotTest, LoadsRecordsAndTheirValues) {
    WriteFile(Log(), std::string(kRecord1) + kRecord2);
    Load();
    ASSERT_EQ(slot.m_nPlayCount, 2);
    // Two plays loaded plus five free entries.
    EXPECT_EQ(slot.m_nCapacity, 7);
    EXPECT_EQ(slot.m_history[1].start, (DateTimeStamp{10, 0, 0, 2002, 5, 4, 0}));
    EXPECT_EQ(slot.m_history[1].duration, (TimeSpanHms{0, 0, 30}));
    EXPECT_EQ(slot.m_history[1].runningTotal, (TimeSpanHms{0, 10, 30}));
}

// The count is taken from the last four bytes. With CR LF the final "123\r\n" ends in "23\r\n", so
// 23 plays are loaded although 123 records are there, and index 22 is the last of them.
TEST_F(GameSlotTest, CrLfLogLoadsItsRecordsButCountsFromTheLastTwoDigits) {
    std::string crlf;
    for (int i = 1; i <= 123; ++i) {
        char count[8];
        std::snprintf(count, sizeof count, "%03d", i);
        crlf += "2002-05-03,021:05:09\r\n2002-05-03,021:15:09\r\n000:10:00\r\n000:10:00\r\n";
        crlf += std::string(count) + "\r\n";
    }
    WriteFile(Log(), crlf);
    Load();
    EXPECT_EQ(slot.m_nPlayCount, 23);
    EXPECT_EQ(slot.m_history[22].duration, (TimeSpanHms{0, 10, 0}));
}

// The missing log has to come first, because the second pass creates the file. A log that can be
// read but not written is treated like a missing one, and the slot still ends with a usable table
// of 0 + 5 entries.
TEST_F(GameSlotTest, AMissingOrReadOnlyLogShowsBothLoadMessages) {
    for (bool readOnly : {false, true}) {
        env.prompter.texts.clear();
        if (readOnly) {
            WriteFile(Log(), kRecord1);
            chmod(Log().c_str(), 0444);
        }
        Load();
        EXPECT_EQ(env.prompter.texts,
                  (std::vector<std::string>{
                      "申し訳ございません．\n\n【 テスト 】 プレイ回数のロードに失敗しました．",
                      "申し訳ございません．\n\n【 テスト 】の履歴ロードに失敗しました．"}));
        EXPECT_EQ(slot.m_nPlayCount, 0);
        EXPECT_EQ(slot.m_nCapacity, 5);
    }
}

// A count line takes four bytes, so three cannot hold one. The result is -1 with a message, unlike
// the 0 of an empty log.
TEST_F(GameSlotTest, ALogOfOneToThreeBytesIsUnreadable) {
    WriteFile(Log(), "01\n");
    EXPECT_EQ(slot.LoadPlayCount(), -1);
    EXPECT_EQ(env.prompter.texts.size(), 1u);
}

TEST_F(GameSlotTest, FewerRecordsThanTheCountClaimsInventNoPlays) {
    std::string bytes = std::string(kRecord1) + kRecord2;
    // The log ends in "002\n"; replacing three bytes from the fourth last leaves the line feed in
    // place.
    bytes.replace(bytes.size() - 4, 3, "005");  // the count line says five
    WriteFile(Log(), bytes);
    Load();
    EXPECT_EQ(slot.m_nPlayCount, 2);
    // The next play is numbered after the plays really there and reads back as such.
    ASSERT_EQ(Play({0, 1, 0}), 1);
    // A second slot reads the file afresh. It finds 3 only if the new record was numbered after
    // the two real plays and not after the claimed five.
    GameSlot again(env.services);
    again.m_szTitle = slot.m_szTitle;
    again.SetFolder(dir.Path());
    again.LoadPlayCount();
    again.AllocHistory();
    again.LoadHistory();
    EXPECT_EQ(again.m_nPlayCount, 3);
    EXPECT_EQ(again.m_history[2].duration, (TimeSpanHms{0, 1, 0}));
}

TEST_F(GameSlotTest, AppendWritesOne66ByteRecordPerPlay) {
    WriteFile(Log(), "");
    Load();
    ASSERT_EQ(Play({0, 10, 30}), 1);
    std::string after1 = ReadFile(Log());
    EXPECT_EQ(after1.size(), 66u);
    // The count line starts at byte 62, after 21 + 21 + 10 + 10.
    EXPECT_EQ(after1.substr(62), "001\n");
    // Four more plays fill the five entries, so the next append has no entry to write and returns
    // -1.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(Play({0, 0, 1}), 1);
    EXPECT_EQ(ReadFile(Log()).size(), 5 * 66u);
    EXPECT_EQ(ReadFile(Log()).substr(5 * 66 - 4), "005\n");
    EXPECT_EQ(slot.AppendRecord(), -1);  // the table is full: nothing to append
}

TEST_F(GameSlotTest, TheTenthPlayEndsIn010) {
    std::string nine;
    PlayRecord r;
    r.start = r.end = DateTimeStamp{1, 2, 3, 2002, 5, 6, 0};
    for (int i = 1; i <= 9; ++i) nine += play_log::FormatRecord(r, i);
    WriteFile(Log(), nine);
    Load();
    // The count line "009" is read as 9, so this play takes index 9 and is written as number 10,
    // still in three digits.
    ASSERT_EQ(Play({0, 0, 5}), 1);
    EXPECT_EQ(ReadFile(Log()).substr(10 * 66 - 4), "010\n");
}

TEST_F(GameSlotTest, ARecordThatWouldReadBackWrongIsRefusedAndNothingIsWritten) {
    WriteFile(Log(), "2002-05-03,021:05:09\n2002-05-03,021:15:09\n999:00:00\n999:30:10\n001\n");
    Load();
    EXPECT_EQ(Play({1, 0, 0}), -1);  // the total would reach 1000 hours
    EXPECT_EQ(ReadFile(Log()).size(), 66u);
    EXPECT_EQ(env.prompter.texts.back(),
              "申し訳ございません．\n\n【 テスト 】の履歴はこれ以上記録できません．");
}

TEST_F(GameSlotTest, AppendNeverCreatesAMissingLog) {
    WriteFile(Log(), "");
    Load();
    std::remove(Log().c_str());
    // The table has room, so the 0 stands for the file that could not be opened; a full table
    // gives -1.
    EXPECT_EQ(Play({0, 1, 0}), 0);
    EXPECT_FALSE(test::Exists(Log()));
    EXPECT_EQ(env.prompter.texts.back(),
              "申し訳ございません．\n\n【 テスト 】の履歴の記録に失敗しました.");
}

TEST_F(GameSlotTest, AllocHistoryGivesAnUntitledSlotNoTable) {
    GameSlot untitled(env.services);
    // With a title, three plays would get a table of eight; the empty title is what stops it.
    untitled.m_nPlayCount = 3;
    EXPECT_EQ(untitled.AllocHistory(), 0);
    EXPECT_EQ(untitled.m_nCapacity, 0);
    EXPECT_TRUE(untitled.m_history.empty());
}

TEST_F(GameSlotTest, IconsEmptyPathNoneUnreadableStockImageItsOwn) {
    EXPECT_EQ(slot.LoadIcon(), nullptr);
    slot.m_szIconPath = "/games/x/game.exe";
    EXPECT_EQ(slot.LoadIcon(), env.icons.stock);
    slot.m_szIconPath = "/games/x/game.ico";
    ASSERT_NE(slot.LoadIcon(), nullptr);
    EXPECT_NE(slot.m_hIcon, env.icons.stock);
}

// The copy holds the same icon handle but a history table of its own, and its folder stays the one
// set before the copy.
TEST_F(GameSlotTest, CopyFromSharesTheIconOwnsItsHistoryAndKeepsItsFolder) {
    WriteFile(Log(), std::string(kRecord1) + kRecord2);
    slot.m_szIconPath = "/g/a.ico";
    slot.m_szExePath = "/g/a";
    slot.m_cDrive = 'E';
    slot.m_nMode = 1;
    slot.LoadIcon();
    Load();

    GameSlot copy(env.services);
    copy.SetFolder("/elsewhere");
    copy.CopyFrom(slot);
    EXPECT_EQ(copy.m_szTitle, slot.m_szTitle);
    EXPECT_EQ(copy.m_szExePath, "/g/a");
    EXPECT_EQ(copy.m_cDrive, 'E');
    EXPECT_EQ(copy.m_nMode, 1);
    EXPECT_EQ(copy.m_hIcon, slot.m_hIcon);
    EXPECT_EQ(copy.m_szFolder, "/elsewhere");
    EXPECT_EQ(copy.m_nPlayCount, 2);
    EXPECT_EQ(copy.m_nCapacity, 7);
    EXPECT_EQ(copy.m_history[1], slot.m_history[1]);
    // Index 2 is the first free entry after the two plays; it holds a default record.
    EXPECT_EQ(copy.m_history[2], PlayRecord{});

    auto icon = slot.m_hIcon;
    copy.Clear();
    EXPECT_EQ(slot.m_hIcon, icon);  // emptying the copy leaves the original's icon
    EXPECT_EQ(slot.m_nPlayCount, 2);
}

TEST_F(GameSlotTest, ClearEmptiesTheSlotAndLeavesTheLogOnDisk) {
    WriteFile(Log(), kRecord1);
    slot.m_nMode = 1;
    Load();
    slot.Clear();
    EXPECT_FALSE(slot.IsRegistered());
    // Plain char may be signed, and 0xFF would then compare as -1; the cast makes it 255.
    EXPECT_EQ(static_cast<unsigned char>(slot.m_cDrive), 0xFF);
    EXPECT_EQ(slot.m_nPlayCount, 0);
    EXPECT_EQ(slot.m_nCapacity, 0);
    EXPECT_EQ(slot.m_hIcon, nullptr);
    EXPECT_EQ(slot.m_nMode, 1);
    EXPECT_EQ(slot.m_szFolder, dir.Path());
    EXPECT_EQ(ReadFile(Log()), kRecord1);
}

// Joined to the folder "sub", this title would lead to the existing outside.Log and load one play.
// A count of 0 and unchanged bytes show that neither loading nor appending reached it.
TEST_F(GameSlotTest, AnUnsafeTitleNeverBecomesAPath) {
    test::MakeDir(dir / "sub");
    WriteFile(dir / "outside.Log", kRecord1);
    slot.SetFolder(dir / "sub");
    slot.m_szTitle = "../outside";
    Load();
    EXPECT_EQ(slot.m_nPlayCount, 0);
    EXPECT_EQ(env.prompter.texts.size(), 2u);  // reported like a missing log
    EXPECT_EQ(slot.AppendRecord(), 0);
    EXPECT_EQ(ReadFile(dir / "outside.Log"), kRecord1);
}

}  // namespace
}  // namespace tovi
