/*
 * Follows a registered game through its life: entry set, log created, renamed, history emptied,
 * game deleted. Each step is checked in the slot's fields, in the log on disk and in the texts
 * shown. Steps that would discard plays ask first, and the tests queue the replies through the
 * prompter before the call. Failures are brought about with real files: a read-only log, a missing
 * folder or a removed log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "launcher/history/game_slot.h"
#include "tests/support/temp_folder.h"

namespace tovi {
namespace {
using test::Exists;
using test::J;
using test::ReadFile;
using test::U;
using test::WriteFile;
using Texts = std::vector<std::string>;

constexpr const char* kRecord =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n";

// A registered game "テスト" with one play, in a group folder of its own.
class SlotLifecycleTest : public testing::Test {
protected:
    // The log must be on disk and title and folder set before loading, as the slot finds its file
    // by these two. The one play loaded gives a table of 1 + 5 entries.
    SlotLifecycleTest() : slot(env.services) {
        WriteFile(Log("テスト"), kRecord);
        slot.SetEntry(J("テスト"), "/g/run", "/g/run.ico", 'E');
        slot.m_nMode = 1;
        slot.SetFolder(dir.Path());
        slot.LoadPlayCount();
        slot.AllocHistory();
        slot.LoadHistory();
    }
    std::string Log(const std::string& title) const { return dir / (title + ".Log"); }
    // The list grows over a whole test and is not cleared between calls, so tests look at the last
    // text or at the total.
    const Texts& Said() const { return env.prompter.texts; }

    test::TempFolder dir;
    test::TestEnv env;
    GameSlot slot;
};

TEST_F(SlotLifecycleTest, SetEntryFillsTheFieldsAndTheIconAndCutsAtACharacter) {
    EXPECT_EQ(U(slot.m_szTitle), "テスト");
    EXPECT_EQ(slot.m_szExePath, "/g/run");
    EXPECT_EQ(slot.m_cDrive, 'E');
    ASSERT_NE(slot.m_hIcon, nullptr);
    EXPECT_NE(slot.m_hIcon, env.icons.stock);

    // The title is 260 bytes long and at most 255 are kept. The 255th byte would be the first half
    // of "あ", so the cut falls back to 254.
    std::string longTitle = std::string(254, 'a') + J("あいう");  // "あ" at bytes 254 and 255
    slot.SetEntry(longTitle, std::string(600, 'p'), "", 'R');
    EXPECT_EQ(slot.m_szTitle.size(), 254u);  // 255 would split a double-byte character
    EXPECT_EQ(slot.m_szExePath.size(), 511u);
    // An empty icon path also drops the icon the slot held before.
    EXPECT_EQ(slot.m_hIcon, nullptr);
    EXPECT_EQ(slot.m_nMode, 1);  // mode, folder and history are not touched
    EXPECT_EQ(slot.m_nPlayCount, 1);
}

// Both failures return 0, but the title tells them apart: it is emptied when the name is taken and
// kept when the file cannot be created.
TEST_F(SlotLifecycleTest, CreateLogMakesAnEmptyLogOrRefusesOneThatExists) {
    GameSlot fresh(env.services);
    fresh.SetFolder(dir.Path());
    fresh.SetEntry(J("新作"), "/g/new", "", 'R');
    EXPECT_EQ(fresh.CreateLog(), 1);
    EXPECT_EQ(ReadFile(Log("新作")), "");

    test::MakeDir(Log("フォルダ"));  // a folder of that name counts as well
    for (const char* taken : {"テスト", "フォルダ"}) {
        // Set again on each pass, because the refusal before it emptied the title.
        fresh.SetEntry(J(taken), "/g/new", "", 'R');
        EXPECT_EQ(fresh.CreateLog(), 0);
        EXPECT_TRUE(fresh.m_szTitle.empty());
        EXPECT_EQ(Said().back(), std::string("【 ") + taken + " 】 は既に存在します.");
    }
    EXPECT_EQ(ReadFile(Log("テスト")), kRecord);

    fresh.SetFolder(dir / "missing");
    fresh.SetEntry(J("新作"), "/g/new", "", 'R');
    EXPECT_EQ(fresh.CreateLog(), 0);
    EXPECT_EQ(U(fresh.m_szTitle), "新作");
    EXPECT_EQ(Said().back(), "【 新作 】 ログファイルの作成に失敗しました．");
}

TEST_F(SlotLifecycleTest, RenameToAFreeTitleMovesTheLogAndKeepsTheHistory) {
    EXPECT_EQ(slot.RenameLog(J("改題")), 1);
    EXPECT_EQ(U(slot.m_szTitle), "改題");
    EXPECT_FALSE(Exists(Log("テスト")));
    EXPECT_EQ(ReadFile(Log("改題")), kRecord);
    EXPECT_EQ(slot.m_nPlayCount, 1);
    EXPECT_TRUE(Said().empty());
}

// Agreeing to a taken title empties the log already there and starts at 0 plays; the slot's former
// log is neither moved nor deleted.
TEST_F(SlotLifecycleTest, RenameToATakenTitleAsksNoKeepsAllYesStartsItAnew) {
    WriteFile(Log("既存"), kRecord);
    const char* question = "【 既存 】 は既に存在します. 新規作成しますか？";
    env.prompter.Answer({false});
    EXPECT_EQ(slot.RenameLog(J("既存")), 0);
    EXPECT_EQ(U(slot.m_szTitle), "テスト");
    EXPECT_EQ(Said(), (Texts{question}));

    env.prompter.Answer({true});
    EXPECT_EQ(slot.RenameLog(J("既存")), 1);
    EXPECT_EQ(U(slot.m_szTitle), "既存");
    EXPECT_EQ(slot.m_nPlayCount, 0);
    EXPECT_EQ(ReadFile(Log("既存")), "");
    EXPECT_EQ(ReadFile(Log("テスト")), kRecord);  // the old log stays as it was

    WriteFile(Log("読専"), kRecord);
    chmod(Log("読専").c_str(), 0444);
    // The rename before this left 0 plays. Setting 1 makes it visible that a failed rename keeps
    // the count.
    slot.m_nPlayCount = 1;
    env.prompter.Answer({true});
    EXPECT_EQ(slot.RenameLog(J("読専")), 0);
    // The slot already carries the new title when emptying the read-only log fails, even though
    // the call returns 0.
    EXPECT_EQ(U(slot.m_szTitle), "読専");
    EXPECT_EQ(slot.m_nPlayCount, 1);
    EXPECT_EQ(Said().back(), "【 読専 】 作成に失敗しました．");
}

TEST_F(SlotLifecycleTest, InitHistoryAsksThenEmptiesTheLogAndTheCount) {
    // The replies are used in order: the first call is refused and the second agreed to.
    env.prompter.Answer({false, true});
    EXPECT_EQ(slot.InitHistory(), 0);
    EXPECT_EQ(slot.m_nPlayCount, 1);
    EXPECT_EQ(slot.InitHistory(), 1);
    EXPECT_EQ(Said(), Texts(2, "【 テスト 】 の履歴を初期化してよろしいですか？"));
    EXPECT_EQ(slot.m_nPlayCount, 0);
    EXPECT_EQ(slot.m_nCapacity, 6);  // the table keeps its room
    EXPECT_EQ(ReadFile(Log("テスト")), "");

    // The next play is record 001 at the start of the emptied log.
    slot.m_history[0].start = slot.m_history[0].end = DateTimeStamp{1, 2, 3, 2004, 5, 6, 0};
    slot.m_history[0].duration = slot.m_history[0].runningTotal = TimeSpanHms{};
    // The number written is the count plus one, so a count of 0 gives 001.
    ASSERT_EQ(slot.AppendRecord(), 1);
    EXPECT_EQ(ReadFile(Log("テスト")).size(), 66u);
    EXPECT_EQ(ReadFile(Log("テスト")).substr(62), "001\n");
}

TEST_F(SlotLifecycleTest, InitHistoryWithNoPlaysAsksNothingAndAFailureKeepsTheCount) {
    // With the log gone, any attempt to use it would fail; that no text appears shows the call
    // ends before asking or touching the file.
    std::remove(Log("テスト").c_str());
    slot.m_nPlayCount = 0;
    EXPECT_EQ(slot.InitHistory(), 0);
    EXPECT_TRUE(Said().empty());

    WriteFile(Log("テスト"), kRecord);
    chmod(Log("テスト").c_str(), 0444);
    slot.m_nPlayCount = 1;
    env.prompter.Answer({true});
    EXPECT_EQ(slot.InitHistory(), 0);
    EXPECT_EQ(Said().back(), "【 テスト 】 初期化に失敗しました．");
    EXPECT_EQ(slot.m_nPlayCount, 1);
}

// Unlike Clear, this removes the log as well. Mode and folder outlive the entry, so the slot can
// take another game in the same group.
TEST_F(SlotLifecycleTest, DeleteEntryWithConsentEmptiesTheSlotAndRemovesTheLog) {
    env.prompter.Answer({false});
    slot.DeleteEntry();
    EXPECT_EQ(U(slot.m_szTitle), "テスト");
    EXPECT_TRUE(Exists(Log("テスト")));

    env.prompter.Answer({true});
    slot.DeleteEntry();
    EXPECT_EQ(Said(), Texts(2, "【 テスト 】 を削除してよろしいですか？"));
    EXPECT_FALSE(Exists(Log("テスト")));
    EXPECT_TRUE(slot.m_szTitle.empty());
    EXPECT_TRUE(slot.m_szExePath.empty());
    EXPECT_EQ(slot.m_hIcon, nullptr);
    EXPECT_TRUE(slot.m_history.empty());
    EXPECT_EQ(slot.m_nCapacity, 0);
    EXPECT_EQ(slot.m_nMode, 1);
    EXPECT_EQ(slot.m_szFolder, dir.Path());

    slot.DeleteEntry();  // an empty slot: nothing is asked
    EXPECT_EQ(Said().size(), 2u);
}

// Failing to remove the log does not keep the entry. The message still names title and path, so
// both must be taken before the slot is emptied.
TEST_F(SlotLifecycleTest, DeletingAGameWhoseLogIsGoneEmptiesTheSlotAndSaysWhy) {
    std::remove(Log("テスト").c_str());
    env.prompter.Answer({true});
    slot.DeleteEntry();
    EXPECT_TRUE(slot.m_szTitle.empty());
    // The first text is the question, the second the failure with the system's reason for a
    // missing file.
    ASSERT_EQ(Said().size(), 2u);
    EXPECT_EQ(Said()[1], "【 テスト 】 のログファイルを削除できませんでした．\n\n" + Log("テスト") +
                             "\nNo such file or directory");
}

}  // namespace
}  // namespace tovi
